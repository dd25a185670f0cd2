// The fashion academy, friend ranking and fashion week requests over loopback, with the academy
// and fashion-week state their answers fill.

#include "devserver/season_dates.h"
#include "engine/settings_store.h"
#include "feature_requests.h"

namespace featuretest {
namespace {

using namespace std::chrono_literals;

using AcademyRequests = FeatureTest;

// Compared with the body exactly, order and spelling included ("earings" too): 29 names, one for
// each wear type, starting at hair and ending at skin.
const std::vector<std::string> kOutfitKeys = {
    "hair",          "top",           "bottom",         "one_piece",        "outer",
    "socks_foot",    "socks_leg",     "shoes",          "makeup",           "hat",
    "hairpin",       "earings",       "eye_deco",       "face_deco",        "necklace",
    "scarf",         "bracelet_left", "bracelet_right", "gloves",           "hand_deco",
    "belt",          "props_left",    "props_right",    "shoulder",         "tattoo",
    "leg_deco",      "foregroundobject", "backgroundobject", "skin"};

// Walks one battle through its three requests in order. The info answer gives the opponents and
// tag set 101, the start scores the worn outfit, and the result reports against that same tag set.
TEST_F(AcademyRequests, ABattleStartAndItsResultStoreTheContestOpponentsAndExam) {
    SignIn(kMina);
    WearHairAndTop();
    Results info;
    network().RequestGetInfoFashionAcademy(info.Catch());
    ASSERT_TRUE(RunUntil([&info] { return info.called; }));
    // The info request hands its parsed answer to the callback, and this call fills the academy
    // record from it. The record has to be filled before the battle start, because that request
    // takes no tag set argument and yet sends one.
    Data().InitServerAcademyData(Item<boost::json::value>(info, 0));
    // A reference into the data manager, so the checks after the start and the result see what
    // those answers wrote without fetching the record again.
    ServerAcademyData& academy = Data().serverAcademyData;
    ASSERT_EQ(academy.opponents.size(), 3u);
    EXPECT_EQ(academy.opponents[0].diff, 1);
    EXPECT_EQ(academy.opponents[2].opp_user_id, "bot-3");
    EXPECT_EQ(academy.opponents[0].opponent_collect_percent, 10);  // 10.5, half to even
    EXPECT_EQ(academy.opponents[0].opponentWearDic.at(eWearType::hair), 503);
    EXPECT_EQ(academy.tag_set_id, 101);
    EXPECT_EQ(academy.max_play_cnt, 5);
    EXPECT_EQ(academy.myWearDic.size(), 29u);  // no battle in progress: all empty

    Results start;
    network().RequestFashionAcademyBattleStart(2, start.Catch());
    ASSERT_TRUE(RunUntil([&start] { return start.called; }));
    // The tag set, then the outfit keys in wear-type order, then the difficulty; no count.
    std::vector<std::string> expected = {"session", "tag_set_id"};
    expected.insert(expected.end(), kOutfitKeys.begin(), kOutfitKeys.end());
    expected.push_back("diff");
    const boost::json::object sent = BodyOf(Only("/v1/fashion_academy", "POST"));
    EXPECT_EQ(KeysOf(sent), expected);
    EXPECT_EQ(sent.at("hair").as_int64(), 10101);
    // An empty slot is sent as 0 and not left out, because WearHairAndTop leaves an entry for the
    // types that are not worn.
    EXPECT_EQ(sent.at("bottom").as_int64(), 0);
    // Held by reference across the next request as well: result_point further down is read through
    // it once the result answer has arrived.
    const RecvContestData& contest = Data().serverAcademyContestData;
    ASSERT_EQ(contest.user_total.size(), 2u);
    EXPECT_EQ(contest.user_total[0].user_final_total_score, 250);  // two wears and the theme
    EXPECT_EQ(contest.user_total[0]._tag_add_score.at(101), 5);
    EXPECT_EQ(contest.user_total[1].user_final_total_score, 500);
    // The start also remembers the battle under its tag set: the outfit just worn, and as high
    // score the 250 that the first contest entry totals.
    EXPECT_EQ(academy.playTagSetRecentWearDataDic.at(101).at(eWearType::top), 20102);
    EXPECT_EQ(academy.playTagSetHighScoreDic.at(101), 250);

    Results result;
    network().RequestFashionAcademyResult(2, 2, result.Catch());  // a draw
    ASSERT_TRUE(RunUntil([&result] { return result.called; }));
    const boost::json::object reported = BodyOf(Only("/v1/fashion_academy/end"));
    EXPECT_EQ(KeysOf(reported),
              (std::vector<std::string>{"session", "end_status", "match_tag_set", "diff"}));
    // The outcome 2 passed above goes out one higher, as 3. The tag set next to it is not an
    // argument; it comes from what the client stored earlier.
    EXPECT_EQ(reported.at("end_status").as_int64(), 3);
    EXPECT_EQ(reported.at("match_tag_set").as_int64(), 101);
    EXPECT_EQ(academy.my_ranking, 1);
    EXPECT_EQ(contest.result_point, 20);
    EXPECT_EQ(academy.opponents.size(), 3u);
    ASSERT_EQ(academy.exam_result.size(), 1u);
    EXPECT_EQ(academy.exam_result[0].r_value, 0);  // not won
    EXPECT_EQ(academy.exam_fin_yn, "N");
}

// Pins the mapping from outcome to end_status: 0, 1 and 2 become 1, 2 and 3, while a value on
// either side of that range, such as 3 or -1, becomes 0.
TEST_F(AcademyRequests, TheOutcomeIsSentOneUpAndAnythingElseAsZero) {
    SignIn(kMina);
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {-1, 0}};
    for (const auto& [outcome, status] : cases) {
        // Answered with an error, so the stand-in's state does not matter.
        game.FailNext("POST", "/v1/fashion_academy/end", 7);
        Results results;
        network().RequestFashionAcademyResult(1, outcome, results.Catch());
        // The callback does not run on an error answer, so waiting for results.called would only
        // time out; the test waits for the queue to empty instead.
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(results.called);
        // The received requests pile up over the loop, so the latest is this round's. Only() would
        // fail from the second round on, when there are two or more.
        EXPECT_EQ(BodyOf(Received("/v1/fashion_academy/end").back()).at("end_status").as_int64(),
                  status)
            << outcome;
    }
}

// Two results are reported with the counter starting at 3: the first brings it to 4 and leaves the
// setting alone, the second brings it to 5 and writes the season number.
TEST_F(AcademyRequests, TheFifthEventPlayMarksTheRunningEventSeason) {
    SignIn(kMina);
    // The clock has to lie between the season's start and end, here 1 and 31 May, for season 7 to
    // count as the running one.
    SetServerTime("2024-05-10 12:00:00");
    TableManager::StyleArenaEventSeason season;
    season.season = 7;
    season.start_date = "2024-05-01 00:00:00";
    season.end_date = "2024-05-31 00:00:00";
    Tables().styleArenaEventSeasonList = {season};
    ServerAcademyData& academy = Data().serverAcademyData;
    academy.my_ranking = 12;
    academy.event_play_counter = 3;
    const auto answerWithEventReward = [this] {
        devserver::HttpResponse answer;
        answer.body = R"({"code": 0, "msg": {"result_point": 30, "event_reward": {"coin": 5},
                          "next_opp_data": [], "exam_result": []}})";
        game.FailNextHttp("POST", "/v1/fashion_academy/end", answer);
    };
    answerWithEventReward();
    Results fourth;
    network().RequestFashionAcademyResult(1, 0, fourth.Catch());
    ASSERT_TRUE(RunUntil([&fourth] { return fourth.called; }));
    EXPECT_EQ(academy.event_play_counter, 4);
    EXPECT_EQ(engine::Settings::GetInt("style_arena_event_newmark"), 0);
    // No "result_ranking": the ranking stays.
    EXPECT_EQ(academy.my_ranking, 12);
    EXPECT_EQ(Data().serverAcademyContestData.event_reward.coin, 5);

    answerWithEventReward();
    Results fifth;
    network().RequestFashionAcademyResult(1, 0, fifth.Catch());
    ASSERT_TRUE(RunUntil([&fifth] { return fifth.called; }));
    EXPECT_EQ(academy.event_play_counter, 5);
    // The setting holds the number of the season, 7, and not a plain yes or no, so a mark from one
    // season can be told from another's.
    EXPECT_EQ(engine::Settings::GetInt("style_arena_event_newmark"), 7);
}

