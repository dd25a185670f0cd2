// The journey's analytics names and its events: a stage's category from its chapter's type and
// difficulty, its name from its numbers, a start logging the play and the hearts only for
// chapters of the story's three types, and a finish and an auto play logging their outcome,
// level and rewards, each reward as the gain event of its kind.

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "engine/log_capture.h"
#include "engine/platform/platform.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "player/ServerJourneyData.h"
#include "tables/WearTables.h"
#include "tables/eItemType.h"
#include "lobby/lobby_fixture.h"
#include "support/analytics_events.h"
#include "net/PlatformManager.h"

namespace {

using lobbytest::LobbyTest;

// Writes chapter, stage, item and set rows straight into the table singletons, calls
// FirebaseLogManager, then reads what it produced from two places: the platform's analytics
// records hold event names and parameters, captured log lines hold the stage statuses. The checks
// find events by position, so records are cleared before a call whose events are counted from
// zero. Tables and player data are shared singletons too: rows put in by one step stay for the
// next until they are overwritten.
const std::string kJourney = "\xEC\x97\xAC\xEC\xA0\x95";  // 여정
const std::string kGirl = "\xEC\x86\x8C\xEB\x85\x80\xEA\xB8\x89";
const std::string kGoddess = "\xEC\x97\xAC\xEC\x8B\xA0\xEA\xB8\x89";
// Built from kJourney, so it must stay below it: constants of one file are initialized in the
// order they are defined.
const std::string kLabyrinth = "\xEC\x9E\xA5\xEC\x9D\x98 " + kJourney;
const std::string kEvent = "\xEC\x9D\xB4\xEB\xB2\xA4\xED\x8A\xB8 " + kJourney;

class JourneyAnalytics : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        // Keys are a prefix plus the row's id, so wear 11 is looked up as wear_name_11 and stage
        // 901 as stage_name_901. An id used in a test needs its entry here for the expected slug
        // to appear.
        FirebaseLogManager::Instance().korStringDic = {{"common_heart", "Heart"},
                                                       {"common_coin", "Coin"},
                                                       {"wear_name_11", "Blouse"},
                                                       {"wear_name_12", "Skirt"},
                                                       {"wear_name_13", "Shoes"},
                                                       {"item_name_5", "Cloth"},
                                                       {"item_name_6", "Chips"},
                                                       {"common_sub_txt", "S"},
                                                       {"stage_name_901", "Debut"},
                                                       {"stage_name_902", "Side"}};
        // Anything logged while the lobby was set up would shift the event positions the tests
        // read.
        engine::Platform::Locals().analytics.ClearRecords();
    }
    // Replaces the whole row when the id exists, so a test can change a chapter's type while its
    // stages keep pointing at it. The fixed chapter number is the 3 of "3-4 Debut".
    static void Chapter(int id, int type, int difficulty, int hearts) {
        StoryTables::ChapterData row;
        row.id = id;
        row.chapter_num = 3;
        row.chapter_type = type;
        row.difficulty = difficulty;
        row.require_heart = hearts;
        TableManager::Instance().chapterDataDic[id] = row;
    }
    // The link to the chapter is by id alone; the number and type decide the "4" or "S4" in the
    // stage's name.
    static void Stage(int id, int chapter, int num, int type) {
        StoryTables::StageData row;
        row.id = id;
        row.chapter_id = chapter;
        row.stage_num = num;
        row.stage_type = type;
        TableManager::Instance().stageDataDic[id] = row;
    }
    static engine::AnalyticsValue Value(size_t event, const char* name) { return support::AnalyticsValue(event, name); }
    // The stage statuses of the stage events the lines logged, in order: enum values reach the
    // client's log line only.
    static std::vector<int> Statuses(const std::vector<engine::LogCapture::Line>& lines) {
        std::vector<int> statuses;
        const std::string key = "\"stage_status\":";
        for (const auto& line : lines) {
            const size_t at = line.message.find(key);
            // Both marks are required, so other lines that carry only one are passed over.
            if (line.message.find("name = PlayStage") != std::string::npos && at != std::string::npos) {
                // std::stoi stops at the first character that is not a digit, so the rest of the
                // line after the number does no harm.
                statuses.push_back(std::stoi(line.message.substr(at + key.size())));
            }
        }
        return statuses;
    }
    static std::vector<std::string> Names() { return support::AnalyticsNames(); }
};

