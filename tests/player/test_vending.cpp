// The vending machine and select-ticket requests over loopback, and the vending state.

#include "player_fixture.h"

namespace playertest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;

class Vending : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Notices are checked by their text, so each key a notice can use here needs one;
        // server_error_3 belongs to failures with code 3.
        SetTexts({{"txt_error", "Error"},
                  {"msg_vendingcurrencynotenough", "Not enough to pay."},
                  {"server_error_3", "Something went wrong."}});
        // The stand-in's machines give rows 1, 2 and 3 in turn.
        AddRow(1, [](TableManager::VendingReward& row) {
            row.heart = 5;
            row.coin = 100;
        });
        AddRow(2, [](TableManager::VendingReward& row) {
            row.wear_id = 77001;
            row.wear_cnt = 1;
        });
        AddRow(3, [](TableManager::VendingReward& row) {
            row.item_id = 50001;
            row.item_cnt = 2;
        });
    }
    // The fill function sets just the columns a test needs, and the row goes into the table under
    // its id, replacing any earlier one.
    static void AddRow(int id, const std::function<void(TableManager::VendingReward&)>& fill) {
        TableManager::VendingReward row;
        row.id = id;
        fill(row);
        Tables().vendingRewardDic[id] = row;
    }
};

TEST_F(Vending, APickSequenceAppliesItsWonRowsOnce) {
    SignIn(kMina);
    Info().user_id = kMina;
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "inapp_sapphire", json::value(1000)));
    ASSERT_TRUE(game.SetUserValue(kMina, "vending_seed", json::value(3)));

    Results info;
    network().RequestVendingInfo(info.Catch());
    ASSERT_TRUE(RunUntil([&info] { return info.called; }));
    EXPECT_EQ(Received("/v2/vendingmachine").size(), 1u) << "a version-2 path";
    const auto* counters = info.At<ResponseVendingInfo>(0);
    ASSERT_NE(counters, nullptr);
    Data().InitServerUserVendingData(*counters);

    Results picked;
    // The last number is the payment kind, sent as vending_pay_type_idx: 1 is in-app sapphire and
    // 0, further down, the free pick.
    network().RequestPickVendingMachine(1, 3, 1, picked.Catch());
    ASSERT_TRUE(RunUntil([&picked] { return picked.called; }));
    const json::object body = BodyOf(Received("/v2/vendingmachine/pick")[0]);
    EXPECT_EQ(body.at("vending_pay_type_idx").as_int64(), 1);
    // A success brings two values, the flag and the result; a failure brings the flag alone, so
    // the second must not be read before the first is checked.
    ASSERT_EQ(picked.items.size(), 2u);
    EXPECT_TRUE(*picked.At<bool>(0));
    const ServerVendingResult result = *picked.At<ServerVendingResult>(1);
    ASSERT_EQ(result.reward_list.size(), 3u);
    for (int reward : result.reward_list) {
        EXPECT_TRUE(reward >= 1 && reward <= 5) << reward;
    }
    EXPECT_EQ(result.result_pick_cnt, 3);
    EXPECT_EQ(result.vending_pay_type, eVendingPayType::InappSapphire);
    // Three picks cost 90, charged to the in-app pool that was set to 1,000 above.
    EXPECT_EQ(result.vending_currency_usage, 90);

    Data().UpdateServerVendingData(result);
    // The store takes both count and time from the answer: three picks give 3, and the time is the
    // answer's pick_time.
    EXPECT_EQ(Data().serverVendingData.at(1).cnt, 3);
    EXPECT_EQ(Data().serverVendingData.at(1).last_updated_at, result.pick_time);
    EXPECT_FALSE(Data().serverVendingFreePick.contains(1)) << "a paid pick";

    // The next visit's counters agree with what the client recorded.
    Results again;
    network().RequestVendingInfo(again.Catch());
    ASSERT_TRUE(RunUntil([&again] { return again.called; }));
    const auto* next = again.At<ResponseVendingInfo>(0);
    ASSERT_EQ(next->user_vending_list.size(), 1u);
    EXPECT_EQ(next->user_vending_list[0].cnt, 3);

    // A free pick updates the machine's free time too.
    Results free;
    network().RequestPickVendingMachine(1, 1, 0, free.Catch());
    ASSERT_TRUE(RunUntil([&free] { return free.called; }));
    const ServerVendingResult freeResult = *free.At<ServerVendingResult>(1);
    EXPECT_EQ(freeResult.reward_list.size(), 1u);
    EXPECT_EQ(freeResult.vending_pay_type, eVendingPayType::FreePick);
    Data().UpdateServerVendingData(freeResult);
    // Free picks count on the same counter, 3 + 1 = 4, and besides that set the machine's last
    // free time, which the paid pick left without an entry.
    EXPECT_EQ(Data().serverVendingData.at(1).cnt, 4);
    EXPECT_EQ(Data().serverVendingFreePick.at(1).last_free_pick_time, freeResult.pick_time);
}

TEST_F(Vending, APickThatCannotBePaidShowsItsOwnNoticeAndCallsBackFalse) {
    SignIn(kMina);  // 15,200 coins: ten picks at 3,000 do not fit
    int calls = 0;
    ParameterArray heard;
    network().RequestPickVendingMachine(1, 10, 3, [&](const ParameterArray& results) {
        ++calls;
        heard = results;
    });
    ASSERT_TRUE(RunUntil([&calls] { return calls > 0; }));
    // Ten picks cost 30,000 against 15,200 held. Unlike a refused lucky-shop draw, this refusal
    // shows a notice and still calls back, so the caller learns that it is over.
    EXPECT_EQ(NoticeText(), "Not enough to pay.");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(heard[0]));

    game.FailNext("POST", "/v2/vendingmachine/pick", 3);
    Results failed;
    network().RequestPickVendingMachine(1, 1, 3, failed.Catch());
    ASSERT_TRUE(RunUntil([&failed] { return failed.called; }));
    EXPECT_EQ(NoticeText(), "Something went wrong.");
    EXPECT_FALSE(*failed.At<bool>(0));
    // The first callback was not called a second time by the later failure.
    EXPECT_EQ(calls, 1);
}

