// The shop, lucky-draw and recharge requests over loopback, and the lucky shop and purchase
// history state.

#include "core/TimeManager.h"
#include "player_fixture.h"

namespace playertest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;

class Shop : public PlayerTest {
protected:
    // Adds one product row to the shared tables. The delay is in seconds and matters for free
    // picks; type tells the shop kind, which event draws send along.
    static void AddLuckyShopRow(int id, int type, int freePickDelay = 0) {
        TableManager::LuckyShopData row;
        row.id = id;
        row.type = type;
        row.free_pick_delay = freePickDelay;
        Tables().luckyShopDic[id] = row;
    }
    // Both steps throw when the field is missing or not stored as a signed integer, so a number
    // kept as text fails the test and is not converted.
    std::int64_t Number(const std::string& user, const char* key) const {
        return UserRecord(user).at(key).as_int64();
    }
    // The owned count of each wear the stand-in holds for the account.
    std::map<std::int64_t, std::int64_t> WearCounts(const std::string& user) const {
        // A wear without a row has no key here, so callers must treat a missing wear as a count of
        // 0.
        std::map<std::int64_t, std::int64_t> counts;
        for (const json::value& row : game.UserTable(user, "user_wear")) {
            counts[row.at("wear_id").as_int64()] = row.at("cnt").as_int64();
        }
        return counts;
    }
};

TEST_F(Shop, ADrawOfTenPaysFromOnePoolAndAnswersTheNewTotals) {
    AddLuckyShopRow(11, 2);
    const std::string token = SignIn(kMina);  // 120 free and 300 in-app sapphires
    const auto before = WearCounts(kMina);
    Results drawn;
    // The -1 means that no ticket is used, and the body then has no ticket_id at all.
    network().RequestPostLuckyShop(11, -1, drawn.Catch());
    ASSERT_TRUE(RunUntil([&drawn] { return drawn.called; }));

    // A currency draw sends the product alone.
    const auto sent = Received("/v1/lucky_shop");
    ASSERT_EQ(sent.size(), 1u);
    // Comparing the raw text also fixes the key order and rules out extra fields.
    EXPECT_EQ(sent[0].body, R"({"session":")" + token + R"(","product_id":11})");
    EXPECT_EQ(drawn.TextAt(1), sent[0].body) << "the sent text comes back second";

    // 270 is more than the free pool: it is paid whole from the in-app pool, never split.
    EXPECT_EQ(Number(kMina, "free_sapphire"), 120);
    EXPECT_EQ(Number(kMina, "inapp_sapphire"), 30);
    const json::value answer = json::parse(drawn.TextAt(0));
    const json::value& totals = answer.at("msg").at("user_finance_data");
    // The answer gives totals as strings, here 300 - 270 = 30, unlike the integers kept in the
    // account.
    EXPECT_EQ(totals.at("inapp_sapphire").as_string(), "30");
    EXPECT_EQ(totals.at("free_sapphire").as_string(), "120");
    const json::array& won = answer.at("msg").at("collect_data").at("pick_up_result").as_array();
    ASSERT_EQ(won.size(), 10u);
    ASSERT_TRUE(answer.at("msg").at("addtional_result").is_object()) << "a ten-draw's bonus";
    const auto after = WearCounts(kMina);
    std::int64_t gained = 0;
    for (const auto& [wear, count] : after) {
        // A wear that was not owned before counts from 0, so new wears and further copies add up
        // alike: ten picks and one bonus make 11.
        gained += count - (before.contains(wear) ? before.at(wear) : 0);
    }
    EXPECT_EQ(gained, 11) << "one copy per pick and the bonus, none twice";

    // The same draw again: neither pool covers 270 alone, though both together would.
    Results refused;
    network().RequestPostLuckyShop(11, -1, refused.Catch());
    // A refusal shows a notice and leaves the callback uncalled, so the wait has to be on the
    // notice.
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(refused.called);
    EXPECT_EQ(Number(kMina, "free_sapphire"), 120);
    EXPECT_EQ(Number(kMina, "inapp_sapphire"), 30);
    EXPECT_EQ(WearCounts(kMina), after);
}

