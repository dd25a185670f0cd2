// The quiz over loopback: the lobby opened as the content hub opens it, with its goal bar,
// markers, goal list and wear view; answers tapped where they are drawn on the question page,
// judged, paid and counted on both sides; the refill on the settable clocks with its
// notification; the top-up offer once the plays are spent; and a refused answer that changes
// nothing.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "engine/log_capture.h"
#include "engine/platform/platform.h"
#include "events/QuizRules.h"
#include "events/UIEventQuizMain.h"
#include "events/UIEventQuizQnA.h"
#include "events_fixture.h"
#include "net/PlatformManager.h"
#include "player/PlayerData.h"
#include "shop/currency/UIPopupCharge.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/UIPopupCommonReward.h"

namespace eventtest {
namespace {

namespace json = boost::json;

// Drives the quiz pages against a loopback server and compares what the client holds with what the
// server stores. SetUp loads the quiz tables and sets both clocks to the same moment. Each test
// then writes Mina's points and plays on the server with SetQuiz, and opens the lobby or goes on
// to the question page, where the client takes those numbers over. That order matters: a SetQuiz
// after the page is open changes the server alone, which the refusal test relies on. Answers are
// tapped, awaited with Answered, and checked through Quiz on the client and ServerPlays,
// ServerPoints and StandIn on the server.
constexpr const char* kStart = "2026-05-10 12:00:00";

// A table of the client's folder, as the sample has it.
json::array ClientRows(const char* table) {
    std::ifstream in(std::filesystem::path(RUNWAY_CONTENT_DIR) / "Tables/client/client_data" / table);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration. A file that doesn't open gives an empty text, which the parser then rejects by
    // throwing.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return json::parse(text).as_array();
}

// Works for any map whose values carry the id they are keyed by. The old contents are dropped
// first, and of two rows with one id the later wins.
template <class Map>
void FillClient(const char* table, Map& into) {
    into.clear();
    for (const json::value& row : ClientRows(table)) {
        // A new value for each row, so that no field carries over from the row before.
        typename Map::mapped_type record{};
        // A row that doesn't read is passed over here, while the sample rows in SetUp fail the
        // test.
        if (ReadGameRecord(row, record)) {
            into[record.id] = record;
        }
    }
}
constexpr int kQuizNotification = 8;
constexpr int kQuizAd = 63;

class QuizPage : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        TableManager& tables = TableManager::Instance();
        tables.eventQuizSeasonDic.clear();
        for (const json::value& row : support::SampleRows("event_quiz_season.json")) {
            TableManager::EventQuizSeason season{};
            ASSERT_TRUE(ReadGameRecord(row, season));
            // Keyed by the season number, not by a row id.
            tables.eventQuizSeasonDic[season.season] = season;
        }
        tables.eventQuizQuestionList.clear();
        for (const json::value& row : support::SampleRows("event_quiz_question.json")) {
            TableManager::EventQuizQuestion question{};
            ASSERT_TRUE(ReadGameRecord(row, question));
            tables.eventQuizQuestionList.push_back(question);
        }
        tables.eventQuizGoalRewardList.clear();
        for (const json::value& row : support::SampleRows("event_quiz_reward.json")) {
            TableManager::EventQuizGoalReward goal{};
            ASSERT_TRUE(ReadGameRecord(row, goal));
            tables.eventQuizGoalRewardList.push_back(goal);
        }
        FillClient("event_quiz_question_client.json", tables.eventQuizQuestionClientDic);
        FillClient("event_choice_wearset.json", tables.eventQuizWearSetDic);
        // Runs over the loaded records, so it has to come after the wear sets are filled.
        for (auto it = tables.eventQuizWearSetDic.begin(); it != tables.eventQuizWearSetDic.end(); ++it) {
            TableManager::EventQuizWearSet::FillQuizWearSet(it.value());
        }
        Fill("advertisement_reward.json", tables.adRewardDic);
        Fill("wear_table.json", tables.wearDataDic);
        // The server and the client keep separate clocks. Both start at kStart, so that a refill
        // is due at the same moment on either side.
        game.SetNow(kStart);
        SetServerTime(kStart);
        PlatformManager& platform = PlatformManager::Instance();
        platform.firebaseApp = "default";
        platform._isInitLocalPush = true;
        DataManager::Instance().m_cMyInfo->night_push_allowed_yn = "Y";
        // A notification or an analytics record left by an earlier test would satisfy the checks
        // for Scheduled and UseToken without this test having done anything.
        engine::Platform::Locals().notifications.Cancel(kQuizNotification);
        engine::Platform::Locals().analytics.ClearRecords();
        engine::Settings::DeleteKey(UIEventQuizQnA::kPlayedKey);
    }
    void TearDown() override {
        // The platform manager is a singleton, so the flag set in SetUp would otherwise stay on
        // for the tests that follow.
        PlatformManager::Instance()._isInitLocalPush = false;
        EventTest::TearDown();
    }