TEST_F(Vending, AnUnreadableCounterAnswerIsShownAndTheCallerTold) {
    SignIn(kMina);
    game.FailNext("GET", "/v2/vendingmachine", 3);
    Results info;
    network().RequestVendingInfo(info.Catch());
    ASSERT_TRUE(RunUntil([&info] { return info.called; }));
    EXPECT_EQ(NoticeText(), "Something went wrong.");
    // On success the first value is a ResponseVendingInfo, on failure a single false, so a caller
    // has to test the type before using it.
    ASSERT_EQ(info.items.size(), 1u);
    EXPECT_FALSE(*info.At<bool>(0));
}

TEST_F(Vending, BothTicketsSendTheSameKeysAndReadTheirOwnResult) {
    SignIn(kMina);
    // The player holds one of ticket 60001 and two of 61000, just what the two requests use up.
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_item",
        json::array{json::object{{"item_id", 60001}, {"cnt", 1}, {"user_id", kMina}},
                    json::object{{"item_id", 61000}, {"cnt", 2}, {"user_id", kMina}}}));
    Results set;
    network().RequestSetSelectTicket(set.Catch(), 60001, 123, 1);
    Results item;
    network().RequestItemSelect(item.Catch(), 61000, 50002, 2);
    // Just the second answer is waited for; the checks on the first rely on it having arrived
    // earlier.
    ASSERT_TRUE(RunUntil([&item] { return item.called; }));
    const auto sent = Received("/v1/ticket/select");
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& request : sent) {
        std::vector<std::string> keys;
        for (const auto& field : BodyOf(request)) {
            keys.emplace_back(field.key());
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"session", "ticket_id", "target_id", "use_cnt"}));
    }
    // A set ticket answers with a list of wear records, an item ticket with one id and count, so
    // each callback reads its own type.
    const auto* wears = set.At<std::vector<ServerWearData>>(0);
    ASSERT_NE(wears, nullptr);
    ASSERT_EQ(wears->size(), 2u);
    EXPECT_EQ((*wears)[1].wear_id, 12302);
    const auto* chosen = item.At<RecvItemSelectReward>(0);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->item_id, 50002);
    EXPECT_EQ(chosen->cnt, 2);
}

// ---------------------------------------------------------------------------------------------
// The vending state

TEST_F(Vending, ARowConvertsCurrenciesFirstThenItemWearAndProp) {
    AddOwnedWear(10101, 1, "N", 40);
    TableManager::VendingReward row;
    // The order of filling does not matter: the list order is set by the converter, with heart
    // ahead of coin.
    row.coin = 100;
    row.heart = 5;
    row.prop_id = 9;
    row.prop_cnt = 1;
    row.wear_id = 77001;
    row.wear_cnt = 2;
    row.item_id = 3;
    row.item_cnt = 4;
    const std::vector<RewardInfo> list = Data().ConvertVendingRewardToRewardInfo(row);
    std::vector<eRewardType> kinds;
    for (const RewardInfo& info : list) {
        kinds.push_back(info.rewardType);
    }
    EXPECT_EQ(kinds, (std::vector<eRewardType>{eRewardType::Heart, eRewardType::Coin,
                                               eRewardType::Item, eRewardType::Wear,
                                               eRewardType::Prop}));
    // The held record has id 40, so the new wear is numbered 41 in sortId.
    EXPECT_EQ(list[3].sortId, 41u);
    EXPECT_EQ(list[0].Id, 0);
}

TEST_F(Vending, AWearForAPlayerWithoutWearsStartsTheIdsAtOneAndARepeatedRowCountsTwice) {
    Info().user_id = kMina;
    // Row 2 gives one copy of wear 77001 each time it is named, so twice makes 2 on a single
    // record. With no wears owned its id starts at 1, and the owner comes from Info. The unknown
    // row 404 is logged and gives nothing.
    Data().ReceiveVendingReward({2, 2, 404});
    const ServerWearData* wear = Data().GetServerWearData(77001);
    ASSERT_NE(wear, nullptr);
    EXPECT_EQ(wear->id, 1u);
    EXPECT_EQ(wear->cnt, 2);
    EXPECT_EQ(wear->user_id, kMina);
    EXPECT_TRUE(Logged("can not found vending reward id : 404"));
}

TEST_F(Vending, CountersMergeAndKeepMachinesTheAnswerDoesNotName) {
    Data().serverVendingData[1] = user_vending{1, 9, "2026-01-01 00:00:00"};
    ResponseVendingInfo info;
    info.user_vending_list.push_back(user_vending{2, 3, "2026-02-01 00:00:00"});
    info.user_vending_free_pick_list.push_back(user_vending_free_pick{2, "2026-02-01 00:00:00"});
    Data().InitServerUserVendingData(info);
    // Machine 1 is absent from the answer and keeps its 9, so an answer with part of the machines
    // is not a full replacement.
    EXPECT_EQ(Data().serverVendingData.at(1).cnt, 9);
    EXPECT_EQ(Data().serverVendingData.at(2).cnt, 3);
    EXPECT_EQ(Data().serverVendingFreePick.size(), 1u);
}

}  // namespace
}  // namespace playertest
