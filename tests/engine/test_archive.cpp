/*
 * Checks that zip archives written by the engine read back byte for byte, and that wrong
 * passwords, bad arguments and damaged files end in a reported failure instead of altered data. A
 * writer packs a set of entries into a temporary folder, a reader lists them, and their bytes are
 * fetched whole or in chunks and compared with the same entries built afresh. The fixture also
 * captures the log, which some tests search.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/archive.h"
#include "engine/log.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view kPassword = "k3yt4bl3s9";

// The C++ standard fixes the output of mt19937 for a given seed, so the same size and seed give
// the same bytes on each call. Tests rely on this when they call it again for the expected value,
// as with RandomBytes(3000, 1).
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// A sample of what the content host packs: compressible JSON, incompressible binary, an empty
// table and a non-ASCII name.
Entries SampleEntries() {
    std::string json = "[";
    for (int row = 0; row < 400; ++row) {
        json += "{\"id\":" + std::to_string(row) + ",\"name\":\"row\"},";
    }
    json.back() = ']';
    // Tests address these entries by position: 0 is the JSON, 1 the random bytes, 2 the empty
    // table and 3 the 26 bytes of non-ASCII text. Reordering them breaks those tests.
    return {{"wear.json", json},
            {"banner.png", RandomBytes(70'000, 7)},
            {"empty.json", ""},
            {"공지_ko.txt", "알림 テキスト 文本"}};
}

class ZipTest : public ::testing::Test {
protected:
    ZipTest() {
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines_.emplace_back(line); });
    }
    // The sink captured this fixture's pointer. Clearing it here, before the members are
    // destroyed, keeps a later log line from being appended to a dead vector.
    ~ZipTest() override { engine::Log::SetSink(nullptr); }

    fs::path Path(std::string_view name) const { return dir_ / name; }

    fs::path WriteSample(std::string_view name = "sample.zip") {
        const fs::path path = Path(name);
        std::string error;
        EXPECT_TRUE(engine::ZipWriter::Write(path, SampleEntries(), kPassword, &error)) << error;
        return path;
    }

    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Truncating drops the tail of a longer earlier file, which the damage tests need as they
    // rewrite one path again and again. The stream closes on return, so the bytes are flushed
    // before a reader opens the file.
    static void WriteFile(const fs::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    bool LogMentions(std::string_view fragment) const {
        for (const auto& line : logLines_) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Opens a possibly damaged archive and reads every entry. Returns whether everything read
    // back whole; any entry that does read must hold exactly its original bytes.
    static bool ReadsBackIntact(const fs::path& path, const Entries& original) {
        auto reader = engine::ZipReader::Open(path, kPassword);
        if (reader == nullptr) {
            return false;
        }
        // A damaged directory may list fewer entries than were written; if those read well, this
        // count is what still marks the archive as not whole.
        bool intact = reader->Entries().size() == original.size();
        for (const auto& entry : reader->Entries()) {
            auto bytes = reader->ReadEntry(entry.index);
            if (!bytes) {
                intact = false;
                continue;
            }
            // EXPECT_LT records a bad index but lets the loop go on, so the second test of the
            // same value is what keeps original from being read out of range.
            EXPECT_LT(entry.index, original.size());
            if (entry.index < original.size()) {
                EXPECT_EQ(*bytes, original[entry.index].second)
                    << "entry " << entry.index << " read back altered from " << path;
            }
        }
        return intact;
    }

    support::TempFolder dir_{"zip-archives"};
    std::vector<std::string> logLines_;
};

TEST_F(ZipTest, WrittenArchiveReadsBackWithItsPassword) {
    for (std::string_view password : {kPassword, std::string_view()}) {
        SCOPED_TRACE(password.empty() ? "unencrypted" : "encrypted");
        const fs::path path = Path("roundtrip.zip");
        const Entries entries = SampleEntries();
        std::string error;
        ASSERT_TRUE(engine::ZipWriter::Write(path, entries, password, &error)) << error;

        auto reader = engine::ZipReader::Open(path, password, &error);
        ASSERT_NE(reader, nullptr) << error;
        ASSERT_EQ(reader->Entries().size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& info = reader->Entries()[i];
            EXPECT_EQ(info.name, entries[i].first);
            EXPECT_EQ(info.size, entries[i].second.size());
            // Other tests pass list positions straight to ReadEntry and OpenEntry, which works
            // because an entry's index equals its place in the list.
            EXPECT_EQ(info.index, i);
            EXPECT_EQ(info.encrypted, !password.empty());
            auto bytes = reader->ReadEntry(info.index, &error);
            ASSERT_TRUE(bytes.has_value()) << error;
            EXPECT_EQ(*bytes, entries[i].second);
        }
        EXPECT_EQ(reader->FindEntry("empty.json"), 2u);
        EXPECT_FALSE(reader->FindEntry("EMPTY.JSON").has_value());
    }
}

TEST_F(ZipTest, WritingReplacesAnExistingArchive) {
    const fs::path path = WriteSample();
    ASSERT_TRUE(engine::ZipWriter::Write(path, {{"only.json", "[]"}}, kPassword));
    auto reader = engine::ZipReader::Open(path, kPassword);
    ASSERT_NE(reader, nullptr);
    ASSERT_EQ(reader->Entries().size(), 1u);
    EXPECT_EQ(reader->ReadEntry(0), "[]");
}

// Zip encryption covers the entry data and leaves names and sizes readable, so Open and the
// listing succeed without the right password and the error first shows when an entry is read.
TEST_F(ZipTest, WrongOrMissingPasswordFailsOnReadingNotOnListing) {
    const fs::path path = WriteSample();
    for (std::string_view password : {std::string_view("wrongpass1"), std::string_view()}) {
        SCOPED_TRACE(password);
        std::string error;
        auto reader = engine::ZipReader::Open(path, password, &error);
        ASSERT_NE(reader, nullptr) << error;
        EXPECT_EQ(reader->Entries().size(), SampleEntries().size());

        EXPECT_FALSE(reader->ReadEntry(0, &error).has_value());
        EXPECT_NE(error.find("password"), std::string::npos) << error;
        // Without this, the text left by ReadEntry would satisfy the check after OpenEntry.
        error.clear();
        EXPECT_EQ(reader->OpenEntry(1, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(LogMentions(kPassword));
    EXPECT_FALSE(LogMentions("wrongpass1"));
}

TEST_F(ZipTest, OpeningWhatIsNotAnArchiveFails) {
    // At 49 bytes this is longer than the 22 bytes of a zip end record, so it has to be turned
    // down for its content and not for its size.
    WriteFile(Path("text.zip"), "this is not a zip archive at all, just some words");
    WriteFile(Path("zero.zip"), "");
    fs::create_directories(Path("folder.zip"));
    for (const char* name : {"missing.zip", "text.zip", "zero.zip", "folder.zip"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_EQ(engine::ZipReader::Open(Path(name), kPassword, &error), nullptr);
        EXPECT_NE(error.find(name), std::string::npos) << error;
        EXPECT_TRUE(LogMentions(name));
    }
}

TEST_F(ZipTest, BadIndexIsAFailure) {
    auto reader = engine::ZipReader::Open(WriteSample(), kPassword);
    ASSERT_NE(reader, nullptr);
    std::string error;
    // The size is the first index past the end. The largest 64-bit value below would turn into -1
    // if it were converted to a signed type.
    EXPECT_FALSE(reader->ReadEntry(reader->Entries().size(), &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(reader->OpenEntry(~std::uint64_t{0}), nullptr);
}

TEST_F(ZipTest, EmptyArchivesAreValid) {
    ASSERT_TRUE(engine::ZipWriter::Write(Path("empty.zip"), {}, kPassword));
    fs::create_directories(Path("nothing"));
    ASSERT_TRUE(engine::ZipWriter::WriteFolder(Path("nothing"), Path("folder.zip"), kPassword));
    for (const char* name : {"empty.zip", "folder.zip"}) {
        std::string error;
        auto reader = engine::ZipReader::Open(Path(name), kPassword, &error);
        ASSERT_NE(reader, nullptr) << error;
        EXPECT_TRUE(reader->Entries().empty());
        EXPECT_FALSE(reader->ReadEntry(0).has_value());
    }
}

TEST_F(ZipTest, WriteFolderPacksEveryFileByRelativeName) {
    const fs::path folder = Path("content");
    fs::create_directories(folder / "banners" / "ko");
    WriteFile(folder / "static.json", "{\"a\":1}");
    WriteFile(folder / "banners" / "ko" / "top.png", RandomBytes(3000, 1));
    WriteFile(folder / "banners" / "empty.bin", "");

    std::string error;
    ASSERT_TRUE(engine::ZipWriter::WriteFolder(folder, Path("folder.zip"), kPassword, &error))
        << error;
    auto reader = engine::ZipReader::Open(Path("folder.zip"), kPassword, &error);
    ASSERT_NE(reader, nullptr) << error;
    std::vector<std::string> names;
    for (const auto& entry : reader->Entries()) {
        names.push_back(entry.name);
    }
    // The expected order is by name, not by creation: static.json was written first and comes
    // last. Names use forward slashes, and the folders banners and ko get no entries of their own.
    EXPECT_EQ(names,
              (std::vector<std::string>{"banners/empty.bin", "banners/ko/top.png", "static.json"}));
    EXPECT_EQ(reader->ReadEntry(1), RandomBytes(3000, 1));
    EXPECT_EQ(reader->ReadEntry(2), "{\"a\":1}");

    // Packed again into itself: the old archive is not among the entries.
    ASSERT_TRUE(engine::ZipWriter::WriteFolder(folder, folder / "self.zip", kPassword));
    ASSERT_TRUE(engine::ZipWriter::WriteFolder(folder, folder / "self.zip", kPassword));
    reader = engine::ZipReader::Open(folder / "self.zip", kPassword);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->Entries().size(), 3u);
    EXPECT_FALSE(reader->FindEntry("self.zip").has_value());
}

TEST_F(ZipTest, WriterRefusesBadInput) {
    struct Case {
        const char* what;
        Entries entries;
    };
    const Case cases[] = {
        {"repeated name", {{"a.json", "1"}, {"a.json", "2"}}},
        {"empty name", {{"", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(engine::ZipWriter::Write(Path("bad.zip"), c.entries, kPassword, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(fs::exists(Path("bad.zip")));
    }
    std::string error;
    EXPECT_FALSE(
        engine::ZipWriter::WriteFolder(Path("absent"), Path("bad.zip"), kPassword, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(
        engine::ZipWriter::Write(Path("no/such/folder/a.zip"), {{"a", "b"}}, kPassword, &error));
    // With no entries there is no data to write, yet the missing folder must still come back as a
    // failure.
    EXPECT_FALSE(engine::ZipWriter::Write(Path("no/such/folder/b.zip"), {}, kPassword, &error));
}

TEST_F(ZipTest, ChunkedReadEqualsWholeRead) {
    auto reader = engine::ZipReader::Open(WriteSample(), kPassword);
    ASSERT_NE(reader, nullptr);
    // 7 does not divide the 9,491 bytes of JSON, and 1 MiB exceeds the largest entry, so both lead
    // to a buffer larger than what remains.
    for (const std::size_t chunkSize :
         {std::size_t{1}, std::size_t{7}, std::size_t{2048}, std::size_t{1} << 20}) {
        for (const auto& entry : reader->Entries()) {
            SCOPED_TRACE(entry.name + " in chunks of " + std::to_string(chunkSize));
            auto whole = reader->ReadEntry(entry.index);
            ASSERT_TRUE(whole.has_value());
            auto chunks = reader->OpenEntry(entry.index);
            ASSERT_NE(chunks, nullptr);
            std::string joined;
            std::vector<char> buffer(chunkSize);
            std::int64_t count;
            // Read returns the byte count, 0 at the end and -1 on failure. The count is declared
            // outside the loop so that the check after it can tell those two endings apart.
            while ((count = chunks->Read(buffer)) > 0) {
                ASSERT_LE(static_cast<std::size_t>(count), chunkSize);
                joined.append(buffer.data(), static_cast<std::size_t>(count));
            }
            ASSERT_EQ(count, 0) << chunks->Error();
            EXPECT_TRUE(chunks->Finished());
            EXPECT_EQ(chunks->Read(buffer), 0);  // the end stays the end
            EXPECT_EQ(joined, *whole);
        }
    }
}

// An encrypted entry is decrypted and checked whole when it is opened, stored (the empty and
// two-byte tables) or deflated: its reads need nothing more from the archive's file, which a
// reader streaming through libzip would still read from.
TEST_F(ZipTest, EncryptedEntryIsHeldWholeOnceOpened) {
    const fs::path path = Path("held.zip");
    Entries entries = SampleEntries();
    entries.emplace_back("tiny.json", "[]");
    ASSERT_TRUE(engine::ZipWriter::Write(path, entries, kPassword));
    auto reader = engine::ZipReader::Open(path, kPassword);
    ASSERT_NE(reader, nullptr);
    std::vector<std::unique_ptr<engine::ZipEntryReader>> opened;
    for (const auto& entry : reader->Entries()) {
        opened.push_back(reader->OpenEntry(entry.index));
        ASSERT_NE(opened.back(), nullptr) << entry.name;
    }
    // Empties the file in place, so a handle still open on it finds nothing as well; removing the
    // file could leave its data reachable through that handle.
    fs::resize_file(path, 0);
    for (std::size_t i = 0; i < opened.size(); ++i) {
        SCOPED_TRACE(entries[i].first);
        std::string joined;
        std::array<char, 4096> buffer;
        std::int64_t count;
        while ((count = opened[i]->Read(buffer)) > 0) {
            joined.append(buffer.data(), static_cast<std::size_t>(count));
        }
        EXPECT_EQ(count, 0) << opened[i]->Error();
        EXPECT_TRUE(joined == entries[i].second) << joined.size() << " bytes read";
    }
}

TEST_F(ZipTest, EntryReaderKeepsItsArchiveOpen) {
    auto reader = engine::ZipReader::Open(WriteSample(), kPassword);
    ASSERT_NE(reader, nullptr);
    auto entry = reader->OpenEntry(3);
    ASSERT_NE(entry, nullptr);
    // Drops the test's reader before the first read, so the entry reader must itself keep what it
    // needs.
    reader.reset();
    std::array<char, 4096> buffer;
    const std::int64_t count = entry->Read(buffer);
    ASSERT_GT(count, 0) << entry->Error();
    // The text is 26 bytes and the buffer 4,096, so a single read returns it whole and the next
    // one reports the end.
    EXPECT_EQ(std::string(buffer.data(), static_cast<std::size_t>(count)),
              SampleEntries()[3].second);
    EXPECT_EQ(entry->Read(buffer), 0);
}

TEST_F(ZipTest, EntryReaderMisuseFailsFinally) {
    auto reader = engine::ZipReader::Open(WriteSample(), kPassword);
    ASSERT_NE(reader, nullptr);
    std::array<char, 16> buffer;

    auto emptyBuffer = reader->OpenEntry(0);
    ASSERT_NE(emptyBuffer, nullptr);
    // An empty buffer can't return 0, since that means the end of the entry; it fails, and the
    // failure stays for the proper buffer passed next.
    EXPECT_EQ(emptyBuffer->Read(std::span<char>()), -1);
    EXPECT_TRUE(emptyBuffer->Failed());
    EXPECT_EQ(emptyBuffer->Read(buffer), -1);

    auto closed = reader->OpenEntry(0);
    ASSERT_NE(closed, nullptr);
    // Just 16 of 9,491 bytes are taken at most, so the -1 after Close comes from closing and not
    // from having run out of data.
    EXPECT_GT(closed->Read(buffer), 0);
    closed->Close();
    EXPECT_EQ(closed->Read(buffer), -1);
    EXPECT_FALSE(closed->Error().empty());
}

// Cuts the archive short at offsets spread over the whole file (local headers, entry data,
// central directory, end record): a cut archive must never read back as complete.
TEST_F(ZipTest, TruncatedArchiveNeverReadsBackWhole) {
    const std::string bytes = ReadFile(WriteSample());
    const Entries original = SampleEntries();
    const fs::path damaged = Path("cut.zip");
    // The step grows with the offset: 0, 1, 2 up to 9, then 11 and 13, and from 900 it is 101.
    // That visits the start densely and needs few archives for the rest.
    for (std::size_t length = 0; length < bytes.size(); length += 1 + length / 9) {
        SCOPED_TRACE("cut at " + std::to_string(length) + " of " + std::to_string(bytes.size()));
        WriteFile(damaged, std::string_view(bytes).substr(0, length));
        EXPECT_FALSE(ReadsBackIntact(damaged, original));
    }
    // The growing steps are thousands of bytes wide near the end of this archive, so the loop
    // above can jump over the end record.
    for (std::size_t cut = 1; cut <= 22; ++cut) {  // every byte of the end record
        WriteFile(damaged, std::string_view(bytes).substr(0, bytes.size() - cut));
        EXPECT_FALSE(ReadsBackIntact(damaged, original)) << "cut " << cut << " from the end";
    }
}

// Flips one byte at a time across the archive: an entry may still read (the byte was a date or
// another field that does not guard the data), but whatever reads must be the original bytes.
TEST_F(ZipTest, FlippedByteNeverReadsBackAltered) {
    // Small entries keep the file short enough to visit most of its bytes; every open of an
    // encrypted entry pays for the password's key derivation.
    const Entries original = {{"table.json", SampleEntries()[0].second.substr(0, 900)},
                              {"icon.png", RandomBytes(300, 3)}};
    ASSERT_TRUE(engine::ZipWriter::Write(Path("small.zip"), original, kPassword));
    const std::string bytes = ReadFile(Path("small.zip"));
    const fs::path damaged = Path("flipped.zip");
    int failures = 0;
    // Visits each of the first 64 offsets, then every second one up to 128, every third up to 192
    // and so on.
    for (std::size_t offset = 0; offset < bytes.size(); offset += 1 + offset / 64) {
        SCOPED_TRACE("flip at " + std::to_string(offset));
        std::string copy = bytes;
        // XOR with a nonzero value changes the byte whatever it held, and starting from a fresh
        // copy keeps the damage to one byte.
        copy[offset] = static_cast<char>(copy[offset] ^ 0x5A);
        WriteFile(damaged, copy);
        failures += ReadsBackIntact(damaged, original) ? 0 : 1;
    }
    // Flips in ignored fields may leave the archive whole, so no exact count is expected; at least
    // one failure shows that the flips did reach guarded bytes.
    EXPECT_GT(failures, 0);
}

}  // namespace
