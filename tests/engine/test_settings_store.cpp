/*
 * Checks storage on disk through real files in a temporary folder: where the data folder lies, how
 * a file is replaced whole, and how typed settings are written and read back. One fixture serves
 * all the suites; it collects log lines while a test runs and resets the process-wide folder and
 * settings afterwards. The helpers here read and plant raw bytes directly, so the engine's result
 * is judged by what is on disk and not by its own readers. Failures are provoked by putting a
 * folder where the engine needs to write a file. Settings tests open a second store on the same
 * path, since a value still in memory would prove nothing about the file.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::DataFolder;
using engine::Log;
using engine::LogLevel;
using engine::Settings;
using engine::SettingsStore;
using engine::SettingType;

namespace {

// Binary mode keeps every byte, including NULs and line ends, so results can be compared exactly.
// A path that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Plants bytes directly, without staging, which lets a test create damaged or half-written files.
// The parent folder must exist, and a failed write is not reported. The stream closes on return,
// so the bytes can be read back at once.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A fresh folder per test, and the log lines it produced.
class StorageTest : public ::testing::Test {
protected:
    // The sink captures this fixture, so it must be taken away before the fixture is destroyed.
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            // The line arrives as a view, so its text is copied to last beyond the call.
            lines_.push_back({level, std::string(line)});
        });
    }
    // Runs before the members are destroyed, so the settings are closed while the temporary folder
    // still exists. The sink goes last, so whatever the two calls before it log still has a live
    // list to land in. Without the reset, the next test would start with a folder that belongs to
    // this one.
    void TearDown() override {
        Settings::Close();
        DataFolder::Reset();
        Log::SetSink({});
    }

    // The level must match exactly, the text as a substring. Lines pile up over the whole test, so
    // a test that repeats a scenario has to clear them first or an earlier line will match.
    bool Logged(LogLevel level, std::string_view part) const {
        for (const auto& [l, line] : lines_) {
            if (l == level && line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Naming the path creates nothing. The tests that look for a copy kept aside spell out names
    // derived from this one, so they must change together.
    fs::path File() const { return dir_ / "settings.json"; }

    support::TempFolder dir_{"settings-store"};
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

// Environment variables restored when the test ends.
class ScopedEnv {
public:
    // Copies the value, because the pointer from getenv may stop being valid once the variable is
    // changed. The name is kept as a bare pointer and must outlive the object; the string literals
    // used here do.
    explicit ScopedEnv(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) {
            old_ = v;
        }
    }
    // A variable that was unset is unset again, not left as an empty string, because the two are
    // different states.
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // No value removes the variable, while an empty string sets it to empty. The environment test
    // needs both.
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    // Holds nothing when the variable did not exist at construction.
    std::optional<std::string> old_;
};

using DataFolderTest = StorageTest;

TEST_F(DataFolderTest, SetCreatesTheFolderAndRefusesWhatIsNotOne) {
    const fs::path nested = dir_ / "a" / "b";
    // Neither "a" nor "a/b" exists yet, so the parents have to be made too.
    ASSERT_TRUE(DataFolder::Set(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(DataFolder::Get(), nested);

    // Two ways to fail: the path itself is a file, and the path runs through a file. Neither
    // refusal may disturb the folder set before.
    WriteFile(dir_ / "plain-file", "x");
    EXPECT_FALSE(DataFolder::Set(dir_ / "plain-file"));
    EXPECT_FALSE(DataFolder::Set(dir_ / "plain-file" / "below"));
    EXPECT_EQ(DataFolder::Get(), nested);
    EXPECT_TRUE(Logged(LogLevel::Error, "plain-file"));
}

TEST_F(DataFolderTest, DefaultComesFromTheEnvironment) {
    // These restore the variables when the test body is left, even by a failed assertion or an
    // exception.
    ScopedEnv xdg("XDG_DATA_HOME");
    ScopedEnv home("HOME");
    const fs::path homeDir = dir_ / "home";
    const fs::path fromHome = homeDir / ".local" / "share" / "runway";
    struct Case {
        std::optional<std::string> xdg;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {(dir_ / "xdg").string(), dir_ / "xdg" / "runway"},
        {std::nullopt, fromHome},
        {"", fromHome},
        {"relative/data", fromHome},  // would move with the working directory
    };
    for (const Case& c : cases) {
        // Keeps the unset case apart from the empty one in a failure message.
        SCOPED_TRACE(c.xdg.value_or("<unset>"));
        xdg.Set(c.xdg);
        home.Set(homeDir.string());
        // A folder still held from the preceding case could otherwise answer Get, and the new
        // environment would go untested.
        DataFolder::Reset();
        EXPECT_EQ(DataFolder::Default(), c.expected);
        EXPECT_EQ(DataFolder::Get(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(DataFolderTest, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
    const fs::path target = dir_ / "file.bin";
    ASSERT_TRUE(engine::WriteFileAtomically(target, "first"));
    // The length is given because a plain C string would end at the NUL: 3 bytes instead of 7. A
    // writer that treated content as C text would fail the comparison below.
    ASSERT_TRUE(engine::WriteFileAtomically(target, std::string("sec\0ond", 7)));
    EXPECT_EQ(ReadFile(target), std::string("sec\0ond", 7));
    EXPECT_FALSE(fs::exists(engine::AtomicWriteStagingPath(target)));

    // A staging path that cannot be written: the old file must survive untouched.
    fs::create_directory(engine::AtomicWriteStagingPath(target));
    std::string error;
    // A folder cannot be opened as a file for writing, so the write fails before the target is
    // touched.
    EXPECT_FALSE(engine::WriteFileAtomically(target, "third", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(target), std::string("sec\0ond", 7));
}

// A file rewritten over its kept spare: each write reads back whole and new, longer or shorter
// than the last, from the first write (no file yet) on; nothing is staged under ".tmp".
TEST_F(DataFolderTest, RewritesOverAKeptSpareReadBackWholeAndNew) {
    const fs::path target = dir_ / "cache.bin";
    // The order matters, because from the third write on each lands on the content from two writes
    // earlier. The third puts 10 bytes over the 300000 of the first, so a missed truncation would
    // leave 299990 stale bytes at the end.
    const std::string contents[] = {
        std::string(300000, 'a'),        // the first write: nothing to trade places with
        std::string(1000064, 'b'),       // the first spare is made
        std::string("short\0tail", 10),  // shorter than the spare: no stale tail
        std::string(),                   // empty
        std::string(700000, 'c') + "end",
        std::string(4096, 'd'),
        std::string(1000064, 'e'),
    };
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.size());
        std::string error;
        ASSERT_TRUE(
            engine::WriteFileAtomically(target, content, &error, engine::AtomicWrite::KeepSpare))
            << error;
        // Compared whole but not printed: a megabyte of one letter says nothing.
        const std::string back = ReadFile(target);
        EXPECT_EQ(back.size(), content.size());
        // The four-iterator mismatch stops at the end of the shorter range. If one content is a
        // prefix of the other, the byte reported is the shorter length.
        EXPECT_TRUE(back == content)
            << "the content differs at byte "
            << std::mismatch(back.begin(), back.end(), content.begin(), content.end()).first -
                   back.begin();
        EXPECT_FALSE(fs::exists(engine::AtomicWriteStagingPath(target)));
    }
    // The last copy but one is the spare the next write overwrites.
    EXPECT_TRUE(ReadFile(engine::AtomicWriteSparePath(target)) == contents[5]);
}

// A batch places each file it staged, in the order added, however they are staged; one that
// could not be staged or placed is reported alone and leaves its file as it was. A batch dropped
// before its commit changes nothing and leaves no staging file.
TEST_F(DataFolderTest, ABatchPlacesEveryFileItStagedAndADroppedOneNone) {
    const fs::path fresh = dir_ / "a.bin";
    const fs::path spare = dir_ / "b.bin";
    const fs::path other = dir_ / "sub" / "c.bin";
    fs::create_directory(other.parent_path());
    ASSERT_TRUE(engine::WriteFileAtomically(fresh, "old a"));
    ASSERT_TRUE(engine::WriteFileAtomically(spare, "old b", nullptr, engine::AtomicWrite::KeepSpare));
    {
        // The scope ends without a commit, so the destructor has to clean up what was staged.
        engine::AtomicWriteBatch dropped;
        ASSERT_TRUE(dropped.Add(fresh, "never"));
        ASSERT_TRUE(dropped.Add(spare, "never", engine::AtomicWrite::KeepSpare));
    }
    EXPECT_EQ(ReadFile(fresh), "old a");
    EXPECT_EQ(ReadFile(spare), "old b");
    EXPECT_FALSE(fs::exists(engine::AtomicWriteStagingPath(fresh)));

    engine::AtomicWriteBatch batch;
    std::string error;
    ASSERT_TRUE(batch.Add(fresh, "new a"));
    // A refused Add takes no place in the batch, and the entries after it must still go through.
    EXPECT_FALSE(batch.Add(dir_ / "missing" / "x.bin", "lost", engine::AtomicWrite::Fresh, &error));
    EXPECT_NE(error.find("open"), std::string::npos) << error;
    ASSERT_TRUE(batch.Add(spare, std::string(100000, 'b'), engine::AtomicWrite::KeepSpare));
    ASSERT_TRUE(batch.Add(other, "new c"));
    // Placing fails for this one only: a folder stands where its file would go.
    const fs::path blocked = dir_ / "blocked";
    fs::create_directory(blocked);
    // Serves as a marker: finding it after the commit shows that the blocked folder was neither
    // replaced nor emptied.
    fs::create_directory(blocked / "inside");
    ASSERT_TRUE(batch.Add(blocked, "no room"));
    // Five files were offered and one was refused. The reasons below are therefore numbered by
    // accepted entry: 0 is fresh, 1 is spare, 2 is other and 3 is blocked.
    ASSERT_EQ(batch.Size(), 4u);
    // Nothing is in place before the commit.
    EXPECT_EQ(ReadFile(fresh), "old a");
    // Gives one string for each staged entry, empty when the file was placed. Committing also
    // empties the batch, failed entries included.
    const std::vector<std::string> reasons = batch.Commit();
    ASSERT_EQ(reasons.size(), 4u);
    EXPECT_EQ(reasons[0], "");
    EXPECT_EQ(reasons[1], "");
    EXPECT_EQ(reasons[2], "");
    EXPECT_NE(reasons[3].find("rename"), std::string::npos) << reasons[3];
    EXPECT_EQ(batch.Size(), 0u);
    EXPECT_EQ(ReadFile(fresh), "new a");
    EXPECT_EQ(ReadFile(spare), std::string(100000, 'b'));
    // The replaced content becomes the spare, as in a single write.
    EXPECT_EQ(ReadFile(engine::AtomicWriteSparePath(spare)), "old b");
    EXPECT_EQ(ReadFile(other), "new c");
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    // The blocked entry is in this list because its staged copy must be removed even though
    // placing it failed. The file with a kept spare is left out.
    for (const fs::path& file : {fresh, other, blocked}) {
        EXPECT_FALSE(fs::exists(engine::AtomicWriteStagingPath(file))) << file;
    }
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(DataFolderTest, AKeptSpareThatCannotBeWrittenLeavesTheFileAsItWas) {
    const fs::path target = dir_ / "cache.bin";
    ASSERT_TRUE(
        engine::WriteFileAtomically(target, "kept", nullptr, engine::AtomicWrite::KeepSpare));
    // Works because the first write leaves no spare: there was no older file to keep, so the name
    // is free for a folder.
    fs::create_directory(engine::AtomicWriteSparePath(target));
    std::string error;
    EXPECT_FALSE(
        engine::WriteFileAtomically(target, "lost", &error, engine::AtomicWrite::KeepSpare));
    EXPECT_NE(error.find("open"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(target), "kept");
    EXPECT_TRUE(fs::is_directory(engine::AtomicWriteSparePath(target)));

    // A folder that is not there is not made.
    const fs::path missing = dir_ / "missing" / "cache.bin";
    EXPECT_FALSE(engine::WriteFileAtomically(missing, "x", &error, engine::AtomicWrite::KeepSpare));
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}

// Counts the entries Linux lists for this process. The descriptor that reads the listing is
// counted too, but equally in each call, so only the difference between two counts has meaning. If
// the listing cannot be opened, the error is swallowed and the count is 0.
int OpenDescriptors() {
    std::error_code ignored;
    return static_cast<int>(
        std::distance(fs::directory_iterator("/proc/self/fd", ignored), fs::directory_iterator()));
}

// A file whose making stops or throws after a piece is written is not staged: its old content
// stays, its half-written copy is gone, and no descriptor is held.
TEST_F(DataFolderTest, PiecesThatStopOrThrowLeaveTheFileAsItWas) {
    const fs::path target = dir_ / "cache.bin";
    ASSERT_TRUE(
        engine::WriteFileAtomically(target, "old", nullptr, engine::AtomicWrite::KeepSpare));
    // Taken after the first write and before any batch, as the baseline for both cases.
    const int descriptors = OpenDescriptors();
    // Called while the batch is still alive, so the cleanup must be done by AddInPieces itself and
    // not by the batch's destructor. No spare may exist, because the single write before left
    // none.
    const auto untouched = [&] {
        EXPECT_EQ(ReadFile(target), "old");
        EXPECT_FALSE(fs::exists(engine::AtomicWriteSparePath(target)));
        EXPECT_EQ(OpenDescriptors(), descriptors);
    };
    // Both cases put these 204800 bytes before failing, so there is a partial copy to get rid of.
    const std::string piece(200 * 1024, 'p');
    {
        SCOPED_TRACE("stopped");
        engine::AtomicWriteBatch batch;
        std::string error;
        EXPECT_FALSE(batch.AddInPieces(
            target,
            [&](const engine::AtomicWriteBatch::Put& put) {
                put(piece);
                return false;  // the rows ran out
            },
            engine::AtomicWrite::KeepSpare, &error));
        EXPECT_EQ(error, "the bytes could not be made");
        untouched();
    }
    {
        SCOPED_TRACE("thrown");
        engine::AtomicWriteBatch batch;
        // The callback's exception has to reach the caller with its type intact, not turn into a
        // false result.
        EXPECT_THROW(batch.AddInPieces(
                         target,
                         [&](const engine::AtomicWriteBatch::Put& put) -> bool {
                             put(piece);
                             throw std::runtime_error("no more rows");
                         },
                         engine::AtomicWrite::KeepSpare),
                     std::runtime_error);
        EXPECT_EQ(batch.Size(), 0u);
        untouched();
    }
}

using SettingsStoreTest = StorageTest;

TEST_F(SettingsStoreTest, ValuesSurviveAReopenWithTheirTypes) {
    const std::string longText(5000, 'x');
    {
        // This store is gone before the next one opens, so the values checked later can come only
        // from the file.
        SettingsStore store(File());
        store.SetInt("BGMON", 1);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("negzero", -0.0f);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("huge", std::numeric_limits<float>::max());
        // JSON has no number for infinity or NaN, so these two test that the file format has its
        // own way to carry them.
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("twelve", "12");
        store.SetString("empty", "");
        // Mixes multi-byte characters with a quote, a newline, a backslash and a control
        // character, which JSON must escape inside a string.
        store.SetString("text", "\xED\x95\x9C\xEA\xB8\x80 \"quoted\"\n\\ \x01");
        store.SetString("long", longText);
        store.SetString("", "empty key");
        store.SetInt("LanguageID", 3);
        store.SetInt("LanguageID", 4);  // the last write wins
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    SettingsStore store(File());
    // Sixteen values were set, but LanguageID was set twice, which leaves 15 keys. The empty key
    // counts as one.
    EXPECT_EQ(store.Size(), 15u);
    EXPECT_EQ(store.GetInt("BGMON"), 1);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetInt("LanguageID"), 4);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    // An equality check would not do here, because -0.0f equals 0.0f.
    EXPECT_TRUE(std::signbit(store.GetFloat("negzero")));
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN is not equal even to itself, so it has to be tested by kind.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("twelve"), "12");
    // A stored empty string is a value, so the default must not take its place.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("text"), "\xED\x95\x9C\xEA\xB8\x80 \"quoted\"\n\\ \x01");
    EXPECT_EQ(store.GetString("long"), longText);
    EXPECT_EQ(store.GetString(""), "empty key");

    // Read as another type, a value gives the default.
    EXPECT_EQ(store.GetInt("twelve", -1), -1);
    EXPECT_EQ(store.GetInt("tenth", -1), -1);
    EXPECT_EQ(store.GetFloat("BGMON", 9.5f), 9.5f);
    EXPECT_EQ(store.GetString("BGMON", "none"), "none");
    EXPECT_EQ(store.TypeOf("tenth"), SettingType::Float);
    EXPECT_EQ(store.TypeOf("twelve"), SettingType::String);
    EXPECT_EQ(store.TypeOf("missing"), std::nullopt);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
}

TEST_F(SettingsStoreTest, DeletionsPersist) {
    {
        SettingsStore store(File());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.DeleteKey("a");
        // Deleting a key that does not exist must be harmless.
        store.DeleteKey("never-there");
        ASSERT_TRUE(store.Save());
    }
    {
        SettingsStore store(File());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        // Removing everything is a change like any other: without a save, "b" would return at the
        // next open.
        store.DeleteAll();
        EXPECT_TRUE(store.HasUnsavedChanges());
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store(File());
    EXPECT_EQ(store.Size(), 0u);
    // A store with no values still writes a file, and that file must load without a complaint.
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_TRUE(lines_.empty()) << lines_.front().second;  // an empty file is not damage
}

TEST_F(SettingsStoreTest, AnUnfinishedSaveNeverReplacesTheGoodFile) {
    {
        SettingsStore store(File());
        store.SetInt("hearts", 5);
        ASSERT_TRUE(store.Save());
        // A second save with other content makes sure the good file is itself the result of a
        // replacement.
        store.SetInt("hearts", 6);
        store.SetString("userID", "abc");
        ASSERT_TRUE(store.Save());
    }
    // A crash mid-save: the staging file holds the first half of the next save.
    const std::string good = ReadFile(File());
    const fs::path staging = engine::AtomicWriteStagingPath(File());
    WriteFile(staging, good.substr(0, good.size() / 2));

    // Opening the store is what clears the leftover staging file; no save is needed for it.
    SettingsStore store(File());
    EXPECT_EQ(store.GetInt("hearts"), 6);
    EXPECT_EQ(store.GetString("userID"), "abc");
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_EQ(ReadFile(File()), good);
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.damaged"));
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::string good;
    {
        SettingsStore store(File());
        store.SetInt("BGMON", 1);
        store.SetString("userID", "player-1");
        ASSERT_TRUE(store.Save());
        good = ReadFile(File());
    }
    // Each entry is a name and the raw bytes of a file that must be refused as a whole. The
    // integer 2147483648 is one more than INT_MAX, and 1e300 fits a double but not a float, whose
    // largest value is about 3.4e38. A file of zero bytes counts as damaged, unlike the valid file
    // that a store without values saves.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"cut off", good.substr(0, good.size() - 5)},
        {"empty", ""},
        {"garbage", "\x89PNG not settings"},
        {"array", "[1,2,3]"},
        {"no version", R"({"values":{}})"},
        {"newer version", R"({"version":2,"values":{}})"},
        {"values not an object", R"({"version":1,"values":[]})"},
        {"unknown type", R"({"version":1,"values":{"a":{"type":"bool","value":true}}})"},
        {"int too big", R"({"version":1,"values":{"a":{"type":"int","value":2147483648}}})"},
        {"fraction as int", R"({"version":1,"values":{"a":{"type":"int","value":1.5}}})"},
        {"number as string", R"({"version":1,"values":{"a":{"type":"string","value":12}}})"},
        {"float out of range", R"({"version":1,"values":{"a":{"type":"float","value":1e300}}})"},
        {"entry without value", R"({"version":1,"values":{"a":{"type":"int"}}})"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // An error logged for the preceding case would otherwise satisfy the check for this one.
        lines_.clear();
        // With a kept copy already in place, the next one would go under a numbered name and the
        // comparison below would read old bytes.
        fs::remove(dir_ / "settings.json.damaged");
        WriteFile(File(), bytes);

        SettingsStore store(File());
        EXPECT_EQ(store.Size(), 0u);
        EXPECT_TRUE(Logged(LogLevel::Error, "damaged"));
        // The bad file is moved, not copied, so its place is free until the store saves.
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(ReadFile(dir_ / "settings.json.damaged"), bytes);

        // The store stays usable, and saving does not touch the kept copy.
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Save());
        // A temporary second store reads the file afresh, while the first one still holds the
        // value in memory.
        EXPECT_EQ(SettingsStore(File()).GetInt("fresh"), 1);
        EXPECT_EQ(ReadFile(dir_ / "settings.json.damaged"), bytes);
    }
}

TEST_F(SettingsStoreTest, EachDamagedFileGetsItsOwnName) {
    WriteFile(File(), "first damage");
    // Opening is enough to move the bad file aside, which frees the name for the second one. The
    // first copy keeps the plain name and the next gets the suffix -2, so neither overwrites the
    // other.
    SettingsStore first(File());
    WriteFile(File(), "second damage");
    SettingsStore second(File());
    EXPECT_EQ(ReadFile(dir_ / "settings.json.damaged"), "first damage");
    EXPECT_EQ(ReadFile(dir_ / "settings.json.damaged-2"), "second damage");
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheOldFileAndTheNewValues) {
    SettingsStore store(File());
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());
    const std::string saved = ReadFile(File());

    const fs::path staging = engine::AtomicWriteStagingPath(File());
    // Blocks the save with a folder at the staging path, until it is removed further down.
    fs::create_directory(staging);
    store.SetInt("coins", 20);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(Logged(LogLevel::Error, "cannot save settings"));
    // The mark must survive a failed save, since it tells that memory and disk still differ: 20 in
    // memory, 10 in the file.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("coins"), 20);
    EXPECT_EQ(ReadFile(File()), saved);

    fs::remove(staging);
    // Nothing is set again before this retry, so the value written is the one kept from the failed
    // attempt.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(File()).GetInt("coins"), 20);
}

using SettingsTest = StorageTest;

TEST_F(SettingsTest, FollowsTheDataFolder) {
    const fs::path a = dir_ / "a";
    const fs::path b = dir_ / "b";
    ASSERT_TRUE(DataFolder::Set(a));
    Settings::SetInt("SFXON", 1);
    ASSERT_TRUE(Settings::Save());
    EXPECT_TRUE(fs::exists(a / Settings::kFileName));

    ASSERT_TRUE(DataFolder::Set(b));
    // The key was saved under the first folder, so finding it here would mean that the old store
    // is still in use.
    EXPECT_FALSE(Settings::HasKey("SFXON"));
    Settings::SetString("userID", "b-user");
    // Unsaved when the folder changes: dropped, and said so.
    ASSERT_TRUE(DataFolder::Set(a));
    // Read back from the first folder's file, since a store for the other folder was in use in
    // between.
    EXPECT_EQ(Settings::GetInt("SFXON"), 1);
    EXPECT_FALSE(Settings::HasKey("userID"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "dropping unsaved settings"));
    // The switch must not save on the way out either: the second folder never gets a settings
    // file.
    EXPECT_FALSE(fs::exists(b / Settings::kFileName));

    // The same folder set again is still the same store: nothing unsaved is dropped.
    Settings::SetInt("BGMON", 0);
    ASSERT_TRUE(DataFolder::Set(a));
    EXPECT_TRUE(Settings::HasKey("BGMON"));
    Settings::DeleteKey("BGMON");

    // Close forgets the memory copy; what was saved comes back from disk.
    Settings::SetInt("SFXON", 0);
    Settings::Close();
    // The saved value was 1, and the 0 set just before closing was never saved, so getting 0 would
    // mean that memory survived or that closing wrote it.
    EXPECT_EQ(Settings::GetInt("SFXON"), 1);
}

}  // namespace
