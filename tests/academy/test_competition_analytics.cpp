// The competitions' analytics as the catalogue events they send through the analytics stand-in:
// the arena's ticket and win-point reward, the stadium mission, the fashion week's vote and gift
// box, the super-K week's craft by material kind, and the ambassador's events, with the
// wrappers' drops of empty slugs and quantities below one.

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "support/analytics_events.h"
#include "tables/TableManager.h"

namespace {

using support::AnalyticsNames;
using support::AnalyticsNumber;
using support::AnalyticsText;
using Names = std::vector<std::string>;
using Log = FirebaseLogManager;

// Each test calls the log manager's event wrappers directly and reads back what was recorded:
// first the event names as an ordered list, then a text or number of the event at a given
// position. Records add up over calls, so a test clears them between cases to make position 0 the
// first event of the latest call.
class CompetitionAnalytics : public lobbytest::LobbyTest {
protected:
    // The base setup runs first and the clearing last, so an event recorded during setup cannot
    // shift the positions a test reads.
    void SetUp() override {
        LobbyTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        // Slugs are looked up here by key, with the id as the key's ending: wear 501 reads
        // `wear_name_501` and becomes "Rose blouse". Wear 999 is left out on purpose for the craft
        // test's nameless case.
        FirebaseLogManager::Instance().korStringDic = {{"common_coin", "Coin"},
                                                       {"common_free_sapphire", "Free sapphire"},
                                                       {"common_inapp_sapphire", "Paid sapphire"},
                                                       {"content_name_fashion_academy", "Arena"},
                                                       {"item_name_31", "Gift"},
                                                       {"item_name_32", "Cloth"},
                                                       {"wear_name_501", "Rose blouse"},
                                                       {"wear_name_502", "Skirt"},
                                                       {"item_name_17001", "Vote ticket"}};
        Clear();
    }
    static void Clear() { engine::Platform::Locals().analytics.ClearRecords(); }
    static FirebaseLogManager& Fire() { return FirebaseLogManager::Instance(); }
};

TEST_F(CompetitionAnalytics, TheArenaTicketIsPaidFromThePoolItNamesAndTheRewardsCarryTheirSlugs) {
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // The two pools hold different amounts so that a mix-up shows: the paid pool gives 200 - 60 =
    // 140, while the free pool's 40 could not even cover the price.
    me.free_sapphire = 40;
    me.inapp_sapphire = 200;
    Fire().OnStyleArenaChargeTicket(true, 60);
    // An ASSERT, since the reads by position below need both events to exist.
    ASSERT_EQ(AnalyticsNames(), (Names{"UseCurrency", "GetToken"}));
    EXPECT_EQ(AnalyticsText(0, "currency_slug"), "Paid sapphire");
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 140.0) << "the balance once the price is paid";
    EXPECT_EQ(AnalyticsText(1, "item_slug"), std::string("Arena ") + Log::slug_ticket);

