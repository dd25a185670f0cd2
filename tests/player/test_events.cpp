// The event, bingo, lucky colour and content-gate requests over loopback, and the event state.

#include "core/TimeManager.h"
#include "engine/platform/platform.h"
#include "net/PlatformManager.h"
#include "player_fixture.h"
#include "tutorial/TutorialManager2.h"

namespace playertest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;

using Events = PlayerTest;

// The local mark is set before the server is asked, so an error has to undo it. The first half
// shows the mark confirmed and the second half shows it taken back, without touching the other
// content.
TEST_F(Events, TheContentGateOpensOnTheServerAndClosesAgainOnAnError) {
    const std::string token = SignIn(kNoCountry);  // content 8 is locked for this account
    auto& gates = Data().LimitedContentsServerData;
    // The lobby marks the content open, then tells the server its condition is met.
    gates[static_cast<eLimitedContents>(8)].isOpen = true;
    Results opened;
    network().RequestContentsRequirementCondition(8, opened.Catch());
    ASSERT_TRUE(RunUntil([&opened] { return opened.called; }));
    const auto sent = Received("/v1/contents");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    // The callback gets the body that was sent. The content number travels as text, "8", after the
    // session.
    EXPECT_EQ(opened.TextAt(0), R"({"session":")" + token + R"(","condition":"8"})");
    EXPECT_EQ(game.UserValue(kNoCountry, "locked_contents"), json::array());
    EXPECT_TRUE(gates.at(static_cast<eLimitedContents>(8)).isOpen);
    Results joined;
    network().RequestContentsJoinCheck(8, joined.Catch());
    ASSERT_TRUE(RunUntil([&joined] { return joined.called; })) << "the server lets it in now";

    gates[static_cast<eLimitedContents>(9)].isOpen = true;
    // Makes the server answer the next PUT to this path with error code 7. It must be set before
    // the request is sent.
    game.FailNext("PUT", "/v1/contents", 7);
    Results refused;
    network().RequestContentsRequirementCondition(9, refused.Catch());
    // On an error the callback stays silent, so waiting for it would run into the time limit. The
    // notice is the sign that the answer has been handled.
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(NoticeText(), "Not allowed now.");
    EXPECT_FALSE(refused.called);
    EXPECT_FALSE(gates.at(static_cast<eLimitedContents>(9)).isOpen) << "the mark is taken back";
    // Content 8 was opened by the earlier request and must not be closed by the failure of content
    // 9.
    EXPECT_TRUE(gates.at(static_cast<eLimitedContents>(8)).isOpen);
}

TEST_F(Events, TheBingoStartsFreshUntilItsTutorialOrTheJourneysTutorialsAreDone) {
    SignIn(kMina);
    TutorialManager2& tutorial = TutorialManager2::Instance();
    struct Case {
        const char* accountDone;
        bool loaded;
        const char* bingoDone;     // the bingo tutorial's record, nullptr for none
        const char* journeyDone;   // the records of tutorials 1 to 6
        const char* expected;
    };
    // init_yn is Y for a fresh start. While no tutorial records are loaded, the account's own flag
    // decides. Once they are, the bingo record or the journey's six records must say exactly "Y"
    // to give N. So "n" counts as not done, and so does a missing record.
    const Case cases[] = {
        {"N", false, nullptr, nullptr, "Y"},  // nothing loaded, account not done
        {"Y", false, nullptr, nullptr, "N"},  // account done
        {"N", true, "N", "Y", "N"},           // the journey's tutorials done, bingo never played
        {"N", true, "Y", "N", "N"},           // bingo done
        {"N", true, "n", "N", "Y"},
        {"N", true, nullptr, "N", "Y"},
    };
    for (const Case& c : cases) {
        Info().tutorial_complete_yn = c.accountDone;
        tutorial._tutorialDataInitialized = c.loaded;
        // The cases share one state, so records left from the case before would decide this one.
        Data().serverTutorialDataDic.clear();
        if (c.journeyDone != nullptr) {
            for (int id = 1; id <= 6; ++id) {
                Data().serverTutorialDataDic[id] = ServerTutorialData{id, c.journeyDone};
            }
        }
        if (c.bingoDone != nullptr) {
            // 25 is the id under which the bingo tutorial's record is looked up.
            Data().serverTutorialDataDic[25] = ServerTutorialData{25, c.bingoDone};
        }
        Results bingo;
        network().RequestBingoInfo(bingo.Catch());
        ASSERT_TRUE(RunUntil([&bingo] { return bingo.called; }));
        const auto sent = Received("/v1/event/bingo");
        // The list of requests grows by one with each case, so the newest is the last.
        EXPECT_EQ(sent.back().query.at("init_yn"), c.expected)
            << c.accountDone << c.loaded << (c.bingoDone ? c.bingoDone : "-");
        // The path /v1/event/bingo is 15 characters long, so a match at 15 puts the session
        // directly behind it, ahead of the other parameters.
        EXPECT_EQ(sent.back().target.find("?session="), 15u) << "the session first";
    }
}

