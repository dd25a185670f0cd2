// The quiz, dice, roulette, recharge and advertisement requests over loopback.

#include "engine/web_request.h"
#include "player_fixture.h"

namespace playertest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;

class MiniGames : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        game.SetNow("2026-05-01 10:00:00");
        SetTexts({{"server_error_48001", "No more advertisements today."}});
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT after switching the default off would otherwise
        // pass that setting on to whichever test runs next.
        engine::WebRequest::SetDefaultKeepAlive(true);
        PlayerTest::TearDown();
    }
};

TEST_F(MiniGames, AQuizRechargeSetsThePlaysAndTheNextRefill) {
    SignIn(kMina);
    Results quiz;
    network().RequestGetEventQuiz(quiz.Catch());
    ASSERT_TRUE(RunUntil([&quiz] { return quiz.called; }));
    // The quiz answer arrives as raw JSON and the test loads it into the client record itself. The
    // recharge needs no such call: its new counts must already be in the record once its callback
    // has run.
    Data().InitServerEventQuizData(*quiz.At<json::value>(0));
    ASSERT_EQ(Data().serverEventQuizData->freeCnt, 3);

    Results recharged;
    network().RequestPostRechargeEvent(1, 2, 1, recharged.Catch());
    ASSERT_TRUE(RunUntil([&recharged] { return recharged.called; }));
    const json::object body = BodyOf(Received("/v1/recharge/event")[0]);
    EXPECT_EQ(body.at("pay_type").as_int64(), 1);
    const ServerEventQuizData& state = *Data().serverEventQuizData;
    // 3 plays held and 2 bought make 5.
    EXPECT_EQ(state.freeCnt, 5);
    EXPECT_EQ(state.refillRemain, 600);
    EXPECT_EQ(state.lastRefillTime, *DateTime::FromParts(2026, 5, 1, 10, 0, 0));
    // The fixed 10:00:00 plus the 600 seconds of refillRemain gives 10:10:00, so the three refill
    // values have to agree with one another.
    EXPECT_EQ(state.nextRefillTime, *DateTime::FromParts(2026, 5, 1, 10, 10, 0));
    EXPECT_EQ(recharged.At<RecvPostRechargeEvent>(0)->event_consume_data.cnt, 5);
    EXPECT_EQ(UserRecord(kMina).at("free_sapphire").as_int64(), 100) << "20 from the free pool";
}

TEST_F(MiniGames, ADiceRechargeReplacesTheStockAndLeavesTheBoard) {
    SignIn(kMina);
    Results board;
    network().RequestGetEventMarble(board.Catch());
    ASSERT_TRUE(RunUntil([&board] { return board.called; }));
    ASSERT_TRUE(Data().serverEventDiceConsumeData);
    EXPECT_EQ(Data().serverEventDiceConsumeData->cnt, 5);

    Results rolled;
    network().RequestPostEventMarble(2, rolled.Catch());
    ASSERT_TRUE(RunUntil([&rolled] { return rolled.called; }));
    const auto* roll = rolled.At<RecvPostEventMarble>(0);
    ASSERT_NE(roll, nullptr);
    ASSERT_EQ(roll->dice_result.size(), 2u);
    EXPECT_EQ(roll->passing_slot_list.size(), 2u) << "a landing tile per die";
    // The position is set by hand to a known value, so that a recharge which rewrote the board
    // along with the stock would show up below.
    Data().serverEventDiceData.current_slot_id = 3;

    Results recharged;
    network().RequestPostRechargeEvent(2, 4, 0, recharged.Catch());
    ASSERT_TRUE(RunUntil([&recharged] { return recharged.called; }));
    // The stock began at 5, the roll used 2 and the recharge adds 4: 5 - 2 + 4 = 7.
    EXPECT_EQ(Data().serverEventDiceConsumeData->cnt, 7);
    EXPECT_EQ(Data().serverEventDiceConsumeData->last_refill_time, "2026-05-01 10:00:00");
    EXPECT_EQ(Data().serverEventDiceData.current_slot_id, 3) << "the board is not the stock";
    EXPECT_EQ(UserRecord(kMina).at("inapp_sapphire").as_int64(), 260);
}