    // The stand-in's quiz for Mina: `points` gathered, `plays` left since `lastRefill`.
    void SetQuiz(int points, int plays, const std::string& lastRefill = kStart) {
        ASSERT_TRUE(game.SetUserValue(kMina, "quiz", json::object{{"season", 1}, {"gather_point", points}}));
        // Replaces the whole event_goods array, so the quiz entry is the only one left. Its
        // event_type of 1 is what ServerPlays searches for.
        ASSERT_TRUE(game.SetUserValue(kMina, "event_goods",
                                      json::array{json::object{{"event_type", 1},
                                                               {"season_id", 1},
                                                               {"cnt", plays},
                                                               {"last_refill_time", lastRefill}}}));
    }
    json::object ServerPlays() const {
        // Kept in a named value because the loop walks a reference into it; a temporary could be
        // gone before the first pass.
        const json::value stored = game.UserValue(kMina, "event_goods");
        for (const json::value& goods : stored.as_array()) {
            if (goods.as_object().at("event_type").as_int64() == 1) {
                return goods.as_object();
            }
        }
        // Without a quiz entry the result is empty, and a caller's at("cnt") throws instead of
        // reading as zero plays.
        return {};
    }
    std::int64_t ServerPoints() const {
        const json::value quiz = game.UserValue(kMina, "quiz");
        return quiz.as_object().at("gather_point").as_int64();
    }
    std::int64_t StandIn(const char* key) const { return game.User(kMina)->at(key).as_int64(); }

    UIEventQuizMain* OpenLobby() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::EventQuiz);
        Settle();
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIEventQuizMain>();
    }
    UIEventQuizQnA* OpenQuestions() {
        UIEventQuizMain* lobby = OpenLobby();
        // A missing lobby and a tap that fails both come back as null, so callers assert on the
        // page before they use it.
        if (lobby == nullptr || !TapOn(lobby->objPlay->FindChild("btnPlay"))) {
            return nullptr;
        }
        return UIManager::Instance().GetCurrentPageInstance<UIEventQuizQnA>();
    }
    // The button of answer `num` where the shown question draws it.
    engine::GameObject* AnswerButton(UIEventQuizQnA& page, int num) {
        // Questions answered by picking a character have their own panel and button names, so the
        // visible panel decides where to look.
        if (page.objCharacterSelect->ActiveSelf()) {
            return page.objCharacterSelect->FindChild("btnSelect" + std::to_string(num));
        }
        return page.objAnswers->FindChild("btnAnswer" + std::to_string(num));
    }
    // Reads the question now on the page, so one has to be loaded, and the number has to be taken
    // before the page moves on.
    int RightAnswer(const UIEventQuizQnA& page) const { return page.currQuizData->result_answer; }
    // Answer 1 unless that is the right one, then 2, so two answers per question are enough.
    int WrongAnswer(const UIEventQuizQnA& page) const { return RightAnswer(page) == 1 ? 2 : 1; }
    // Waits until no request is pending, then gives the page two frames to act on the reply. The
    // timed result display is still running after this.
    void Answered() {
        ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
        engine.RunFrames(2);
    }
    // The client's own record, returned for writing as well. It has to exist already, so call this
    // after a page has been opened.
    static ServerEventQuizData& Quiz() { return *DataManager::Instance().serverEventQuizData; }
    static bool Scheduled(int id) { return engine::Platform::Locals().notifications.Find(id).has_value(); }
};