TEST_F(JourneyAnalytics, CategoriesFollowTheChapterTypeAndTheStoryDifficulty) {
    struct Case {
        int type, difficulty;
        std::string category;
    };
    // A story chapter of difficulty 0 falls back to the bare journey name; types 0 and 7, outside
    // the three known ones, give an empty category.
    const Case cases[] = {
        {1, 1, kGirl + " " + kJourney}, {1, 2, kGoddess + " " + kJourney}, {1, 0, kJourney},
        {2, 2, kLabyrinth},  // the difficulty counts on story chapters only
        {3, 2, kEvent},      {0, 1, ""},
        {7, 1, ""},
    };
    FirebaseLogManager& analytics = FirebaseLogManager::Instance();
    for (const Case& c : cases) {
        Chapter(900, c.type, c.difficulty, 5);
        Stage(901, 900, 4, 1);
        EXPECT_EQ(analytics.GetStageCategorySlug(901), c.category) << c.type << "/" << c.difficulty;
    }
    // A stage without a row yields an empty string.
    EXPECT_EQ(analytics.GetStageCategorySlug(12345), "");
    // The loop leaves chapter 900 with type 7, so it is put back to a story chapter before the
    // names are read.
    Chapter(900, 1, 1, 5);
    Stage(902, 900, 4, 2);
    EXPECT_EQ(analytics.TPGetStringStageName(901), "3-4 Debut");
    // Stage type 2 puts the common_sub_txt string before the number: chapter 3, "S", stage 4 make
    // "3-S4".
    EXPECT_EQ(analytics.TPGetStringStageName(902), "3-S4 Side");
}

TEST_F(JourneyAnalytics, AStartLogsThePlayAndTheHeartsOfAStoryChapterOnly) {
    DataManager::Instance().m_cMyInfo->heart = 40;
    Chapter(900, 1, 1, 5);
    Stage(901, 900, 4, 1);
    FirebaseLogManager::Instance().OnJourneyStart(901);
    const auto& events = engine::Platform::Locals().analytics.Events();
    // Fatal on a mismatch, because the lookups below index events 0 and 1 directly.
    ASSERT_EQ(Names(), (std::vector<std::string>{"PlayStage", "UseCurrency"}));
    const auto value = [&events](size_t event, const char* name) -> engine::AnalyticsValue {
        for (const auto& parameter : events[event].parameters) {
            if (parameter.name == name) {
                return parameter.value;
            }
        }
        return std::string("<none>");
    };
    EXPECT_EQ(std::get<std::string>(value(0, "stage_slug")), "3-4 Debut");
    EXPECT_EQ(std::get<std::string>(value(0, "stage_category_slug")), kGirl + " " + kJourney);
    EXPECT_EQ(std::get<double>(value(1, "currency_quantity")), 5.0);
    // The total is the cached balance as it stands: the 5 hearts spent are not taken off the 40.
    EXPECT_EQ(std::get<double>(value(1, "currency_total_quantity")), 40.0);

    engine::Platform::Locals().analytics.ClearRecords();
    Chapter(900, 0, 1, 5);
    FirebaseLogManager::Instance().OnJourneyStart(901);
    EXPECT_EQ(Names(), (std::vector<std::string>{"PlayStage"})) << "no heart use outside types 1-3";
    engine::Platform::Locals().analytics.ClearRecords();
    FirebaseLogManager::Instance().OnJourneyStart(12345);
    EXPECT_TRUE(Names().empty()) << "a stage without a row has no name to log";
}

