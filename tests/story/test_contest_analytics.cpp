// The analytics of the contests other than the story's: club stages and their charges, the club
// raid, theatre stages, the style arena and the fashion week's entry, each as the catalogue
// events it sends, with the wrappers' drops of empty slugs and quantities below one.

#include <string>
#include <vector>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "support/analytics_events.h"

namespace {

using lobbytest::LobbyTest;
using support::AnalyticsNames;
using support::AnalyticsNumber;
using support::AnalyticsText;
using Names = std::vector<std::string>;

// Calls the log manager directly and reads back what the platform's local analytics recorded, so
// no page or server answer takes part. The names in the events come from korStringDic, which the
// fixture replaces before each test. Events are read by their index in sending order, so a test
// calls Clear between steps, or leaves it out on purpose to see a start and a finish as one
// sequence. Balances are taken from the shared player record at the moment of the call.
const std::string kClubJourney = "\xED\x81\xB4\xEB\x9F\xBD \xEC\x97\xAC\xEC\xA0\x95";  // 클럽 여정
const std::string kClub = "\xED\x81\xB4\xEB\x9F\xBD";                                // 클럽
const std::string kDailyTries = "\xEC\x9D\xBC\xEC\x9D\xBC \xED\x9A\x9F\xEC\x88\x98";  // 일일 횟수
const std::string kStarAudition = "\xEC\x8A\xA4\xED\x83\x80\xEC\x98\xA4\xEB\x94\x94\xEC\x85\x98";
const std::string kBattle = "\xEB\x8C\x80\xEC\xA0\x84";  // 대전

class ContestAnalytics : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        // Assigning replaces the whole dictionary, so a test that needs one more name adds it
        // itself, as the raid's title does below.
        FirebaseLogManager::Instance().korStringDic = {{"common_coin", "Coin"},
                                                       {"common_honor_coin", "Honor"},
                                                       {"common_inapp_sapphire", "Paid sapphire"},
                                                       {"common_free_sapphire", "Free sapphire"},
                                                       {"theatre_conversation", "Talk"},
                                                       {"content_name_fashion_academy", "Arena"}};
        // Drops whatever was recorded while setting up, so that index 0 is the first event the
        // test itself causes.
        Clear();
    }
    static void Clear() { engine::Platform::Locals().analytics.ClearRecords(); }
    static FirebaseLogManager& Log() { return FirebaseLogManager::Instance(); }
};

TEST_F(ContestAnalytics, ClubStagesLogTheirPlayTokenAndContributionAndDropWhatHasNoQuantity) {
    Log().OnClubJourneyStart(3012);
    // An ASSERT, because the lines below read events 0 and 1 by index.
    ASSERT_EQ(AnalyticsNames(), (Names{"PlayStage", "UseToken"}));
    EXPECT_EQ(AnalyticsText(0, "stage_slug"), "3012") << "a club stage is named by its id";
    EXPECT_EQ(AnalyticsText(0, "stage_category_slug"), kClubJourney);
    EXPECT_EQ(AnalyticsText(1, "item_slug"), kClubJourney + " " + kDailyTries);
    EXPECT_EQ(AnalyticsText(1, "where_to_slug"), "3012");

    Clear();
    const std::vector<RewardInfo> rewards{{eRewardType::Coin, 40, 0, false}};
    // The second argument is the outcome: 0 here, and 1 in the lost stage below. The contribution
    // is logged before the rewards.
    Log().OnClubJourneyFinish(3012, 0, &rewards, 750);
    ASSERT_EQ(AnalyticsNames(), (Names{"PlayStage", "ChangeCustomAbility", "GetCurrency"}));
    EXPECT_EQ(AnalyticsNumber(1, "custom_ability_to"), 750.0);
    EXPECT_EQ(AnalyticsText(1, "custom_ability_from"), "<none>") << "the wrapper sends no start";
    Clear();
    Log().OnClubJourneyFinish(3012, 1, nullptr, -1);
    EXPECT_EQ(AnalyticsNames(), (Names{"PlayStage"})) << "a loss: no rewards, no negative contribution";

    struct AutoPlay {
        int before, after, count;
        Names names;
    };
    // Each play logs two PlayStage events, but the tokens are logged once for the whole run. The
    // contribution event appears in the row that goes from 5 to 9 and not in those that stay at 5.
    // No plays at all log nothing.
    const AutoPlay autoPlays[] = {
        {5, 5, 0, {}},
        {5, 5, 1, {"PlayStage", "PlayStage", "UseToken"}},
        {5, 9, 2, {"PlayStage", "PlayStage", "PlayStage", "PlayStage", "UseToken", "ChangeCustomAbility"}},
    };
    for (const AutoPlay& play : autoPlays) {
        Clear();
        Log().OnClubJourneyAutoPlay(3012, play.before, play.after, play.count, nullptr);
        EXPECT_EQ(AnalyticsNames(), play.names) << play.count << " plays, " << play.before << "->" << play.after;
    }
    // Clear runs at the top of the loop, so the last row's events are still held here. Its 2 plays
    // take indexes 0 to 3 with their PlayStage events, which puts UseToken at 4. Changing the last
    // row moves this index.
    EXPECT_EQ(AnalyticsNumber(4, "item_quantity"), 2.0) << "one token per auto play";
}