TEST_F(AcademyRequests, AnErrorOnBattleStartStoresNothing) {
    SignIn(kMina);
    WearHairAndTop();
    // A value planted before the request. If the failed start touched the contest record, 77 would
    // be gone afterwards.
    Data().serverAcademyContestData.result_point = 77;
    game.FailNext("POST", "/v1/fashion_academy", 44001);
    Results start;
    network().RequestFashionAcademyBattleStart(1, start.Catch());
    // The visible end of a failed start is the notice, so that is what the test waits for;
    // start.called stays false.
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(start.called);
    EXPECT_EQ(Data().serverAcademyContestData.result_point, 77);
    EXPECT_TRUE(Data().serverAcademyData.playTagSetRecentWearDataDic.empty());
}

TEST_F(AcademyRequests, TheSeasonHistoriesSendTheSeasonOnlyWhenAboveZero) {
    SignIn(kMina);
    Results a, b, c, d;
    network().RequestFashionAcademyRankingHistory(a.Catch(), 0);
    network().RequestFashionAcademyRankingHistory(b.Catch(), 12);
    network().RequestFashionWeekRankingHistory(c.Catch(), -1);
    network().RequestFashionWeekRankingHistory(d.Catch(), 12);
    // Waits for the last of the four requests; the check at the end then asks that the three sent
    // before it were answered too.
    ASSERT_TRUE(RunUntil([&d] { return d.called; }));
    const auto academy = Received("/v1/fashion_academy/season_history");
    const auto week = Received("/v1/fashion_week/season_history");
    ASSERT_EQ(academy.size(), 2u);
    ASSERT_EQ(week.size(), 2u);
    // Zero and -1 both leave the key out of the query altogether, while 12 is sent as the text
    // "12".
    EXPECT_FALSE(academy[0].query.contains("season_id"));
    EXPECT_EQ(academy[1].query.at("season_id"), "12");
    EXPECT_FALSE(week[0].query.contains("season_id"));
    EXPECT_EQ(week[1].query.at("season_id"), "12");
    EXPECT_TRUE(a.called && b.called && c.called);
}

