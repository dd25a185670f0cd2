// The story, stage and journey tables and the menu, navigation and download tables: their special
// load steps, groupings and lookups.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/AssetBundleTypes.h"
#include "core/TimeManager.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

using WearList = std::vector<std::pair<eWearType, int>>;

// Shared base for the tests below, including the parameterized ones at the end. It loads table
// text in one call and reduces rows or maps to plain int lists that are easy to compare.
class StoryTablesTest : public TablesTest {
protected:
    // Writes the file, runs a fresh loader to its end and returns the number of frames that took.
    // The tables stay as they are between calls, so calling it twice with the same file name is
    // how these tests check a reload.
    int Load(const std::string& fileName, std::string_view text) {
        WriteTable(fileName, text);
        return RunToEnd(Tables().MakeLoader(fileName));
    }

    static DateTime At(const char* text) { return *DateTime::ParseExact(text); }

    // Keeps the order of the rows and doesn't sort, so a wrong order in the table shows up in the
    // comparison.
    template <class Row>
    static std::vector<int> StageNums(const std::vector<Row>& rows) {
        std::vector<int> nums;
        for (const Row& row : rows) {
            nums.push_back(row.stage_num);
        }
        return nums;
    }

    template <class Map>
    static std::vector<int> Keys(const Map& map) {
        std::vector<int> keys;
        for (const auto& [key, value] : map) {
            keys.push_back(key);
        }
        return keys;
    }
};

// ---- chapters and stages ----

TEST_F(StoryTablesTest, StagesGroupByChapterSortedAndRegroupAfterAReload) {
    // The file mixes the order of the stage numbers and the types. Chapter 101 has to come out as
    // 1, 2, 3 for the normal stages, while id 21, also stage number 1, belongs with the sub
    // stages.
    Load("stage.json", R"([
        {"id": 13, "chapter_id": 101, "stage_num": 3, "stage_type": 1},
        {"id": 11, "chapter_id": 101, "stage_num": 1, "stage_type": 1},
        {"id": 21, "chapter_id": 101, "stage_num": 1, "stage_type": 2},
        {"id": 12, "chapter_id": 101, "stage_num": 2, "stage_type": 1},
        {"id": 31, "chapter_id": 102, "stage_num": 5, "stage_type": 3}
    ])");
    const TableManager& tables = Tables();
    // Chapter 102 has no stage of type 1, so it gets no entry at all here, not an empty list. Code
    // that looks up a chapter must allow for the key being absent.
    ASSERT_EQ(Keys(tables.normalStageDataDic()), std::vector<int>({101}));
    EXPECT_EQ(StageNums(tables.normalStageDataDic().at(101)), std::vector<int>({1, 2, 3}));
    // Every type but 1 is a sub stage.
    EXPECT_EQ(Keys(tables.subStageDataDic()), std::vector<int>({101, 102}));
    EXPECT_EQ(tables.subStageDataDic().at(101).front().id, 21);
    EXPECT_EQ(tables.subStageDataDic().at(102).front().id, 31);

    // The groups were already built by the calls above, so this load must make them be built
    // again. Keeping the old ones would still show chapters 101 and 102 and a filled normal
    // dictionary.
    Load("stage.json", R"([{"id": 41, "chapter_id": 201, "stage_num": 1, "stage_type": 2}])");
    EXPECT_EQ(Keys(tables.subStageDataDic()), std::vector<int>({201}));
    EXPECT_TRUE(tables.normalStageDataDic().empty());
}

