// The dispatch's estimate and list order, and the timed jobs' analytics through the analytics
// stand-in: a dispatch's boosts, crew and start; its finish, instant finish and slot purchase;
// the workshop's start, finish, slot and instant finish; the secret lab's potion and study; the
// garden's dig and ticket; a conversation answer with its hand-ins and rewards; a sewing.

#include <algorithm>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "academy/DispatchRules.h"
#include "analytics/FirebaseLogManager.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/state/craft/CraftRecords.h"
#include "support/analytics_events.h"
#include "tables/TableManager.h"

namespace {

using support::AnalyticsNames;
using support::AnalyticsNumber;
using support::AnalyticsText;
using Names = std::vector<std::string>;
using Log = FirebaseLogManager;

// Each test calls one of the manager's event methods, or a dispatch rule, and then reads back what
// the local analytics client recorded. Events are addressed by position since the last Clear, so
// the order in which a method sends them is part of what is checked. The methods work out spent
// amounts and new totals from the balances and item counts in the cached player data, so a test
// fills those before the call. Tests with several phases call Clear between them, so that
// positions start again at 0.
class TimedAnalytics : public lobbytest::LobbyTest {
protected:
    // The base set-up runs first because the singletons used here need its engine. Setting
    // firebaseApp makes the sender treat the service as ready; without it nothing would be
    // recorded. The dictionary is replaced whole, and its texts are the slugs the tests expect:
    // vehicle 2 is logged as "Van", teammate 5 as "Ana".
    void SetUp() override {
        LobbyTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        FirebaseLogManager::Instance().korStringDic = {
            {"common_coin", "Coin"},          {"common_free_sapphire", "Free sapphire"},
            {"common_inapp_sapphire", "Paid sapphire"}, {"item_name_15000", "Stamp"},
            {"vehicle_name_2", "Van"},        {"teammate_name_5", "Ana"},
            {"teammate_name_6", "Bo"},        {"wear_name_601", "Rose Coat"},
            {"item_name_22007", "Shovel"},    {"item_name_22008", "Shovel ticket"},
            {"item_name_1", "Cloth"},         {"theatre_conversation", "Talk"}};
        // Last, so that anything recorded during the set-up does not shift the event positions.
        Clear();
    }
    static void Clear() { engine::Platform::Locals().analytics.ClearRecords(); }
    static FirebaseLogManager& Fire() { return FirebaseLogManager::Instance(); }
    static PlayerData& Me() { return *DataManager::Instance().m_cMyInfo; }
};

// The vehicle's 60 minutes less 5 for each of two teammates leave 50, and with these table values
// the odds term brings that to 100. Coins and stamps are summed over the crew: 100 + 100 and 2 +
// 2.
TEST_F(TimedAnalytics, TheDispatchEstimateGuardsItsDivisorAndShowsWholeHours) {
    TableManager::DispatchVehicle vehicle;
    vehicle.vehicle_time = 60;
    vehicle.earn_wear_cnt = 1;
    TableManager::DispatchTeammate a;
    a.decrease_time = 5;
    a.earn_coin_cnt = 100;
    a.earn_stamp_cnt = 2;
    TableManager::DispatchTeammate b = a;
    TableManager::DispatchDetail detail;
    detail.prob_control_num = 1000000;
    detail.constant_num = 1;
    const auto estimate = DispatchRules::EstimateOf(vehicle, {&a, &b}, 0, detail, std::nullopt);
    EXPECT_EQ(estimate.minutes, 100);
    EXPECT_EQ(estimate.coins, 200);
    EXPECT_EQ(estimate.stamps, 4);
    EXPECT_EQ(DispatchRules::DurationText(estimate.minutes), "01:40:00");
    // The optional last argument scales the finished time: 100 minutes times 0.5 give 50. The
    // calls without it leave the time as it is.
    EXPECT_EQ(DispatchRules::EstimateOf(vehicle, {&a, &b}, 0, detail, 0.5f).minutes, 50);
    // A day and more keeps its hours: 1,500 minutes are 25 hours.
    EXPECT_EQ(DispatchRules::DurationText(1500), "25:00:00");
    // A negative time is shown as zero, not with a minus sign.
    EXPECT_EQ(DispatchRules::DurationText(-3), "00:00:00");
    // No divisor in the table: the odds term drops out instead of dividing by zero.
    detail.prob_control_num = 0;
    // What remains is the plain 60 - 5 - 5 = 50.
    EXPECT_EQ(DispatchRules::EstimateOf(vehicle, {&a, &b}, 0, detail, std::nullopt).minutes, 50);
}

// The comparison looks each id up in the cached records, so these have to be in place before the
// sort. Teammate 9 is marked new and comes first, 4 is at home, 3 is out on a trip, and 5 has no
// record at all and goes last.
TEST_F(TimedAnalytics, DispatchEntriesListOwnedNewThenAtHomeThenById) {
    DataManager& data = DataManager::Instance();
    data.serverDispatchTeamMateDic.clear();
    data.serverDispatchTeamMateDic[9] = {9, 0, 0, 0, "Y"};
    data.serverDispatchTeamMateDic[3] = {3, 1, 2, 0, "N"};
    data.serverDispatchTeamMateDic[4] = {4, 0, 0, 0, "N"};
    std::vector<int> ids{5, 9, 3, 4};
    std::sort(ids.begin(), ids.end(), [](int x, int y) {
        return DispatchRules::ListsBefore(eDispatchItem::teammate, x, y);
    });
    EXPECT_EQ(ids, (std::vector<int>{9, 4, 3, 5}));

    // The slot's vehicle gives the trip's end and wear; an unheld one the minimum date and 0.
    data.serverDispatchVehicleDic.clear();
    data.serverDispatchVehicleDic[2] = {2, 1, "2026-12-29 12:00:00", 601, "N", "N", "N", 0};
    // The slot itself carries no end time here, just the id of vehicle 2, through which both
    // getters find the cached record.
    ServerDispatchSlot slot{1, "", 1, 2, true};
    EXPECT_EQ(DispatchRules::GetEndTime(slot), DateTime::ParseStrict("2026-12-29 12:00:00"));
    EXPECT_EQ(DispatchRules::GetResultWearId(slot), 601);
    // The new time is written as text into the vehicle's record, not into the slot, so the cache
    // has to be read to see it.
    DispatchRules::SetEndTime(slot, DateTime::ParseStrict("2026-12-29 13:30:00"));
    EXPECT_EQ(data.serverDispatchVehicleDic[2].dispatch_end_time, "2026-12-29 13:30:00");
    // Vehicle 7 has no record, which leads both getters to their fallback values.
    slot.vehicle_id = 7;
    EXPECT_EQ(DispatchRules::GetEndTime(slot), DateTime::MinValue());
    EXPECT_EQ(DispatchRules::GetResultWearId(slot), 0);
}

// The three boosts have different stamp costs, 5, 6 and 7, so a quantity shows which boost an
// event belongs to.
TEST_F(TimedAnalytics, ADispatchLogsItsBoostsCrewAndStartAndAPlainOneOnlyTheVehicle) {
    TableManager::DispatchDetail& detail = TableManager::Instance().dispatchDetail;
    detail.stamp_item_id = 15000;
    detail.stamp_cnt_for_reduce_time = 5;
    detail.stamp_cnt_for_extra_coin = 6;
    detail.stamp_cnt_for_extra_wear = 7;
    // Each boost gives a pair, the stamps spent and then the skill, in the order time, coins,
    // wear: positions 0-1, 2-3 and 4-5. The vehicle follows at 6, the teammates at 7 and 8 in the
    // order of the list, and the start itself at 9.
    Fire().OnDispatchStart(101, 2, {5, 6}, 601, true, true, true);
    EXPECT_EQ(AnalyticsNames(),
              (Names{"UseToken", "EquipSkill", "UseToken", "EquipSkill", "UseToken", "EquipSkill",
                     "EquipInfrastructure", "EquipInfrastructure", "EquipInfrastructure",
                     "PlayStage"}));
    EXPECT_EQ(AnalyticsText(0, "item_slug"), "Stamp");
    EXPECT_EQ(AnalyticsNumber(2, "item_quantity"), 6.0);
    EXPECT_EQ(AnalyticsText(5, "skill_slug"), Log::slug_dispatch_extra_wear);
    EXPECT_EQ(AnalyticsText(7, "item_slug"), "Ana");
    EXPECT_EQ(AnalyticsText(9, "stage_slug"), std::string(Log::slug_dispatch) + " for Rose Coat");

    Clear();
    // With no crew and no boosts, the vehicle and the start are still logged.
    Fire().OnDispatchStart(101, 2, {}, 601, false, false, false);
    EXPECT_EQ(AnalyticsNames(), (Names{"EquipInfrastructure", "PlayStage"}));
}

// The two pools hold different amounts, so a total taken from the wrong one would show.
TEST_F(TimedAnalytics, SlotPurchasesAndInstantFinishesLogTheSapphiresOfOnePool) {
    Me().free_sapphire = 100;
    Me().inapp_sapphire = 50;
    // The flag picks the pool, false for the free one. The total is the cached balance less the
    // price, 100 - 30 = 70, so the method expects the balance from before the purchase. Slot level
    // 2 counts as a level-up.
    Fire().OnDispatchBuySlot(false, 30, 2);
    EXPECT_EQ(AnalyticsNames(), (Names{"UseCurrency", "LevelUpInfrastructure"}));
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 70.0);
    Clear();
    // Level 1 is the first slot, which is logged as newly gained instead of levelled up.
    Fire().OnDispatchBuySlot(true, 30, 1);
    EXPECT_EQ(AnalyticsNames(), (Names{"UseCurrency", "GetInfrastructure"}));
    EXPECT_EQ(AnalyticsText(0, "currency_slug"), "Paid sapphire");

