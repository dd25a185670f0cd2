// The lobby's entry queue against the stand-in: the day start, the steps in order with the
// notices moving it on, the keys that keep a step from showing twice a day, a failed request,
// and the web notice's today lock.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "devserver/faults.h"
#include "lobby/UIPopupNoticeContents.h"
#include "player/state/missions/MissionRecords.h"
#include "missions/UIPopupAttendance2.h"
#include "lobby/UIPopupWebView.h"
#include "lobby_fixture.h"
#include "tables/CommonConstants.h"
#include "tutorial/TutorialManager2.h"

namespace lobbytest {
namespace {

using Settings = engine::Settings;

// The entries of `sent` that are among `wanted`, in their order.
std::vector<std::string> Only(const std::vector<std::string>& sent,
                              const std::vector<std::string>& wanted) {
    std::vector<std::string> kept;
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(kept), [&wanted](const auto& s) {
        return std::find(wanted.begin(), wanted.end(), s) != wanted.end();
    });
    return kept;
}

const std::vector<std::string> kStepRequests = {"GET /v1/attendance", "GET /v1/achievement",
                                                "GET /v1/daily_mission"};

class LobbyFlowTest : public LobbyTest {
protected:
    void TearDown() override {
        CommonConstants::main_popup_url.reset();
        LobbyTest::TearDown();
    }
    bool CloseNotice() {
        return Tap("Popup/UIPopupNoticeContents/UIPopupNormal/button_close");
    }
    // The attendance board closed by hand.
    bool CloseAttendance() {
        if (!RunUntil([] { return Popup<UIPopupAttendance2>() != nullptr; })) {
            return false;
        }
        return Tap("Popup/UIPopupAttendance2/UIPopupNormal/button_close");
    }
    // Runs the queue to its end, closing the attendance board where it stops at it.
    bool QueueEnded() {
        const auto ended = [] {
            return Lobby() != nullptr && Lobby()->mainLobbyFlow.IsEmpty() &&
                   !NetworkManager::Instance().HasPendingRequest();
        };
        for (int i = 0; i < 3; ++i) {
            if (!RunUntil([&ended] { return ended() || Popup<UIPopupAttendance2>() != nullptr; })) {
                return false;
            }
            if (ended()) {
                return true;
            }
            Tap("Popup/UIPopupAttendance2/UIPopupNormal/button_close");
        }
        return RunUntil(ended);
    }
};

TEST_F(LobbyFlowTest, TheQueueRunsItsStepsInOrderAndTheNoticesMoveItOn) {
    TableManager::Instance().noticeDataList = {MakeNotice(1), MakeNotice(2, "N"), MakeNotice(3)};
    const size_t before = ReceivedCount();
    ASSERT_TRUE(EnterLobby());

    // The day start armed the day; the attendance board shows, and once it closes the notices.
    EXPECT_EQ(Settings::GetInt("LoginDay", 0), 20260510);
    EXPECT_EQ(Settings::GetInt("Attendance", -1), 0);
    EXPECT_EQ(Settings::GetInt("Notice2", 0), 1);
    ASSERT_TRUE(CloseAttendance());
    EXPECT_EQ(Settings::GetInt("AttendanceFxPlay", -1), 0) << "its day cell sparkled once";
    auto* notices = Popup<UIPopupNoticeContents>();
    ASSERT_NE(notices, nullptr);
    ASSERT_EQ(notices->noticeList.size(), 2u) << "only notices that appear";
    EXPECT_EQ(notices->noticeList[1].id, 3);
    EXPECT_EQ(Only(Sent(before), kStepRequests), std::vector<std::string>{"GET /v1/attendance"})
        << "the mission step waits for the notices";

    // Closing ticked hides the first for today; the next starts ticked again.
    EXPECT_TRUE(notices->isDoNotShowChecked);
    ASSERT_TRUE(CloseNotice());
    EXPECT_EQ(Settings::GetInt("Notice1", -1), 0);
    ASSERT_EQ(Popup<UIPopupNoticeContents>(), notices) << "the same popup shows the next";
    EXPECT_EQ(notices->noticeIndex, 1);
    EXPECT_TRUE(notices->isDoNotShowChecked);
    ASSERT_TRUE(Tap("Popup/UIPopupNoticeContents/UIPopupNormal/checkBoxObj"));
    EXPECT_FALSE(notices->isDoNotShowChecked);
    ASSERT_TRUE(CloseNotice());
    EXPECT_EQ(Settings::GetInt("Notice3", -1), 1) << "unticked: it may show again today";

    ASSERT_TRUE(QueueEnded());
    EXPECT_EQ(Only(Sent(before), kStepRequests), kStepRequests);
    EXPECT_EQ(LivePopup(), nullptr);

    // The same day's next lobby: attendance is spent and only the notice left unhidden shows.
    const size_t second = ReceivedCount();
    DataManager::Instance().achievementServerDataDic.clear();
    ASSERT_TRUE(EnterLobby());
    EXPECT_EQ(Only(Sent(second), kStepRequests), std::vector<std::string>{});
    notices = Popup<UIPopupNoticeContents>();
    ASSERT_NE(notices, nullptr);
    ASSERT_EQ(notices->noticeList.size(), 1u);
    EXPECT_EQ(notices->noticeList[0].id, 3);
    ASSERT_TRUE(CloseNotice());
    ASSERT_TRUE(QueueEnded());
    EXPECT_EQ(Only(Sent(second), kStepRequests),
              (std::vector<std::string>{"GET /v1/achievement", "GET /v1/daily_mission"}))
        << "the missions load whenever a mission map is empty";
}

TEST_F(LobbyFlowTest, TheDayStartsAgainAfterMidnightAndAfterTheYearsEnd) {
    struct Case {
        const char* evening;
        int dayKey;
        int nextDayKey;
    };
    const Case cases[] = {{"2026-05-10 23:50:00", 20260510, 20260511},
                          {"2026-12-31 23:50:00", 20261231, 20270101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evening);
        Settings::DeleteAll();
        SetServerTime(c.evening);
        const size_t before = ReceivedCount();
        ASSERT_TRUE(EnterLobby());
        ASSERT_TRUE(QueueEnded());
        EXPECT_EQ(Settings::GetInt("LoginDay", 0), c.dayKey);
        EXPECT_EQ(NetworkManager::Instance().firstCallTime, c.dayKey);
        EXPECT_EQ(Settings::GetInt("Attendance", -1), 0);

        // Past midnight on the server clock, the next entry into the lobby is a new day.
        engine.AdvanceSeconds(11 * 60, 1.0);
        EXPECT_EQ(MainLobbyFlowManager::TodayKey(), c.nextDayKey);
        EXPECT_GT(MainLobbyFlowManager::TodayKey(), Settings::GetInt("LoginDay", 0));
        ASSERT_TRUE(EnterLobby());
        ASSERT_TRUE(QueueEnded());
        EXPECT_EQ(Settings::GetInt("LoginDay", 0), c.nextDayKey);
        EXPECT_EQ(NetworkManager::Instance().firstCallTime, c.nextDayKey);
        EXPECT_EQ(Only(Sent(before), {"GET /v1/attendance"}),
                  (std::vector<std::string>{"GET /v1/attendance", "GET /v1/attendance"}))
            << "attendance is due again on the new day";
    }
}

TEST_F(LobbyFlowTest, AFailedStepRequestMovesOnOnceItsErrorPopupCloses) {
    game.FailNext("GET", "/v1/attendance", 7);
    const size_t before = ReceivedCount();
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(NoticeText(), "Not allowed now.");
    RunFor(std::chrono::milliseconds(200));
    EXPECT_EQ(Only(Sent(before), kStepRequests), std::vector<std::string>{"GET /v1/attendance"})
        << "the queue waits while the error shows";
    ConfirmNotice();
    ASSERT_TRUE(QueueEnded());
    EXPECT_EQ(Only(Sent(before), kStepRequests), kStepRequests);
}

// The mission load shows its own notice when a part of it fails and calls the step back after
// it: the queue must wait under the notice, or the next step's popup would cover its confirm.
// The confirm moves the queue on; for a reset code it resets the game, and nothing of the queue
// is sent after it without a session.
TEST_F(LobbyFlowTest, AFailedMissionLoadKeepsItsNoticeOnTopUntilItIsConfirmed) {
    using devserver::Fault;
    struct Case {
        const char* path;
        Fault fault;
        bool resets;
    };
    for (const Case& c : {Case{"/v1/achievement", Fault::ErrorCode, false},
                          Case{"/v1/daily_mission", Fault::NotJson, true}}) {
        SCOPED_TRACE(c.path);
        // The welcome missions follow the mission load with a popup of their own.
        DataManager::Instance().welcomeMissionInfo =
            ServerWelcomeMissionInfo{0, "2026-05-09 00:00:00"};
        Settings::SetInt("main_lobby_welcome_user", 1);
        game.Faults().FailNext("GET", c.path, c.fault);
        const size_t before = ReceivedCount();
        ASSERT_TRUE(EnterLobby());
        ASSERT_TRUE(RunUntil(
            [this] { return Notice() != nullptr || Popup<UIPopupAttendance2>() != nullptr; }));
        if (Notice() == nullptr) {
            ASSERT_TRUE(CloseAttendance());
            ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
        }
        RunFor(std::chrono::milliseconds(300));
        const std::vector<std::string> underNotice = Sent(before);
        EXPECT_EQ(underNotice.back(), std::string("GET ") + c.path)
            << "the queue waits while the notice shows";
        ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
        EXPECT_EQ(Notice(), nullptr) << "the notice's confirm took the tap";
        RunFor(std::chrono::milliseconds(300));
        if (c.resets) {
            EXPECT_TRUE(GameManager::Instance().GetSession().empty());
            EXPECT_EQ(Sent(before), underNotice) << "nothing sent after the reset";
        } else {
            EXPECT_EQ(Sent(before).back(), "GET /v1/welcome_mission") << "the queue went on";
        }
    }
}

// A step's request that fails with a reset code: the notice's confirm starts the game again, and
// the steps left in the queue die with it. Going on, the mission step (its maps emptied by the
// reset) asked for the achievements without a session and a second, empty notice came up over
// the title.
TEST_F(LobbyFlowTest, AStepsFailureThatResetsTheGameEndsTheQueue) {
    game.Faults().FailNext("GET", "/v1/attendance", devserver::Fault::Http500);
    const size_t before = ReceivedCount();
    engine.LoadScene("MainLobby");
    engine.RunFrames(1);
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    const std::vector<std::string> underNotice = Sent(before);
    ASSERT_EQ(underNotice.back(), "GET /v1/attendance");
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    RunFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(GameManager::Instance().GetSession().empty()) << "the game was reset";
    EXPECT_EQ(Sent(before), underNotice) << "nothing of the queue is sent after the reset";
}

TEST_F(LobbyFlowTest, TheWebNoticeShowsOncePerLobbyEntryUntilHiddenForToday) {
    // No address: never opened, and the queue goes on.
    CommonConstants::main_popup_url = "0";
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(QueueEnded());
    EXPECT_EQ(Popup<UIPopupWebView>(), nullptr);

    struct Case {
        int ticks;
        bool showsAtNextEntry;
    };
    CommonConstants::main_popup_url = "https://notice.test/today";
    for (const Case& c : {Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(c.ticks);
        ASSERT_TRUE(EnterLobby());
        auto* web = Popup<UIPopupWebView>();
        ASSERT_NE(web, nullptr);
        EXPECT_FALSE(web->isDoNotShowChecked);
        engine.RunFrames(2);
        const auto& opened = engine::Platform::Locals().webView.Opened();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), "https://notice.test/today");
        for (int i = 0; i < c.ticks; ++i) {
            ASSERT_TRUE(Tap("Popup/UIPopupWebView/UIPopupNormal/checkBoxObj"));
        }
        ASSERT_TRUE(Tap("Popup/UIPopupWebView/UIPopupNormal/button_close"));
        ASSERT_TRUE(QueueEnded()) << "closing always moves the queue on";
        EXPECT_EQ(Settings::GetInt("Notice_WebView", -1), c.showsAtNextEntry ? 1 : 0);
    }
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(QueueEnded());
    EXPECT_EQ(Popup<UIPopupWebView>(), nullptr) << "hidden for the rest of the day";
}