TEST_F(StoryTablesTest, BonusSoulsGroupByStageInFileOrderAndRegroupAfterAReload) {
    Load("stage_bonus_soul.json", R"([
        {"id": 1, "stage_id": 10, "play_cnt": 5},
        {"id": 2, "stage_id": 20, "play_cnt": 1},
        {"id": 3, "stage_id": 10, "play_cnt": 2}
    ])");
    // Rows 1 and 3 belong to stage 10 and stay in file order. Their play_cnt values are 5 and then
    // 2, so sorting by that column would swap them and fail.
    const auto& grouped = Tables().StageBonusSoulDataDic();
    ASSERT_EQ(Keys(grouped), std::vector<int>({10, 20}));
    ASSERT_EQ(grouped.at(10).size(), 2u);
    EXPECT_EQ(grouped.at(10)[0].id, 1);
    EXPECT_EQ(grouped.at(10)[1].id, 3);

    Load("stage_bonus_soul.json", R"([{"id": 9, "stage_id": 30}])");
    // Asks the accessor again instead of using the earlier reference, because the groups are
    // rebuilt after a reload.
    EXPECT_EQ(Keys(Tables().StageBonusSoulDataDic()), std::vector<int>({30}));
}

TEST_F(StoryTablesTest, StageHintListsTheSlotsInWearTypeOrderZerosIncluded) {
    // Each slot holds its own wear type number, so the list must read 1 to 28 whatever the
    // file's column order.
    Load("stage_hint.json", R"([
        {"id": 1, "stage_id": 500, "hair": 1, "top": 2, "bottom": 3, "one_piece": 4, "outer": 5,
         "socks_foot": 6, "socks_leg": 7, "shoes": 8, "makeup": 9, "hat": 10, "hairpin": 11,
         "earings": 12, "necklace": 15, "bracelet_left": 17, "bracelet_right": 18, "gloves": 19,
         "belt": 21, "props_left": 22, "props_right": 23, "tattoo": 25, "leg_deco": 26,
         "eye_deco": 13, "face_deco": 14, "scarf": 16, "hand_deco": 20, "shoulder": 24,
         "foregroundobject": 27, "backgroundobject": 28, "skin": 29},
        {"id": 2, "stage_id": 501, "top": 2001},
        {"id": 3, "stage_id": 501, "top": 9}
    ])");
    // The expected list is simply 1 to 28, since each column above holds its own position number.
    // The skin column holds 29 and must not appear in the list.
    std::vector<int> ordered;
    for (int n = 1; n <= 28; ++n) {
        ordered.push_back(n);
    }
    EXPECT_EQ(Tables().stageHintDataDic.at(500).hintWearIDList, ordered);

    // A slot with no value still takes its place as 0, so the list has 28 entries and a wear
    // type's position is its number less one: top is 2 and sits at index 1.
    std::vector<int> onlyTop(28, 0);
    onlyTop[1] = 2001;
    // Hints are stored by stage_id, not by id. Rows 2 and 3 both name stage 501, so the first
    // stays with 2001, and the 9 of the second is dropped and logged.
    EXPECT_EQ(Tables().stageHintDataDic.at(501).hintWearIDList, onlyTop);
    EXPECT_TRUE(Logged("[TableManager] stage_hint.json has same key : 501"));
}

// Animation ids that read as numbers are rewritten as whole numbers, so "12.0" becomes "12" and
// "07" becomes "7". Other text, empty text included, is left alone. "2.5" is a number but not a
// whole one: its conversion fails, which leaves "0" and one error line.
TEST_F(StoryTablesTest, NumericAnimationIdsBecomeWholeNumbers) {
    Load("stage_story_f_data.json", R"([
        {"id": 1, "animation_id": "12.0"},
        {"id": 2, "animation_id": "07"},
        {"id": 3, "animation_id": "idle"},
        {"id": 4, "animation_id": "2.5"},
        {"id": 5, "animation_id": ""},
        {"id": 6, "animation_id": "-3"}
    ])");
    const auto& lines = Tables().storyDataDic;
    EXPECT_EQ(lines.at(1).animation_id, "12");
    EXPECT_EQ(lines.at(2).animation_id, "7");
    EXPECT_EQ(lines.at(3).animation_id, "idle");
    EXPECT_EQ(lines.at(4).animation_id, "0");
    EXPECT_EQ(lines.at(5).animation_id, "");
    EXPECT_EQ(lines.at(6).animation_id, "-3");
    EXPECT_TRUE(Logged("[Utils] IntConvert Fail > _str  = 2.5"));
    // Exactly one error means that "idle" and the empty id were passed over quietly and not tried
    // and refused.
    EXPECT_EQ(ErrorCount(), 1u);

    // The back script takes the same step.
    Load("stage_story_b_data.json",
         R"([{"id": 8, "animation_id": "3.0", "script_language_id": "story_b_8"}])");
    EXPECT_EQ(Tables().storyBackDataDic.at(8).animation_id, "3");
    EXPECT_EQ(Tables().storyBackDataDic.at(8).script_language_id, "story_b_8");
}

