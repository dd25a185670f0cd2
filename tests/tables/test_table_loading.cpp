#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/dispatch.h"
#include "engine/io_loop.h"
#include "engine/workers.h"
#include "tables/TableLoading.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

using Loading = TablesTest;

std::vector<std::string> AllFiles() {
    std::vector<std::string> files;
    for (const std::string_view group : TableManager::kGroupOrder) {
        for (const std::string& file : TableManager::RegisteredFiles(group)) {
            files.push_back(file);
        }
    }
    return files;
}

constexpr std::string_view kRecipes = R"([
    {"id": 1, "design_id": 9001, "material_wear_id_1": 501, "material_wear_id_2": 0,
     "material_wear_id_3": 501, "design_wear_id": 601},
    {"id": 2, "design_id": 9002, "material_wear_id_1": 502, "design_wear_id": 602}
])";

// Every worker held on a gate from its making until Open (or its end): the test decides when the
// pass's files may be read. The gate is shared, as a worker leaves it after it has opened, maybe
// after the test has ended.
class HeldWorkers {
public:
    HeldWorkers() : gate_(std::make_shared<Gate>()) {
        const std::size_t workers = engine::Workers::ThreadCount();
        for (std::size_t i = 0; i < workers; ++i) {
            engine::Workers::Run([gate = gate_] {
                std::unique_lock lock(gate->lock);
                ++gate->held;
                gate->moved.notify_all();
                gate->moved.wait(lock, [&gate] { return gate->open; });
            });
        }
        std::unique_lock lock(gate_->lock);
        gate_->moved.wait(lock, [&] { return gate_->held == workers; });
    }
    ~HeldWorkers() { Open(); }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;

    void Open() {
        const std::lock_guard lock(gate_->lock);
        gate_->open = true;
        gate_->moved.notify_all();
    }

private:
    struct Gate {
        std::mutex lock;
        std::condition_variable moved;
        std::size_t held = 0;
        bool open = false;
    };
    std::shared_ptr<Gate> gate_;
};

TEST_F(Loading, LoadersRunInRegistrationOrderOneFramePerFile) {
    const std::vector<std::string> files = AllFiles();
    for (const std::string& file : files) {
        WriteTable(file, "[]");
    }
    // Read by a worker ahead of their frames: what reading them logs still comes in their frame.
    fs::remove(folder / "Table" / "stage.json");
    WriteTable("level.json", R"([{"level": "twelve"}])");
    Tables().AddUsedClientTable();
    const uint64_t start = engine.Time().frameCount;
    const int frames = RunToEnd(Tables().LoadTables());

    // Every loader takes its frame, the text table's and the three that read no file included.
    // A frame whose file its worker has not finished waits for the next one, so the pass can take
    // more frames than files, but never two files in one frame nor a file out of its order.
    // A logged name and its place; the missing file logs an error instead of its name.
    std::vector<std::pair<std::string, size_t>> expected;
    for (size_t i = 1; i < files.size(); ++i) {
        if (files[i] != "brand.json" && files[i] != "garden_detail.json" &&
            files[i] != "temple_present_exp.json" && files[i] != "stage.json") {
            expected.emplace_back("[TableManager] " + files[i], i);
        }
    }
    std::vector<std::string> read;
    std::vector<uint64_t> readFrames;
    uint64_t textTableFrame = 0;
    for (const LogLine& line : lines) {
        if (line.level == engine::LogLevel::Debug && line.text.starts_with("[TableManager] ") &&
            line.text.ends_with(".json")) {
            read.push_back(line.text);
            readFrames.push_back(line.frame);
        } else if (line.text.starts_with("[TableManager] [FBLog] KR language dic loaded size")) {
            textTableFrame = line.frame;
        }
    }
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read[i], expected[i].first);
        if (i > 0) {
            EXPECT_GE(readFrames[i] - readFrames[i - 1], expected[i].second - expected[i - 1].second)
                << read[i];
        }
    }
    EXPECT_GE(textTableFrame, start);
    EXPECT_GT(readFrames.front(), textTableFrame);
    EXPECT_GE(frames, static_cast<int>(files.size()));
    EXPECT_TRUE(Tables().isCompletedLoad);
    // Each file's worker made the rows its loader reads.
    EXPECT_FALSE(LoggedPart("read ahead as rows of another record"));
    EXPECT_EQ(expected.front().first, "[TableManager] chapter.json");
    EXPECT_EQ(expected.back().first, "[TableManager] notice.json");

    // A file's own lines come in its frame, in the order reading it gave them.
    const auto frameOf = [this](std::string_view text) {
        for (const LogLine& line : lines) {
            if (line.text.find(text) != std::string::npos) {
                return line.frame;
            }
        }
        return uint64_t{0};
    };
    const uint64_t chapter = frameOf("[TableManager] chapter.json");
    const uint64_t missing = frameOf("stage.json file is not exist or empty.");
    EXPECT_GT(missing, chapter);
    EXPECT_LT(missing, frameOf("[TableManager] stage_autoplay_open_vip_level.json"));
    EXPECT_EQ(frameOf("ReadStringFromFile = Table/stage.json Failed."), missing);
    const uint64_t level = frameOf("[TableManager] level.json");
    EXPECT_EQ(frameOf("IntConvert Fail"), level);
    EXPECT_GT(level, frameOf("[TableManager] wear_ticket_table.json"));
    EXPECT_LT(level, frameOf("[TableManager] item_table.json"));
}