TEST_F(Events, TheBingoBoardFillsAndItsAllLinesRewardIsCountedOnEveryAnswer) {
    SignIn(kMina);
    PlatformManager::Instance().firebaseApp = "default";
    // A reference to the live client, so the counts read further down include the events sent
    // after this line.
    const engine::LocalAnalyticsClient& analytics = engine::Platform::Locals().analytics;
    // Mina's bingo tickets: a pick costs one.
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_item",
        json::array{json::object{{"item_id", 29101}, {"cnt", 2}, {"user_id", kMina}}}));
    std::vector<int> drawn;
    // Two rounds use up the two tickets exactly. A third pick would need a larger cnt above.
    for (int cell = 0; cell < 2; ++cell) {
        Results reward;
        network().RequestBingoGetReward(4, reward.Catch());
        ASSERT_TRUE(RunUntil([&reward] { return reward.called; }));
        const json::value& msg = reward.At<json::value>(0)->at("msg");
        // The answer carries the player's whole board, not just the new cell, so it replaces the
        // history. That is why the list has two entries after two picks and equals the cells
        // drawn, in order.
        Data().InitBingoData(msg.at("user_bingo_data"));
        drawn.push_back(static_cast<int>(msg.at("bingo_result").at(0).at("collected_bingo_id").as_int64()));
        // The reward named in the answer must be the one the board stores for the same cell.
        EXPECT_EQ(Data().serverBingoData.rewardDic.at(drawn.back()), msg.at("reward").at(0).as_int64());
    }
    // The server chooses the cells: two different ones.
    EXPECT_EQ(Data().serverBingoData.collectBingoNumList, drawn);
    EXPECT_NE(drawn[0], drawn[1]);

    // The all-lines reward once every cell is open: the sample's first all-lines row.
    json::array full;
    // The full board is written straight into the server's data. Playing it out would take 25
    // picks and as many tickets.
    for (int number = 1; number <= 25; ++number) {
        full.push_back(json::object{{"bingo_type", 0}, {"collected_bingo_id", number}, {"collect_reward_id", 6101}});
    }
    ASSERT_TRUE(game.SetUserValue(kMina, "bingo", full));
    bool completed = false;
    network().RequestAllBingoReward(21, [&completed] { completed = true; });
    ASSERT_TRUE(RunUntil([&completed] { return completed; }));
    EXPECT_EQ(BodyOf(Received("/v1/event/bingo/complete")[0]).at("target_reward_id").as_int64(), 21);
    EXPECT_EQ(analytics.EventsNamed("bingo_all").size(), 1u);

    game.FailNext("POST", "/v1/event/bingo/complete", 500);
    bool failed = false;
    network().RequestAllBingoReward(21, [&failed] { failed = true; });
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(failed);
    // The callback was not called, yet the count rose from 1 to 2: the event doesn't wait for a
    // success.
    EXPECT_EQ(analytics.EventsNamed("bingo_all").size(), 2u) << "an error answer counts too";
}