// The order comes from GetNeedWearDic, not from the order in which the fields were set: shoulder
// is set first here and still comes last. Slots left at 0 are skipped, so a row with nothing set
// gives an empty result.
TEST_F(StoryTablesTest, RequiredWearsListTheNonZeroSlotsShoulderAfterTheObjects) {
    TableManager::StageWearRequireData row;
    row.shoulder = 40;
    row.hair = 10;
    row.backgroundobject = 30;
    const auto wears = row.GetNeedWearDic();
    const WearList expected = {
        {eWearType::hair, 10}, {eWearType::backgroundobject, 30}, {eWearType::shoulder, 40}};
    // Copying into a vector of pairs makes the comparison depend on order, which comparing the
    // contents by key might not.
    EXPECT_EQ(WearList(wears.begin(), wears.end()), expected);
    EXPECT_TRUE(TableManager::StageWearRequireData{}.GetNeedWearDic().empty());
}

TEST_F(StoryTablesTest, HighestChapterComesFromThePackageKindNames) {
    EXPECT_EQ(Tables().GetChapterNumMax(), 0);  // MAX is the only kind
    EXPECT_TRUE(Logged("[TableManager] ===== max chapter : 0"));

    // Replaces the package kinds for the whole process, so ResetToDeclared has to follow before
    // the test ends, or later tests would see these names.
    AssetBundleTypes::Override({{eAssetBundleType::MAX, "MAX"},
                                {static_cast<eAssetBundleType>(1), "Chapter3"},
                                {static_cast<eAssetBundleType>(2), "Chapter12"},
                                {static_cast<eAssetBundleType>(3), "ChapterBonus"},
                                {static_cast<eAssetBundleType>(4), "Lobby"}});
    // The digits after "Chapter" are compared as numbers, so 12 beats 3, although "Chapter3" sorts
    // after "Chapter12" as text. "ChapterBonus" has no number and "Lobby" is no chapter, so
    // neither counts.
    EXPECT_EQ(Tables().GetChapterNumMax(), 12);
    AssetBundleTypes::ResetToDeclared();
}

// ---- event journeys ----

TEST_F(StoryTablesTest, ExchangeShopKeepsRowsOpenAtTheServerTimeBothEndsIncluded) {
    // The clock is set to noon on June 10. Row 1 ends and row 3 starts at that very second, and
    // both are open. Row 2 ended one second earlier and row 6 starts one second later, so both are
    // out. Row 7 shows that a date without a time is also read.
    Load("event_journey_exchange.json", R"([
        {"id": 1, "start_date": "2024-06-01 00:00:00", "end_date": "2024-06-10 12:00:00"},
        {"id": 2, "start_date": "2024-06-01 00:00:00", "end_date": "2024-06-10 11:59:59"},
        {"id": 3, "start_date": "2024-06-10 12:00:00", "end_date": "2024-06-20 00:00:00"},
        {"id": 4, "start_date": "soon", "end_date": "2024-06-20 00:00:00"},
        {"id": 5, "start_date": "2024-06-01 00:00:00", "end_date": ""},
        {"id": 6, "start_date": "2024-06-10 12:00:01", "end_date": "2024-06-20 00:00:00"},
        {"id": 7, "start_date": "2024-06-01", "end_date": "2024-07-01"}
    ])");
    TimeManager::Instance().StartTimer(At("2024-06-10 12:00:00"));
    std::vector<int> open;
    for (const auto& row : Tables().GetCurrentExchangeShop()) {
        open.push_back(row.id);
    }
    // Rows 4 and 5 are missing because one of their dates can't be read. That differs from
    // isPlaySeason, tested next, where an unreadable start counts as already begun.
    EXPECT_EQ(open, std::vector<int>({1, 3, 7}));
    EXPECT_TRUE(Logged("[TableManager] failed to parse start_time : soon"));
}

