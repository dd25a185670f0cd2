// The missions' analytics: a claimed mission as the quest it clears and its rewards, silent
// without rewards; the welcome steps by their row; a season pass level bought with sapphires; and
// the lobby's attendance check.

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "missions_fixture.h"
#include "net/PlatformManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "support/analytics_events.h"

namespace missiontest {
namespace {

using support::AnalyticsNames;
using support::AnalyticsNumber;
using support::AnalyticsText;
using Names = std::vector<std::string>;

// The escapes spell out the UTF-8 bytes, so the comparisons do not depend on the source encoding
// the compiler assumes.
const std::string kPeriodic = "\xEA\xB8\xB0\xEA\xB0\x84\xEB\xAF\xB8\xEC\x85\x98";      // 기간미션
const std::string kWeekly = "\xEC\xA3\xBC\xEA\xB0\x84\xEB\xAF\xB8\xEC\x85\x98";        // 주간미션
const std::string kAchievementReward = "\xEC\x97\x85\xEC\xA0\x81 \xEB\xB3\xB4\xEC\x83\x81";  // 업적 보상
const std::string kStepClear = "\xEB\x8B\xA8\xEA\xB3\x84 \xED\x81\xB4\xEB\xA6\xAC\xEC\x96\xB4";  // 단계 클리어
const std::string kSeasonPass = "\xEC\x8B\x9C\xEC\xA6\x8C\xED\x8C\xA8\xEC\x8A\xA4";  // 시즌패스

class MissionAnalytics : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        // Assigning replaces the whole text table, so a test that needs other names has to add
        // them itself. The numbers in the keys are the ids the tests pass: achievement 11 in
        // category 4, and guide mission 7.
        FirebaseLogManager::Instance().korStringDic = {{"common_coin", "Coin"},
                                                       {"common_free_sapphire", "Free sapphire"},
                                                       {"achievement_name_11", "Stylist"},
                                                       {"achivement_category_4", "Craft"},
                                                       {"guide_mission_title_7", "First look"}};
        // Drops what the setup itself recorded, so that index 0 is the first event of the test's
        // own call.
        Clear();
    }
    // Called between cases because AnalyticsText and AnalyticsNumber address events by position.
    static void Clear() { engine::Platform::Locals().analytics.ClearRecords(); }
    static FirebaseLogManager& Log() { return FirebaseLogManager::Instance(); }
};

