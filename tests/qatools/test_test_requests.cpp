// The testers' requests over loopback: the grants send their values as the server takes them (the
// wear grant without its count), the favour requests hand a refusal's code to the caller without
// a popup, and the fixed test gifts draw their counts anew from 1 to 9.

#include <cstdint>
#include <set>

#include "lobby/lobby_net_fixture.h"
#include "net/NetworkManager.h"
#include "player/state/academy/ServerDesignerFavor.h"

namespace {

namespace json = boost::json;

// Signs in with the testers' tools switched on at the server, which the gift requests depend on:
// the last test switches them off and gets a refusal. Checks look at what the server received or
// stored as well as at what the callbacks were handed.
class TestRequests : public lobbytest::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        game.SetQaTools(true);
        network().strUserID = nettest::kMina;
    }
    // Reads the value from the server's own record, so a change made only in the client would not
    // pass. An unknown user gives -1, which no expected amount equals.
    std::int64_t Purse(const char* key) const {
        const auto user = game.User(nettest::kMina);
        return user ? user->at(key).to_number<std::int64_t>() : -1;
    }
    // Keeps the arguments of the latest callback by position. Its called flag stays set until a
    // test clears it, so it has to be reset between requests that are waited for.
    nettest::Results results;
};

TEST_F(TestRequests, TheItemAndWearGrantsSendTextAndTheWearGrantNoCount) {
    int done = 0;
    network().RequestChargeItem("4000", "3", [&] { ++done; });
    network().RequestChargeWear("701", "5", [&] { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done == 2; }));
    EXPECT_EQ(done, 2);
    for (const char* path : {"/v1/item", "/v1/wear"}) {
        ASSERT_FALSE(Received(path).empty()) << path;
    }
    const json::object item = nettest::BodyOf(Received("/v1/item").back());
    EXPECT_EQ(item.at("item_id"), json::value("4000"));
    EXPECT_EQ(item.at("cnt"), json::value("3"));
    const json::object wear = nettest::BodyOf(Received("/v1/wear").back());
    // Two fields in total, one of them wear_id: a count sent along would show up as a third.
    EXPECT_EQ(wear.size(), 2u);
    EXPECT_EQ(wear.at("wear_id"), json::value("701"));
}

// The sapphire grant sends its count as text, the wealth change as a number: one route takes
// both, and neither a negative count nor other text.
TEST_F(TestRequests, TheSapphireGrantsTextAndTheWealthChangesNumberBothSetTheCount) {
    int done = 0;
    network().RequestChargeSapphire("sapphire", "1234", [&] { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done == 1; }));
    const std::string path = std::string("/v1/user/") + nettest::kMina;
    ASSERT_FALSE(Received(path).empty());
    EXPECT_EQ(nettest::BodyOf(Received(path).back()).at("sapphire"), json::value("1234"));
    // The text was stored as a number, since the conversion in Purse does not accept a string.
    EXPECT_EQ(Purse("sapphire"), 1234);

    network().RequestChangeWealth("coin", 77, 0, results.Catch());
    ASSERT_TRUE(RunUntil([&] { return results.called; }));
    EXPECT_EQ(Purse("coin"), 77);

    for (const char* bad : {"-5", "12a", ""}) {
        SCOPED_TRACE(bad);
        // The accepted grant left this at 1, so it is zeroed before each refused value.
        done = 0;
        network().RequestChargeSapphire("sapphire", bad, [&] { ++done; });
        // A refused grant never runs its callback, so there is nothing to wait for; the traffic is
        // left to come to rest instead.
        ASSERT_TRUE(Settle());
        EXPECT_EQ(done, 0) << "refused";
        // An open popup is closed before the next value is tried, so that one refusal does not
        // carry over into the next round.
        if (Notice() != nullptr) {
            ConfirmNotice();
            ASSERT_TRUE(Settle());
        }
    }
    // One check after the loop covers all the bad values, because any of them being accepted would
    // have replaced the 1234.
    EXPECT_EQ(Purse("sapphire"), 1234);
}