// Unlike the exchange shop, a season leaves out both its first and its last second. Don't share
// one comparison between the two without keeping that difference.
TEST_F(StoryTablesTest, JourneySeasonIsOpenOnlyStrictlyBetweenItsDates) {
    TimeManager::Instance().StartTimer(At("2024-06-10 12:00:00"));
    struct Case {
        const char* start;
        const char* end;
        bool open;
    };
    const Case cases[] = {
        {"2024-06-01 00:00:00", "2024-06-20 00:00:00", true},
        {"2024-06-10 12:00:00", "2024-06-20 00:00:00", false},  // at the start
        {"2024-06-01 00:00:00", "2024-06-10 12:00:00", false},  // at the end
        {"unknown", "2024-06-20 00:00:00", true},               // unreadable start: long begun
        {"2024-06-01 00:00:00", "unknown", false},              // unreadable end: long over
    };
    for (const Case& c : cases) {
        TableManager::EventJourneyData journey;
        journey.start_date = c.start;
        journey.end_date = c.end;
        EXPECT_EQ(journey.isPlaySeason(), c.open) << c.start << " .. " << c.end;
    }
}

// The search goes by exchange_id and returns the first match in file order, so exchange 7 gives
// journey 3 and not 5. When nothing matches, the result is empty and the log names the exchange id
// that was asked for.
TEST_F(StoryTablesTest, JourneyOfAnExchangeIsTheFirstInFileOrder) {
    Load("event_journey.json", R"([
        {"id": 9, "exchange_id": 1},
        {"id": 3, "exchange_id": 7},
        {"id": 5, "exchange_id": 7}
    ])");
    const auto journey = Tables().GetEventJourneyByExchangedId(7);
    ASSERT_TRUE(journey.has_value());
    EXPECT_EQ(journey->id, 3);
    EXPECT_FALSE(Tables().GetEventJourneyByExchangedId(8).has_value());
    EXPECT_TRUE(Logged("[TableManager] can not found event journey id : 8"));
}

// ---- menus and downloads ----

TEST_F(StoryTablesTest, BottomMenuTabsAndFirstEntriesOneRowPerFrame) {
    const int frames = Load("bottom_menu.json", R"([
        {"id": 1, "category": 1, "category_sub": 0, "contents_type": 50},
        {"id": 2, "category": 1, "category_sub": 3, "contents_type": 10, "menu_lock": true},
        {"id": 3, "category": 1, "category_sub": 3, "contents_type": 11},
        {"id": 4, "category": 2, "category_sub": 0},
        {"id": 5, "category": 1, "category_sub": 0},
        {"id": 6, "category": 2, "category_sub": 1, "contents_type": 10}
    ])");
    // Six rows and one closing frame make 7. The rows that are refused as repeats use up a frame
    // like the others.
    EXPECT_EQ(frames, 7);
    const TableManager& tables = Tables();
    // Entries are nested by category and then by category_sub, where sub 0 is the tab itself. Row
    // 5 repeats the tab of category 1 and row 3 repeats its sub 3, so both are refused.
    EXPECT_EQ(Keys(tables.bottomMenuDic), std::vector<int>({1, 2}));
    EXPECT_EQ(Keys(tables.bottomMenuDic.at(1)), std::vector<int>({0, 3}));
    EXPECT_EQ(tables.bottomMenuDic.at(1).at(0).id, 1);  // the second tab row is refused
    EXPECT_EQ(tables.bottomMenuDic.at(1).at(3).id, 2);  // the first row of an entry wins
    EXPECT_TRUE(tables.bottomMenuDic.at(1).at(3).menu_lock);
    // Tab rows open no content; a repeated content type keeps its first entry.
    EXPECT_EQ(Keys(tables.bottomMenuDic_Contents), std::vector<int>({10}));
    EXPECT_EQ(tables.bottomMenuDic_Contents.at(10).id, 2);
    EXPECT_TRUE(Logged("[TableManager] bottom_menu.json has same key : 0"));
    EXPECT_TRUE(Logged("[TableManager] bottom_menu.json has same key : 10"));

    // An empty file must clear both dictionaries, and it still takes the one closing frame.
    EXPECT_EQ(Load("bottom_menu.json", "[]"), 1);
    EXPECT_TRUE(tables.bottomMenuDic.empty());
    EXPECT_TRUE(tables.bottomMenuDic_Contents.empty());
}