TEST_F(MissionAnalytics, AClaimLogsItsQuestThenItsRewardsAndNothingWithoutRewards) {
    const std::vector<RewardInfo> coins{{eRewardType::Coin, 50, 0, false}};
    const std::vector<RewardInfo> none;
    // The cached balance stays at 200 throughout, so the totals tell which event adds the reward
    // itself: the daily claim reports 200, the achievement claim 200 + 50 = 250.
    DataManager::Instance().m_cMyInfo->coin = 200;

    // Group 2 stands for the weekly missions. The quest comes at index 0 and its currency at index
    // 1.
    Log().OnEventDailyMissionComplete(2, &coins);
    ASSERT_EQ(AnalyticsNames(), (Names{"PlayQuest", "GetCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "quest_slug"), kWeekly);
    EXPECT_EQ(AnalyticsText(0, "quest_category_slug"), kPeriodic);
    EXPECT_EQ(AnalyticsNumber(1, "currency_total_quantity"), 200.0) << "the claim's coins are in the cache";
    Clear();
    Log().OnEventDailyMissionComplete(9, &coins);
    EXPECT_EQ(AnalyticsText(0, "quest_slug"), kPeriodic) << "an unknown group is the periodic missions";

    Clear();
    Log().OnEventAchievementComplete(11, 4, &coins);
    ASSERT_EQ(AnalyticsNames(), (Names{"PlayQuest", "GetCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "quest_slug"), "Stylist");
    EXPECT_EQ(AnalyticsText(0, "quest_category_slug"), "Craft");
    EXPECT_EQ(AnalyticsText(1, "from_category_slug"), kAchievementReward);
    EXPECT_EQ(AnalyticsNumber(1, "currency_total_quantity"), 250.0) << "not yet in the cache: added";

    Clear();
    Log().OnEventGuideMissionComplete(7, &coins);
    EXPECT_EQ(AnalyticsNames(), (Names{"PlayQuest", "GetCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "quest_slug"), "First look");

    Clear();
    // The achievement and guide ids are the ones that logged above, so the silence comes from the
    // rewards alone. An empty list and a null pointer count the same.
    Log().OnEventDailyMissionComplete(1, &none);
    Log().OnEventAchievementComplete(11, 4, nullptr);
    Log().OnEventGuideMissionComplete(7, &none);
    EXPECT_TRUE(AnalyticsNames().empty());
}

TEST_F(MissionAnalytics, WelcomeStepsAreNamedByTheirRowAndAPassLevelByItsNumber) {
    TableManager::WelcomeMissionPointStepData row;
    row.id = 40;
    row.step = 3;
    // Makes 40 the one id with a row. The row's step, 3, goes into the name, not its id.
    TableManager::Instance().WelcomeMissionPointStepDataList = {row};
    const std::vector<RewardInfo> coins{{eRewardType::Coin, 10, 0, false}};
    Log().OnWelcomeMissionStepReward(41, &coins);
    EXPECT_TRUE(AnalyticsNames().empty()) << "a step without a row logs nothing";
    Log().OnWelcomeMissionStepReward(40, &coins);
    ASSERT_EQ(AnalyticsNames(), (Names{"PlayQuest", "GetCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "quest_slug"), "3" + kStepClear);

    Clear();
    // The price is 100, yet the total expected is 300 and not 200: the cache must still hold the
    // unpaid balance when this event is logged.
    DataManager::Instance().m_cMyInfo->free_sapphire = 300;
    Log().OnEventPassLevelForcelyComplete(static_cast<int>(eWealthType::free_sapphire), 100, 4);
    ASSERT_EQ(AnalyticsNames(), (Names{"UseCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "currency_slug"), "Free sapphire");
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 300.0) << "the balance before the payment";
    EXPECT_EQ(AnalyticsText(0, "where_to_slug"), kSeasonPass + " 4\xEB\x8B\xA8\xEA\xB3\x84");

    Clear();
    Log().OnLoginFlow_AttendanceCheck();
    EXPECT_EQ(AnalyticsNames(), (Names{"GetBonus"}));
}

// A club donation logs what it took by the material's kind, from the balance before it was taken,
// and the design gained when it completed the development.
TEST_F(MissionAnalytics, AClubDonationLogsWhatItTookByKindAndTheDesignItCompleted) {
    // Adds to the texts from SetUp instead of replacing them, because the coin and free sapphire
    // names are still needed.
    Log().korStringDic.insert({{"common_inapp_sapphire", "Paid sapphire"},
                               {"wear_name_501", "Rose blouse"},
                               {"item_name_4200", "Silk"},
                               {"item_name_77", "Club design"}});
    TableManager::ItemData silk;
    silk.id = 4200;
    silk.type = 4;
    TableManager::Instance().itemDataDic[4200] = silk;
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // The sapphire pools decide the two type 1 cases: 3 fits into the free 5 and is logged as
    // free, while 30 does not and is logged as paid.
    me.coin = 500;
    me.free_sapphire = 5;
    me.inapp_sapphire = 100;
    const std::string slug = "\xEC\x97\xB0\xEA\xB5\xACid:77";  // 연구id:77
    struct Case {
        int materialType;
        int materialValue;
        int taken;
        bool completed;
        Names events;
        // Name of the currency for a spend, or of the wear for a dismissal. Not read when no event
        // is expected.
        const char* slugOfFirst;
    };
    // Type 5 takes coins, type 1 sapphires, and type 6 the wear whose id is the material value,
    // here 501. Type 9 stands for a kind that logs nothing.
    const Case cases[] = {
        {5, 0, 20, false, {"UseCurrency"}, "Coin"},
        {1, 0, 3, false, {"UseCurrency"}, "Free sapphire"},
        {1, 0, 30, false, {"UseCurrency"}, "Paid sapphire"},  // the free pool does not cover it
        {6, 501, 2, true, {"DismissEquipment", "GetMaterial"}, "Rose blouse"},
        {9, 0, 1, false, {}, ""},
        {5, 0, 0, false, {}, ""},  // the server took nothing: nothing is logged, whatever was asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.materialType);
        Clear();
        ClubTables::ClubCraftDevMatData material;
        material.dev_id = 77;
        material.material_type = c.materialType;
        material.material_value = c.materialValue;
        material.material_cnt = 10;
        RecvClubCraftDevPost answer;
        // The development id 77 gives both the "where" slug and the name of the gained design,
        // item_name_77. A complete_yn of "Y" adds the second event.
        answer.dev_data = boost::json::object{{"id", 3}, {"club_id", 1}, {"dev_id", 77},
                                              {"complete_yn", c.completed ? "Y" : "N"}};
        answer.consume_cnt = c.taken;
        // Asks for five more than was taken, so a log built on the asked count would show 25 coins
        // where 20 is expected.
        Log().OnClubWorkshop_Development(c.taken + 5, answer, material);
        // Must hold before events are read by index below; ASSERT ends the test otherwise.
        ASSERT_EQ(AnalyticsNames(), c.events);
        if (c.events.empty()) {
            continue;
        }
        if (c.events[0] == "UseCurrency") {
            EXPECT_EQ(AnalyticsText(0, "currency_slug"), c.slugOfFirst);
            EXPECT_EQ(AnalyticsNumber(0, "currency_quantity"), c.taken) << "the answer's count, not the asked";
            EXPECT_EQ(AnalyticsText(0, "where_to_slug"), slug);
        } else {
            EXPECT_EQ(AnalyticsText(0, "item_slug"), c.slugOfFirst);
            EXPECT_EQ(AnalyticsText(1, "item_slug"), "Club design");
        }
    }
}

}  // namespace
}  // namespace missiontest