// While a frame of the pass waits for a worker's file, the frame loop may sleep until a worker
// posts; a wait that runs out its time means the pass said it waited when nothing was coming.
TEST_F(Loading, APassWaitingForAWorkersFileLetsTheFrameLoopSleepUntilItsPost) {
    for (const std::string& file : AllFiles()) {
        WriteTable(file, R"([{"id": 1}, {"id": 2}])");
    }
    Tables().AddUsedClientTable();
    // Every worker is held until the loop has seen the pass waiting: tiny files are otherwise
    // read before the loop looks, most of all on a loaded machine, and the wait is never seen.
    HeldWorkers held;
    engine::RoutineHandle pass = Tables().StartRoutine(Tables().LoadTables());
    constexpr std::chrono::seconds kLongest{5};
    int sleeps = 0;
    int ranOut = 0;
    for (int frames = 0; pass.IsRunning() && frames < 20000; ++frames) {
        if (engine::Dispatcher::Pending() == 0 && engine::Workers::Awaited()) {
            ++sleeps;
            held.Open();
            const auto start = std::chrono::steady_clock::now();
            engine::IoLoop::Get().Wait(std::chrono::duration<double>(kLongest).count());
            ranOut += std::chrono::steady_clock::now() - start >= kLongest;
        }
        engine.RunFrames(1);
    }
    held.Open();
    EXPECT_FALSE(pass.IsRunning());
    EXPECT_GT(sleeps, 0);
    EXPECT_EQ(ranOut, 0);
    EXPECT_FALSE(engine::Workers::Awaited());
}

// While every worker is busy, the frames in which the pass would only wait read the small files
// queued last themselves, and leave a large one to the workers. Seen by files changed once those
// frames have passed: the pass keeps the rows it read before, and only the large file, read by a
// worker after the change, has the new ones.
TEST_F(Loading, FramesThePassWaitsInReadTheSmallFilesQueuedLast) {
    for (const std::string& file : AllFiles()) {
        WriteTable(file, "[]");
    }
    const auto rows = [](int count) {
        std::string text = "[";
        for (int id = 1; id <= count; ++id) {
            text += (id > 1 ? ",{\"id\": " : "{\"id\": ") + std::to_string(id) + "}";
        }
        return text + "]";
    };
    // Over 64 KiB on disk: started ahead of the others by a worker.
    constexpr int kLargeRows = 5000;
    WriteTable("stage_play_recharge.json", rows(kLargeRows));
    WriteTable("notice.json", R"([{"id": 7, "show_sequence": 1}])");
    WriteTable("stage_wear_require.json", rows(3));
    Tables().AddUsedClientTable();

    HeldWorkers held;
    engine::RoutineHandle pass = Tables().StartRoutine(Tables().LoadTables());
    int frames = 0;
    while (pass.IsRunning() && !engine::Workers::Awaited() && frames < 10000) {
        engine.RunFrames(1);
        ++frames;
    }
    // The pass now waits for the text table, which only a worker will read.
    EXPECT_TRUE(engine::Workers::Awaited());
    WriteTable("notice.json", R"([{"id": 8, "show_sequence": 1}])");
    WriteTable("stage_wear_require.json", rows(4));
    WriteTable("stage_play_recharge.json", rows(kLargeRows + 1));
    held.Open();
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pass.IsRunning() && std::chrono::steady_clock::now() < patience) {
        engine.RunFrames(1);
    }
    EXPECT_FALSE(pass.IsRunning());
    EXPECT_TRUE(Tables().isCompletedLoad);
    ASSERT_EQ(Tables().noticeDataList.size(), 1u);
    EXPECT_EQ(Tables().noticeDataList.front().id, 7);
    EXPECT_EQ(Tables().stageWearRequireDataDic.size(), 3u);
    EXPECT_EQ(Tables().stagePlayRechargeDataDic.size(), static_cast<std::size_t>(kLargeRows + 1));
    EXPECT_FALSE(LoggedPart("read ahead as rows of another record"));
}

