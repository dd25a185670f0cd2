// The maintenance banner on the server clock: reminders from three hours before, the standing
// banner of the last five minutes, and what is left once the time has passed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "core/DateTime.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "core/TimeManager.h"
#include "engine/object.h"
#include "login/UIGameInspectionNotice.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

// The banner shows in the lobby, whose texts come from the downloaded language table.
class LobbyScene : public SceneBase {
public:
    void Become() {
        m_eCurScene = eSceneType::MainLobby;
        GameManager::Instance().SetCurScene(this);
    }
    void Initialize() override {}
};

// Frames of a quarter second: exact in binary, so every time below is reached exactly.
constexpr double kFrame = 0.25;

class MaintenanceBanner : public support::EngineTest {
protected:
    void SetUp() override {
        GameStartup::RegisterTemplates();
        UIRootLayers::Create();
        engine::GameObject::Create("Scene")->AddComponent<LobbyScene>()->Become();
        TableManager& tables = TableManager::Instance();
        for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"common_hour", "h"},
                 {"common_min", "m"},
                 {"common_sec", "s"},
                 {"periodic_inpection", "Scheduled maintenance"},
                 {"urgent_inspection", "Emergency maintenance"},
                 {"ingame_inspection_notice", "{1} in {0}"}}) {
            tables.languageDataDic.Set(key, text);
        }
        TimeManager::Instance().StartTimer(kStart);
    }

    static DateTime Now() { return TimeManager::Instance().presentServerTime(); }
    // Arms a plan `left` seconds ahead; the first frame after it sees `left` minus one frame.
    void Arm(double left, const std::string& type) {
        plan = Now().AddSeconds(left);
        UIManager::Instance().InitInspectionNotice(plan, type);
    }
    double Left() const { return plan.SecondsSince(Now()); }
    void AdvanceToLeft(double left) { engine.AdvanceSeconds(Left() - left, kFrame); }

    static UIGameInspectionNotice* Banner() {
        engine::GameObject* layer = engine::GameObject::Find("UI Root/SystemMsg");
        return layer != nullptr ? layer->GetComponentInChildren<UIGameInspectionNotice>(true)
                                : nullptr;
    }
    static bool Shown() { return Banner() != nullptr && Banner()->IsShown(); }
    static std::string Text() { return Banner()->lbMsg->Text(); }
    static float PanelY() { return Banner()->panelMsg->Owner()->GetTransform().localPosition.y; }

    const DateTime kStart = *DateTime::FromParts(2026, 5, 10, 12, 0, 0);
    DateTime plan;
};

TEST_F(MaintenanceBanner, TheThreeHoursBeforeAMaintenanceShowTheRemindersThenTheStandingBanner) {
    Arm(3 * 3600 + 5 * 60 + kFrame, "r");
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Shown());

    // Each reminder's text as it comes down, and how long it stayed; then the standing banner.
    std::vector<std::string> reminders;
    std::vector<double> shownFor;
    double shownSince = 0.0;
    bool wasShown = false;
    while (Left() > 300.0) {
        engine.RunFrames(1, kFrame);
        if (Shown() && !wasShown) {
            reminders.push_back(Text());
            shownSince = Left();
        }
        if (!Shown() && wasShown) {
            shownFor.push_back(shownSince - Left());
        }
        wasShown = Shown();
    }
    // Every 10 minutes while an hour is left, every 5 from 59 minutes, every minute from 9; the
    // next one comes on the first frame after the interval, so the seconds drift by a frame each.
    const std::vector<std::string> expected = {
        "Scheduled maintenance in 3h 0m",   "Scheduled maintenance in 2h 49m",
        "Scheduled maintenance in 2h 39m",  "Scheduled maintenance in 2h 29m",
        "Scheduled maintenance in 2h 19m",  "Scheduled maintenance in 2h 9m",
        "Scheduled maintenance in 1h 59m",  "Scheduled maintenance in 1h 49m",
        "Scheduled maintenance in 1h 39m",  "Scheduled maintenance in 1h 29m",
        "Scheduled maintenance in 1h 19m",  "Scheduled maintenance in 1h 9m",
        "Scheduled maintenance in 59m 59s", "Scheduled maintenance in 54m 59s",
        "Scheduled maintenance in 49m 59s", "Scheduled maintenance in 44m 59s",
        "Scheduled maintenance in 39m 58s", "Scheduled maintenance in 34m 58s",
        "Scheduled maintenance in 29m 58s", "Scheduled maintenance in 24m 58s",
        "Scheduled maintenance in 19m 57s", "Scheduled maintenance in 14m 57s",
        "Scheduled maintenance in 9m 59s",  "Scheduled maintenance in 8m 59s",
        "Scheduled maintenance in 7m 59s",  "Scheduled maintenance in 6m 59s",
        "Scheduled maintenance in 5m 58s",
    };
    EXPECT_EQ(reminders, expected);
    ASSERT_EQ(shownFor.size(), expected.size());
    for (double seconds : shownFor) {
        // Down, seven seconds, up; within a frame or two.
        EXPECT_GE(seconds, 8.0);
        EXPECT_LE(seconds, 8.0 + 2 * kFrame);
    }

    // The last five minutes: down at once and down for good, the countdown running.
    engine.RunFrames(1, kFrame);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "Scheduled maintenance in 4m 59s");
    bool hidden = false;
    while (Left() > 45.0) {
        engine.RunFrames(1, kFrame);
        hidden = hidden || !Shown();
    }
    EXPECT_FALSE(hidden);
    EXPECT_FLOAT_EQ(PanelY(), UIGameInspectionNotice::POS_END.y);
    EXPECT_FALSE(Banner()->IsSequencePlaying());
    EXPECT_EQ(Text(), "Scheduled maintenance in 45s");

    // At the time itself it is still there; past it, gone and disarmed for good.
    AdvanceToLeft(0.0);
    EXPECT_TRUE(Shown());
    engine.RunFrames(1, kFrame);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Banner()->IsArmed());
    EXPECT_FLOAT_EQ(PanelY(), UIGameInspectionNotice::POS_START.y);
    engine.AdvanceSeconds(120.0, kFrame);
    EXPECT_FALSE(Shown());

    // A new plan arms it again.
    Arm(3600.0 + kFrame, "e");
    engine.RunFrames(1, kFrame);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "Emergency maintenance in 1h 0m");
}