TEST_F(Events, TheLuckyColourIsStoredOnlyFromASuccessfulAnswer) {
    SignIn(kMina);
    // The failure comes first on purpose. After a success the stored colour would be there
    // already, and the empty check would prove nothing.
    game.FailNext("GET", "/v1/snack/lucky_color", 7);
    Results failed;
    network().RequestLuckyColor(failed.Catch());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(Data().serverLuckyColorData);
    ASSERT_TRUE(Settle());

    Results color;
    network().RequestLuckyColor(color.Catch());
    ASSERT_TRUE(RunUntil([&color] { return color.called; }));
    ASSERT_TRUE(Data().serverLuckyColorData);
    EXPECT_EQ(Data().serverLuckyColorData->wear_id_10, 641) << "the day's wears are the sample's";
    // The callback gets the read record first and the answer's text second.
    EXPECT_EQ(color.At<RecvLuckyColor>(0)->lucky_color_data.brand_id, 17);

    Results taken;
    network().RequestLuckyColorResult(taken.Catch());
    ASSERT_TRUE(RunUntil([&taken] { return taken.called; }));
    ASSERT_EQ(taken.At<RecvLuckyColorResult>(0)->reward_data.card_reward.size(), 1u) << "a skill card";
    EXPECT_EQ(taken.At<RecvLuckyColorResult>(0)->take_cnt, 1);
    EXPECT_EQ(json::parse(taken.TextAt(1)).at("code").as_int64(), 0);
}

TEST_F(Events, AnEventPackageIsBoughtAndItsPurchasesRead) {
    SignIn(kMina);
    // Larger than 4294967295, the biggest 32-bit number, so an id narrowed on its way out or back
    // would not compare equal.
    const std::uint64_t product = 9000000000ULL;
    Results bought;
    network().RequestPostEventPackage(2, product, bought.Catch());
    ASSERT_TRUE(RunUntil([&bought] { return bought.called; }));
    const json::object body = BodyOf(Received("/v1/event/package")[0]);
    EXPECT_TRUE(body.at("product_id").is_number());
    // Boost.JSON parses a positive number that fits as a signed 64-bit value, so as_uint64 would
    // throw here. to_number converts between the kinds.
    EXPECT_EQ(body.at("product_id").to_number<std::uint64_t>(), product);
    Results read;
    network().RequestGetEventPackage(2, read.Catch());
    ASSERT_TRUE(RunUntil([&read] { return read.called; }));
    const auto* record = read.At<RecvEventPackagePurchaseData>(0);
    // At gives a pointer, which has to be checked before it is used below.
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->purchase_data.size(), 1u);
    EXPECT_EQ(record->purchase_data[0].e_product_id, product);
    EXPECT_EQ(record->purchase_data[0].purchase_cnt, 1);

    // Row 2 of the stand-in's exchange catalogue: three event tokens for two of item 29001.
    json::array items = game.UserTable(kMina, "user_item");
    // The table is read, extended and written back, so the items the player already has are kept.
    // The count of 3 is exactly the price of the exchange.
    items.push_back(json::object{{"item_id", 25001}, {"cnt", 3}, {"user_id", kMina}});
    ASSERT_TRUE(game.SetUserTable(kMina, "user_item", items));
    Results exchanged;
    network().RequestEventExchange(2, exchanged.Catch());
    Results chapters;
    network().RequestGetEventJourneyChapter(chapters.Catch());
    // The exchange was requested before the chapter, and the wait for the later one covers both.
    ASSERT_TRUE(RunUntil([&chapters] { return chapters.called; }));
    EXPECT_EQ(exchanged.At<json::value>(0)->at("msg").at("item_reward").at("item_id"), 29001);
}

// ---------------------------------------------------------------------------------------------
// The event state