TEST_F(QuizPage, TheLobbyShowsThePointsOnTheGoalBarTheGoalsAndThePlays) {
    SetQuiz(150, 3);
    UIEventQuizMain* page = OpenLobby();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->season, 1);
    EXPECT_EQ(Shown(page->lbScore), "150");
    EXPECT_EQ(Shown(page->lbFreeCount), "3");
    EXPECT_FALSE(page->objRefill->ActiveSelf()) << "full: no countdown";
    // Goals at 100, 200 and 300: one whole third and half of the next.
    EXPECT_FLOAT_EQ(page->progress, 0.5f);
    ASSERT_EQ(page->scoreMarkers.size(), 4u);
    const std::pair<int, float> markers[] = {{0, 0.0f}, {100, 200.0f}, {200, 400.0f}, {300, 600.0f}};
    for (const auto& [point, x] : markers) {
        EXPECT_FLOAT_EQ(page->scoreMarkers.at(point)->GetTransform().localPosition.x, x) << point;
        // At 150 points the markers at 0 and 100 are lit, and those at 200 and 300 are not.
        EXPECT_EQ(page->scoreMarkers.at(point)->FindChild("Active")->ActiveSelf(), point <= 150) << point;
    }
    ASSERT_EQ(page->rewardGrid->MaxCellData(), 3);
    // The first goal, at 100, is reached with 150 points; the second, at 200, is not.
    EXPECT_TRUE(page->rewardGrid->GetCellData<EventQuizRewardSlot::Cell>(0)->hasReward);
    EXPECT_FALSE(page->rewardGrid->GetCellData<EventQuizRewardSlot::Cell>(1)->hasReward);

    // The wear view: the two wear goals on the page's own figure, the look left alone.
    const auto look = DataManager::Instance().wearCurrentDic;
    ASSERT_TRUE(TapOn(page->Owner()->FindChild("btnWearInfo")));
    EXPECT_TRUE(page->wearInfoOn);
    EXPECT_TRUE(page->objWearInfo->ActiveSelf());
    EXPECT_FALSE(page->objPlay->ActiveSelf());
    ASSERT_EQ(page->wearGrid->MaxCellData(), 2);
    EXPECT_EQ(page->wearGrid->GetCellData<CommonWearCompactCellData>(0)->id, 501);
    EXPECT_EQ(page->wearGrid->GetCellData<CommonWearCompactCellData>(0)->count, 0) << "150 of 200";
    EXPECT_EQ(DataManager::Instance().wearCurrentDic, look);
    page->OnClose();
    EXPECT_FALSE(page->wearInfoOn) << "back closes the view first";
    EXPECT_TRUE(page->objPlay->ActiveSelf());
    EXPECT_EQ(UIManager::Instance().GetCurrentPageInstance<UIEventQuizMain>(), page);
}