// The first Korean text of a reload that is not at its own place among those held: the rows
// before it are passed over without a lookup, so a place found too late would leave a new text
// out. Large enough to be compared in shares, with the first text out of place in several of
// them, on their edges, and either list the longer.
TEST(FirstKeyOutOfPlace, FindsTheFirstKeyNotAtItsPlaceWhicheverShareHoldsIt) {
    constexpr std::size_t kRows = 20000;
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < kRows; ++i) {
        keys.push_back("txt_key_long_enough_to_be_a_string_of_its_own_" + std::to_string(i));
    }
    const auto knownOf = [&keys](std::size_t count) {
        tsl::ordered_map<std::string, std::string> known;
        for (std::size_t i = 0; i < count; ++i) {
            known.try_emplace(keys[i], "kr");
        }
        return known;
    };
    struct Case {
        const char* name;
        std::size_t rows;
        std::size_t known;
        std::vector<std::size_t> changed;  // rows whose key is another than the one held there
        std::size_t expected;
    };
    const Case cases[] = {
        {"all at their places", kRows, kRows, {}, kRows},
        {"the first row", kRows, kRows, {0}, 0},
        {"deep in a late share, and one after it", kRows, kRows, {17003, 19999}, 17003},
        {"in several shares", kRows, kRows, {15000, 9001, 4000}, 4000},
        {"the last row", kRows, kRows, {kRows - 1}, kRows - 1},
        // With six workers, the second share starts at 2857 and ends before 5714.
        {"a share's first row", kRows, kRows, {5714, 2857}, 2857},
        {"a share's last row", kRows, kRows, {5713, 5714}, 5713},
        {"more rows than held", kRows, 12345, {}, 12345},
        {"fewer rows than held", 12345, kRows, {}, 12345},
        {"fewer rows, one out of place", 12345, kRows, {12000}, 12000},
        {"too few to share", 100, 100, {57}, 57},
        {"none", 0, kRows, {}, 0},
    };
    for (const Case& c : cases) {
        const tsl::ordered_map<std::string, std::string> known = knownOf(c.known);
        std::vector<std::string> other;
        for (const std::size_t at : c.changed) {
            other.push_back("new_" + keys[at]);
        }
        std::vector<std::pair<std::string_view, std::string_view>> rows;
        for (std::size_t i = 0; i < c.rows; ++i) {
            rows.emplace_back(keys[i], "kr");
        }
        for (std::size_t i = 0; i < c.changed.size(); ++i) {
            rows[c.changed[i]].first = other[i];
        }
        EXPECT_EQ(table_loading::FirstKeyOutOfPlace(rows, known.values_container()), c.expected)
            << c.name;
    }
}

// What LoadLocalTableFile makes of a file's text.
struct FileCase {
    const char* name;
    const char* text;  // null: no file
    size_t rows;
    const char* error;  // a fragment of the error logged, or null for none
};