TEST_F(MiniGames, AnAdvertisementRaisesItsWatchCountAndItsErrorDoesNot) {
    SignIn(kMina);
    // The client's count starts at 2, so the two watches below must bring it to 4, the same number
    // the server's table is expected to hold.
    Data().serverAdRewardData[1] = ServerAdRewad{1, 2};
    // Switched off first so that finding it on after the watches proves that the advertisement
    // request turned it back on.
    engine::WebRequest::SetDefaultKeepAlive(false);
    for (int watch = 0; watch < 2; ++watch) {
        // A fresh catcher for each round: one that had already been called would end RunUntil at
        // once, before the new answer.
        Results watched;
        network().RequestPostAds(watched.Catch(), 1);
        ASSERT_TRUE(RunUntil([&watched] { return watched.called; }));
        ASSERT_EQ(watched.items.size(), 1u);
        EXPECT_TRUE(*watched.At<bool>(0));
    }
    EXPECT_EQ(Data().serverAdRewardData.at(1).watch_cnt, 4);
    EXPECT_TRUE(engine::WebRequest::DefaultKeepAlive());
    EXPECT_EQ(game.UserTable(kMina, "user_advertisement_watch")[0].at("watch_cnt").as_int64(), 4);

    // The successful watches left the default on, so it has to go off again before the error path
    // can be seen restoring it.
    engine::WebRequest::SetDefaultKeepAlive(false);
    game.FailNext("POST", "/v1/ads", 48001);
    Results refused;
    network().RequestPostAds(refused.Catch(), 1);
    // The wait is for the notice because a refused advertisement does not reach the callback.
    // Waiting on refused.called would only run out of time.
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(NoticeText(), "No more advertisements today.");
    EXPECT_FALSE(refused.called);
    EXPECT_EQ(Data().serverAdRewardData.at(1).watch_cnt, 4);
    EXPECT_TRUE(engine::WebRequest::DefaultKeepAlive()) << "back on for an error too";
}

TEST_F(MiniGames, AGardenAdvertisementResetsTheGardenAndItsDigsOthersLeaveThem) {
    SignIn(kMina);
    // Server and client start from the same garden, ticket 2 and position 4 with one dig. Any
    // later difference in the client's copy therefore comes from an answer.
    ASSERT_TRUE(game.SetUserValue(
        kMina, "theatre",
        json::object{{"garden_data",
                      json::object{{"winning_reward_ticket", 2}, {"winning_position_id", 4}}},
                     {"dig_history", json::array{json::object{{"digging_part_id", 3}}}}}));
    RecvGetTheatre& theatre = Data().serverTheatreData;
    theatre.garden_data = ServerGardenData{2, 4};
    theatre.dig_history = {ServerDigData{3}};
    Results other;
    network().RequestPostAds(other.Catch(), 1);
    ASSERT_TRUE(RunUntil([&other] { return other.called; }));
    EXPECT_EQ(theatre.dig_history.size(), 1u) << "no garden in the answer: untouched";

    Results reset;
    network().RequestPostAds(reset.Catch(), 6);
    ASSERT_TRUE(RunUntil([&reset] { return reset.called; }));
    // Advertisement 6 does bring a garden: the position moves from 4 to 5, the ticket stays 2, and
    // the old digs are dropped with the old garden.
    EXPECT_EQ(theatre.garden_data.winning_position_id, 5);
    EXPECT_EQ(theatre.garden_data.winning_reward_ticket, 2);
    EXPECT_TRUE(theatre.dig_history.empty());
}

TEST_F(MiniGames, TheRouletteSpinsByAdvertisementAndPaysItsAccumulatedReward) {
    SignIn(kMina);
    // The sample's roulette counts its spins on advertisement 62, five a day.
    for (int spin = 0; spin < 5; ++spin) {
        Results spun;
        network().RequestPostRouletteAds(spun.Catch(), 62);
        ASSERT_TRUE(RunUntil([&spun] { return spun.called; }));
        const json::value& msg = spun.At<json::value>(0)->at("msg");
        EXPECT_EQ(msg.at("user_spinner").at("acc_cnt").as_int64(), spin + 1);
        EXPECT_TRUE(msg.at("spinner_data").at("spinner_reward").is_int64());
    }
    // at() throws when there is no entry, so this also checks that spinning leaves a record for
    // advertisement 62.
    EXPECT_EQ(Data().serverAdRewardData.at(62).watch_cnt, 5);
    Results state;
    network().RequestGetRoulette(state.Catch());
    // Both requests are queued before any waiting, and only the second is waited for. Reading
    // state afterwards relies on the answers coming back in the order sent, which also means the
    // count of 5 is read before the reward is paid.
    Results reward;
    network().RequestPostRoulette(reward.Catch());
    ASSERT_TRUE(RunUntil([&reward] { return reward.called; }));
    EXPECT_EQ(state.At<ServerRouletteData>(0)->acc_cnt, 5);
    EXPECT_EQ(reward.At<RecvRouletteReward>(0)->reward_data.coin, 2000);

    // The sample's question 501 is answered right by its first answer.
    Results quiz;
    network().RequestPostEventQuiz(501, 1, quiz.Catch());
    ASSERT_TRUE(RunUntil([&quiz] { return quiz.called; }));
    EXPECT_EQ(quiz.At<json::value>(0)->at("msg").at("correct_yn"), json::value("Y"));
}

}  // namespace
}  // namespace playertest
