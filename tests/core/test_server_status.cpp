#include <algorithm>
// The status check on resume and the maintenance poll, against the stand-in.

#include "core/TimeManager.h"
#include "login/UIGameInspectionNotice.h"
#include "net/net_fixture.h"

namespace {

using nettest::kMina;

class ServerStatus : public nettest::NetTest {
protected:
    GameManager& manager() { return GameManager::Instance(); }
    // Call this after the check has been started: a routine that is not running counts as done, so
    // an earlier call would succeed at once.
    bool StatusCheckDone() {
        return RunUntil([this] { return !manager().serverStatusRoutine.IsRunning(); });
    }
};

TEST_F(ServerStatus, TwoResumesInQuickSuccessionSendOneRequest) {
    manager().isLogined = true;
    manager().aosCheckVersion = 12;
    engine.SendApplicationPause(false);
    // The second resume arrives while the first check is still under way and must not start
    // another.
    engine.SendApplicationPause(false);
    ASSERT_TRUE(StatusCheckDone());
    const auto sent = Received("/v1/status");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].headers.at("content-type"), "application/json; charset=UTF-8");
    EXPECT_EQ(sent[0].headers.at("connection"), "close");  // whatever the default
    EXPECT_EQ(Notice(), nullptr) << "the check version is the one read at login";
    EXPECT_TRUE(Logged("======= Recv ServerStatus state : Finished"));
}

TEST_F(ServerStatus, ResumingSignedOutChecksNothing) {
    engine.SendApplicationPause(false);
    // Nothing signals that a request was not sent, so the test gives one a short while to turn up.
    RunFor(std::chrono::milliseconds(30));
    EXPECT_TRUE(Received("/v1/status").empty());
}

TEST_F(ServerStatus, AChangedCheckVersionOpensTheNoticeWhoseConfirmResetsTheGame) {
    // Set so that the false read at the end shows that the reset signed the player out.
    manager().isLogined = true;
    manager().aosCheckVersion = 11;
    manager().DoSendServerStatus();
    ASSERT_TRUE(StatusCheckDone());
    EXPECT_EQ(NoticeText(), "Maintenance is over.");
    ConfirmNotice();
    EXPECT_EQ(engine.ActiveSceneName(), "Intro");
    EXPECT_FALSE(manager().isLogined);
}

TEST_F(ServerStatus, AnErrorAnswerOnlyLogs) {
    // An 11 would open the notice if this answer were taken for a good one, so the missing notice
    // shows that the error path was followed.
    manager().aosCheckVersion = 11;
    game.FailNext("GET", "/v1/status", 7);
    manager().DoSendServerStatus();
    ASSERT_TRUE(StatusCheckDone());
    EXPECT_TRUE(Logged("ServerStatus : error : 7"));
    EXPECT_EQ(Notice(), nullptr);
}

class MaintenancePoll : public ServerStatus {
protected:
    void SetUp() override {
        ServerStatus::SetUp();
        // Plans are compared with this clock: 10:10:00 is ten minutes ahead and 09:59:00 one
        // minute past.
        TimeManager::Instance().StartTimer(*DateTime::FromParts(2024, 3, 15, 10, 0, 0));
    }
    size_t Checks() const { return Received("/v1/maintenance_status").size(); }
    // Each poll frame runs the whole interface, so on a loaded machine a check and its answer can
    // take more real time than the usual patience; only a failing run waits the longer bound.
    bool ChecksReach(size_t count) {
        // A request counts as soon as it is received, before the game has read the answer, hence
        // the Settle afterwards. More than the wanted number passes too, so tests that need an
        // exact number read Checks() themselves.
        return RunUntil([this, count] { return Checks() >= count; }, std::chrono::seconds(20)) &&
               Settle();
    }
    UIGameInspectionNotice* Banner() const {
        engine::GameObject* layer = engine::GameObject::Find("UI Root/SystemMsg");
        return layer != nullptr ? layer->GetComponentInChildren<UIGameInspectionNotice>(true)
                                : nullptr;
    }
};