class LocalTableFile : public TablesTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(LocalTableFile, ReadsRowsOrReportsWhyNot) {
    const FileCase& c = GetParam();
    if (c.text != nullptr) {
        WriteTable("cloth_reform.json", c.text);
    }
    const auto rows =
        Tables().LoadLocalTableFile<TableManager::ClothReformData>("cloth_reform.json");
    EXPECT_EQ(rows.size(), c.rows);
    if (c.error == nullptr) {
        EXPECT_EQ(ErrorCount(), 0u);
    } else {
        EXPECT_TRUE(LoggedPart(c.error)) << c.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LocalTableFile,
    ::testing::Values(
        FileCase{"Missing", nullptr, 0, "cloth_reform.json file is not exist or empty."},
        FileCase{"EmptyArray", "[]", 0, nullptr},
        FileCase{"OneObjectIsOneRow", R"({"id": 7, "wear_id": 504})", 1, nullptr},
        FileCase{"Array", R"([{"id": 1}, {"id": 2}, {"id": 3}])", 3, nullptr},
        FileCase{"BlankBeforeBracketIsNoArray", R"( [{"id": 1}])", 0,
                 "cloth_reform.json is not a record of TableManager::ClothReformData"},
        // An editor's last line feed, or any white space, may follow the value; nothing else.
        FileCase{"LineFeedAfterBracket", "[{\"id\": 1}]\n", 1, nullptr},
        FileCase{"WhiteSpaceAfterBracket", "[{\"id\": 1}, {\"id\": 2}]\r\n  \t", 2, nullptr},
        FileCase{"LineFeedAfterObject", "{\"id\": 7}\n", 1, nullptr},
        FileCase{"StrayCharacterAfterBracket", "[{\"id\": 1}]\nx", 0, "is not a record of"},
        FileCase{"OnlyWhiteSpace", " \n", 0, "cloth_reform.json file is not exist or empty."},
        FileCase{"BrokenArray", R"([{"id": 1},])", 0, "?? : {\"Items\":[{\"id\": 1},]}"},
        FileCase{"NotJson", "id=1", 0, "is not a record of"}),
    [](const auto& info) { return std::string(info.param.name); });

// A large table a worker reads in pieces gives the rows of one read and its lines in their
// order; a cut that falls inside a text is read whole after all, with no line of the piece's
// failure. Each text is read both ways and the results compared.
TEST_F(Loading, ALargeTableReadInPiecesReadsAsOneRead) {
    struct Case {
        const char* name;
        const char* extra;  // added to every row
    };
    for (const Case c : {Case{"rows", ""}, Case{"cut inside a text", R"(, "note": "x},{y")"}}) {
        std::string text = "[";
        for (int id = 1; id <= 4000; ++id) {
            // A value that does not read logs its line: a few of them, spread over the pieces.
            const std::string wear = id % 700 == 0 ? "\"w" + std::to_string(id) + "\"" : "504";
            text += (id > 1 ? ",\n" : "") + std::string(R"({"id": )") + std::to_string(id) +
                    R"(, "wear_id": )" + wear + c.extra + R"(, "design_wear_id": 611})";
        }
        text += "]";
        ASSERT_GT(table_loading::RowPiecesFor(text.size()), 2u) << c.name;
        ASSERT_FALSE(table_loading::ArrayPieceStarts(text, 3).empty()) << c.name;
        WriteTable("cloth_reform.json", text);

        const auto read = [this](bool large) {
            lines.clear();
            std::optional<table_loading::LargeRead> held;
            if (large) {
                held.emplace();
            }
            std::vector<std::pair<int, int>> rows;
            for (const auto& row :
                 Tables().LoadLocalTableFile<TableManager::ClothReformData>("cloth_reform.json")) {
                rows.emplace_back(row.id, row.wear_id);
            }
            std::vector<std::string> logged;
            for (const LogLine& line : lines) {
                logged.push_back(line.text);
            }
            return std::make_pair(rows, logged);
        };
        const auto whole = read(false);
        ASSERT_EQ(whole.first.size(), 4000u) << c.name;
        EXPECT_EQ(std::count_if(whole.second.begin(), whole.second.end(),
                                [](const std::string& line) {
                                    return line.find("IntConvert Fail") != std::string::npos;
                                }),
                  5)
            << c.name;
        const auto pieces = read(true);
        EXPECT_EQ(pieces.first, whole.first) << c.name;
        EXPECT_EQ(pieces.second, whole.second) << c.name;
    }
}

// Rows are read straight from the text where its reader takes them; what only the text's tree
// says as the tree means it (a key given twice, a value whose converter logs) reads as the tree
// reads it, each line once, whole or one row alike.
TEST_F(Loading, RowsTheTextReaderLeavesToTheTreeReadAsTheTreeReadsThem) {
    struct Case {
        const char* name;
        const char* text;
        int wearId;        // of the first row
        size_t converterLines;
    };
    for (const Case c : {
             Case{"plain", R"([{"id": 1, "wear_id": 504}, {"id": 2}])", 504, 0},
             Case{"key given twice", R"([{"id": 1, "wear_id": 504, "wear_id": 505}, {"id": 2}])",
                  505, 0},
             Case{"value that logs", R"([{"id": 1, "wear_id": "5x"}, {"id": 2, "cost": "7y"}])",
                  0, 2},
             Case{"one row, key given twice", R"({"id": 1, "wear_id": 504, "wear_id": 506})",
                  506, 0},
             Case{"one row, value that logs", R"({"id": 1, "wear_id": "5x"})", 0, 1},
             Case{"object where a number belongs", R"([{"id": 1, "wear_id": {"a": 1}}])", 0, 1},
         }) {
        lines.clear();
        WriteTable("cloth_reform.json", c.text);
        const auto rows =
            Tables().LoadLocalTableFile<TableManager::ClothReformData>("cloth_reform.json");
        ASSERT_FALSE(rows.empty()) << c.name;
        EXPECT_EQ(rows.front().id, 1) << c.name;
        EXPECT_EQ(rows.front().wear_id, c.wearId) << c.name;
        const auto converterLines = std::count_if(
            lines.begin(), lines.end(),
            [](const LogLine& line) { return line.text.find("IntConvert Fail") != std::string::npos; });
        EXPECT_EQ(static_cast<size_t>(converterLines), c.converterLines) << c.name;
    }
}

TEST_F(Loading, UnreadableArrayNamesTheRecordType) {
    WriteTable("cloth_reform.json", "[{\"id\": 1} {\"id\": 2}]");
    EXPECT_TRUE(
        Tables().LoadLocalTableFile<TableManager::ClothReformData>("cloth_reform.json").empty());
    EXPECT_TRUE(Logged("[TableManager] TableManager::ClothReformData"));
}

TEST_F(Loading, FileThatDoesNotDecryptEmptiesOnlyItsTable) {
    WriteTable("craft_design.json", kRecipes);
    WriteTable("cloth_reform.json", R"([{"id": 1, "wear_id": 504, "design_wear_id": 611}])");
    WriteBytes(folder / "Table" / "cloth_workshop.json", "not an encrypted table");
    Tables().AddUsedClientTable();
    RunToEnd(Tables().LoadTables());

    EXPECT_TRUE(Tables().isCompletedLoad);
    EXPECT_TRUE(Tables().jangWorkshopDataDic.empty());
    EXPECT_EQ(Tables().wearCraftMaterialDic.size(), 2u);
    EXPECT_EQ(Tables().clothReformDataDic.size(), 1u);
    EXPECT_TRUE(Logged("[TableManager] cloth_workshop.json file is not exist or empty."));
    EXPECT_TRUE(Logged("[TableManager] stage.json file is not exist or empty."));
}

// Workers fill the tables ahead of the pass; a damaged file between two good ones still logs in
// its own frame, after the file before it and before the one after it, each file's lines in the
// order reading it gave them.
TEST_F(Loading, DamagedTableInTheMiddleLogsInItsOwnFrameAndOrder) {
    WriteTable("cloth_reform.json", R"([
        {"id": 1, "wear_id": 504, "design_wear_id": 611},
        {"id": 2, "wear_id": 505, "design_wear_id": 611}
    ])");
    WriteBytes(folder / "Table" / "cloth_workshop.json", "not an encrypted table");
    WriteTable("cloth_workshop_setting.json", "[]");
    Tables().AddUsedClientTable();
    RunToEnd(Tables().LoadTables());