TEST_F(QuizPage, ARightAnswerSpendsAPlayStartsTheRefillAndPaysOnBothSides) {
    SetQuiz(0, 3);
    UIEventQuizQnA* page = OpenQuestions();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->currQuizData.has_value());
    const int question = page->currQuizData->question_id;
    // Both balances are noted before the answer, so the checks below measure the gain and don't
    // depend on what the account starts with.
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    const std::int64_t serverCoins = StandIn("coin");
    const size_t sent = ReceivedCount();
    ASSERT_TRUE(TapOn(AnswerButton(*page, RightAnswer(*page))));
    Answered();
    EXPECT_EQ(Sent(sent), std::vector<std::string>{"POST /v1/event/quiz"});
    EXPECT_EQ(Quiz().freeCnt, 2);
    EXPECT_EQ(ServerPlays().at("cnt").as_int64(), 2);
    EXPECT_EQ(Quiz().collectPoint, 100);
    EXPECT_EQ(ServerPoints(), 100);
    // Ten minutes after kStart, so 12:10:00. The three seconds of slack allow for the real time
    // that passes while the page opens and answers.
    EXPECT_NEAR(Quiz().nextRefillTime.SecondsSince(DateTime::ParseTolerant(kStart)), 600.0, 3.0)
        << "the refill clock starts when the plays drop below the ceiling";
    EXPECT_TRUE(page->objRefill->ActiveSelf());
    EXPECT_TRUE(Scheduled(kQuizNotification));
    // Has to be checked before time is advanced, since the block is lifted once the result has
    // been shown.
    EXPECT_TRUE(TouchBlocked()) << "no second answer during the result";
    EXPECT_FALSE(engine::Platform::Locals().analytics.EventsNamed("UseToken").empty());

    // Both waits run one after the other, and the extra 0.2 seconds carries the clock past the end
    // of the second.
    engine.AdvanceSeconds(UIEventQuizQnA::kResultWait + UIEventQuizQnA::kScoreWait + 0.2);
    engine.RunFrames(3);
    EXPECT_FALSE(TouchBlocked());
    auto* reward = Popup<UIPopupCommonReward>();
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->rewardList->size(), 1u);
    EXPECT_EQ(reward->rewardList->front().Count, 200);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 200);
    EXPECT_EQ(StandIn("coin"), serverCoins + 200);
    EXPECT_EQ(Shown(page->lbScore), "100");
    // Compared with the id noted before the tap, because the page has replaced its question by
    // now.
    EXPECT_NE(page->currQuizData->question_id, question) << "the next question is another one";
}

TEST_F(QuizPage, AWrongAnswerPaysTheMistakeRewardAndItsPoints) {
    SetQuiz(0, 2);
    UIEventQuizQnA* page = OpenQuestions();
    ASSERT_NE(page, nullptr);
    const std::int64_t serverCoins = StandIn("coin");
    // Taken once and kept, so the tap goes to the answer that was chosen for this question.
    const int num = WrongAnswer(*page);
    ASSERT_TRUE(TapOn(AnswerButton(*page, num)));
    Answered();
    // A mistake still earns 30 points, against 100 for a right answer, and 50 coins against 200.
    EXPECT_EQ(Quiz().collectPoint, 30);
    EXPECT_EQ(ServerPoints(), 30);
    EXPECT_EQ(StandIn("coin"), serverCoins + 50);
    EXPECT_FALSE(page->fxWrong->Owner()->ActiveSelf() && page->fxCorrect->IsPlaying());
    EXPECT_TRUE(page->fxWrong->IsPlaying());
}

TEST_F(QuizPage, ASeasonPlayedToItsLastGoalWithARefillAndABoughtPlay) {
    // 250 points and one play whose refill came due while the player was away.
    SetQuiz(250, 0, "2026-05-10 11:50:00");
    // The balance is written on the server and on the client separately, because setting one
    // doesn't change the other. The ad's watch count below is treated the same way.
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "free_sapphire", 100));
    DataManager::Instance().m_cMyInfo->SetSapphire(0, 100);
    ASSERT_TRUE(game.SetUserTable(kMina, "user_advertisement_watch",
                                  json::array{json::object{{"ad_id", kQuizAd}, {"watch_cnt", 0}}}));
    DataManager::Instance().serverAdRewardData[kQuizAd] = ServerAdRewad{kQuizAd, 0};
    UIEventQuizQnA* page = OpenQuestions();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Quiz().freeCnt, 1) << "the stand-in refilled one on its clock";
    ASSERT_TRUE(TapOn(AnswerButton(*page, RightAnswer(*page))));
    Answered();
    // 250 + 100 would be 350, and the client and the server both have to stop at 300.
    EXPECT_EQ(Quiz().collectPoint, 300) << "350 stops at the last goal";
    EXPECT_EQ(ServerPoints(), 300);
    // The whole mail table is searched, so other mails in the box and their order don't matter.
    bool mailed = false;
    const json::array mails = game.UserTable(kMina, "user_mail");
    for (const json::value& mail : mails) {
        mailed = mailed || mail.as_object().at("id").as_int64() == 940103;
    }
    EXPECT_TRUE(mailed) << "the 300-point goal's wear is in the mail box";
    engine.AdvanceSeconds(2.0);
    engine.RunFrames(3);
    // The popup is closed if it is there, but its absence is no failure: this test is about the
    // goal and the offer.
    if (auto* reward = Popup<UIPopupCommonReward>()) {
        reward->OnClose();
        engine.RunFrames(3);
    }

    // No play left: the answer opens the top-up offer and sends nothing.
    ASSERT_EQ(Quiz().freeCnt, 0);
    const size_t sent = ReceivedCount();
    // Either answer would do, since without a play nothing is judged.
    ASSERT_TRUE(TapOn(AnswerButton(*page, 1)));
    auto* offer = Popup<UIPopupCommonBuyWealthAd>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->data.type, 1);
    EXPECT_EQ(offer->data.adId, kQuizAd);
    EXPECT_EQ(offer->data.cost, 10);
    EXPECT_EQ(Sent(sent), std::vector<std::string>{});
    // Calls the offer's handler directly instead of tapping its button. The cost of 10 comes off
    // the 100 set above, which leaves 90, and the plays go from 0 to 1.
    offer->OnConfirmedPurchase(1, UIPopupCommonBuyWealthAd::kPayFree);
    Answered();
    EXPECT_EQ(Quiz().freeCnt, 1);
    EXPECT_EQ(Shown(page->lbFreeCount), "1");
    EXPECT_EQ(StandIn("free_sapphire"), 90);
    EXPECT_EQ(ServerPlays().at("cnt").as_int64(), 1);
}

