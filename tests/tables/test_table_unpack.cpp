#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/archive.h"
#include "engine/disk_writer.h"
#include "tables/TableArchivePassword.h"
#include "tables/TableLoading.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class Unpacking : public TablesTest {
protected:
    // An archive under Temp/, as the download leaves it.
    fs::path MakeArchive(const Entries& entries,
                         const std::string& password = TableArchivePassword()) {
        const fs::path path = folder / "Temp" / "static_data.zip";
        fs::create_directories(path.parent_path());
        std::string error;
        EXPECT_TRUE(engine::ZipWriter::Write(path, entries, password, &error)) << error;
        return path;
    }

    std::string StoredTable(const std::string& name) {
        return Utils::ReadStringFileWithDecript("Table/" + name);
    }
};

TEST_F(Unpacking, OneEntryPerFrameThenTheArchiveIsDeleted) {
    const std::string banner(3000, '\x7f');  // more than one 2048-byte copy buffer
    const fs::path archive =
        MakeArchive({{"a.json", R"([{"id": 1}])"}, {"banner_01.png", banner}, {"b.json", "[]"}});
    const std::vector<fs::path> files = {folder / "Table" / "a.json",
                                         folder / "EventBanner" / "banner_01.png",
                                         folder / "Table" / "b.json"};
    // Entries are read on workers ahead of their frames and filed one a frame, in archive order:
    // the frame each file was filed in, as what is queued at the frame's end shows it.
    std::vector<int> filedAt;
    const auto noteFiled = [&](int frame) {
        engine::DiskWriter::Flush();
        while (filedAt.size() < files.size() && fs::exists(files[filedAt.size()])) {
            filedAt.push_back(frame);
        }
        for (std::size_t later = filedAt.size(); later < files.size(); ++later) {
            EXPECT_FALSE(fs::exists(files[later])) << files[later] << " filed before its turn";
        }
    };
    engine::RoutineHandle handle =
        Tables().StartRoutine(Tables().SaveZipFileData(archive.string()));
    int frame = 0;
    noteFiled(frame);
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (filedAt.size() < files.size() && std::chrono::steady_clock::now() < patience) {
        EXPECT_TRUE(handle.IsRunning());
        engine.RunFrames(1);
        noteFiled(++frame);
    }
    ASSERT_EQ(filedAt.size(), files.size());
    EXPECT_LT(filedAt[0], filedAt[1]);
    EXPECT_LT(filedAt[1], filedAt[2]);
    // The archive goes after the last entry, on a worker, and the unpacking ends once it is gone.
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(fs::exists(archive));
    while (handle.IsRunning() && std::chrono::steady_clock::now() < patience) {
        engine.RunFrames(1);
    }
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(fs::exists(archive));
    // The readers of the archive were closed with it: no descriptor holds its blocks on.
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        const fs::path target = fs::read_symlink(fd.path(), unreadable);
        EXPECT_EQ(target.string().find(archive.filename().string()), std::string::npos)
            << fd.path() << " still opens " << target;
    }

    EXPECT_EQ(StoredTable("a.json"), R"([{"id": 1}])");
    EXPECT_NE(ReadBytes(folder / "Table" / "a.json"), R"([{"id": 1}])");     // encrypted
    EXPECT_EQ(ReadBytes(folder / "EventBanner" / "banner_01.png"), banner);  // as it was
    EXPECT_FALSE(Tables().catchedError);
}

TEST_F(Unpacking, EntriesBeyondTheReadAheadAreAllStoredWhole) {
    Entries entries;
    for (int i = 0; i < 90; ++i) {
        const std::string id = std::to_string(i);
        entries.emplace_back(i % 10 == 9 ? "banner_" + id + ".png" : "table_" + id + ".json",
                             R"([{"id": )" + id + R"(, "text": ")" + std::string(100 + i, 'x') +
                                 R"("}])");
    }
    const fs::path archive = MakeArchive(entries);
    const int frames = RunToEnd(Tables().SaveZipFileData(archive.string()));
    engine::DiskWriter::Flush();
    EXPECT_GE(frames, static_cast<int>(entries.size()));
    EXPECT_FALSE(Tables().catchedError);
    for (const auto& [name, text] : entries) {
        if (name.ends_with(".json")) {
            EXPECT_EQ(StoredTable(name), text) << name;
        } else {
            EXPECT_EQ(ReadBytes(folder / "EventBanner" / name), text) << name;
        }
    }
}

TEST_F(Unpacking, OnlyLowerCaseJsonIsATable) {
    const fs::path archive = MakeArchive({{"notice.JSON", "{}"}, {"notice.json", "[]"}});
    RunToEnd(Tables().SaveZipFileData(archive.string()));
    engine::DiskWriter::Flush();
    EXPECT_EQ(ReadBytes(folder / "EventBanner" / "notice.JSON"), "{}");
    EXPECT_FALSE(fs::exists(folder / "Table" / "notice.JSON"));
    EXPECT_EQ(StoredTable("notice.json"), "[]");
}