TEST_F(LobbyFlowTest, UnfinishedTutorialsFetchTheirStateFirstAndHoldTheQueue) {
    struct Case {
        const char* complete;
        bool asksTutorials;
        bool queueRuns;
    };
    for (const Case& c : {Case{"Y", false, true}, Case{"N", true, false}}) {
        SCOPED_TRACE(c.complete);
        Settings::DeleteAll();
        DataManager::Instance().m_cMyInfo->tutorial_complete_yn = c.complete;
        const size_t before = ReceivedCount();
        if (c.queueRuns) {
            ASSERT_TRUE(EnterLobby());
        } else {
            // The first forced tutorial resumes in place of the lobby page.
            engine.LoadScene("MainLobby");
            engine.RunFrames(1);
            ASSERT_TRUE(RunUntil([] {
                return TutorialManager2::Instance()._tutorialDataInitialized &&
                       !NetworkManager::Instance().HasPendingRequest();
            }));
        }
        const std::vector<std::string> sent = Sent(before);
        const auto asked = std::find(sent.begin(), sent.end(), "GET /v1/tutorial");
        EXPECT_EQ(asked != sent.end(), c.asksTutorials);
        if (asked != sent.end()) {
            EXPECT_EQ(asked, sent.begin()) << "nothing of the lobby before the tutorial state";
        }
        EXPECT_EQ(Only(sent, {"GET /v1/attendance"}).size(), c.queueRuns ? 1u : 0u)
            << "a forced tutorial not done holds the queue";
        const auto* scene = dynamic_cast<SceneMainLobby*>(GameManager::Instance().GetCurScene());
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(scene->objCover->ActiveSelf());
    }
}

}  // namespace
}  // namespace lobbytest