    const auto at = [this](std::string_view text) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(text) != std::string::npos) {
                return i;
            }
        }
        ADD_FAILURE() << "not logged: " << text;
        return lines.size();
    };
    const std::vector<size_t> order = {
        at("[TableManager] cloth_reform.json"),
        at("[TableManager] cloth_reform.json has same key : 611"),
        at("Table/cloth_workshop.json is damaged; read as empty."),
        at("[TableManager] cloth_workshop.json file is not exist or empty."),
        at("[TableManager] cloth_workshop_setting.json"),
    };
    ASSERT_TRUE(std::is_sorted(order.begin(), order.end()));
    ASSERT_LT(order.back(), lines.size());
    const auto frame = [this](size_t line) { return lines[line].frame; };
    EXPECT_EQ(frame(order[0]), frame(order[1]));
    EXPECT_LT(frame(order[1]), frame(order[2]));
    EXPECT_EQ(frame(order[2]), frame(order[3]));
    EXPECT_LT(frame(order[3]), frame(order[4]));
    EXPECT_EQ(Tables().clothReformDataDic.size(), 1u);
    EXPECT_EQ(Tables().clothReformDataDic.at(611).wear_id, 504);
    EXPECT_TRUE(Tables().jangWorkshopDataDic.empty());
    EXPECT_FALSE(LoggedPart("read ahead"));
    EXPECT_TRUE(Tables().isCompletedLoad);
}