    Clear();
    // One coin reward adds one GetCurrency after the GetBonus; the same list serves the arena and
    // the stadium, whose bonus events differ in their slugs.
    const std::vector<RewardInfo> rewards{{eRewardType::Coin, 100, 0, false}};
    Fire().OnStyleArenaWinPointReward(&rewards);
    ASSERT_EQ(AnalyticsNames(), (Names{"GetBonus", "GetCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "bonus_slug"), std::string(Log::slug_style_arena_point) + " " + Log::slug_reward);
    Clear();
    Fire().OnArenaStadiumMissionReward(&rewards);
    ASSERT_EQ(AnalyticsNames(), (Names{"GetBonus", "GetCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "bonus_category_slug"), Log::slug_arena_stadium);
}

TEST_F(CompetitionAnalytics, AVoteWithoutRewardsLogsOnlyItsDailyToken) {
    // A null reward list is valid input here: the token spent is still logged, and no gain follows
    // it.
    Fire().OnFashionWeekVote(nullptr);
    ASSERT_EQ(AnalyticsNames(), Names{"UseToken"});
    EXPECT_EQ(AnalyticsText(0, "item_slug"), Log::slug_fasion_week_vote_daily_trial_count());
    Clear();
    const std::vector<RewardInfo> rewards{{eRewardType::Coin, 100, 0, false}};
    Fire().OnFashionWeekVote(&rewards);
    EXPECT_EQ(AnalyticsNames(), (Names{"UseToken", "GetCurrency"}));
    Clear();
    // The gift box spends no token, so its only event is the gain, told apart from the vote's own
    // by `from_slug`.
    Fire().OnFashionWeekVoteGiftboxReward(&rewards);
    ASSERT_EQ(AnalyticsNames(), Names{"GetCurrency"});
    EXPECT_EQ(AnalyticsText(0, "from_slug"), Log::slug_fashion_week_vote_reward());
}

TEST_F(CompetitionAnalytics, ASuperKCraftLogsEachMaterialByItsKindThenTheWearMade) {
    TableManager& tables = TableManager::Instance();
    // Items 31 and 32 differ only in their type, which decides whether a spent item is logged as a
    // consumable or as a material.
    TableManager::ItemData gift;
    gift.id = 31;
    gift.type = static_cast<int>(eItemType::private_gift);
    tables.itemDataDic[31] = gift;
    TableManager::ItemData cloth;
    cloth.id = 32;
    cloth.type = static_cast<int>(eItemType::cloth_small);
    tables.itemDataDic[32] = cloth;
    // The coin row below costs 300, so the currency event must carry 1000 - 300 = 700.
    DataManager::Instance().m_cMyInfo->coin = 1000;
    // Builds one material row of a craft. The target defaults to wear 501, so the rows of one list
    // all make the same wear and the gain is logged once.
    const auto row = [](int type, int id, int count, int target = 501) {
        AcademyTables::FashionWeekEventCraft made;
        made.target_wear_id = target;
        made.material_type = type;
        made.material_type_id = id;
        made.required_cnt = count;
        return made;
    };
    // Material type 1 is coin, type 2 an item looked up in the item table, type 3 a wear. Type 9
    // matches none of them and logs nothing, so five rows give four costs, and the wear made comes
    // last as the fifth event.
    const std::vector<AcademyTables::FashionWeekEventCraft> craft{row(1, 0, 300), row(2, 31, 2), row(2, 32, 5),
                                                                  row(3, 502, 1), row(9, 1, 1)};
    Fire().OnSuperKWeekCraft(&craft);
    ASSERT_EQ(AnalyticsNames(),
              (Names{"UseCurrency", "DismissConsumable", "DismissMaterial", "DismissEquipment", "GetEquipment"}));
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 700.0);
    EXPECT_EQ(AnalyticsText(4, "item_slug"), "Rose blouse");

    // A made wear without a name still logs its costs; the gain is dropped with its empty slug.
    Clear();
    // Wear 999 has no entry in the dictionary, so its slug comes out empty.
    const std::vector<AcademyTables::FashionWeekEventCraft> nameless{row(1, 0, 10, 999)};
    Fire().OnSuperKWeekCraft(&nameless);
    EXPECT_EQ(AnalyticsNames(), Names{"UseCurrency"});
    Clear();
    // A null craft list logs nothing at all, neither costs nor gain.
    Fire().OnSuperKWeekCraft(nullptr);
    EXPECT_EQ(AnalyticsNames(), Names{});
}

TEST_F(CompetitionAnalytics, TheAmbassadorsEventsNameTheContestAndTheTicket) {
    // Without rewards the achievement logs its quest event alone.
    Fire().OnBrandAmbassadorAchievementReward("Ten votes", nullptr);
    ASSERT_EQ(AnalyticsNames(), Names{"PlayQuest"});
    EXPECT_EQ(AnalyticsText(0, "quest_category_slug"),
              std::string(Log::slug_brand_ambassador) + " " + Log::slug_acheivement);
    Clear();
    // Three votes make one UseToken event, not three; its slug is the `item_name_17001` entry of
    // the setup.
    Fire().OnBrandAmbassadorVote(3);
    ASSERT_EQ(AnalyticsNames(), Names{"UseToken"});
    EXPECT_EQ(AnalyticsText(0, "item_slug"), "Vote ticket");
    Clear();
    const std::vector<RewardInfo> rewards{{eRewardType::Coin, 10, 0, false}};
    Fire().OnBrandAmbassadorMinigame(false, &rewards);
    EXPECT_EQ(AnalyticsNames(), (Names{"PlayStage", "GetCurrency"}));
    Clear();
    Fire().OnAmbassadorTopRank_Celebration(&rewards);
    ASSERT_EQ(AnalyticsNames(), (Names{"GetBonus", "GetCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "bonus_slug"), Log::slug_celebration);
}

}  // namespace