TEST_F(Shop, AnEventTicketDrawGoesToTheEventShopWithItsTypeAndTicket) {
    AddLuckyShopRow(50, 5);
    SignIn(kMina);
    Results drawn;
    network().RequestPostLuckyShop(50, 50001, drawn.Catch());
    ASSERT_TRUE(RunUntil([&drawn] { return drawn.called; }));
    const json::object body = BodyOf(Received("/v1/lucky_shop/event")[0]);
    EXPECT_EQ(body.at("product_id").as_int64(), 50);
    EXPECT_EQ(body.at("ticket_id").as_int64(), 50001);
    // The caller passes just 50 and the ticket; the type 5 is looked up in the product's table
    // row.
    EXPECT_EQ(body.at("shop_type").as_int64(), 5);
    EXPECT_TRUE(Received("/v1/lucky_shop").empty());
    EXPECT_EQ(Number(kMina, "inapp_sapphire"), 300) << "the ticket paid";
}

TEST_F(Shop, TheRaffleCountIsTakenOnlyFromAnAnswerThatHasIt) {
    SignIn(kMina);
    // Starting from 9 makes the change visible: a successful answer replaces the old count with 0.
    Data().leftGoldTicketCount = 9;
    Results none;
    network().RequestGetLuckshopEvent(none.Catch());
    ASSERT_TRUE(RunUntil([&none] { return none.called; }));
    EXPECT_EQ(Data().leftGoldTicketCount, 0);
    EXPECT_EQ(Received("/v1/lucky_shop/event/").size(), 1u) << "with the closing slash";

    ASSERT_TRUE(game.SetUserValue(kMina, "raffle_cnt", 3));
    Results three;
    network().RequestGetLuckshopEvent(three.Catch());
    ASSERT_TRUE(RunUntil([&three] { return three.called; }));
    EXPECT_EQ(Data().leftGoldTicketCount, 3);

    // The failure has to be set for the path with its closing slash, the one the request uses.
    game.FailNext("GET", "/v1/lucky_shop/event/", 7);
    Results failed;
    network().RequestGetLuckshopEvent(failed.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(Data().leftGoldTicketCount, 3) << "an error changes nothing";
}

TEST_F(Shop, ABuyCallsBackItsProductAndCountAsNumbers) {
    SignIn(kMina);
    Results bought;
    // Row 1 of the shop: wear 501 for 500 coins.
    network().RequestShopBuyitem(1, 3, 1, bought.Catch());
    ASSERT_TRUE(RunUntil([&bought] { return bought.called; }));
    const json::object body = BodyOf(Received("/v1/shop")[0]);
    // The request carries its three numbers as strings, while the callback hands product and count
    // back as ints, followed by the whole answer.
    EXPECT_EQ(body.at("product_id"), json::value("1"));
    EXPECT_EQ(body.at("cnt"), json::value("3"));
    EXPECT_EQ(body.at("exhibit_type"), json::value("1"));
    ASSERT_EQ(bought.items.size(), 3u);
    EXPECT_EQ(*bought.At<int>(0), 1);
    EXPECT_EQ(*bought.At<int>(1), 3);
    EXPECT_EQ(bought.At<json::value>(2)->at("msg").at("purchased_wear").at("wear_id").as_int64(),
              501);
    // Three wears at 500 coins cost 1,500, which leaves 13,700.
    EXPECT_EQ(Number(kMina, "coin"), 15200 - 1500);

    // One coin top-up a day at VIP level 1: 2,000 coins.
    ASSERT_TRUE(game.SetUserValue(kMina, "vip_level", 1));
    bool recharged = false;
    network().RequestRechargeWealth(1, [&recharged] { recharged = true; });
    ASSERT_TRUE(RunUntil([&recharged] { return recharged; }));
    // Unlike the purchase, a recharge sends its id as a number; the balance ends at 13,700 + 2,000
    // = 15,700.
    EXPECT_EQ(BodyOf(Received("/v1/recharge")[0]).at("recharge_id").as_int64(), 1);
    EXPECT_EQ(Number(kMina, "coin"), 15200 - 1500 + 2000);
}

TEST_F(Shop, TheRafflePageCarriesTheUserIdAndNoSession) {
    SignIn(kMina);
    Info().user_id = kMina;
    EXPECT_EQ(network().GetRafflePageUrl(), server.BaseUrl() + "/v1/raffle?user_id=" + kMina);
    // The URL is put together without a request, and signing in leaves nothing in the record
    // either.
    EXPECT_TRUE(server.Received().empty());
}

#ifdef RUNWAY_QA_TOOLS
TEST_F(Shop, TheTestersCurrencyChangeIsAnsweredOnlyByAStandInStartedForIt) {
    SignIn(kMina);
    network().strUserID = kMina;
    Results refused;
    network().RequestChangeWealth("sapphire", 1420, 0, refused.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(refused.called);
    EXPECT_EQ(Number(kMina, "free_sapphire"), 120);
    ASSERT_TRUE(Settle());

    game.SetQaTools(true);
    Results changed;
    network().RequestChangeWealth("sapphire", 1420, 7, changed.Catch());
    ASSERT_TRUE(RunUntil([&changed] { return changed.called; }));
    const auto sent = Received("/v1/user/" + std::string(kMina));
    // The refused request reached the server too, so the accepted one is the second.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].method, "PUT");
    EXPECT_EQ(BodyOf(sent[1]).at("sapphire").as_int64(), 1420);
    // The callback repeats the currency, the new value and the third argument of the call.
    EXPECT_EQ(changed.TextAt(0), "sapphire");
    EXPECT_EQ(*changed.At<int>(1), 1420);
    EXPECT_EQ(*changed.At<int>(2), 7);
    // The value sent is the new total over both pools: with 300 in-app sapphires kept, the free
    // pool becomes 1420 - 300 = 1120.
    EXPECT_EQ(Number(kMina, "free_sapphire"), 1120);
    EXPECT_EQ(Number(kMina, "sapphire"), 1420);
}
#endif

// ---------------------------------------------------------------------------------------------
// The lucky shop's state

TEST_F(Shop, AFreePickComesBackWhenItsDelayHasPassed) {
    // The delays lie one second apart to pin the boundary: after 600 seconds the first row is due
    // and the second is not.
    AddLuckyShopRow(1, 1, 600);
    AddLuckyShopRow(2, 1, 601);
    AddLuckyShopRow(3, 1, 0);
    // Ten minutes less a second after the last picks: the first tick lands on the 600th second.
    TimeManager::Instance().StartTimer(*DateTime::FromParts(2026, 5, 1, 12, 9, 59));
    Data().InitServerGachaShopData(json::parse(R"({"code": 0, "msg": {"free_pick": [
        {"free_product_id": 1, "current_pick_cnt": 0, "time_remain": 0,
         "last_pick_time": "2026-05-01 12:00:00"},
        {"free_product_id": 2, "current_pick_cnt": 0, "time_remain": 1,
         "last_pick_time": "2026-05-01 12:00:00"},
        {"free_product_id": 3, "current_pick_cnt": 1, "last_pick_time": " "},
        {"free_product_id": 4, "current_pick_cnt": 0, "last_pick_time": ""}],
        "raffle_cnt": "x"}})"));
    EXPECT_EQ(Data().leftGoldTicketCount, 0) << "a raffle count that is no number";
    // A reference, not a copy, so the checks after each clock step see what the timer changed.
    auto& picks = Data().freePickDataDic;
    ASSERT_EQ(picks.size(), 4u);
    EXPECT_EQ(picks.at(4).lastPickTime, DateTime());
    engine.AdvanceSeconds(1.05);
    // 12:10:00 minus 12:00:00 is 600 seconds, and reaching the delay exactly is enough.
    EXPECT_EQ(picks.at(1).currentPickCount, 1);
    EXPECT_TRUE(picks.at(1).updateData);
    EXPECT_EQ(picks.at(2).currentPickCount, 0) << "a second short";
    EXPECT_EQ(picks.at(3).currentPickCount, 1) << "a count of 1 is never raised";
    EXPECT_EQ(picks.at(4).currentPickCount, 0) << "no table row: never granted";
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(picks.at(2).currentPickCount, 1);
    // Later ticks do not add to a pick that is already available, so the count stays at 1.
    EXPECT_EQ(picks.at(1).currentPickCount, 1);
}