// ---------------------------------------------------------------------------------------------
// The fashion week's open guard

class FashionWeekGuard : public FeatureTest {
protected:
    void SetUp() override {
        // The base set-up runs first because it gives server_error_15002 another text. Replacing
        // it afterwards lets the tests recognise the notice by "Season over.".
        FeatureTest::SetUp();
        SetTexts({{"txt_information", "Information"}, {"server_error_15002", "Season over."}});
        SetServerTime("2024-05-10 12:00:00");
    }
    // The season ends `offset` seconds from now.
    void SeasonEndsIn(double offset) {
        // Sets the end straight in the client's record, so no season request is needed first.
        // Called at 12:00:00, an offset of -1.0 gives 11:59:59 and 3600.0 gives 13:00:00.
        Data().GetFashionWeekData().end_date =
            TimeManager::Instance().presentServerTime().AddSeconds(offset);
    }
};

// The guard compares the stored season end with the client's clock inside the call itself, so a
// refused request is not even queued. Friend ranking is guarded by its mode: 0 is the week's, 1
// the academy's.
TEST_F(FashionWeekGuard, AfterTheSeasonEveryGuardedRequestAndTheWeeksFriendRankingIsRefusedHere) {
    SignIn(kMina);
    SeasonEndsIn(-1.0);
    // The shop is registered with a RecordingPage, whose up action counts. It has to be open
    // before the refusals so that confirming the notice has a page to leave.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop, false, {}), {});
    engine.RunFrames(1);
    auto* page = UIManager::Instance().GetCurrentPageInstance<nettest::RecordingPage>();
    ASSERT_NE(page, nullptr);
    Results results;
    // The calls share one Results, so a callback from whichever request slipped through would set
    // results.called.
    const std::vector<std::function<void()>> guarded = {
        [&] { network().RequestJoinFashionWeek(results.Catch()); },
        [&] { network().RequestStyleChangeFashionWeek(false, results.Catch()); },
        [&] { network().RequestFashionWeekMark(results.Catch()); },
        [&] { network().RequestFashionWeekMarkPost("a", "b", results.Catch()); },
        [&] { network().RequestFashionWeekTopRanking(results.Catch()); },
        [&] { network().RequestFashionWeekCoinReward(results.Catch()); },
        [&] { network().RequestFriendRank(0, std::nullopt, results.Catch()); }};
    for (size_t i = 0; i < guarded.size(); ++i) {
        guarded[i]();
        // Checked without running a frame in between: the refusal and its notice are there as soon
        // as the call returns.
        EXPECT_FALSE(network().HasPendingRequest()) << i;
        EXPECT_EQ(NoticeText(), "Season over.") << i;
    }
    RunFor(200ms);
    EXPECT_FALSE(results.called);
    EXPECT_TRUE(server.Received().empty());
    // The notice's confirm leaves the page.
    EXPECT_EQ(page->moveUpCount, 0);
    // Seven refusals came before this, yet one confirm gives one up action: the notices do not
    // stack.
    ConfirmNotice();
    EXPECT_EQ(page->moveUpCount, 1);

    // The academy's friend ranking is always sent.
    Results academy;
    network().RequestFriendRank(1, std::nullopt, academy.Catch());
    ASSERT_TRUE(RunUntil([&academy] { return academy.called; }));
    EXPECT_EQ(Only("/v1/friend/ranking").query.at("mode"), "1");
}