    // The answer's totals against the pools kept at the confirmation.
    Clear();
    // The pools are stored under the kind of finish, and the check compares them with the totals
    // it is given, free first and paid second. Here the free pool stays at 100 and the paid one
    // goes from 50 to 20, so 30 paid sapphires are logged.
    Fire().AddTentuDictionary(Log::TPDispatchImmediatelyFinishData{100, 50, 601});
    Fire().CheckInstantFinishPaid(eInstantFinish::Dispatch, 100, 20);
    ASSERT_EQ(AnalyticsNames(), (Names{"UseCurrency"}));
    EXPECT_EQ(AnalyticsNumber(0, "currency_quantity"), 30.0);
    EXPECT_EQ(AnalyticsText(0, "where_to_slug"),
              std::string(Log::slug_dispatch) + " " + Log::slug_immediatly_finish);
    Clear();
    Fire().AddTentuDictionary(Log::TPJangsWorkshopImmediatelyFinishData{100, 50});
    // Each pool is 10 lower than the stored one, so the payment cannot be assigned to a single
    // pool and no event is sent.
    Fire().CheckInstantFinishPaid(eInstantFinish::Workshop, 90, 40);
    EXPECT_TRUE(AnalyticsNames().empty()) << "both pools fell: only the debug error";
    // The pools are stored afresh for this check. The free one falls from 100 to 88, which gives
    // the 12 logged below, and the paid one stays at 50.
    Fire().AddTentuDictionary(Log::TPJangsWorkshopImmediatelyFinishData{100, 50});
    Fire().CheckInstantFinishPaid(eInstantFinish::Workshop, 88, 50);
    ASSERT_EQ(AnalyticsNames(), (Names{"UseCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "currency_slug"), "Free sapphire");
    EXPECT_EQ(AnalyticsNumber(0, "currency_quantity"), 12.0);

    Clear();
    // The workshop's slot follows the same rule as the dispatch's: level 2 is a level-up, and the
    // level is sent along.
    Fire().OnGirlsWorkshopCraft_JangsWorkshopBuySlot(false, 40, 2);
    EXPECT_EQ(AnalyticsNames(), (Names{"UseCurrency", "LevelUpInfrastructure"}));
    EXPECT_EQ(AnalyticsNumber(1, "item_level_to"), 2.0);
}

// A study's answer holds each spent item's new count: the item given away is the count the cache
// still holds less that one, and an item the study left alone logs nothing.
TEST_F(TimedAnalytics, ASecretLabStudyLogsItsCoinsTheItemsItTookAndItsRewards) {
    TableManager& tables = TableManager::Instance();
    TableManager::ItemData lace;
    lace.id = 32;
    lace.type = static_cast<int>(eItemType::cloth_small);
    tables.itemDataDic[32] = lace;
    TableManager::ItemData gift;
    gift.id = 31;
    gift.type = static_cast<int>(eItemType::private_gift);
    tables.itemDataDic[31] = gift;
    // An item's slug is looked up under "item_name_" and its id, so the two items added here need
    // texts of their own.
    Fire().korStringDic["item_name_32"] = "Lace";
    Fire().korStringDic["item_name_31"] = "Gift";
    // These are the counts from before the study. If the cache had already taken over the answer,
    // every difference would be 0 and no item would be logged.
    DataManager::Instance().ServerItemDataDict[32] = {32, 5, ""};
    DataManager::Instance().ServerItemDataDict[31] = {31, 2, ""};
    Me().coin = 300;
    RecvPostSecretLabMaterial answer;
    answer.coin = 100;
    // Lace goes from 5 to 2, so 3 were taken. The entry with id 0 names no item and gives no
    // event, whatever its count. The gift stays at 2, a difference of 0.
    answer.items = boost::json::array{boost::json::object{{"item_id", 32}, {"cnt", 2}},
                                      boost::json::object{{"item_id", 0}, {"cnt", 9}},
                                      boost::json::object{{"item_id", 31}, {"cnt", 2}}};
    const std::vector<RewardInfo> rewards{RewardInfo(eRewardType::Wear, 1, 601, false)};
    Fire().OnGirlsWorkshopCraft_SecretLabStudy(1, answer, 1, rewards);
    ASSERT_EQ(AnalyticsNames(), (Names{"UseCurrency", "DismissMaterial", "GetEquipment"}));
    // The coins follow the same pattern, cached balance less the answer's: 300 - 100 = 200.
    EXPECT_EQ(AnalyticsNumber(0, "currency_quantity"), 200.0);
    EXPECT_EQ(AnalyticsText(1, "item_slug"), "Lace");
    EXPECT_EQ(AnalyticsNumber(1, "item_quantity"), 3.0);
    EXPECT_EQ(AnalyticsText(2, "from_category_slug"), Log::slug_secret_lab);
    EXPECT_EQ(AnalyticsText(2, "from_slug"), Log::slug_secret_lab);
}

// A potion logs the coins that went down as spent on the potion and the potions made as the
// potion's own material, both to and from the material entity (which only the debug line shows).
TEST_F(TimedAnalytics, ASecretLabPotionLogsItsSpentCoinsAndThePotionByItsOwnName) {
    Me().coin = 300;
    Me().honor_coin = 50;
    Me().princess_coin = 10;
    // The princess coins are not set in this answer, and no spending is logged for them although
    // the cache holds 10.
    RecvPostSecretLabPotion answer;
    answer.coin = 100;
    answer.honor_coin = 50;  // unchanged: nothing spent
    Fire().korStringDic["item_name_33001"] = "Potion";  // the lab's potion item: not its slug
    // Remembers where the log stands, so that just the lines written by the call below are
    // searched.
    const size_t firstLine = lines.size();
    Fire().OnGirlsWorkshopCraft_SecretLabPotion(answer, 2);
    ASSERT_EQ(AnalyticsNames(), (Names{"UseCurrency", "GetMaterial"}));
    EXPECT_EQ(AnalyticsText(0, "currency_slug"), "Coin");
    // The quantity is the drop from 300 to 100, and the total is the answer's own new balance.
    EXPECT_EQ(AnalyticsNumber(0, "currency_quantity"), 200.0);
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 100.0);
    // The slugs are spelled out here instead of being taken from the manager's constants, so a
    // change to a constant makes the test fail.
    EXPECT_EQ(AnalyticsText(0, "where_to_category_slug"), "비밀연구소");
    EXPECT_EQ(AnalyticsText(0, "where_to_slug"), "사랑의 원료");
    EXPECT_EQ(AnalyticsText(1, "item_slug"), "사랑의 원료");
    EXPECT_EQ(AnalyticsNumber(1, "item_quantity"), 2.0);
    EXPECT_EQ(AnalyticsText(1, "from_category_slug"), "비밀연구소");
    EXPECT_EQ(AnalyticsText(1, "from_slug"), "사랑의 원료");
    const std::vector<std::string> logged = support::CustomEventLines(lines, firstLine);
    ASSERT_EQ(logged.size(), 2u);
    // The entity is an enumeration, which the sender leaves out of the sent parameters, so it can
    // be read in the log line alone. The comma in the searched text keeps a longer number such as
    // 210 from matching.
    EXPECT_NE(logged[0].find("\"where_to_entity\":21,"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("\"from_entity\":21,"), std::string::npos) << logged[1];
}

TEST_F(TimedAnalytics, AWorkshopStartLogsPriceMaterialsAndChosenCatalystsOnly) {
    Me().coin = 1000;
    TableManager::JangWorkshop job;
    job.design_wear_id = 601;
    job.cost_type = 2;
    job.cloth_type = 1;
    job.cloth_cnt = 2;
    job.item_id = 22008;
    job.item_cnt = 1;
    job.wear_id = 601;
    job.wear_cnt = 1;
    // The pairs are catalyst ids with the chosen counts. Those with count 0 are skipped, which
    // leaves 2 of item 1. The last argument is the price, taken off the cached 1000 coins to give
    // the total of 700.
    Fire().OnGirlsWorkshopCraft_JangsWorkshopStart(job, {{22007, 0}, {1, 2}, {22008, 0}}, 300);
    EXPECT_EQ(AnalyticsNames(),
              (Names{"UseCurrency", "UseMaterial", "UseMaterial", "DismissEquipment", "UseMaterial"}));
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 700.0);
    // The price comes first, then the job's cloth and item, then the wear that is given up, and
    // the chosen catalyst last at position 4.
    EXPECT_EQ(AnalyticsNumber(4, "item_quantity"), 2.0);

    Clear();
    const std::vector<RewardInfo> made{RewardInfo(eRewardType::Wear, 1, 601, false)};
    // The made wear is logged as gained, and its source is named after the design's wear, id 601,
    // under the workshop's category.
    Fire().OnGirlsWorkshopCraft_JangsWorkshopFinish(true, 601, made);
    ASSERT_EQ(AnalyticsNames(), (Names{"GetEquipment"}));
    EXPECT_EQ(AnalyticsText(0, "from_slug"), "Rose Coat");
    EXPECT_EQ(AnalyticsText(0, "from_category_slug"), Log::slug_jang_workshop);
}

TEST_F(TimedAnalytics, TheGardenAndTheConversationLogTheirTokensEvenAtZero) {
    const std::vector<RewardInfo> dug{RewardInfo(eRewardType::Item, 0, 1, false)};
    // One dig gives three events of its own, the shovel spent and the box gained and opened,
    // before the rewards are gone through.
    Fire().OnEventTheaterGardenGetReward(&dug);
    EXPECT_EQ(AnalyticsNames(), (Names{"UseToken", "GetRandomBox", "OpenRandomBox"}))
        << "the dug item of count 0 is dropped by its wrapper only";
    EXPECT_EQ(AnalyticsText(0, "item_slug"), "Shovel");
    Clear();
    // A null list means there was no dig to report, so not even the shovel is logged.
    Fire().OnEventTheaterGardenGetReward(nullptr);
    EXPECT_TRUE(AnalyticsNames().empty());
    // Exchanging a ticket is logged as a pair, the ticket spent and then the token gained for it.
    Fire().OnEventTheaterGardenUseShovelTicket(22008, 1, 1);
    EXPECT_EQ(AnalyticsNames(), (Names{"UseToken", "GetToken"}));
    EXPECT_EQ(AnalyticsText(0, "item_slug"), "Shovel ticket");

    Clear();
    // The two numbers are the level before and after the answer. The null lists are accepted here
    // because a wrong answer brings neither rewards nor hand-ins.
    Fire().OnEventTheaterSendChat("Lena", false, 3, 3, nullptr, nullptr);
    EXPECT_EQ(AnalyticsNames(), (Names{"UseToken"})) << "a wrong answer: the charge only";
    Clear();
    const std::vector<TableManager::TheatreConvDetail> handIn{{7, 41, 2, 1, 3}};
    const std::vector<RewardInfo> rewards{RewardInfo(eRewardType::Coin, 50, 0, false)};
    // A right answer raises the level from 3 to 4, and the event carries the new one. The charge
    // still comes first and the level second.
    Fire().OnEventTheaterSendChat("Lena", true, 3, 4, &rewards, &handIn);
    EXPECT_EQ(AnalyticsNames().front(), "UseToken");
    EXPECT_EQ(AnalyticsNames()[1], "ChangeCustomAbility");
    EXPECT_EQ(AnalyticsNumber(1, "custom_ability_to"), 4.0);
    // The reward is logged last, after the hand-in, so its source is read from the final event
    // whatever number of events lies between.
    EXPECT_EQ(AnalyticsText(AnalyticsNames().size() - 1, "from_slug"), Log::TPTheaterChat_Reward_Slug);
}

}  // namespace