// Tables whose rows are shaped, or filed by a rule of their own, are made on a worker in the
// pass and come out as their loaders alone make them, the bottom menu still a frame a row.
TEST_F(Loading, TablesFiledAheadComeOutAsTheirLoadersFileThem) {
    WriteTable("bottom_menu.json", R"([
        {"id": 1, "category": 1, "category_sub": 0},
        {"id": 2, "category": 1, "category_sub": 3, "contents_type": 10},
        {"id": 3, "category": 1, "category_sub": 0}])");
    WriteTable("myspace_prop_client.json", "[]");  // the file after it
    WriteTable("dressroom_type_data.json",
               R"([{"id": 4, "reversion_id_01": 7, "reversion_id_03": 9}, {"id": 4}])");
    WriteTable("product_map.json",
               R"([{"id": 8, "display_start_date": "2026-01-02 03:04:05",
                    "display_end_date": "soon"}])");
    // Filed by outer and inner key into lists, into maps (a repeat refused within its outer key
    // only), and shaped before they are keyed.
    WriteTable("tag_table.json", R"([{"id": 1, "type": 1, "target_id": 501, "tag_id": 7},
                                     {"id": 2, "type": 2, "target_id": 9, "tag_id": 8},
                                     {"id": 3, "type": 1, "target_id": 501, "tag_id": 9}])");
    WriteTable("temple_force.json", R"([{"id": 1, "force_id": 3, "level": 1},
                                        {"id": 2, "force_id": 4, "level": 1},
                                        {"id": 3, "force_id": 3, "level": 1}])");
    WriteTable("stage_story_f_data.json",
               R"([{"id": 5, "animation_id": "12.0"}, {"id": 6, "animation_id": "wave"}])");
    Tables().AddUsedClientTable();
    RunToEnd(Tables().LoadTables());
    EXPECT_FALSE(LoggedPart("read ahead as rows of another record"));

    const TableManager& tables = Tables();
    ASSERT_EQ(tables.bottomMenuDic.size(), 1u);
    const auto& tab = tables.bottomMenuDic.at(1);
    ASSERT_EQ(tab.size(), 2u);
    EXPECT_EQ(tab.at(0).id, 1);
    EXPECT_EQ(tab.at(3).id, 2);
    ASSERT_EQ(tables.bottomMenuDic_Contents.size(), 1u);
    EXPECT_EQ(tables.bottomMenuDic_Contents.at(10).id, 2);
    EXPECT_EQ(tables.typeDataDic.size(), 1u);
    EXPECT_EQ(tables.typeDataDic.at(4).reversion_id_list, (std::vector<int>{7, 9}));
    EXPECT_TRUE(Logged("[TableManager] dressroom_type_data.json has same key : 4"));
    EXPECT_EQ(tables.productMapDataDic.at(8).display_start_datetime,
              DateTime::ParseTolerant("2026-01-02 03:04:05"));
    EXPECT_EQ(tables.productMapDataDic.at(8).display_end_datetime, DateTime::ParseTolerant("soon"));
    ASSERT_EQ(tables.tagDataDic.size(), 2u);
    const auto& wearTags = tables.tagDataDic.at(1).at(501);
    ASSERT_EQ(wearTags.size(), 2u);
    EXPECT_EQ(wearTags[0].tag_id, 7);
    EXPECT_EQ(wearTags[1].tag_id, 9);
    EXPECT_EQ(tables.tagDataDic.at(2).at(9).front().tag_id, 8);
    ASSERT_EQ(tables.girlTempleForceDic.size(), 2u);
    EXPECT_EQ(tables.girlTempleForceDic.at(3).at(1).id, 1);
    EXPECT_EQ(tables.girlTempleForceDic.at(4).at(1).id, 2);
    EXPECT_TRUE(Logged("[TableManager] temple_force.json has same key : 1"));
    EXPECT_EQ(tables.storyDataDic.at(5).animation_id, "12");
    EXPECT_EQ(tables.storyDataDic.at(6).animation_id, "wave");

    // The bottom menu's repeat is logged in its loader's frame, and the next file waits for its
    // three rows and the frame after them.
    const auto frameOf = [this](std::string_view text) {
        for (const LogLine& line : lines) {
            if (line.text == text) {
                return line.frame;
            }
        }
        return uint64_t{0};
    };
    const uint64_t menu = frameOf("[TableManager] bottom_menu.json");
    ASSERT_GT(menu, 0u);
    EXPECT_EQ(frameOf("[TableManager] bottom_menu.json has same key : 0"), menu);
    EXPECT_GE(frameOf("[TableManager] myspace_prop_client.json"), menu + 4);
}