TEST_F(Events, TheBingoHistoryKeepsTheFirstRewardOfACellListedTwice) {
    // Cell 7 comes twice, with the rewards 70 and 71, and the "13" is text. Cell 20 belongs to an
    // element of type 1, which adds nothing to the list of cells.
    Data().InitBingoData(json::parse(R"([
        {"bingo_type": 0, "collected_bingo_id": 7, "collect_reward_id": 70},
        {"bingo_type": 0, "collected_bingo_id": "13", "collect_reward_id": 130},
        {"bingo_type": 1, "collected_bingo_id": 20},
        {"bingo_type": 0, "collected_bingo_id": 7, "collect_reward_id": 71},
        {"bingo_type": 2}])"));
    const ServerEventBingoData& bingo = Data().serverBingoData;
    // The list keeps every opened cell as it comes, repeats included, while the rewards below keep
    // the first entry for a cell: 7 -> 70, not 71.
    EXPECT_EQ(bingo.collectBingoNumList, (std::vector<int>{7, 13, 7}));
    EXPECT_EQ(bingo.rewardDic, (std::map<int, int>{{7, 70}, {13, 130}}));
    EXPECT_TRUE(bingo.haveAllBingoReward);
    Data().InitNewBIngoData();
    EXPECT_TRUE(Data().serverBingoData.collectBingoNumList.empty());
}

TEST_F(Events, TheQuizRefillCountsFromTheServerClockWhenTheAnswerHasNoTime) {
    // Sets the server clock to a known time. The answer below has an empty last_refill_time, so
    // the refill is counted from this clock.
    TimeManager::Instance().StartTimer(*DateTime::FromParts(2026, 5, 1, 9, 0, 0));
    Data().InitServerEventQuizData(json::parse(R"({"code": 0, "msg": {
        "user_quiz_data": {"gather_point": 40},
        "event_consume_data": {"season_id": 2, "cnt": 1, "refill_remain": 300,
                               "last_refill_time": ""}}})"));
    ASSERT_TRUE(Data().serverEventQuizData);
    const ServerEventQuizData& quiz = *Data().serverEventQuizData;
    EXPECT_EQ(quiz.collectPoint, 40);
    EXPECT_EQ(quiz.seasonId, 2);
    // 300 seconds after 09:00:00 is 09:05:00. The clock keeps running between its start and the
    // reading, hence the tolerance of one second.
    EXPECT_LT(std::abs(quiz.nextRefillTime.SecondsSince(*DateTime::FromParts(2026, 5, 1, 9, 5, 0))),
              1.0);
}

TEST_F(Events, EventGoodsReplaceOnlyTheKindsTheyHold) {
    // Planted with a count of 9, so that an answer about the dice alone can be seen to leave the
    // quiz as it is.
    Data().serverEventQuizData = ServerEventQuizData{};
    Data().serverEventQuizData->freeCnt = 9;
    const json::value dice = json::parse(
        R"([{"event_type": 2, "cnt": 4, "max_cnt": 5, "refill_remain": 60,
             "last_refill_time": "2026-05-01 09:00:00"}])");
    Data().EventGoodsSet(&dice);
    ASSERT_TRUE(Data().serverEventDiceConsumeData);
    EXPECT_EQ(Data().serverEventDiceConsumeData->cnt, 4);
    ASSERT_TRUE(Data().serverEventQuizData);
    EXPECT_EQ(Data().serverEventQuizData->freeCnt, 9);
    const json::value quiz = json::parse(
        R"([{"event_type": 1, "cnt": 2, "refill_remain": 30,
             "last_refill_time": "2026-05-01 09:00:00"}])");
    Data().EventGoodsSet(&quiz);
    EXPECT_EQ(Data().serverEventQuizData->freeCnt, 2);
    // With a time in the answer the result is exact: 09:00:00 plus 30 seconds, with no clock
    // involved and no tolerance needed.
    EXPECT_EQ(Data().serverEventQuizData->nextRefillTime, *DateTime::FromParts(2026, 5, 1, 9, 0, 30));
    const json::value none = json::array();
    // An empty list is not the same as a list that lacks one kind: it clears both records.
    Data().EventGoodsSet(&none);
    EXPECT_FALSE(Data().serverEventQuizData);
    EXPECT_FALSE(Data().serverEventDiceConsumeData);
}