TEST_F(TestRequests, FavourRaisesReadBackAndARepeatedClickHandsItsCodeToTheCaller) {
    network().RequestDesignerFavorClickChara(3, results.Catch());
    ASSERT_TRUE(RunUntil([&] { return results.called; }));
    ASSERT_NE(results.At<int>(0), nullptr);
    EXPECT_EQ(*results.At<int>(0), 0);
    // Left set, the flag could end the next wait at once, and the code read would be the 0 of the
    // first click.
    results.called = false;
    network().RequestDesignerFavorClickChara(3, results.Catch());
    ASSERT_TRUE(RunUntil([&] { return results.called; }));
    ASSERT_NE(results.At<int>(0), nullptr);
    EXPECT_EQ(*results.At<int>(0), 58001);
    EXPECT_EQ(Notice(), nullptr);  // no popup for a favour refusal
    results.called = false;
    network().RequestDesignerFavorGivePresent(3, 99000, 4, results.Catch());
    ASSERT_TRUE(RunUntil([&] { return results.called; }));
    results.called = false;
    network().RequestGetDesignerFavor(3, results.Catch());
    ASSERT_TRUE(RunUntil([&] { return results.called; }));
    const ServerDesignerFavor* favor = results.At<ServerDesignerFavor>(1);
    ASSERT_NE(favor, nullptr);
    // The total comes from one accepted click and the present with a count of 4; the refused
    // second click added nothing. No link request was made, so today_link is still N.
    EXPECT_DOUBLE_EQ(favor->FavorPoint(), 5.0);
    EXPECT_EQ(favor->today_click, "Y");
    EXPECT_EQ(favor->today_link, "N");
}

TEST_F(TestRequests, AnEmptyFavourListCallsNobody) {
    results.called = false;
    network().RequestGetDesignerFavor(42, results.Catch());
    // Waits for the request to arrive, because the callback that other tests wait for must not
    // come here. Settling afterwards gives the answer time to be handled before the flag is
    // checked.
    ASSERT_TRUE(RunUntil([&] { return !Received("/v1/favor/getUserFavor").empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(results.called);
}

TEST_F(TestRequests, TheFixedTestGiftsDrawTheirCountsFromOneToNine) {
    // Even rounds use one request and odd rounds the other, six each, and both post to the same
    // route. Between them they must send both gift items.
    for (int i = 0; i < 12; ++i) {
        i % 2 == 0 ? network().RequestTestApi(3, results.Catch())
                   : network().RequestTestApi2(3, results.Catch());
    }
    ASSERT_TRUE(RunUntil([&] { return Received("/v1/favor_designer/givePresent").size() == 12; }));
    ASSERT_TRUE(Settle());
    std::set<std::int64_t> counts;
    std::set<std::int64_t> items;
    for (const auto& sent : Received("/v1/favor_designer/givePresent")) {
        const json::object body = nettest::BodyOf(sent);
        // Reading with as_int64 also requires a JSON number: a count sent as text, as the item
        // grant does, would throw here.
        counts.insert(body.at("cnt").as_int64());
        items.insert(body.at("item_id").as_int64());
    }
    EXPECT_EQ(items, (std::set<std::int64_t>{99000, 99002}));
    // Twelve equal counts would mean the draw is not repeated per request. With even, independent
    // draws from nine values that happens by chance about once in 31 billion runs (9 to the power
    // of 11).
    EXPECT_GT(counts.size(), 1u);
    // The set is ordered, so its first and last elements bound all the others.
    EXPECT_GE(*counts.begin(), 1);
    EXPECT_LE(*counts.rbegin(), 9);
    ASSERT_NE(results.At<bool>(0), nullptr);
    EXPECT_TRUE(*results.At<bool>(0));
}

TEST_F(TestRequests, ARefusedTestGiftShowsAndCallsNothing) {
    game.SetQaTools(false);
    results.called = false;
    network().RequestTestApi(3, results.Catch());
    // The request still leaves the client and the refusal comes from the server, so its arrival is
    // what can be waited for.
    ASSERT_TRUE(RunUntil([&] { return !Received("/v1/favor_designer/givePresent").empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(results.called);
    EXPECT_EQ(Notice(), nullptr);
}

}  // namespace