// Rows filed into lists by one key or two: the groups stand in the order their first rows do,
// each list in its rows' order, and each list is made once at its size rather than grown a row at
// a time (five rows pushed one by one leave room for eight).
TEST_F(Loading, GroupedRowsKeepTheirOrderInListsMadeAtTheirSize) {
    WriteTable("secret_lab_material.json", R"([
        {"id": 1, "group_id": 2}, {"id": 2, "group_id": 1}, {"id": 3, "group_id": 2},
        {"id": 4, "group_id": 2}, {"id": 5, "group_id": 1}, {"id": 6, "group_id": 2},
        {"id": 7, "group_id": 1}, {"id": 8, "group_id": 2}])");
    WriteTable("tag_table.json", R"([
        {"id": 1, "type": 1, "target_id": 501}, {"id": 2, "type": 2, "target_id": 9},
        {"id": 3, "type": 1, "target_id": 502}, {"id": 4, "type": 1, "target_id": 501},
        {"id": 5, "type": 1, "target_id": 501}, {"id": 6, "type": 2, "target_id": 9},
        {"id": 7, "type": 1, "target_id": 501}, {"id": 8, "type": 2, "target_id": 9},
        {"id": 9, "type": 1, "target_id": 501}])");
    Tables().AddUsedClientTable();
    RunToEnd(Tables().LoadTables());

    const auto ids = [](const auto& list) {
        std::vector<int> found;
        for (const auto& row : list) {
            found.push_back(row.id);
        }
        return found;
    };
    const auto& materials = Tables().secretLabMaterialDic;
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials.begin()->first, 2);
    EXPECT_EQ(ids(materials.at(2)), (std::vector<int>{1, 3, 4, 6, 8}));
    EXPECT_EQ(ids(materials.at(1)), (std::vector<int>{2, 5, 7}));
    for (const auto& [group, list] : materials) {
        EXPECT_EQ(list.capacity(), list.size()) << "group " << group;
    }

    const auto& tags = Tables().tagDataDic;
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags.begin()->first, 1);
    ASSERT_EQ(tags.at(1).size(), 2u);
    EXPECT_EQ(tags.at(1).begin()->first, 501);
    EXPECT_EQ(ids(tags.at(1).at(501)), (std::vector<int>{1, 4, 5, 7, 9}));
    EXPECT_EQ(ids(tags.at(1).at(502)), (std::vector<int>{3}));
    EXPECT_EQ(ids(tags.at(2).at(9)), (std::vector<int>{2, 6, 8}));
    for (const auto& [type, targets] : tags) {
        for (const auto& [target, list] : targets) {
            EXPECT_EQ(list.capacity(), list.size()) << "type " << type << ", target " << target;
        }
    }
}

TEST_F(Loading, SecondPassLeavesNoDuplicateRows) {
    WriteTable("craft_design.json", kRecipes);
    WriteTable("notice.json", R"([{"id": 5, "show_sequence": 2}, {"id": 9, "show_sequence": 1}])");
    WriteTable("language_data.json", R"([{"key": "a", "EN": "A"}, {"key": "b", "EN": "B"}])");
    Tables().AddUsedClientTable();
    RunToEnd(Tables().LoadTables());
    const size_t errorsAfterFirst = ErrorCount();
    RunToEnd(Tables().LoadTables());

    EXPECT_EQ(Tables().wearCraftMaterialDic.size(), 2u);
    EXPECT_EQ(Tables().wearCraftMaterialResultDic.size(), 2u);
    EXPECT_EQ(Tables().noticeDataList.size(), 2u);
    EXPECT_EQ(Tables().languageDataDic.size(), 2u);
    EXPECT_EQ(Tables().usingMakingWearDic.size(), 2u);
    // Only the files that are missing complain again; no repeated key appears.
    EXPECT_EQ(ErrorCount(), 2 * errorsAfterFirst);
    EXPECT_FALSE(LoggedPart("has same key"));
}

TEST_F(Loading, RepeatedKeyKeepsTheFirstRowAndTheLoadGoesOn) {
    WriteTable("cloth_reform.json", R"([
        {"id": 1, "wear_id": 504, "design_wear_id": 611},
        {"id": 2, "wear_id": 505, "design_wear_id": 611},
        {"id": 3, "wear_id": 506, "design_wear_id": 612}
    ])");
    WriteTable("cloth_workshop.json", R"([{"id": 1, "wear_id": 507, "design_wear_id": 621}])");
    Tables().AddUsedClientTable();
    RunToEnd(Tables().LoadTables());

    const auto& reform = Tables().clothReformDataDic;
    ASSERT_EQ(reform.size(), 2u);
    EXPECT_EQ(reform.at(611).wear_id, 504);
    EXPECT_EQ(reform.at(612).wear_id, 506);
    EXPECT_TRUE(Logged("[TableManager] cloth_reform.json has same key : 611"));
    EXPECT_EQ(Tables().jangWorkshopDataDic.size(), 1u);
    EXPECT_TRUE(Tables().isCompletedLoad);
}

TEST_F(Loading, RepeatedDesignWearIdLeavesTheRowInTheFirstMapOnly) {
    WriteTable("craft_design.json", R"([
        {"id": 1, "design_id": 9001, "design_wear_id": 601},
        {"id": 2, "design_id": 9002, "design_wear_id": 601}
    ])");
    RunToEnd(Tables().MakeLoader("craft_design.json"));
    EXPECT_EQ(Tables().wearCraftMaterialDic.size(), 2u);
    ASSERT_EQ(Tables().wearCraftMaterialResultDic.size(), 1u);
    EXPECT_EQ(Tables().wearCraftMaterialResultDic.at(601).design_id, 9001);
}