TEST_F(ContestAnalytics, ChargesSpendTheSapphirePoolTheyCameFromAndTheRaidLogsItsTries) {
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // Different balances tell the two pools apart. The event's total is the held balance less the
    // price: 120 - 50 = 70 for the free pool and 800 - 500 = 300 for the paid one. The record must
    // therefore still hold the balance from before the payment when the charge is logged.
    me.free_sapphire = 120;
    me.inapp_sapphire = 800;
    Log().OnClubJourneyCharge(false, 50);
    ASSERT_EQ(AnalyticsNames(), (Names{"UseCurrency", "GetToken"}));
    EXPECT_EQ(AnalyticsText(0, "currency_slug"), "Free sapphire");
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 70.0) << "the balance once paid";
    Clear();
    Log().OnClubRaidCharge(true, 500);
    ASSERT_EQ(AnalyticsNames(), (Names{"UseCurrency", "GetToken"}));
    EXPECT_EQ(AnalyticsText(0, "currency_slug"), "Paid sapphire");
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 300.0);
    EXPECT_EQ(AnalyticsText(1, "item_slug"), kStarAudition + " " + kDailyTries);

    Clear();
    // There is no Clear between the two calls: indexes 0 and 1 belong to the start, 2 and 3 to the
    // finish.
    Log().OnClubRaidStart();
    Log().OnClubRaidFinish(0, 12000);
    ASSERT_EQ(AnalyticsNames(), (Names{"PlayStage", "UseToken", "PlayStage", "ChangeCustomAbility"}));
    EXPECT_EQ(AnalyticsText(0, "stage_slug"), kStarAudition);
    EXPECT_EQ(AnalyticsText(0, "stage_category_slug"), kClub);
    EXPECT_EQ(AnalyticsNumber(3, "custom_ability_to"), 12000.0);

    // The weekly rank reward is a bonus of the raid, its rewards already applied by the page.
    Clear();
    // The key ends in 7, the id of the title rewarded below, and gives the cosmetic event a name
    // to send.
    Log().korStringDic["amb_achievement_name_7"] = "Star";
    const std::vector<RewardInfo> title{{eRewardType::Entitle, 1, 7, false}};
    Log().OnClubRaidRankingReward(title);
    const std::string weekly = kStarAudition + " \xEC\xA3\xBC\xEA\xB0\x84 \xEB\x9E\xAD\xED\x82\xB9 \xEB\xB3\xB4\xEC\x83\x81";
    ASSERT_EQ(AnalyticsNames(), (Names{"GetBonus", "GetCosmetic"}));
    EXPECT_EQ(AnalyticsText(0, "bonus_slug"), weekly);
    EXPECT_EQ(AnalyticsText(0, "bonus_category_slug"), kClub);
    EXPECT_EQ(AnalyticsText(1, "from_slug"), weekly) << "the title comes from the bonus";
}

TEST_F(ContestAnalytics, TheatreStagesGoUncheckedAndTheArenaNeedsItsName) {
    // The theatre sends its token before the stage, the reverse of a club stage.
    Log().OnEventTheaterStageStart("Lena");
    ASSERT_EQ(AnalyticsNames(), (Names{"UseToken", "PlayStage"}));
    EXPECT_EQ(AnalyticsText(0, "where_to_category_slug"), "Lena");
    EXPECT_EQ(AnalyticsText(0, "where_to_slug"), "Talk");
    EXPECT_EQ(AnalyticsText(1, "stage_slug"), "Lena");
    Clear();
    // The ability change carries both its start, 4, and its end, 5, where the club's wrapper sends
    // just the end.
    Log().OnEventTheaterStageEnd("", false, 4, 5);
    ASSERT_EQ(AnalyticsNames(), (Names{"ChangeCustomAbility", "PlayStage"}))
        << "an empty designer is sent as it is";
    EXPECT_EQ(AnalyticsNumber(0, "custom_ability_from"), 4.0);
    EXPECT_EQ(AnalyticsNumber(0, "custom_ability_to"), 5.0);

    Clear();
    Log().OnStyleArenaStart();
    const std::vector<RewardInfo> rewards{{eRewardType::HonorCoin, 30, 0, false}};
    // The start gives the first two events and the finish the other three, so the new score is at
    // index 3.
    Log().OnStyleArenaFinish(2, 1450, &rewards);
    ASSERT_EQ(AnalyticsNames(), (Names{"PlayStage", "UseToken", "PlayStage", "ChangeCustomAbility", "GetCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "stage_slug"), "Arena");
    EXPECT_EQ(AnalyticsText(1, "item_slug"), "Arena \xED\x8B\xB0\xEC\xBC\x93");
    EXPECT_EQ(AnalyticsText(2, "stage_slug"), kBattle) << "a played battle ends as a battle";
    EXPECT_EQ(AnalyticsNumber(3, "custom_ability_to"), 1450.0);
    Clear();
    // The ticket's slug is the arena's name followed by a word of its own. With the name gone that
    // word still remains, so the slug is not empty and the event is kept.
    FirebaseLogManager::Instance().korStringDic.erase("content_name_fashion_academy");
    Log().OnStyleArenaStart();
    EXPECT_EQ(AnalyticsNames(), (Names{"UseToken"}))
        << "without the arena's name the stage goes; the ticket keeps its own word";

    Clear();
    // The flag chooses the event: true sends stage_clear, false stage_fail.
    AnalyticsTool::Stage(true, 21101);
    AnalyticsTool::Stage(false, 21102);
    AnalyticsTool::FashionWeekRegi();
    Log().OnFashionWeekRegister();
    ASSERT_EQ(AnalyticsNames(), (Names{"stage_clear", "stage_fail", "fashionweek_regi", "PlayStage"}))
        << "a direct event reaches the client without parameters too";
    EXPECT_EQ(AnalyticsNumber(1, "stage_id"), 21102.0);
}

}  // namespace