TEST_F(QuizPage, TheQuestionPageCatchesUpOnEveryRefillDueAndTheNotificationFollows) {
    SetQuiz(0, 0, "2026-05-10 11:50:00");
    UIEventQuizQnA* page = OpenQuestions();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Quiz().freeCnt, 1);
    const std::string countdown = Shown(page->lbRefillTime);
    // Ten minutes from the last refill, less the real seconds the page took to open (a few on a
    // loaded machine).
    EXPECT_TRUE(countdown == "10:00" || countdown.starts_with("09:5")) << countdown;
    // Away for 21 minutes: both refills owed come at the next tick, and the countdown hides.
    SetServerTime("2026-05-10 12:21:00");
    // Slightly more than a second, so that a one-second tick is sure to fall inside it.
    engine.AdvanceSeconds(1.1);
    engine.RunFrames(2);
    EXPECT_EQ(Quiz().freeCnt, 3);
    EXPECT_EQ(Shown(page->lbFreeCount), "3");
    EXPECT_FALSE(page->objRefill->ActiveSelf());
    // Called by hand, so the check doesn't wait for the page to do it.
    page->UpdateLocalPush();
    EXPECT_FALSE(Scheduled(kQuizNotification)) << "full: nothing to announce";
    // One play short with the season ending before the refill: no notification either.
    Quiz().freeCnt = 2;
    // Ten minutes after 23:59:00 is 00:09:00 on the first day of 2100. The play is missing, so
    // only the season's end can hold the notification back.
    Quiz().nextRefillTime = DateTime::ParseTolerant("2099-12-31 23:59:00").AddSeconds(600);
    page->UpdateLocalPush();
    EXPECT_FALSE(Scheduled(kQuizNotification));
}

TEST_F(QuizPage, ARefusedAnswerChangesNothingAndKeepsTheQuestion) {
    SetQuiz(40, 1);
    UIEventQuizQnA* page = OpenQuestions();
    ASSERT_NE(page, nullptr);
    // The stand-in has no play left that the client still counts.
    SetQuiz(40, 0);
    const int question = page->currQuizData->question_id;
    ASSERT_TRUE(TapOn(AnswerButton(*page, RightAnswer(*page))));
    Answered();
    // The client keeps its own 1 and doesn't take over the server's 0; a play deducted before the
    // reply would show here as 0.
    EXPECT_EQ(Quiz().freeCnt, 1);
    EXPECT_EQ(Quiz().collectPoint, 40);
    EXPECT_EQ(page->currQuizData->question_id, question);
    // A refusal has no result to show, so the page has to accept touches again without any time
    // being advanced.
    EXPECT_FALSE(TouchBlocked());
}

}  // namespace
}  // namespace eventtest