TEST_F(MaintenanceBanner, APlanIsShownAsTheTimeLeftWhenItArrives) {
    struct Case {
        const char* name;
        double left;  // when the first frame after the plan looks
        const char* type;
        bool shown;
        const char* text;  // at that first frame
        bool shownLater;   // ten seconds later
        const char* textLater;
    };
    const Case cases[] = {
        {"more than three hours ahead", 3 * 3600 + 30, "r", false, "", false, ""},
        {"two and a half hours", 2 * 3600 + 30 * 60, "r", true,
         "Scheduled maintenance in 2h 30m", false, ""},
        {"urgent, under an hour", 45 * 60, "E", true, "Emergency maintenance in 45m 0s", false, ""},
        {"unknown kind", 3600, "x", true, " in 1h 0m", false, ""},
        {"late, in the last five minutes", 4 * 60 + 59, "r", true,
         "Scheduled maintenance in 4m 59s", true, "Scheduled maintenance in 4m 49s"},
        {"late, seconds only", 45, "e", true, "Emergency maintenance in 45s", true,
         "Emergency maintenance in 35s"},
        {"already past", -10, "r", false, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arm(c.left + kFrame, c.type);
        engine.RunFrames(1, kFrame);
        EXPECT_EQ(Shown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Text(), c.text);
        }
        engine.AdvanceSeconds(10.0, kFrame);
        EXPECT_EQ(Shown(), c.shownLater);
        if (c.shownLater) {
            EXPECT_EQ(Text(), c.textLater);
            EXPECT_FLOAT_EQ(PanelY(), UIGameInspectionNotice::POS_END.y);
        }
        EXPECT_EQ(Banner()->IsArmed(), c.left >= 0);
    }
}

TEST_F(MaintenanceBanner, AReminderOnItsWayUpAtFiveMinutesGivesWayToTheStandingBanner) {
    // A reminder seven and a half seconds before the last five minutes is rising when they begin.
    Arm(308.0, "r");
    engine.RunFrames(1, kFrame);
    ASSERT_TRUE(Banner()->IsSequencePlaying());
    AdvanceToLeft(300.0);
    ASSERT_TRUE(Banner()->IsSequencePlaying());
    EXPECT_GT(PanelY(), UIGameInspectionNotice::POS_END.y) << "on its way up";
    bool hidden = false;
    for (int frame = 0; frame < 40; ++frame) {
        engine.RunFrames(1, kFrame);
        hidden = hidden || !Shown();
    }
    EXPECT_FALSE(hidden);
    EXPECT_FALSE(Banner()->IsSequencePlaying());
    EXPECT_FLOAT_EQ(PanelY(), UIGameInspectionNotice::POS_END.y);
    EXPECT_EQ(Text(), "Scheduled maintenance in 4m 50s");
}

}  // namespace