TEST_F(MaintenancePoll, APlanAheadIsKeptArmsTheBannerAndEndsThePoll) {
    SignIn(kMina);
    game.SetMaintenancePlan("E", "2024-03-15 10:10:00");
    manager().StartUpdateSendMaintenance();
    // An accepted plan ends the routine, so its end is the sign that the answer has been handled.
    ASSERT_TRUE(RunUntil([this] { return !manager().maintenanceRoutine.IsRunning(); }));
    ASSERT_TRUE(manager().maintenancePlanData);
    EXPECT_EQ(manager().maintenancePlanData->maintain_type, "E");
    ASSERT_NE(Banner(), nullptr);
    EXPECT_EQ(Banner()->InspectionTime().ToString(), "2024-03-15 10:10:00");
    // The banner holds the kind in lower case, while the stored plan keeps the "E" as it was sent.
    EXPECT_EQ(Banner()->InspectionType(), "e");
    EXPECT_TRUE(Logged("Set maintenance plan data : E : 2024-03-15 10:10:00"));
    // The session travels in the body of this GET.
    const auto sent = Received("/v1/maintenance_status");
    EXPECT_EQ(boost::json::parse(sent[0].body).at("session").as_string(), manager().GetSession());
    EXPECT_EQ(sent[0].headers.at("connection"), "close");
}

struct DroppedPlan {
    const char* name;
    const char* type;
    const char* time;
};

class DroppedPlans : public MaintenancePoll, public ::testing::WithParamInterface<DroppedPlan> {};

TEST_P(DroppedPlans, AreDroppedAndTheNextCheckFollows300SecondsLater) {
    SignIn(kMina);
    game.SetMaintenancePlan(GetParam().type, GetParam().time);
    // Waiting on the stand-in runs frames, and frames move the clock; on a busy machine the first
    // answer can take seconds of game time. The 300 s wait starts when the answer is read, which
    // is after the poll started and before ChecksReach returns: the bounds below hold whatever
    // the delay.
    const double start = engine.Time().time;
    manager().StartUpdateSendMaintenance();
    ASSERT_TRUE(ChecksReach(1));
    const double answered = engine.Time().time;
    EXPECT_FALSE(manager().maintenancePlanData);
    // For example, with a start at 10, an answer read at 12 and answered taken at 13, the next
    // check is due at 312. The test looks at 306 and finds one request, then moves to 318 and
    // finds two. The max keeps the step from going negative when waiting has already passed the
    // mark.
    engine.AdvanceSeconds(std::max(0.0, start + 296.0 - engine.Time().time), 0.5);
    RunFor(std::chrono::milliseconds(30));
    EXPECT_EQ(Checks(), 1u);
    engine.AdvanceSeconds(std::max(0.0, answered + 305.0 - engine.Time().time), 0.5);
    ASSERT_TRUE(ChecksReach(2));
    EXPECT_TRUE(manager().maintenanceRoutine.IsRunning());
    EXPECT_EQ(Banner(), nullptr);
}

// OtherKind uses the time that the accepted plan has, so its kind alone causes the drop.
// AlreadyPast lies one minute before the clock's start.
INSTANTIATE_TEST_SUITE_P(Plans, DroppedPlans,
                         ::testing::Values(DroppedPlan{"OtherKind", "x", "2024-03-15 10:10:00"},
                                           DroppedPlan{"AlreadyPast", "r", "2024-03-15 09:59:00"},
                                           DroppedPlan{"Unreadable", "e", "soon"},
                                           DroppedPlan{"NonePlanned", "", ""}),
                         [](const ::testing::TestParamInfo<DroppedPlan>& info) {
                             return info.param.name;
                         });

TEST_F(MaintenancePoll, WithoutASessionNothingIsSentButThePollKeepsTrying) {
    manager().StartUpdateSendMaintenance();
    RunFor(std::chrono::milliseconds(30));
    EXPECT_EQ(Checks(), 0u);
    // Signing in while the poll is waiting is enough: the session is looked up again at the next
    // round, so the poll needs no restart.
    SignIn(kMina);
    engine.AdvanceSeconds(301.0, 0.5);
    ASSERT_TRUE(ChecksReach(1));
}

TEST_F(MaintenancePoll, TheResetStopsThePoll) {
    SignIn(kMina);
    manager().StartUpdateSendMaintenance();
    ASSERT_TRUE(ChecksReach(1));
    manager().ResetGame();
    EXPECT_FALSE(manager().maintenanceRoutine.IsRunning());
    // 301 s is just past the interval, so a poll that survived the reset would have sent its
    // second request by now.
    engine.AdvanceSeconds(301.0, 0.5);
    RunFor(std::chrono::milliseconds(30));
    EXPECT_EQ(Checks(), 1u);
}

}  // namespace