TEST_F(JourneyAnalytics, AFinishLogsItsOutcomeAndTheRewardsOnTopOfWhatTheCacheHolds) {
    Chapter(900, 1, 1, 5);
    Stage(901, 900, 4, 1);
    using Status = FirebaseLogManager::stageStatus;
    // Result 5 stands for a code outside 0 to 2 and is expected to count as a loss.
    const std::pair<int, Status> outcomes[] = {
        {0, Status::Win}, {1, Status::Lose}, {2, Status::Draw}, {5, Status::Lose}};
    for (const auto& [result, status] : outcomes) {
        engine::Platform::Locals().analytics.ClearRecords();
        // A fresh capture for each outcome, opened before the call, keeps earlier statuses out of
        // the list.
        engine::LogCapture capture;
        FirebaseLogManager::Instance().OnJourneyFinish(901, result, nullptr);
        EXPECT_EQ(Names(), (std::vector<std::string>{"PlayStage"})) << "no record: the stage only";
        EXPECT_EQ(Statuses(capture.Take()), (std::vector<int>{static_cast<int>(status)})) << result;
    }

    TableManager& tables = TableManager::Instance();
    WearTables::ItemData cloth;
    cloth.id = 5;
    cloth.type = static_cast<int>(eItemType::cloth_small);
    tables.itemDataDic[5] = cloth;
    // The last number of each row is a wear's id, so set 77 unfolds into wears 11, 12 and 13.
    tables.setRewardDataDic[77] = {{1, 77, 11}, {2, 77, 12}, {3, 77, 13}};
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.coin = 100;
    me.level = 4;
    ServerJourneyRewardData record;
    record.level = 4;
    record.get_coin = 60;
    // The set's count of 9 is there to show that it does not multiply the wears.
    record.rewardInfoList = {{eRewardType::Coin, 30, 0, false},
                             {eRewardType::Wear, 1, 11, false},
                             {eRewardType::SetReward, 9, 77, false},
                             {eRewardType::Item, 2, 5, false},
                             {eRewardType::Exp, 50, 0, false}};
    engine::Platform::Locals().analytics.ClearRecords();
    FirebaseLogManager::Instance().OnJourneyFinish(901, 0, &record);
    // Positions used below: 1 is the record's 60 coins, 2 the coin reward, 3 the single wear, 4 to
    // 6 the set's wears, 7 the item.
    EXPECT_EQ(Names(), (std::vector<std::string>{"PlayStage", "GetCurrency", "GetCurrency",
                                                 "GetEquipment", "GetEquipment", "GetEquipment",
                                                 "GetEquipment", "GetMaterial"}))
        << "the same level logs no level-up; experience has no event";
    EXPECT_EQ(std::get<double>(Value(1, "currency_quantity")), 60.0);
    EXPECT_EQ(std::get<std::string>(Value(1, "currency_total_quantity")), "<none>")
        << "the stage's coins go without a total";
    // 100 coins held plus the reward of 30; the record's own 60 are not counted in.
    EXPECT_EQ(std::get<double>(Value(2, "currency_total_quantity")), 130.0)
        << "a reward not yet in the cache is added to the balance";
    EXPECT_EQ(std::get<std::string>(Value(4, "item_slug")), "Blouse");
    EXPECT_EQ(std::get<double>(Value(4, "item_quantity")), 1.0) << "a set gives one of each wear";
    EXPECT_EQ(std::get<std::string>(Value(6, "item_slug")), "Shoes");
    EXPECT_EQ(std::get<std::string>(Value(7, "item_slug")), "Cloth");

    // The cached level is 4, so 5 now counts as a level-up. With the reward list empty, the one
    // GetCurrency left comes from get_coin, still 60.
    record.level = 5;
    record.rewardInfoList.clear();
    engine::Platform::Locals().analytics.ClearRecords();
    FirebaseLogManager::Instance().OnJourneyFinish(901, 0, &record);
    EXPECT_EQ(Names(), (std::vector<std::string>{"PlayStage", "LevelUpCharacter", "GetCurrency"}));
}

TEST_F(JourneyAnalytics, AnAutoPlayLogsEachClearTheLevelTheHeartsAndItsAppliedRewards) {
    Chapter(900, 1, 1, 5);
    Stage(901, 900, 4, 1);
    TableManager& tables = TableManager::Instance();
    WearTables::ItemData chips;
    chips.id = 6;
    chips.type = static_cast<int>(eItemType::potato_chip);
    tables.itemDataDic[6] = chips;
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.heart = 25;
    const std::vector<RewardInfo> tripleCrown = {{eRewardType::Wear, 1, 11, false}};
    const std::vector<RewardInfo> items = {{eRewardType::Item, 3, 6, false}, {eRewardType::Heart, 0, 0, false}};
    engine::LogCapture capture;
    // Three plays, level 9 to 10, 120 coins; the second of the three reward lists is missing on
    // purpose.
    FirebaseLogManager::Instance().OnJourneyAutoPlay(901, 3, 9, 10, 120, &tripleCrown, nullptr, &items);
    using Status = FirebaseLogManager::stageStatus;
    const int start = static_cast<int>(Status::Start);
    const int win = static_cast<int>(Status::Win);
    EXPECT_EQ(Statuses(capture.Take()), (std::vector<int>{start, win, start, win, start, win}));
    // Six stage events for three plays, but a single UseCurrency for all hearts. The chips' item
    // type makes them a GetToken, where the cloth of the finish test was a GetMaterial.
    EXPECT_EQ(Names(), (std::vector<std::string>{"PlayStage", "PlayStage", "PlayStage", "PlayStage",
                                                 "PlayStage", "PlayStage", "LevelUpCharacter",
                                                 "UseCurrency", "GetEquipment", "GetToken",
                                                 "GetCurrency"}))
        << "a missing list and a reward of no count log nothing";
    EXPECT_EQ(std::get<double>(Value(7, "currency_quantity")), 15.0) << "3 plays of 5 hearts";
    // Again the cached 25, not reduced by the 15 spent.
    EXPECT_EQ(std::get<double>(Value(7, "currency_total_quantity")), 25.0);
    EXPECT_EQ(std::get<std::string>(Value(9, "item_slug")), "Chips");
    EXPECT_EQ(std::get<double>(Value(10, "currency_quantity")), 120.0);

    engine::Platform::Locals().analytics.ClearRecords();
    FirebaseLogManager::Instance().OnJourneyAutoPlay(901, 0, 10, 10, 0, nullptr, nullptr, nullptr);
    EXPECT_TRUE(Names().empty()) << "no plays, no level change, no coins";
}

}  // namespace