TEST_F(StoryTablesTest, ItemLinksLoadOneRowPerFrame) {
    const int frames = Load("item_link.json", R"([
        {"id": 4, "item_id": 400, "link": "https://example.test/a"},
        {"id": 2, "item_id": 200, "link": "https://example.test/b"}
    ])");
    EXPECT_EQ(frames, 3);
    // Links are stored by id, not by item_id, and keep the file order. Two rows and the closing
    // frame account for the 3 above.
    EXPECT_EQ(Keys(Tables().itemLinkDic), std::vector<int>({4, 2}));
    EXPECT_EQ(Tables().itemLinkDic.at(2).link, "https://example.test/b");
}

// Looks are nested by chapter and brand, with a list at the end, so rows 1 and 3, which share
// chapter 1 and brand 5, are both kept in file order. A repeated pair is normal here and not an
// error.
TEST_F(StoryTablesTest, DownloadLooksGroupByChapterThenBrand) {
    Load("download_ui.json", R"([
        {"id": 1, "chapter_id": 1, "brand_id": 5, "skin": 90, "hair": 10},
        {"id": 2, "chapter_id": 1, "brand_id": 7},
        {"id": 3, "chapter_id": 1, "brand_id": 5},
        {"id": 4, "chapter_id": 2, "brand_id": 5}
    ])");
    const auto& looks = Tables().downloadUIDataDic;
    EXPECT_EQ(Keys(looks), std::vector<int>({1, 2}));
    EXPECT_EQ(Keys(looks.at(1)), std::vector<int>({5, 7}));
    ASSERT_EQ(looks.at(1).at(5).size(), 2u);
    EXPECT_EQ(looks.at(1).at(5)[0].id, 1);
    EXPECT_EQ(looks.at(1).at(5)[1].id, 3);

    const auto wears = looks.at(1).at(5)[0].GetWearData();
    // Only the slots that are set are listed, and hair comes before skin although the file names
    // skin first.
    const WearList expected = {{eWearType::hair, 10}, {eWearType::skin, 90}};
    EXPECT_EQ(WearList(wears.begin(), wears.end()), expected);
}

// ---- the plain tables: keys (or list order) as the file gives them ----

struct PlainCase {
    const char* file;
    const char* text;
    // A function and not a pointer to a member, because the containers differ in type: some are
    // maps read by key, others are lists read by row id.
    std::function<std::vector<int>(const TableManager&)> keys;
    std::vector<int> expected;
};