TEST_F(Events, TheLuckyColourTakesTheFirstOfAListAndNothingFromAnEmptyOne) {
    Data().InitLuckyColor(json::parse(R"([{"id": 1, "brand_id": 5}, {"id": 2}])"));
    ASSERT_TRUE(Data().serverLuckyColorData);
    EXPECT_EQ(Data().serverLuckyColorData->id, 1);
    // More than one element is reported in the log but is no failure, and the first is still used.
    EXPECT_TRUE(Logged("Check lucky color data, count is over 1"));
    // Cleared by hand, so that whatever stands here after the next call could have come from the
    // empty list alone.
    Data().serverLuckyColorData.reset();
    Data().InitLuckyColor(json::array());
    EXPECT_FALSE(Data().serverLuckyColorData) << "an empty list sets nothing";
}

TEST_F(Events, WatchCountsAndCraftSeasonsAreReplaced) {
    const json::value watched =
        json::parse(R"([{"ad_id": 3, "watch_cnt": 2}, {"ad_id": 4, "watch_cnt": "1"}])");
    // The entry for ad 9 is planted to show the replacement: the answer names ads 3 and 4, and the
    // size must be 2, not 3.
    Data().serverAdRewardData[9] = ServerAdRewad{9, 9};
    Data().InitServerUserAdvertisementReward(&watched);
    EXPECT_EQ(Data().serverAdRewardData.size(), 2u);
    EXPECT_EQ(Data().serverAdRewardData.at(4).watch_cnt, 1);
    const json::value seasons =
        json::parse(R"([{"season_id": 1, "reward_id": 5}, {"season_id": 1}, {"season_id": 2}])");
    Data().InitUserEventCraftRewardHistory(&seasons);
    // Season 1 is listed twice, once without a reward, and the set holds it once.
    EXPECT_EQ(Data().serverEventCraftHistorySet, (std::set<int>{1, 2}));
    // A null list empties the history; it does not mean "no change".
    Data().InitUserEventCraftRewardHistory(nullptr);
    EXPECT_TRUE(Data().serverEventCraftHistorySet.empty());
}

// The event chapter's answer names the chapter and the player's event-journey records: every key
// an element holds overwrites the record, so the last element wins key by key.
TEST_F(Events, TheEventJourneyRecordTakesEachKeyFromTheLastElementThatHoldsIt) {
    SignIn(kMina);
    ASSERT_TRUE(game.SetUserValue(kMina, "event_chapter", json::parse(R"({"chapter_id": 30100})")));
    // The three elements hold different keys, which tells a merge key by key from taking one whole
    // element. The id is in the first alone, event_journey_id last in the second and new_mark last
    // in the third, so the record becomes {4, 8, "N"}.
    ASSERT_TRUE(game.SetUserValue(kMina, "event_journey", json::parse(R"([
        {"id": 4, "event_journey_id": 7, "new_mark": "Y"},
        {"event_journey_id": 8},
        {"new_mark": "N"}])")));
    // An old id that must not survive: the merge puts 4 in its place.
    Data().serverEventJourneyData.id = 99;
    Results chapter;
    network().RequestGetEventJourneyChapter(chapter.Catch());
    ASSERT_TRUE(RunUntil([&chapter] { return chapter.called; }));
    const json::value& answer = *chapter.At<json::value>(0);
    EXPECT_EQ(answer.at("msg").at("user_chapter").at("chapter_id").as_int64(), 30100);
    // The request hands over the raw answer and the test stores it, as the caller has to.
    Data().InitServerEventJourney(answer);
    EXPECT_EQ(Data().serverEventJourneyData, (ServerEventJourneyData{4, 8, "N"}));

    // An answer without records leaves a fresh record.
    Data().InitServerEventJourney(json::parse(R"({"code": 0, "msg": {"user_event_journey": []}})"));
    // The values 4, 8 and "N" are dropped: an empty list gives a default record and doesn't keep
    // the old one.
    EXPECT_EQ(Data().serverEventJourneyData, ServerEventJourneyData{});
}

}  // namespace
}  // namespace playertest
