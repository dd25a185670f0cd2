// The training's and the temple gifts' analytics as the catalogue events they send through the
// analytics stand-in: the cost by its kind, the stats in attribute order, and the gift's items,
// likeability and level effect, with the wrappers' drops.

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "support/analytics_events.h"

namespace {

using support::AnalyticsNames;
using support::AnalyticsNumber;
using support::AnalyticsText;
using Names = std::vector<std::string>;
using Log = FirebaseLogManager;

// The tests call the log manager directly and then read the recorded events by their position,
// counted from 0. Set-up gives the manager its names by text key and empties the records last, and
// each further call in a test is preceded by another clearing, because older events would shift
// the positions. Costs, stats and gifts are thus checked by the order as well as the content of
// what was recorded.
class GrowthAnalytics : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        // Events carry these names and not the ids: item 8001 is looked up as item_name_8001 and
        // logged as Ticket.
        FirebaseLogManager::Instance().korStringDic = {{"common_coin", "Coin"},
                                                       {"common_free_sapphire", "Free sapphire"},
                                                       {"common_inapp_sapphire", "Paid sapphire"},
                                                       {"item_name_8001", "Ticket"},
                                                       {"item_name_3000", "Cookie"},
                                                       {"item_name_3001", "Ribbon"},
                                                       {"temple_friend_name_1", "Aria"}};
        Clear();
    }
    static void Clear() { engine::Platform::Locals().analytics.ClearRecords(); }
    static FirebaseLogManager& Fire() { return FirebaseLogManager::Instance(); }
    static std::vector<std::string> Stats() {
        std::vector<std::string> stats;
        const Names names = AnalyticsNames();
        // The index runs over all events, not just the stat ones, because AnalyticsText takes the
        // position in the full record.
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == "ChangeStat") {
                stats.push_back(AnalyticsText(i, "stat_slug"));
            }
        }
        return stats;
    }
};

// The first argument picks the cost: 0 is coins, 1 sapphires, 2 the item. The fourth picks the
// training, 0 for running and 1 for pilates, which is not the numbering of the request's t_type,
// where they are 1 and 2.
TEST_F(GrowthAnalytics, ATrainingLogsItsCostByKindAndItsStatsInAttributeOrder) {
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // The quantity logged is what remains after the cost, 500 - 100 = 400, so the call has to be
    // made with the balance from before the payment.
    me.coin = 500;
    Fire().OnTraining(0, 8001, 100, 1, {3, 0, 5, 1, 2});
    ASSERT_EQ(AnalyticsNames().front(), "UseCurrency");
    EXPECT_EQ(AnalyticsText(0, "currency_slug"), "Coin");
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 400.0);
    EXPECT_EQ(AnalyticsText(0, "where_to_slug"), std::string("pilates ") + Log::slug_normal_training);
    EXPECT_EQ(Stats(), (Names{"GIRLISH", "CASUAL", "WARM", "CUTE", "LOOSE"})) << "a gain of 0 is logged too";

    Clear();
    // The fifth value is -1, so four of the five stats are logged; the 0 in the call above still
    // counted as a gain.
    Fire().OnTraining(2, 8001, 1, 0, {1, 2, 3, 4, -1});
    ASSERT_EQ(AnalyticsNames().front(), "UseToken");
    EXPECT_EQ(AnalyticsText(0, "item_slug"), "Ticket");
    EXPECT_EQ(AnalyticsText(0, "where_to_slug"), std::string("running ") + Log::slug_hard_training);
    EXPECT_EQ(Stats(), (Names{"MATURE", "FORMAL", "COOL", "SEXY"})) << "a value below 0 is dropped";

    // A sapphire cost that the free pool covers exactly is free sapphire.
    Clear();
    // The free pool is compared with the cost: 10 against 10 is enough, while 9 against 10 turns
    // the event to the paid kind although some free sapphires are left.
    me.free_sapphire = 10;
    me.inapp_sapphire = 50;
    Fire().OnTraining(1, 8001, 10, 0, {1});
    EXPECT_EQ(AnalyticsText(0, "currency_slug"), "Free sapphire");
    Clear();
    me.free_sapphire = 9;
    Fire().OnTraining(1, 8001, 10, 0, {1});
    EXPECT_EQ(AnalyticsText(0, "currency_slug"), "Paid sapphire");

    Clear();
    // Five valid gains are passed on purpose, so an empty record shows that the cost kind is
    // checked before any stat is logged.
    Fire().OnTraining(7, 8001, 10, 0, {1, 2, 3, 4, 5});
    EXPECT_TRUE(AnalyticsNames().empty()) << "an unknown cost kind logs nothing, the stats included";
}

TEST_F(GrowthAnalytics, AGiftLogsItsItemsTheLikeabilityAndALevelsEffect) {
    // The girl comes first, then the common gift with its count and the favourite one with its
    // count, the level after and before the gift, and the total exp. Here the level goes from 2 to
    // 3.
    Fire().OnGirlTempleSendGift(1, 3000, 0, 3001, 2, 3, 2, 320);
    ASSERT_EQ(AnalyticsNames(), (Names{"UseConsumable", "ChangeCustomAbility", "GetInfrastructure"}))
        << "a common count of 0 is dropped";
    // The common gift has a count of 0 and leaves no event, so the favourite one is at position 0.
    EXPECT_EQ(AnalyticsText(0, "item_slug"), "Ribbon");
    EXPECT_EQ(AnalyticsText(0, "where_to_category_slug"), Log::slug_girl_temple);
    EXPECT_EQ(AnalyticsText(0, "where_to_slug"), "Aria");
    EXPECT_EQ(AnalyticsText(1, "custom_ability_slug"), std::string("Aria ") + Log::slug_girl_temple_like_point);
    EXPECT_EQ(AnalyticsNumber(1, "custom_ability_to"), 320.0);
    EXPECT_EQ(AnalyticsText(2, "item_slug"),
              std::string("Aria ") + Log::slug_girl_temple_like_point + " 3 \xED\x9A\xA8\xEA\xB3\xBC");

    Clear();
    // The counts are turned round, so the one consumable is now the common gift. The levels are
    // both 2, which leaves out the event for a level's effect.
    Fire().OnGirlTempleSendGift(1, 3000, 4, 3001, 0, 2, 2, 180);
    EXPECT_EQ(AnalyticsNames(), (Names{"UseConsumable", "ChangeCustomAbility"})) << "no level gained";
}

}  // namespace