// Does the same as Keys in the fixture, but stands outside it because the lambdas in the case list
// are not members and can't reach a protected helper.
template <class Map>
std::vector<int> MapKeys(const Map& map) {
    std::vector<int> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

// Repeated ids are kept, which lets the chapter_clear case expect {3, 1, 3} and so prove that the
// table is a list that refuses nothing.
template <class Row>
std::vector<int> ListIds(const std::vector<Row>& rows) {
    std::vector<int> ids;
    for (const Row& row : rows) {
        ids.push_back(row.id);
    }
    return ids;
}

class PlainStoryTables : public StoryTablesTest, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainStoryTables, KeepRowsUnderTheirKeyInFileOrder) {
    const PlainCase& c = GetParam();
    Load(c.file, c.text);
    EXPECT_EQ(c.keys(Tables()), c.expected);
    // No error may be logged for these rows, so a loader that stored the right keys but complained
    // about a row would still fail.
    EXPECT_EQ(ErrorCount(), 0u);
    // A reload replaces the rows rather than adding to them.
    Load(c.file, "[]");
    EXPECT_TRUE(c.keys(Tables()).empty());
}

// One case per file. Where a case has several rows, their keys are not in ascending order, so a
// container that sorts would fail. The key is not always id: stage_character_uidata.json goes by
// stage_id, and the two event_journey client files go by exchange_group and exchange_category.
INSTANTIATE_TEST_SUITE_P(
    Files, PlainStoryTables,
    ::testing::Values(
        PlainCase{"chapter_clear.json",
                  R"([{"id": 3, "chapter_id": 101}, {"id": 1}, {"id": 3}])",
                  [](const TableManager& t) { return ListIds(t.chapterClearDataList); },
                  {3, 1, 3}},
        PlainCase{"stage_character_uidata.json",
                  R"([{"id": 1, "stage_id": 900}, {"id": 2, "stage_id": 800}])",
                  [](const TableManager& t) { return MapKeys(t.stageCharaDataDic); },
                  {900, 800}},
        PlainCase{
            "event_journey_exchange_client.json",
            R"([{"exchange_group": 6, "bg_image": "bg6"}, {"exchange_group": 2}])",
            [](const TableManager& t) { return MapKeys(t.eventJourneyExchangeClientDataDic); },
            {6, 2}},
        PlainCase{
            "event_journey_category_client.json",
            R"([{"exchange_group": 1, "exchange_category": 12},
                      {"exchange_group": 1, "exchange_category": 11}])",
            [](const TableManager& t) { return MapKeys(t.eventJourneyCategoryClientDataDic); },
            {12, 11}},
        PlainCase{"character_data.json",
                  R"([{"id": 30, "character_prefab": "npc_30"}, {"id": 10}])",
                  [](const TableManager& t) { return MapKeys(t.npcDataDic); },
                  {30, 10}},
        PlainCase{"contents_limit.json",
                  R"([{"id": 5, "contents_type": 5, "limit_type": 1, "limit_condition": 12},
                      {"id": 2, "contents_type": 2, "limit_type": 2}])",
                  [](const TableManager& t) { return MapKeys(t.contentsLimitDataDic); },
                  {5, 2}},
        PlainCase{"page_move_table.json",
                  R"([{"id": 2, "currency_type": 1, "contents_id": 7}, {"id": 1}])",
                  [](const TableManager& t) { return ListIds(t.pageMoveDataList); },
                  {2, 1}},
        PlainCase{"loading_data.json",
                  R"([{"id": 8, "loading_image": "tip_8"}, {"id": 4}])",
                  [](const TableManager& t) { return MapKeys(t.loadingDataDic); },
                  {8, 4}},
        PlainCase{"download_reward.json",
                  R"([{"id": 7, "download_type": 1, "chapter_id": 2, "reward_id": 70}])",
                  [](const TableManager& t) { return MapKeys(t.downloadRewardDataDic); },
                  {7}}),
    [](const auto& info) {
        // GoogleTest wants unique test names without dots or underscores, so the file name is cut
        // at its first dot and loses its underscores: "chapter_clear.json" becomes "chapterclear".
        // Listing the same file twice would produce the same name twice and be refused.
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::erase(name, '_');
        return name;
    });

}  // namespace
}  // namespace tablestest