TEST_F(Shop, LeftPicksArePickedUpOnlyWhenTheAnswerHasThem) {
    Data().InitServerGachaShopData(json::parse(R"({"msg": {"free_pick": [], "pick_left": [
        {"type": 1, "season_id": 7, "pick_id": 3}, {"type": 1, "season_id": 7, "pick_id": 4}]}})"));
    // Picks are filed by type, then season, and keep the order of the answer within a season.
    ASSERT_EQ(Data().leftPickDataDic.at(1).at(7).size(), 2u);
    EXPECT_EQ(Data().leftPickDataDic.at(1).at(7)[1].pick_id, 4);
    Data().InitServerGachaShopData(json::parse(R"({"msg": {"free_pick": []}})"));
    EXPECT_EQ(Data().leftPickDataDic.size(), 1u) << "absent: kept";
    Data().InitServerGachaShopData(json::parse(R"({"msg": {"free_pick": [], "pick_left": []}})"));
    EXPECT_TRUE(Data().leftPickDataDic.empty()) << "empty: emptied";
}

TEST_F(Shop, ThePurchaseHistoryIsReadLenientlyAndTheRaffleFlagFromItsFirstOpenEntry) {
    const json::value login = json::parse(R"({"code": 0, "msg": {
        "purchase_count": [{"product_id": "5", "purchase_cnt": "2"}, {"product_id": "x"}],
        "user_sapphire_purchase": [{"pid": 9}, {"pid": "9"}, {"pid": 10}],
        "unavailable_duration_product": [
            {"product_id": 3, "finished_date": "2026-06-01 00:00:00"},
            {"product_id": 3, "finished_date": "2027-01-01 00:00:00"}],
        "user_package_status": [{"purchase_cnt": 1, "package_id": 8, "package_type_id": 2}],
        "user_raffle": [{"regist_yn": "Y"}, {"other": 1}, {"regist_yn": "N"}]}})");
    Data().InitPurchaseHistory(login);
    Data().InitUserSapphirePurchase(login);
    Data().InitUnavailableDurationProductList(login);
    const json::value& msg = login.at("msg");
    // These two take a pointer to the array itself, not the whole login answer; if_contains yields
    // null when the key is absent.
    Data().InitPurchasePackageStatusByUserData(msg.as_object().if_contains("user_package_status"));
    Data().InitUserRaffle(msg.as_object().if_contains("user_raffle"));
    // Ids and counts sent as strings are converted; the entry without a count is stored with 0.
    EXPECT_EQ(Data().serverPurchaseHistoryDic.at(5), 2);
    EXPECT_EQ(Data().serverPurchaseHistoryDic.at(0), 0) << "a malformed id reads as 0";
    EXPECT_EQ(Data().serverSapphirePurchaseHistoryDic, (std::set<int>{9, 10}));
    // On a repeated product the first date wins and the repeat is only logged.
    EXPECT_EQ(Data().serverUnavailableDurationProductDic.at(3).finished_date,
              *DateTime::FromParts(2026, 6, 1));
    EXPECT_TRUE(Logged("already has same key : 3"));
    EXPECT_EQ(Data().serverPurchasePackageStatusDic.at(8).package_type_id, 2);
    // The third entry, with N, sets the flag; the second has no regist_yn and is passed over.
    EXPECT_TRUE(Info().raffle_to_regist);

    const json::value allRegistered = json::parse(R"([{"regist_yn": "Y"}, {}])");
    // The flag is worked out anew on each call, so it falls back to false when no entry says N.
    Data().InitUserRaffle(&allRegistered);
    EXPECT_FALSE(Info().raffle_to_regist);
}

}  // namespace
}  // namespace playertest