TEST_F(Unpacking, EntriesReplaceEarlierFiles) {
    WriteBytes(folder / "EventBanner" / "banner.png", "old banner, longer than the new one");
    WriteTable("stage.json", R"([{"id": 1}])");
    const fs::path archive = MakeArchive({{"banner.png", "new"}, {"stage.json", R"([{"id": 2}])"}});
    RunToEnd(Tables().SaveZipFileData(archive.string()));
    engine::DiskWriter::Flush();
    EXPECT_EQ(ReadBytes(folder / "EventBanner" / "banner.png"), "new");
    EXPECT_EQ(StoredTable("stage.json"), R"([{"id": 2}])");
}

TEST_F(Unpacking, ABannerFolderThatCannotBeMadeFailsAtTheFirstBanner) {
    WriteBytes(folder / "EventBanner", "a file where the folder goes");
    const fs::path archive = MakeArchive(
        {{"first.json", "[]"}, {"banner_01.png", "banner"}, {"second.json", "[]"}});
    RunToEnd(Tables().SaveZipFileData(archive.string()));
    engine::DiskWriter::Flush();
    EXPECT_TRUE(Tables().catchedError);
    EXPECT_TRUE(LoggedPart("cannot create the folder "));
    EXPECT_TRUE(LoggedPart("/EventBanner: "));
    EXPECT_EQ(StoredTable("first.json"), "[]");
    EXPECT_FALSE(fs::exists(folder / "Table" / "second.json"));
    EXPECT_TRUE(fs::exists(archive));
}

TEST_F(Unpacking, EmptyTableEntryGivesATableWithoutRows) {
    const fs::path archive = MakeArchive({{"stage.json", ""}});
    RunToEnd(Tables().SaveZipFileData(archive.string()));
    engine::DiskWriter::Flush();
    EXPECT_TRUE(fs::exists(folder / "Table" / "stage.json"));
    EXPECT_TRUE(Tables().LoadLocalTableFile<TableManager::BaseData>("stage.json").empty());
}

TEST_F(Unpacking, NamesWithFolderPartsAreSkipped) {
    const fs::path archive = MakeArchive({{"../escape.json", "[]"},
                                          {"sub/inner.json", "[]"},
                                          {"..\\back.png", "x"},
                                          {"kept.json", "[]"}});
    RunToEnd(Tables().SaveZipFileData(archive.string()));
    engine::DiskWriter::Flush();
    EXPECT_FALSE(fs::exists(folder / "escape.json"));
    EXPECT_FALSE(fs::exists(folder / "Table" / "sub"));
    EXPECT_FALSE(fs::exists(folder / "EventBanner"));
    EXPECT_EQ(StoredTable("kept.json"), "[]");
    EXPECT_TRUE(LoggedPart("skipped the archive entry ../escape.json"));
    EXPECT_TRUE(LoggedPart("skipped the archive entry sub/inner.json"));
    EXPECT_FALSE(Tables().catchedError);
    EXPECT_FALSE(fs::exists(archive));
}

TEST_F(Unpacking, DamagedEntryKeepsWhatWasStoredAndLeavesTheArchive) {
    // Bytes that do not compress, so the entry's data is as long as they are.
    std::string payload(1000, '\0');
    uint32_t state = 12345;
    for (char& byte : payload) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    fs::path archive =
        MakeArchive({{"first.json", "[]"}, {"second.json", payload}, {"third.json", "[]"}});
    std::string bytes = ReadBytes(archive);
    const size_t name = bytes.find("second.json");
    ASSERT_NE(name, std::string::npos);
    bytes[name + 11 + 60] ^= 0x5a;  // inside the second entry's encrypted data
    WriteBytes(archive, bytes);

    RunToEnd(Tables().SaveZipFileData(archive.string()));
    engine::DiskWriter::Flush();
    EXPECT_TRUE(Tables().catchedError);
    EXPECT_EQ(StoredTable("first.json"), "[]");
    EXPECT_FALSE(fs::exists(folder / "Table" / "second.json"));
    EXPECT_FALSE(fs::exists(folder / "Table" / "third.json"));
    EXPECT_TRUE(fs::exists(archive));
    EXPECT_TRUE(LoggedPart("cannot read the archive entry second.json"));
}

TEST_F(Unpacking, WrongPasswordOrNoArchiveEndsWithTheErrorFlag) {
    const fs::path archive = MakeArchive({{"first.json", "[]"}}, "another-password");
    RunToEnd(Tables().SaveZipFileData(archive.string()));
    engine::DiskWriter::Flush();
    EXPECT_TRUE(Tables().catchedError);
    EXPECT_TRUE(fs::exists(archive));
    EXPECT_FALSE(fs::exists(folder / "Table" / "first.json"));
    for (const LogLine& line : lines) {
        EXPECT_EQ(line.text.find(TableArchivePassword()), std::string::npos) << line.text;
    }

    Tables().catchedError = false;
    RunToEnd(Tables().SaveZipFileData((folder / "Temp" / "missing.zip").string()));
    EXPECT_TRUE(Tables().catchedError);
}

TEST_F(Unpacking, PasswordIsTheBuildSetting) {
    engine::BuildConfig::Set(kTableArchivePasswordKey, "abcde12345");
    const fs::path archive = MakeArchive({{"first.json", "[]"}}, "abcde12345");
    RunToEnd(Tables().SaveZipFileData(archive.string()));
    engine::DiskWriter::Flush();
    EXPECT_FALSE(Tables().catchedError);
    EXPECT_EQ(StoredTable("first.json"), "[]");
}

}  // namespace
}  // namespace tablestest