TEST_F(FashionWeekGuard, DuringTheSeasonTheWeeksFriendRankingGoesWithTheFriendList) {
    SignIn(kMina);
    SeasonEndsIn(1.0);
    Results results;
    // The friend ids travel as one comma-joined query value, not as repeated keys.
    network().RequestFriendRank(0, std::vector<std::string>{"fb1", "fb2"}, results.Catch());
    ASSERT_TRUE(RunUntil([&results] { return results.called; }));
    const auto sent = Only("/v1/friend/ranking");
    EXPECT_EQ(sent.query.at("facebook_friend_list"), "fb1,fb2");
    // This callback receives the answer as unparsed text. TextAt returns a placeholder when the
    // item is not a string, which would fail the search.
    EXPECT_NE(results.TextAt(0).find("\"friend_ranking_data\""), std::string::npos);
}

TEST_F(FashionWeekGuard, JoinAndStyleChangeSendTheOutfitWithSkinAndTheMode) {
    SignIn(kMina);
    SeasonEndsIn(3600.0);
    // An outfit without a skin entry: "skin" 1 goes last.
    Data().wearCurrentDic.clear();
    // The body follows the entries of the dictionary, so with hair alone no other slot is sent,
    // not even as 0; skin is the exception that gets added.
    Data().wearCurrentDic[eWearType::hair] = 10101;
    Results join;
    network().RequestJoinFashionWeek(join.Catch());
    ASSERT_TRUE(RunUntil([&join] { return join.called; }));
    const boost::json::object joined = BodyOf(Only("/v1/fashion_week/regist"));
    EXPECT_EQ(KeysOf(joined), (std::vector<std::string>{"session", "hair", "skin"}));
    EXPECT_EQ(joined.at("skin").as_int64(), 1);

    // A skin entry of 0 is sent as it is, once.
    WearHairAndTop();
    Results next, now;
    network().RequestStyleChangeFashionWeek(true, next.Catch());
    network().RequestStyleChangeFashionWeek(false, now.Catch());
    ASSERT_TRUE(RunUntil([&now] { return now.called; }));
    const auto sent = Received("/v1/fashion_week/style");
    ASSERT_EQ(sent.size(), 2u);
    const boost::json::object first = BodyOf(sent[0]);
    EXPECT_EQ(first.at("skin").as_int64(), 0);
    // The session, 29 outfit keys and the mode make 31. A second skin added on top of the existing
    // entry would make 32.
    EXPECT_EQ(KeysOf(first).size(), 1u + 29u + 1u);
    // The flag picks the mode: true is sent as 2, false as 0.
    EXPECT_EQ(first.at("mode").as_int64(), 2);
    EXPECT_EQ(BodyOf(sent[1]).at("mode").as_int64(), 0);
}

TEST_F(FashionWeekGuard, AVoteHandsBackTheBodyItSent) {
    const std::string token = SignIn(kMina);
    SeasonEndsIn(3600.0);
    Results vote;
    network().RequestFashionWeekMarkPost(nettest::kTester, nettest::kNoCountry, vote.Catch());
    ASSERT_TRUE(RunUntil([&vote] { return vote.called; }));
    // Compared as text, so the key order and the absence of spaces count too. Item 0 is the parsed
    // answer, item 1 the body as sent.
    EXPECT_EQ(vote.TextAt(1), std::string(R"({"session":")") + token +
                                  R"(","vote_taker_id":")" + nettest::kTester +
                                  R"(","vote_non_taker_id":")" + nettest::kNoCountry + R"("})");
    EXPECT_EQ(Item<boost::json::value>(vote, 0).at("msg").at("daily_vote_cnt").as_int64(), 1);
}

TEST_F(FashionWeekGuard, TheSeasonAnswerFillsTheRecordAndStartsTheRefill) {
    SignIn(kMina);
    Results season;
    network().RequestFashionWeek(season.Catch());
    ASSERT_TRUE(RunUntil([&season] { return season.called; }));
    // The request hands over the answer's text, and this call turns it into the record. No season
    // end is set beforehand, so the dates checked below come from the answer.
    Data().InitFashionWeekData(season.TextAt(0));
    const ServerFashionWeekData& week = Data().GetFashionWeekData();
    EXPECT_EQ(week.vote_limit, 10);
    EXPECT_EQ(week.delay_seconds, 600);
    // The stand-in's season ends with its own week: after its clock, at most a week after it.
    const DateTime served = *DateTime::ParseExact(devserver::ClockNow());
    EXPECT_GT(week.end_date, served);
    EXPECT_LE(week.end_date, served.AddDays(7));
    EXPECT_EQ(week.join_time, TimeManager::Instance().presentServerTime());
    EXPECT_EQ(week.last_vote_time, DateTime::MinValue());
    EXPECT_TRUE(Data().CheckCurrFashionWeekOpen());
}

}  // namespace
}  // namespace featuretest