TEST_F(Loading, WearsUsedInMakingCollectTheirFlags) {
    WriteTable("craft_design.json", kRecipes);
    WriteTable("cloth_reform.json", R"([{"id": 1, "wear_id": 504, "design_wear_id": 611},
                                         {"id": 2, "wear_id": 0, "design_wear_id": 612}])");
    WriteTable("cloth_workshop.json", R"([{"id": 1, "wear_id": 504, "design_wear_id": 621},
                                           {"id": 2, "wear_id": 502, "design_wear_id": 622}])");
    RunToEnd(Tables().MakeLoader("craft_design.json"));
    RunToEnd(Tables().MakeLoader("cloth_reform.json"));
    RunToEnd(Tables().MakeLoader("cloth_workshop.json"));
    Tables().InitReconstructedTable();

    const auto& used = Tables().usingMakingWearDic;
    EXPECT_EQ(used.size(), 4u);
    EXPECT_EQ(used.at(501), eUsingMakingWear::craft);  // named twice by one recipe
    EXPECT_EQ(used.at(502), eUsingMakingWear::craft | eUsingMakingWear::workshop);
    EXPECT_EQ(used.at(504), eUsingMakingWear::reform | eUsingMakingWear::workshop);
    // Reform and workshop recipes take their wear unfiltered, 0 included; design materials not.
    EXPECT_EQ(used.at(0), eUsingMakingWear::reform);
}

TEST_F(Loading, CoreRuntimeTablesFillTheirContainers) {
    WriteTable("club_table.json", R"([{"id": 1, "member_max": 30}, {"id": 2, "member_max": 99}])");
    WriteTable("club_emblem.json", R"([{"id": 1, "emblem_type": 1}, {"id": 2, "emblem_type": 2},
                                       {"id": 3, "emblem_type": 5}])");
    WriteTable("myspace_prop_client.json", R"([{"id": 400000001, "prop_prefab": "sofa"}])");
    WriteTable("tag_table.json", R"([{"id": 1, "type": 1, "target_id": 501, "tag_id": 7},
                                     {"id": 2, "type": 1, "target_id": 501, "tag_id": 8},
                                     {"id": 3, "type": 2, "target_id": 9, "tag_id": 7}])");
    WriteTable("heart_recharge.json", R"([{"level": 1, "heart_cnt": 50}])");
    WriteTable("vip_level.json", R"([{"id": 10, "level": 2, "additional_max_heart_cnt": 5}])");
    for (const char* file : {"club_table.json", "club_emblem.json", "myspace_prop_client.json",
                             "tag_table.json", "heart_recharge.json", "vip_level.json"}) {
        RunToEnd(Tables().MakeLoader(file));
    }
    EXPECT_EQ(Tables().clubData.member_max, 30);  // the first row
    EXPECT_EQ(Tables().clubEmblemDataDic.size(), 3u);
    EXPECT_EQ(Tables().clubEmblemMascotDataDic.count(1), 1u);
    EXPECT_EQ(Tables().clubEmblemFrameDataDic.count(2), 1u);
    EXPECT_EQ(Tables().clubEmblemMascotDataDic.size() + Tables().clubEmblemFrameDataDic.size(), 2u);
    EXPECT_EQ(Tables().myspacePropClientDic.at(400000001).prop_prefab, "sofa");
    EXPECT_EQ(Tables().tagDataDic.at(1).at(501).size(), 2u);
    EXPECT_EQ(Tables().tagDataDic.at(2).at(9).front().tag_id, 7);
    EXPECT_EQ(Tables().heartRechargeDataDic.at(1).heart_cnt, 50);
    EXPECT_EQ(Tables().vipLevelDataDic.at(2).additional_max_heart_cnt, 5);

    // The club rules need a row: without one the last rules stay.
    WriteTable("club_table.json", "[]");
    RunToEnd(Tables().MakeLoader("club_table.json"));
    EXPECT_EQ(Tables().clubData.member_max, 30);
    EXPECT_TRUE(LoggedPart("club_table.json has no row"));
}

TEST_F(Loading, MinigameTablesLoadAheadInTheirOrder) {
    WriteTable("reward_table.json", "[]");
    WriteTable("download_reward.json", "[]");
    WriteTable("brand_client.json", "[]");
    const int frames = RunToEnd(Tables().LoadMinigameTable());
    EXPECT_EQ(frames, 3);
    std::vector<std::string> read;
    for (const LogLine& line : lines) {
        read.push_back(line.text);
    }
    EXPECT_EQ(read, (std::vector<std::string>{"[TableManager] reward_table.json",
                                              "[TableManager] download_reward.json",
                                              "[TableManager] brand_client.json"}));
}

}  // namespace
}  // namespace tablestest
