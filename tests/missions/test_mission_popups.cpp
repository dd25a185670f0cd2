// The periodic-mission popup, the attendance board and the welcome-mission popup over loopback:
// what each shows from the stores, and what a tap where it is drawn sends and changes.

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "devserver/faults.h"
#include "engine/device_clock.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "lobby/ContentsMoveManager.h"
#include "net/PlatformManager.h"
#include "missions/UIPopupAttendance.h"
#include "missions/UIPopupAttendance2.h"
#include "engine/animator.h"
#include "engine/widgets/widget.h"
#include "events/AnniversaryItemSlot.h"
#include "ui/UIReuseGrid.h"
#include "missions/UIPopupAttendanceReturn.h"
#include "missions/UIPopupDailyMission.h"
#include "missions/UIPopupSequentialAttendance.h"
#include "missions/UIPopupWelcomeMission.h"
#include "lobby/UIHUDSideMenu.h"
#include "ui/ITopBar.h"
#include "dressroom/UIDressRoom.h"
#include "missions_fixture.h"
#include "shop/inapp/InAppProductSlots.h"
#include "support/analytics_events.h"
#include "support/sample_rewards.h"
#include "core/eContentsType.h"
#include "ui/eMoveContents.h"

namespace missiontest {
namespace {

namespace json = boost::json;

// Turns a literal such as "2026-05-10 10:00:00" into the system clock's own time type, which
// DeviceClock::SetOverride is given below. The cast to that clock's duration bridges any
// difference in tick size. The parse result is dereferenced at once, so the text must be a valid
// date in the same full form as the literals here.
std::chrono::system_clock::time_point Utc(const char* text) {
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        DateTime::ParseExact(text)->ToTimePoint());
}

// ---- periodic missions ----

class DailyMissionPopup : public MissionTest {
protected:
    // Sets up two mission groups: 1 and 3 in group 1, 5 in group 2. The third argument of DailyRow
    // is the group, the fourth the count to clear and the last the points, so claiming mission 3
    // later collects 20. The goal steps exist for group 1 alone, which is what lets a test ask for
    // the bar of a group without steps.
    void SetUp() override {
        MissionTest::SetUp();
        DailyRow(1, 3, 1, 5, 1, 10);
        DailyRow(3, 1, 1, 1, 3, 20);
        DailyRow(5, 1, 2, 1, 3, 30);
        TableManager& tables = TableManager::Instance();
        tables.dailyMissionGoalDic.clear();
        for (int step = 1; step <= 2; ++step) {
            TableManager::DailyMissionGoalData goal;
            goal.id = step;
            goal.step = step;
            goal.group = 1;
            // Step 1 needs 20 points and step 2 needs 60. The bar values expected in the tests
            // below are worked out from these two numbers, so changing one means recalculating
            // them.
            goal.require_point = step == 1 ? 20 : 60;
            goal.reward_id = 1;
            tables.dailyMissionGoalDic[step] = goal;
        }
        // In these rows reward_yn "Y" beside cleared_yn "Y" marks a reward waiting to be claimed,
        // not one already taken. Missions 3 and 5 are therefore claimable at the start, while
        // mission 1 stands at 2 of 5. The welcome and comeback tables use rewarded_yn, which reads
        // the other way round.
        UserTable("user_daily_mission", R"([
            {"mission_id": 1, "type": 3, "clear_cnt": 5, "current_cnt": 2, "cleared_yn": "N", "reward_yn": "N"},
            {"mission_id": 3, "type": 1, "clear_cnt": 1, "current_cnt": 1, "cleared_yn": "Y", "reward_yn": "Y"},
            {"mission_id": 5, "type": 1, "clear_cnt": 1, "current_cnt": 1, "cleared_yn": "Y", "reward_yn": "Y"}])");
        UserTable("user_daily_mission_goal_reward", R"([
            {"step": 1, "group_id": 1, "cleared_yn": "N", "reward_yn": "N"},
            {"step": 2, "group_id": 1, "cleared_yn": "N", "reward_yn": "N"}])");
    }
    // Opens the popup as the side menu's entry does: the full load first.
    UIPopupDailyMission* Open() {
        // The move sends the load and the popup opens on its answer, hence the settling and then
        // two frames before the popup is looked up. The result of Settle is not checked here, so a
        // load that fails shows up as a null popup, which the callers must test for.
        ContentsMoveManager::Instance().MoveContents(eMoveContents::DailyMission);
        Settle();
        engine.RunFrames(2);
        return Popup<UIPopupDailyMission>();
    }
    // Reads the mission ids from the grid's data rather than from its drawn cells, so the result
    // is the full list in display order however many cells the pool holds.
    static std::vector<int> Listed(const UIPopupDailyMission& popup) {
        std::vector<int> ids;
        for (int i = 0; i < popup.reuseGrid->MaxCellData(); ++i) {
            ids.push_back(popup.reuseGrid->GetCellData<DailyMissionitemSlot::Cell>(i)->data.mission_id);
        }
        return ids;
    }
};

TEST_F(DailyMissionPopup, ListsClaimableFirstLightsOtherGroupsTabsAndClaimsOneOverLoopback) {
    PlatformManager::Instance().firebaseApp = "default";  // the analytics service is there
    ASSERT_TRUE(EnterLobby());
    UIPopupDailyMission* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->selectedMissionGroup, 1);
    // Group 1 is the one shown: mission 3 leads because its reward waits, mission 1 is still in
    // progress, and mission 5 is absent because it belongs to group 2.
    EXPECT_EQ(Listed(*popup), (std::vector<int>{3, 1}));
    EXPECT_TRUE(popup->newMarkArr[0]->ActiveSelf());
    EXPECT_TRUE(popup->newMarkArr[1]->ActiveSelf()) << "the weekly mission waits too";
    EXPECT_FALSE(popup->recvAllInactiveBtnObj->ActiveSelf());
    EXPECT_EQ(popup->collectedPoint, 0) << "a cleared mission counts only once claimed";

    // Taken before the tap, so the later check measures the gain from this one claim and does not
    // depend on the player's starting balance.
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    engine::GameObject* first = popup->reuseGrid->CellListData()[0]->Owner();
    ASSERT_TRUE(TapOn(first->FindChild("body/ReceiveButton")));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + support::DailyMissionReward(3));
    ASSERT_EQ(Received("/v1/daily_mission/reward").size(), 1u);
    EXPECT_EQ(Received("/v1/daily_mission/reward")[0].query.at("mission_id"), "3");
    // The claim is logged once its rewards show: the id it took, then the daily quest.
    const std::vector<std::string> names = support::AnalyticsNames();
    // The position in the list of names is also the index used to read the event's number, so both
    // checks concern the same event. The two ASSERT lines guard the iterator arithmetic: without
    // them a missing event, or one logged last, would make the reads below run past the end.
    const auto claim = std::find(names.begin(), names.end(), "daily_mission");
    ASSERT_NE(claim, names.end());
    EXPECT_EQ(support::AnalyticsNumber(static_cast<size_t>(claim - names.begin()), "mission_id"), 3.0);
    ASSERT_LT(static_cast<size_t>(claim - names.begin()) + 1, names.size());
    EXPECT_EQ(*(claim + 1), "PlayQuest");

    // The reward popup's confirm reloads and reopens the popup on the same group.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    // The popup is looked up again because the earlier pointer belongs to the opening before the
    // claim, and the reload opens the popup anew.
    popup = Popup<UIPopupDailyMission>();
    ASSERT_NE(popup, nullptr);
    // With its reward taken, mission 3 now ranks behind the unfinished mission 1. Its 20 points
    // are exactly the requirement of step 1, which gives the bar value of 0.1. Nothing in group 1
    // is left to claim, so the inactive cover of the receive-all button shows.
    EXPECT_EQ(Listed(*popup), (std::vector<int>{1, 3}));
    EXPECT_EQ(popup->collectedPoint, 20);
    EXPECT_FLOAT_EQ(popup->progressValue, 0.1f);
    EXPECT_TRUE(popup->recvAllInactiveBtnObj->ActiveSelf());
}

TEST_F(DailyMissionPopup, TheBarFillsTenPercentThenEachLaterStepInProportion) {
    // The first 20 points fill 0.1 of the bar, so 10 points give 0.05. The next step spans 40
    // points and adds 0.225, a quarter of the remaining 0.9: at 40 points the fill is 0.1 + 20/40
    // * 0.225 = 0.2125, and at 60 it is 0.325. Points beyond the last step add nothing, so 500
    // gives the same as 60.
    const std::vector<std::pair<int, float>> cases{
        {0, 0.0f}, {10, 0.05f}, {20, 0.1f}, {40, 0.2125f}, {60, 0.325f}, {500, 0.325f}};
    for (const auto& [points, fill] : cases) {
        EXPECT_FLOAT_EQ(UIPopupDailyMission::ProgressValue(1, points), fill) << points;
    }
    EXPECT_FLOAT_EQ(UIPopupDailyMission::ProgressValue(2, 500), 0.0f) << "no steps in group 2";
}

TEST_F(DailyMissionPopup, ReceiveAllSendsEveryClaimableMissionOfTheGroup) {
    // Replaces the rows from SetUp before the lobby is entered, so the load already sees both
    // missions of group 1 as claimable. The claim is then expected as one request whose mission_id
    // joins the ids with a comma, not as one request per mission.
    UserTable("user_daily_mission", R"([
        {"mission_id": 1, "type": 3, "clear_cnt": 5, "current_cnt": 5, "cleared_yn": "Y", "reward_yn": "Y"},
        {"mission_id": 3, "type": 1, "clear_cnt": 1, "current_cnt": 1, "cleared_yn": "Y", "reward_yn": "Y"}])");
    ASSERT_TRUE(EnterLobby());
    UIPopupDailyMission* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupDailyMission/UIPopupNormal/btnAllReward"));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Received("/v1/daily_mission/reward").size(), 1u);
    EXPECT_EQ(Received("/v1/daily_mission/reward")[0].query.at("mission_id"), "1,3");
}

// The reload after a claim, answered with the right code but a payload that does not read: the
// store is neither emptied nor kept as if read, no popup reopens on it, and the transport's
// notice starts the game again from the title with the server's state.
class DailyMissionReload : public DailyMissionPopup,
                           public ::testing::WithParamInterface<devserver::Fault> {};

// Runs once per fault kind. The claim succeeds first, and the damaged answer is reserved for the
// reload that the reward popup's confirm sends.
TEST_P(DailyMissionReload, APayloadThatDoesNotReadIsTheTransportsNotice) {
    ASSERT_TRUE(EnterLobby());
    UIPopupDailyMission* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupDailyMission/UIPopupNormal/btnAllReward"));
    ASSERT_TRUE(Settle());
    // Armed after the claim has settled, so that the fault meets the reload of the list. Set
    // earlier, it could be used up by the load that opens the popup, and the test would fail in
    // the wrong place.
    game.Faults().FailNext("GET", "/v1/daily_mission", GetParam());
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }))
        << "the reload's failure is told at once";
    EXPECT_EQ(Popup<UIPopupDailyMission>(), nullptr) << "no popup reopens on the old store";
    // The three missions from the first load are still there. An answer that cannot be read must
    // leave the store as it was; clearing it before reading would give 0 here.
    EXPECT_EQ(DataManager::Instance().serverDailyMissionData.missionDic.size(), 3u)
        << "nothing read from it";
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    EXPECT_TRUE(RunUntil([] { return !GameManager::Instance().isLogined; }))
        << "the game starts again";
}

// The claim itself so answered: the server has paid, so no empty reward shows and nothing is
// taken as claimed; the notice's confirm starts again from the title, where the load tells all.
TEST_P(DailyMissionReload, AClaimWhosePayloadDoesNotReadIsTheTransportsNotice) {
    ASSERT_TRUE(EnterLobby());
    ASSERT_NE(Open(), nullptr);
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    const int served = game.User(kMina)->at("coin").to_number<int>();
    game.Faults().FailNext("GET", "/v1/daily_mission/reward", GetParam());
    ASSERT_TRUE(Tap("Popup/UIPopupDailyMission/UIPopupNormal/btnAllReward"));
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    // The reward popup may never have been created, or may exist but be hidden. Both mean that
    // nothing is shown, so the check accepts either.
    const engine::GameObject* reward = engine::GameObject::Find("UI Root/Popup/UIPopupCommonReward");
    EXPECT_TRUE(reward == nullptr || !reward->ActiveInHierarchy()) << "no empty reward";
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins);
    // The reward of mission 3 alone, since receive-all acts on the group on show. Mission 5 is
    // claimable too but sits in group 2, and mission 1 is not finished.
    EXPECT_EQ(game.User(kMina)->at("coin").to_number<int>(), served + support::DailyMissionReward(3))
        << "the server paid";
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    EXPECT_TRUE(RunUntil([] { return !GameManager::Instance().isLogined; }))
        << "the game starts again";
}

// The last argument names the runs so that a failure tells which fault it met. A further fault
// needs its own branch in that function: it would otherwise also be called "WrongTypes", and gtest
// requires the names within a suite to be unique.
INSTANTIATE_TEST_SUITE_P(Faults, DailyMissionReload,
                         ::testing::Values(devserver::Fault::KeysMissing,
                                           devserver::Fault::WrongTypes),
                         [](const auto& info) {
                             return info.param == devserver::Fault::KeysMissing ? "KeysMissing"
                                                                                : "WrongTypes";
                         });

// ---- attendance ----

class AttendanceBoard : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        TableManager& tables = TableManager::Instance();
        tables.attSettingDataList = {TableManager::AttendanceSettingData{1, 3, 30, "attendance_title"}};
        tables.rewardDataDic[2] = Reward(2, 500);
        game.SetNow("2026-05-10 12:00:00");
    }
    void TearDown() override {
        // The device clock override is global state. It is cleared here for every test of the
        // fixture, also after a failed assertion, so that no later test runs on a pretended date.
        engine::DeviceClock::ClearOverride();
        MissionTest::TearDown();
    }
    // The season began three days ago; the player attended its first day only.
    void MissedADay() {
        ASSERT_TRUE(game.SetUserValue(kMina, "attendance",
                                      json::object{{"season_start", "2026-05-07 00:00:00"},
                                                   {"attendance_cnt", 1},
                                                   {"sup_attendance_cnt", 0},
                                                   {"last_day", "2026-05-07"}}));
    }
    // Follows the order the popup depends on: request the attendance, store the answer, then add
    // the popup, which draws from the store. The flag is captured by value because the callback
    // runs later, during Settle. If no answer is passed, the popup is still added and shows what
    // the store already held.
    UIPopupAttendance2* Open(bool toast) {
        NetworkManager::Instance().RequestAttendance([toast](const ParameterArray& results) {
            if (const auto* answer = UIParam::Get<json::value>(results, 0)) {
                DataManager::Instance().InitServerAttendanceData(*answer);
            }
            UIManager::Instance().AddPopup(eUIPopup::UIPopupAttendance2, Utils::ToParameter(toast),
                                           false);
        });
        Settle();
        engine.RunFrames(2);
        return Popup<UIPopupAttendance2>();
    }
};

TEST_F(AttendanceBoard, TheMakeUpFlagFollowsTheServerClockAndTheAllowance) {
    struct Case {
        const char* name;
        int attended;
        int used;
        int vipExtra;
        const char* server;
        int flagged;  // the flagged day's index, -1 for none
    };
    // The day that can be flagged is the one whose index equals the attended count. With 1
    // attended that is index 1, dated the 8th: reached on the 10th, not yet on the 7th. The
    // allowance is 3 plus the VIP extra, so 3 used blocks it until the extra is 1. Counts of 3 and
    // 9 both lie past the last of three days and must flag nothing rather than index beyond the
    // list.
    const std::vector<Case> cases{
        {"a missed day", 1, 0, 0, "2026-05-10 12:00:00", 1},
        {"not missed yet", 1, 0, 0, "2026-05-07 12:00:00", -1},
        {"make-ups spent", 1, 3, 0, "2026-05-10 12:00:00", -1},
        {"the VIP level adds one", 1, 3, 1, "2026-05-10 12:00:00", 1},
        {"every day attended", 3, 0, 0, "2026-05-20 12:00:00", -1},
        {"a count beyond the days", 9, 0, 0, "2026-05-20 12:00:00", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row for level 0 is written afresh for each case, so the extra make-up granted in one
        // case does not carry over into the next.
        TableManager::VIPLevelData vip;
        vip.level = 0;
        vip.additional_attd_cnt = c.vipExtra;
        TableManager::Instance().vipLevelDataDic[0] = vip;
        SetServerTime(c.server);
        ServerUserAttendanceData board;
        board.attendance_cnt = c.attended;
        board.sup_attendance_cnt = c.used;
        // Three consecutive days, the 7th to the 9th. Each date comes from the first by adding the
        // index, so position in the list and calendar date stay in step.
        for (int day = 0; day < 3; ++day) {
            ServerAttendanceDayData row;
            row.regularDate = DateTime::ParseExact("2026-05-07 00:00:00")->AddDays(day);
            board.serverAttendanceDayDataList.push_back(row);
        }
        // Works on a board built by hand, not on the store, so this test needs neither a login nor
        // a request. The flag is written into the rows of the board passed in.
        UIPopupAttendance2::InitSupplemantData(board);
        int flagged = -1;
        for (size_t i = 0; i < board.serverAttendanceDayDataList.size(); ++i) {
            if (board.serverAttendanceDayDataList[i].isSupplementary) {
                flagged = static_cast<int>(i);
            }
        }
        EXPECT_EQ(flagged, c.flagged);
    }
}

TEST_F(AttendanceBoard, OpensWithTodaysStampAndTheToastOnce) {
    ASSERT_TRUE(EnterLobby());
    // The value 1 asks for the stamp animation on the next opening. The board uses it up: the
    // check below reads it back as 0, so a second opening would not play the animation again.
    engine::Settings::SetInt("AttendanceMainAnimPlay", 1);
    UIPopupAttendance2* board = Open(true);
    ASSERT_NE(board, nullptr);
    // The request itself counts today's visit, taking the count to 1. The day index is one less
    // than the count, which is why today is index 0.
    EXPECT_EQ(DataManager::Instance().serverUserAttendanceData->attendance_cnt, 1);
    EXPECT_EQ(board->todayIdx, 0);
    EXPECT_FALSE(board->objTodayDone->ActiveSelf()) << "the stamp waits half a second";
    // Goes just past the half second the stamp waits. Time is advanced by the engine, not by
    // sleeping, so the check right before and the one right after stand on either side of the same
    // delay.
    engine.AdvanceSeconds(0.6);
    EXPECT_TRUE(board->objTodayDone->ActiveSelf());
    EXPECT_EQ(engine::Settings::GetInt("AttendanceMainAnimPlay", 0), 0);
    EXPECT_TRUE(Logged("toast_attendance") || !board->isRewardShow);
    ASSERT_EQ(board->cells.size(), 28u);
    EXPECT_TRUE(board->cells[0]->objComplete->ActiveSelf());
    EXPECT_FALSE(board->cells[1]->objComplete->ActiveSelf());
}

TEST_F(AttendanceBoard, AMissedDayIsMadeUpForSapphiresOnceBothClocksReachIt) {
    ASSERT_TRUE(EnterLobby());
    MissedADay();
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "free_sapphire", 100));
    DataManager::Instance().m_cMyInfo->free_sapphire = 100;
    DataManager::Instance().m_cMyInfo->sapphire = 100;
    SetServerTime("2026-05-10 12:00:00");
    // The device's own UTC date is still the day before the missed one: no button yet.
    engine::DeviceClock::SetOverride(Utc("2026-05-08 10:00:00"), std::chrono::minutes(0));
    UIPopupAttendance2* board = Open(false);
    ASSERT_NE(board, nullptr);
    // Index 1 is today's visit, counted as the second attended day. The server already allows the
    // make-up of index 2, so the hidden button comes from the device clock alone.
    EXPECT_EQ(board->todayIdx, 1);
    EXPECT_FALSE(board->supplimentObj->ActiveSelf());
    // Closes the first board so that the next Open builds its state again under the new device
    // date. The button is decided when the board is drawn, so changing the clock alone is not
    // relied on to bring it up.
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);

    // Now the device's date, the 10th, has also passed the missed day, the 9th. Both clocks agree
    // and the button appears.
    engine::DeviceClock::SetOverride(Utc("2026-05-10 10:00:00"), std::chrono::minutes(0));
    board = Open(false);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->supplimentObj->ActiveSelf());
    ASSERT_TRUE(TapOn(board->supplimentObj.Get()));
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    ASSERT_EQ(Received("/v1/attendance/miss").size(), 1u);
    // A reference to the store, taken after the purchase has settled. The two visits and the one
    // made-up day give a count of 3, and the made-up day is counted separately as well, since the
    // allowance is measured against that second number.
    const auto& held = *DataManager::Instance().serverUserAttendanceData;
    EXPECT_EQ(held.attendance_cnt, 3);
    EXPECT_EQ(held.sup_attendance_cnt, 1);
    EXPECT_TRUE(held.serverAttendanceDayDataList[2].isComplete);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, 70);
    EXPECT_EQ(board->todayIdx, 2);
    EXPECT_EQ(game.User(kMina)->at("free_sapphire").as_int64(), 70);
}

TEST_F(AttendanceBoard, TheBalloonFadesAfterFiveSecondsAndTheStampPlaysItsClip) {
    ASSERT_TRUE(EnterLobby());
    engine::Settings::SetInt("AttendanceMainAnimPlay", 1);
    UIPopupAttendance2* board = Open(false);
    ASSERT_NE(board, nullptr);
    engine.AdvanceSeconds(0.6);
    // The clip is played by the animator on the board's own object. Reading its current state
    // shows that the stamp is really animated, which the active flag of the stamp object would not
    // tell.
    auto* clip = board->Owner()->GetComponent<engine::Animator>();
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->CurrentState(), nullptr);
    EXPECT_EQ(clip->CurrentState()->name, UIPopupAttendance2::kStampClip);
    ASSERT_TRUE(TapOn(board->cells[1]->Owner()));
    engine::GameObject* balloon = board->objDescBalloon.Get();
    // The fade changes the alpha of the balloon's first child, while showing and hiding switches
    // the balloon object itself. That is why the test follows two objects.
    auto* panel = engine::Widget::On(*balloon->Child(0));
    ASSERT_TRUE(balloon->ActiveSelf());
    // A quarter of a second into the fade, which begins at five seconds. The balloon is still
    // active and its alpha lies strictly between 0 and 1, so neither a sudden hide nor a fade that
    // has not started would pass.
    engine.AdvanceSeconds(5.25);
    EXPECT_TRUE(balloon->ActiveSelf()) << "fading";
    EXPECT_GT(panel->Alpha(), 0.0f);
    EXPECT_LT(panel->Alpha(), 1.0f);
    // A tap during the fade shows the balloon whole, on a fresh five seconds.
    ASSERT_TRUE(TapOn(board->cells[2]->Owner()));
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    // Four seconds after the second tap the balloon is whole, although more than nine have passed
    // since the first: the old timer and fade must have been dropped. Another 1.7 seconds make
    // 5.7, enough for the five seconds and the complete fade.
    engine.AdvanceSeconds(4.0);
    EXPECT_TRUE(balloon->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
    engine.AdvanceSeconds(1.7);
    EXPECT_FALSE(balloon->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f) << "whole again for the next tap";
}

TEST_F(AttendanceBoard, TheOlderBoardBuysTheMissedDayFromItsCellOnly) {
    ASSERT_TRUE(EnterLobby());
    MissedADay();
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "free_sapphire", 100));
    DataManager::Instance().m_cMyInfo->free_sapphire = 100;
    DataManager::Instance().m_cMyInfo->sapphire = 100;
    engine::Settings::SetInt("AttendanceFxPlay", 1);
    // Requests, stores and opens in the same order as the fixture's Open, but with the older
    // popup. Reading the answer before the popup is added matters here too, as its cells are drawn
    // from the store.
    NetworkManager::Instance().RequestAttendance([](const ParameterArray& results) {
        if (const auto* answer = UIParam::Get<json::value>(results, 0)) {
            DataManager::Instance().InitServerAttendanceData(*answer);
        }
        UIManager::Instance().AddPopup(eUIPopup::UIPopupAttendance, Utils::ToParameter(false), false);
    });
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    auto* board = Popup<UIPopupAttendance>();
    ASSERT_NE(board, nullptr);
    // The grid reuses a pool of cells, so a place in the pool says nothing about the day shown.
    // The lookup goes by the index a cell currently holds and skips inactive ones, which may carry
    // a stale index. Callers should look a cell up again after a redraw, as the test does after
    // the purchase, and expect null when the day is not drawn.
    const auto cell = [&](int index) -> UIAttendanceSlot* {
        for (const auto& pooled : board->reuseGrid->CellListData()) {
            auto* slot = dynamic_cast<UIAttendanceSlot*>(pooled.Get());
            if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && slot->Index() == index) {
                return slot;
            }
        }
        return nullptr;
    };
    ASSERT_NE(cell(2), nullptr);
    EXPECT_TRUE(cell(0)->objComplete->ActiveSelf());
    EXPECT_TRUE(cell(1)->objFx->ActiveSelf()) << "the last day attended sparkles once";
    EXPECT_EQ(engine::Settings::GetInt("AttendanceFxPlay", 1), 0);
    // Index 2 is the first day not attended and the one offered for 30 sapphires. Index 3 is also
    // unattended but offers nothing: days are made up one at a time, in order.
    EXPECT_TRUE(cell(2)->objSupplement->ActiveSelf());
    EXPECT_EQ(cell(2)->lbSupplementCost->Text(), "x 30");
    EXPECT_FALSE(cell(3)->objSupplement->ActiveSelf());
    // An attended day asks nothing.
    ASSERT_TRUE(TapOn(cell(0)->Owner()->FindChild("btnSlot")));
    // The board is still the popup in front, so tapping a completed day opened no spend
    // confirmation over it.
    EXPECT_EQ(Popup<UIPopupAttendance>(), board);
    ASSERT_TRUE(TapOn(cell(2)->Owner()->FindChild("btnSlot")));
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    ASSERT_EQ(Received("/v1/attendance/miss").size(), 1u);
    EXPECT_EQ(DataManager::Instance().serverUserAttendanceData->attendance_cnt, 3);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, 70);
    ASSERT_NE(cell(2), nullptr);
    // The same day after the purchase: the completed mark has replaced the offer, so a further tap
    // would find nothing to buy on this cell.
    EXPECT_TRUE(cell(2)->objComplete->ActiveSelf());
    EXPECT_FALSE(cell(2)->objSupplement->ActiveSelf());
    // The panel does not move for 16, moves 50 for 17 and 220 for 21. The last is less than five
    // steps of 50, so the offset cannot be had by multiplying the step alone.
    EXPECT_EQ(UIPopupAttendance::PanelOffset(16), 0.0f);
    EXPECT_EQ(UIPopupAttendance::PanelOffset(17), 50.0f);
    EXPECT_EQ(UIPopupAttendance::PanelOffset(21), 220.0f);
}

// ---- welcome missions ----

class WelcomeMissionPopup : public MissionTest {
protected:
    // Missions 1 and 2 belong to day 1 and need a count of 1, mission 3 belongs to day 2 and needs
    // 3. All share reward 3, which the claim below sees as 30 coins. The mission table is cleared
    // first so that the number of cells per day is exactly known.
    void SetUp() override {
        MissionTest::SetUp();
        TableManager& tables = TableManager::Instance();
        tables.welcomeMissionMissionDataDic.clear();
        const auto row = [&tables](int id, int day, int goal) {
            TableManager::WelcomeMissionMissionData mission;
            mission.id = id;
            mission.day_group = day;
            mission.goal_cnt = goal;
            mission.gain_point = 10;
            mission.reward_id = 3;
            tables.welcomeMissionMissionDataDic[id] = mission;
        };
        row(1, 1, 1);
        row(2, 1, 1);
        row(3, 2, 3);
    }
    // Writes the period straight into the client's store with no points, for tests that need only
    // the start date and no request.
    static void Period(const char* start) {
        DataManager::Instance().welcomeMissionInfo = ServerWelcomeMissionInfo{0, start};
    }
};

TEST_F(WelcomeMissionPopup, TheCurrentDayCountsCalendarDaysFromTheStartsDate) {
    struct Case {
        const char* start;
        const char* now;
        int day;
    };
    // The day is the difference between the two dates plus one, whatever the hours. Two seconds
    // across midnight, from 23:59:59 or from 23:59:00 as here, already make day 2. From the 10th
    // at 13:00 to the 17th at 12:00 fewer than seven full days have passed, yet the dates differ
    // by 7 and the result is 8.
    const std::vector<Case> cases{
        {"2026-05-10 10:00:00", "2026-05-10 23:00:00", 1},
        {"2026-05-10 13:00:00", "2026-05-10 13:30:00", 1},  // not 0: a start after noon
        {"2026-05-10 23:59:00", "2026-05-11 00:00:01", 2},
        {"2026-05-10 13:00:00", "2026-05-17 12:00:00", 8},
    };
    for (const Case& c : cases) {
        Period(c.start);
        SetServerTime(c.now);
        EXPECT_EQ(UIPopupWelcomeMission::GetCurrentDay(), c.day) << c.start << " / " << c.now;
    }
}

TEST_F(WelcomeMissionPopup, OrdersTheDaysMissionsAndClaimsOneOverLoopback) {
    ASSERT_TRUE(EnterLobby());
    SetServerTime("2026-05-10 12:00:00");
    // Mission 2 has reached its goal of 1 and is unclaimed, mission 1 is still at 0. The complete
    // one is deliberately given second, so finding it first in the grid shows that the popup sorts
    // and does not just keep the order of the rows.
    UserTable("user_welcome_mission", R"([
        {"mission_id": 1, "cur_cnt": 0, "rewarded_yn": "N"},
        {"mission_id": 2, "cur_cnt": 1, "rewarded_yn": "N"}])");
    ASSERT_TRUE(game.SetUserValue(kMina, "welcome_mission_info",
                                  json::object{{"point", 0}, {"start_date", "2026-05-10 09:00:00"}}));
    ContentsMoveManager::Instance().EnterContents(eContentsType::WelcomeMission);
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    UIPopupWelcomeMission* popup = Popup<UIPopupWelcomeMission>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupData.currDay, 1);
    ASSERT_EQ(popup->missionGrid->MaxCellData(), 2);
    EXPECT_EQ(popup->missionGrid->GetCellData<WelcomeMissionMissionSlot::Cell>(0)->missionId, 2)
        << "the complete one first";
    EXPECT_TRUE(popup->dayButtonNewMarkArr[0]->ActiveSelf());
    EXPECT_FALSE(popup->lockObj->ActiveSelf());

    const int coins = DataManager::Instance().m_cMyInfo->coin;
    engine::GameObject* first = popup->missionGrid->CellListData()[0]->Owner();
    ASSERT_TRUE(TapOn(first->FindChild("body/rewardBtn")));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Received("/v1/welcome_mission").size(), 2u);  // the load, then the claim
    // The client's record of the claimed mission changes along with the coins, so the reopened
    // board cannot offer the same reward again.
    EXPECT_EQ(DataManager::Instance().welcomeMissionDataDic.at(2).rewarded_yn, "Y");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 30);

    // The reward popup gives way to the board again, on the same day; day 2 is listed under
    // the lock cover.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    popup = Popup<UIPopupWelcomeMission>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupData.currDay, 1);
    ASSERT_TRUE(Tap("Popup/UIPopupWelcomeMission/UIPopupNormal/day2"));
    EXPECT_TRUE(popup->lockObj->ActiveSelf());
    // Day 2 has one row in the table, mission 3. It is counted although the lock cover is up: the
    // lock covers the list and does not empty it.
    EXPECT_EQ(popup->missionGrid->MaxCellData(), 1);
}

TEST_F(WelcomeMissionPopup, AClaimStoresTheWearItGives) {
    // Must stay equal to the reward_wear_id written in the JSON below, which cannot use the
    // constant.
    constexpr int kWear = 5002;
    ASSERT_TRUE(EnterLobby());
    UserTable("user_welcome_mission",
              R"([{"mission_id": 2, "cur_cnt": 1, "rewarded_yn": "N", "reward_wear_id": 5002}])");
    ASSERT_TRUE(game.SetUserValue(kMina, "welcome_mission_info",
                                  json::object{{"point", 0}, {"start_date", "2026-05-10 09:00:00"}}));
    ContentsMoveManager::Instance().EnterContents(eContentsType::WelcomeMission);
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    UIPopupWelcomeMission* popup = Popup<UIPopupWelcomeMission>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapOn(popup->missionGrid->CellListData()[0]->Owner()->FindChild("body/rewardBtn")));
    ASSERT_TRUE(Settle());
    // The wear arrives through the claim's answer and must be added to the client's holdings at
    // that moment, as no reload follows in this test.
    EXPECT_EQ(DataManager::Instance().GetHaveWearCount(kWear), 1);
}

// Every shortcut type from the cell's button as drawn: what the move asks the stand-in for,
// the page it ends on and its toast.
TEST_F(WelcomeMissionPopup, EachShortcutTypeMovesWhereItsRowSays) {
    ASSERT_TRUE(EnterLobby());
    // Gives the texts that toasts are made of, so the expected lines below can quote them. The
    // three places in the last one are filled with the journey's name, the chapter number and the
    // stage number.
    SetTexts({{"welcome_mission_no_shortcut", "No shortcut."},
              {"route_type_msg_type2", "Not yet."},
              {"labyrinthgarden_stage_open_desc", "Clear {0} {1}-{2} first."}});
    UserTable("user_welcome_mission", R"([{"mission_id": 1, "cur_cnt": 0, "rewarded_yn": "N"}])");
    ASSERT_TRUE(game.SetUserValue(kMina, "welcome_mission_info",
                                  json::object{{"point", 0}, {"start_date", "2026-05-10 09:00:00"}}));
    // The defaults describe the usual case: hard journey open, and a compValue of 0, which the
    // loop replaces with the reached stage 21101. The 0 is still what gets printed in the result
    // line.
    struct Case {
        int type;
        int compValue = 0;
        const char* hardOpen = "Y";
    };
    std::vector<Case> cases;
    // Types 1 to 27 in order, then three variants: 30 cases in all. The expected text further down
    // has one line per case in this same order, so an added case needs its line at the same
    // position.
    for (int type = 1; type <= 27; ++type) {
        cases.push_back({type});
    }
    cases.push_back({6, 99999});       // a stage the table lacks
    cases.push_back({16, 0, "N"});     // the hard journey still closed
    cases.push_back({18, 0, "N"});
    // Reads the text off the toast label as drawn, and gives an empty string when no toast object
    // or label is there, so a case without a toast prints as ''.
    const auto toast = [] {
        engine::GameObject* label = engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : std::string();
    };
    // Stage 21101 is reached: its chapter's record is on its first stage; clearing it opens the
    // hard journey.
    TableManager& tables = TableManager::Instance();
    StoryTables::ChapterData chapterRow;
    chapterRow.id = 21100;
    chapterRow.chapter_num = 1;
    chapterRow.chapter_type = 1;
    chapterRow.difficulty = 1;
    tables.chapterDataDic[21100] = chapterRow;
    StoryTables::StageData stageRow;
    stageRow.id = 21101;
    stageRow.chapter_id = 21100;
    stageRow.stage_num = 1;
    stageRow.stage_type = 1;
    tables.stageDataDic[21101] = stageRow;
    // Ties the opening of the hard journey to stage 21101. Its chapter number 1 and stage number 1
    // are what the closed cases show as "1-1".
    tables.journeyOpenDataDic[1].stage_id = 21101;
    SetTexts({{"common_girl", "the journey"}});
    // The player's side of the same chapter: open, with the first stage as the current one.
    // Without this record stage 21101 would not count as reached, and type 6 would answer with a
    // toast instead of a move.
    ServerUserChapterData& chapter = DataManager::Instance().serverJourneyData.userChapterDataDic[21100];
    chapter.chapter_id = 21100;
    chapter.current_stage_num = 1;
    chapter.is_open = "Y";
    std::string seen;
    for (const Case& c : cases) {
        // A notice left by the previous case would lie over the popup and take the next tap, so it
        // is confirmed away first. When none is there the step is skipped.
        if (engine::GameObject::Find("UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm") != nullptr) {
            ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
        }
        // One mission row is rewritten for each case instead of adding 27 rows, so the button of
        // the first cell is the one under test each time.
        TableManager::Instance().welcomeMissionMissionDataDic[1].mission_type = c.type;
        TableManager::Instance().welcomeMissionMissionDataDic[1].comp_value = c.compValue != 0 ? c.compValue : 21101;
        DataManager::Instance().m_cMyInfo->journey_difficulty_open_yn = c.hardOpen;
        // Puts the main lobby on the page stack again, since the case before may have left another
        // page on top. This is what makes "page 0" in a result mean that the shortcut did not
        // change the page.
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        ContentsMoveManager::Instance().EnterContents(eContentsType::WelcomeMission);
        ASSERT_TRUE(Settle());
        engine.RunFrames(2);
        UIPopupWelcomeMission* popup = Popup<UIPopupWelcomeMission>();
        ASSERT_NE(popup, nullptr) << c.type;
        // Blanks the toast left by an earlier case. Its label keeps its text otherwise, and the
        // next line of the result would report the old message.
        UIManager::Instance().SetToastPopup("");
        // Taken after the popup has loaded, so the list of requests begins with the tap and leaves
        // out the load that opened the popup.
        const size_t from = server.Received().size();
        ASSERT_TRUE(TapOn(popup->missionGrid->CellListData()[0]->Owner()->FindChild("body/rewardBtn"))) << c.type;
        ASSERT_TRUE(Settle());
        engine.RunFrames(3);
        std::string requests;
        for (const std::string& sent : Sent(from)) {
            requests += sent + ";";
        }
        const auto& stack = UIManager::Instance().uiBaseInfoList;
        const UIPopup* live = LivePopup();
        // Builds one line per case and compares the whole text once after the loop, so a failure
        // shows every differing case together. The sharing mark is asked for when the dress room
        // is the top page and its instance exists; the order of the conditions keeps the pointer
        // from being used when it is null.
        seen += std::to_string(c.type) + "/" + c.hardOpen + "/" + std::to_string(c.compValue) + ": [" + requests + "] page " +
                std::to_string(static_cast<int>(stack.back()->pageEnum)) + " popup " +
                (live != nullptr ? live->Owner()->Name() : std::string("-")) + " toast '" + toast() + "'" +
                (stack.back()->pageEnum == eUIPage::UIDressRoom && UIManager::Instance().GetCurrentPageInstance<UIDressRoom>() != nullptr &&
                         UIManager::Instance().GetCurrentPageInstance<UIDressRoom>()->IsShareOpen()
                     ? " sharing"
                     : "") +
                "\n";
    }
    // Type / hard journey open / stage: requests, page, popup, toast. 6 goes to the stage's
    // chapter (or a toast for a stage not reached); 12 presses the batch disassembly and 17 the
    // dress room's share; 15, 16 and 18 fetch the last chapter played, the last two only once the
    // hard journey is open.
    EXPECT_EQ(seen,
        "1/Y/0: [] page 0 popup UIPopupWelcomeMission toast 'No shortcut.'\n"
        "2/Y/0: [GET /v1/friend;] page 33 popup - toast ''\n"
        "3/Y/0: [GET /v1/diary;] page 27 popup - toast ''\n"
        "4/Y/0: [GET /v1/diary;] page 27 popup - toast ''\n"
        "5/Y/0: [GET /v1/lucky_shop;] page 15 popup - toast ''\n"
        "6/Y/0: [GET /v1/chapter;] page 0 popup UIPopupWelcomeMission toast ''\n"
        "7/Y/0: [] page 14 popup - toast ''\n"
        "8/Y/0: [] page 14 popup - toast ''\n"
        "9/Y/0: [] page 14 popup - toast ''\n"
        "10/Y/0: [] page 14 popup - toast ''\n"
        "11/Y/0: [] page 0 popup UIPopupShop toast ''\n"
        "12/Y/0: [] page 2 popup UIPopupBatchDisassemble toast ''\n"
        "13/Y/0: [GET /v1/fashion_week;] page 5 popup - toast ''\n"
        "14/Y/0: [GET /v1/fashion_academy;] page 8 popup - toast ''\n"
        "15/Y/0: [GET /v1/chapter/last;] page 26 popup - toast ''\n"
        "16/Y/0: [GET /v1/chapter/last;] page 0 popup UIPopupWelcomeMission toast ''\n"
        "17/Y/0: [] page 1 popup - toast '' sharing\n"
        "18/Y/0: [GET /v1/chapter/last;] page 0 popup UIPopupWelcomeMission toast ''\n"
        "19/Y/0: [] page 0 popup UIPopupWelcomeMission toast ''\n"
        "20/Y/0: [] page 54 popup - toast ''\n"
        "21/Y/0: [] page 32 popup - toast ''\n"
        "22/Y/0: [GET /v1/event/spinner;] page 0 popup UIPopupEventRoulette toast ''\n"
        "23/Y/0: [] page 4 popup - toast ''\n"
        "24/Y/0: [] page 4 popup - toast ''\n"
        "25/Y/0: [] page 4 popup - toast ''\n"
        "26/Y/0: [] page 14 popup - toast ''\n"
        "27/Y/0: [] page 0 popup UIPopupWelcomeMission toast ''\n"
        "6/Y/99999: [] page 0 popup UIPopupWelcomeMission toast 'Not yet.'\n"
        "16/N/0: [] page 0 popup UIPopupWelcomeMission toast 'Clear the journey 1-1 first.'\n"
        "18/N/0: [] page 0 popup UIPopupWelcomeMission toast 'Clear the journey 1-1 first.'\n");
}

// A reported share that finishes a daily mission lights the side menu's daily-mission dot once
// the refetched list is in.
TEST_F(WelcomeMissionPopup, AReportedMissionLightsTheSideMenusDotAfterTheRefetch) {
    // Without this row the side menu has no daily-mission entry, and there would be no slot whose
    // dot could be read.
    TableManager::HUDSideButtonData side;
    side.id = 1;
    side.menutype = static_cast<int>(eSideMenuType::dailymission);
    side.icon_image = "icon_daily";
    side.menu_language_id = "content_name_daymission";
    TableManager::Instance().hudSideButtonDataDic = {{1, side}};
    DailyRow(7, TableManager::DailyMissionData::ID_SHARE_CONTENT, 1, 1, 1, 10);
    UserTable("user_daily_mission", R"([{"mission_id": 7, "current_cnt": 0, "cleared_yn": "N",
                                         "reward_yn": "N", "type": 13, "clear_cnt": 1}])");
    ASSERT_TRUE(EnterLobby());
    // The client's copy starts unfinished as well. The dot can therefore turn on only through the
    // report and the refetched list, not through something the client knew before.
    DataManager::Instance().serverDailyMissionData.missionDic[7] = ServerDailyMissionData{0, 7, "N", "N"};
    ITopBar* hud = UIManager::Instance().PeekTopBar();
    ASSERT_NE(hud, nullptr);
    // Computes the dots once from the unfinished mission, so the dark dot checked below is a
    // computed result and not just the initial state of the object.
    hud->UpdateSideMenuNewMarkAll();
    engine::GameObject* slot = hud->SideMenuSlot(static_cast<int>(eSideMenuType::dailymission));
    ASSERT_NE(slot, nullptr);
    // Looks at the slot anew on each call, so the same helper serves before and after the report.
    // A slot without a dot object counts as dark.
    const auto dot = [slot] {
        const auto* cell = slot->GetComponent<UIHUDSidemenuSlot>();
        return cell->newmarkRoot && cell->newmarkRoot->ActiveSelf();
    };
    EXPECT_FALSE(dot());
    bool done = false;
    // The callback sets the flag the test waits for. The final check comes directly after it with
    // no further frames, so the dots must already be recomputed when the callback runs.
    UIManager::Instance().SendPostDailyMissionProcess(TableManager::DailyMissionData::ID_SHARE_CONTENT,
                                                      [&done] { done = true; });
    ASSERT_TRUE(RunUntil([&done] { return done; }));
    EXPECT_TRUE(dot()) << "the refetch finished the mission and the dots were recomputed";
}

}  // namespace
}  // namespace missiontest

namespace missiontest {
namespace {

// ---- the returning player ----

class ComebackBoard : public MissionTest {};

TEST_F(ComebackBoard, FlagsFollowTheRewardsSortedAndNeverIndexPastTheSevenDays) {
    struct Case {
        const char* name;
        const char* rewards;
        std::array<bool, UIPopupAttendanceReturn::kDays> flags;
    };
    // The flags go by position after sorting on comeback_tid. In the first case 10 is day 1 and
    // taken, 30 is day 2 and unclaimed, which gives false, true. A null list gives seven false
    // flags, and of nine entries the first seven are used while the last two are dropped, as the
    // array has no place for them.
    const std::vector<Case> cases{
        {"sorted by comeback_tid, not by order",
         R"([{"comeback_tid": 30, "rewarded_yn": "N"}, {"comeback_tid": 10, "rewarded_yn": "Y"}])",
         {false, true, false, false, false, false, false}},
        {"absent list", "null", {}},
        {"nine entries",
         R"([{"comeback_tid": 1, "rewarded_yn": "N"}, {"comeback_tid": 2, "rewarded_yn": "N"},
             {"comeback_tid": 3, "rewarded_yn": "N"}, {"comeback_tid": 4, "rewarded_yn": "N"},
             {"comeback_tid": 5, "rewarded_yn": "N"}, {"comeback_tid": 6, "rewarded_yn": "N"},
             {"comeback_tid": 7, "rewarded_yn": "N"}, {"comeback_tid": 8, "rewarded_yn": "N"},
             {"comeback_tid": 9, "rewarded_yn": "N"}])",
         {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        DataManager::Instance().serverComebackUserData.user_comeback_reward = json::parse(c.rewards);
        EXPECT_EQ(UIPopupAttendanceReturn::UnclaimedFlags(), c.flags) << c.name;
    }
}

// A free day claimed from the shop's comeback cell: the stand-in grants it, the cell marks the
// day taken and the board on screen redraws that day's red dot.
TEST_F(ComebackBoard, AFreeDayClaimedFromTheShopsCellClearsItsRedDotOnTheBoard) {
    UserTable("user_comeback", R"([{"current_day_num": 3, "comeback_end_date": "2027-01-03"}])");
    ServerComebackData period;
    period.current_day_num = 3;
    DataManager::Instance().serverComebackUserData.user_comeback = period;
    DataManager::Instance().serverComebackUserData.user_comeback_reward =
        json::parse(R"([{"comeback_tid": 1, "rewarded_yn": "Y"}, {"comeback_tid": 2, "rewarded_yn": "N"}])");
    // Row 2 is a reward of day 2 with pay type 0, the free kind. Its id equals the comeback_tid of
    // the unclaimed entry above, and that is how the claim and the dot come to concern the same
    // day.
    TableManager::ComebackDailyRewardData free;
    free.id = 2;
    free.day_num = 2;
    free.pay_type = 0;
    TableManager::Instance().comebackDailyRewardDataDic = {{2, free}};
    ASSERT_TRUE(EnterLobby());
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAttendanceReturn, {}, false);
    engine.RunFrames(2);
    auto* board = Popup<UIPopupAttendanceReturn>();
    ASSERT_NE(board, nullptr);
    // Buttons count from 0, so index 1 is day 2. The dot has to be lit beforehand, or finding it
    // dark after the claim would prove nothing.
    ASSERT_TRUE(board->buttonArr[1]->newMarkObj->ActiveSelf());

    // Creates the shop's cell under the board's object, so the claim can be made without opening
    // the shop and with the board still on screen.
    engine::GameObject* shown =
        engine::Templates::Instantiate("UI/Components/InAppCommonItemSlot", board->Owner());
    ASSERT_NE(shown, nullptr);
    auto* cell = shown->GetComponent<InAppCommonItemSlot>();
    cell->SetComebackUserRewardSlot(2);
    // Marks the requests sent so far. The comparison below then demands that the click sent
    // exactly one request, the claim, and no reload of the list.
    const size_t before = ReceivedCount();
    cell->OnClickComebackReward();
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));

    EXPECT_EQ(Sent(before), std::vector<std::string>{"POST /v1/comeback_user"});
    EXPECT_FALSE(board->buttonArr[1]->newMarkObj->ActiveSelf());
    EXPECT_FALSE(board->buttonArr[0]->newMarkObj->ActiveSelf()) << "day 1 was taken before";
}

TEST_F(ComebackBoard, OpensOnTheCurrentDayAndClampsADayFromOutside) {
    ServerComebackData period;
    period.current_day_num = 3;
    DataManager::Instance().serverComebackUserData.user_comeback = period;
    DataManager::Instance().serverComebackUserData.user_comeback_reward =
        json::parse(R"([{"comeback_tid": 1, "rewarded_yn": "Y"}, {"comeback_tid": 2, "rewarded_yn": "N"}])");
    TableManager::ComebackDailyRewardData free;
    free.id = 31;
    free.day_num = 3;
    free.pay_type = 0;
    // A second reward on the same day with a pay type for which no cell exists. It must be skipped
    // with a log line while its neighbour, row 31, still gets the first cell.
    TableManager::ComebackDailyRewardData odd;
    odd.id = 32;
    odd.day_num = 3;
    odd.pay_type = 5;  // no cell of that kind
    TableManager::Instance().comebackDailyRewardDataDic = {{31, free}, {32, odd}};
    ASSERT_TRUE(EnterLobby());
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAttendanceReturn, {}, false);
    engine.RunFrames(2);
    auto* board = Popup<UIPopupAttendanceReturn>();
    ASSERT_NE(board, nullptr);
    // The selected day is an index, so current day 3 is stored as 2. The same shift applies to the
    // button arrays below, where index 3 is day 4.
    EXPECT_EQ(board->selectedDay, 2);
    EXPECT_EQ(board->rewardSlotArr[0].rowId, 31);
    EXPECT_TRUE(Logged("no reward cell for pay type 5"));
    EXPECT_FALSE(board->buttonArr[2]->inActiveObj->ActiveSelf());
    EXPECT_TRUE(board->buttonArr[3]->inActiveObj->ActiveSelf()) << "day 4 is not reached yet";
    EXPECT_TRUE(board->buttonArr[1]->newMarkObj->ActiveSelf());
    ASSERT_TRUE(Tap("Popup/UIPopupAttendanceReturn/UIPopupNormal/day2"));
    EXPECT_EQ(board->selectedDay, 1);
    // The index 12 lies far outside the seven days and is brought back to 6, the last one, so that
    // the arrays indexed by the selected day stay within bounds.
    board->ClickDayButton(12);
    EXPECT_EQ(board->selectedDay, 6);
}

}  // namespace
}  // namespace missiontest

namespace missiontest {
namespace {

// ---- the sequential attendance ----

class SequentialAttendance : public MissionTest {
protected:
    // Season 4 runs from the 8th to the 30th, and the tests set the server to the 9th, its second
    // day. Both the season rows and the reward rows carry the season number 4, which the popup is
    // later opened with.
    void SetUp() override {
        MissionTest::SetUp();
        TableManager& tables = TableManager::Instance();
        TableManager::SequentialAttendanceSeason season;
        season.season = 4;
        season.start_time = "2026-05-08 09:00:00";
        season.end_time = "2026-05-30 00:00:00";
        tables.sequentialAttSeasonDic = {{4, season}};
        tables.sequentialAttRewardList.clear();
        for (int day = 1; day <= 9; ++day) {  // day 7, one additional row, then one too many
            tables.sequentialAttRewardList.push_back({4, day, 1});
        }
        // The list has a row for each day the server has opened: day 1 claimed, day 2 waiting. Day
        // 3 has no row at all, and that absence is what makes it a waiting day in the popup.
        DataManager::Instance().serverSequentialAttRewardList = {
            ServerSequentialAttData{1, kMina, 4, 1, "", "Y"},
            ServerSequentialAttData{2, kMina, 4, 2, "", "N"}};
    }
};

TEST_F(SequentialAttendance, TheDiscountRoundsHalvesToEvenAndHidesWithoutARegularPrice) {
    // 875 of 1000 is 12.5% off and gives 12, while 865 is 13.5% off and gives 14: a half goes to
    // the even neighbour. Ordinary rounding would give 13 in the first case. A regular price of 0
    // or less gives no text, which also avoids dividing by zero.
    const std::vector<std::tuple<int, int, std::optional<std::string>>> cases{
        {875, 1000, "12%"}, {865, 1000, "14%"}, {500, 1000, "50%"},
        {500, 0, std::nullopt}, {500, -10, std::nullopt}};
    for (const auto& [sale, regular, shown] : cases) {
        EXPECT_EQ(UIPopupSequentialAttendance::DiscountText(sale, regular), shown)
            << sale << " of " << regular;
    }
    EXPECT_EQ(UIPopupSequentialAttendance::SlotDate(3), "3rd");
    // Eleven takes "th" although it ends in 1, so the suffix cannot be chosen from the last digit
    // alone.
    EXPECT_EQ(UIPopupSequentialAttendance::SlotDate(11), "11th");
}

TEST_F(SequentialAttendance, ClaimsAnOpenDayOnlyAndKeepsTheRowsWithinTheCells) {
    SetServerTime("2026-05-09 12:00:00");
    ASSERT_TRUE(EnterLobby());
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSequentialAttendance, Utils::ToParameter(4),
                                   false);
    engine.RunFrames(2);
    auto* popup = Popup<UIPopupSequentialAttendance>();
    ASSERT_NE(popup, nullptr);
    using State = SequentialAttendanceButton::eButtonState;
    // The three states follow the server's rows: inactive for the claimed day 1, active for the
    // claimable day 2, wait for day 3, which has not been opened.
    EXPECT_EQ(popup->calendarArr[0]->state, State::inactive);
    EXPECT_EQ(popup->calendarArr[1]->state, State::active);
    EXPECT_EQ(popup->calendarArr[2]->state, State::wait);
    // The ninth reward row has no cell. It is reported in the log and left out, so the rows never
    // index past the cell arrays.
    EXPECT_TRUE(Logged("more reward rows than cells : 9"));
    EXPECT_TRUE(popup->rewardArr[0]->rewardedObj->ActiveSelf());
    EXPECT_TRUE(popup->rewardArr[2]->waitObj->ActiveSelf());

    // A day the server has not opened, or one claimed, sends nothing.
    ASSERT_TRUE(Tap("Popup/UIPopupSequentialAttendance/UIPopupNormal/attendanceObj/reward3"));
    ASSERT_TRUE(Tap("Popup/UIPopupSequentialAttendance/UIPopupNormal/attendanceObj/reward1"));
    // Gives any request that the two taps might have sent time to arrive, so that the empty list
    // below is a real result and not just an early look.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Received("/v1/event/sequential_attendance").empty());
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(Tap("Popup/UIPopupSequentialAttendance/UIPopupNormal/attendanceObj/reward2"));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Received("/v1/event/sequential_attendance").size(), 1u);
    // Index 1 is the row of day 2. It is marked as rewarded in the store after the claim, which
    // closes the day to a second tap.
    EXPECT_EQ(DataManager::Instance().serverSequentialAttRewardList[1].rewarded_yn, "Y");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 100);
}

// Three groups: the first on sale now beside its regular product, the second regular only, the
// third opening later.
TEST_F(SequentialAttendance, ThePackageTabListsAGroupACellOnSaleOpenOrWaiting) {
    SetServerTime("2026-05-09 12:00:00");
    TableManager& tables = TableManager::Instance();
    // Turns on the package part of the season, which SetUp leaves untouched; the popup is then
    // opened on that tab.
    tables.sequentialAttSeasonDic[4].package_status = true;
    const auto product = [](std::int64_t id, int map, int group, int price) {
        TableManager::EventPackageProduct row;
        row.id = id;
        row.event_type = 2;
        row.pay_type = EventPackageSlot::kSapphirePay;
        row.price = price;
        row.product_map_id = map;
        row.product_group = group;
        row.purchase_limit = 1;
        return row;
    };
    // Four products in three groups: 11 and 12 share group 1, 21 is group 2 and 31 is group 3. The
    // second number is the map id, which must match the one given to the shop rows below, since
    // that is how a product finds its sale mark and its dates.
    tables.eventPackageProductList = {product(11, 101, 1, 100), product(12, 102, 1, 60),
                                      product(21, 201, 2, 50), product(31, 301, 3, 80)};
    tables.cashshopClientDataDic.clear();
    tables.productMapDataDic.clear();
    // Writes the two rows that belong to one map id: the shop row with the sale mark and the map
    // row with the display period. ReadDisplayDates has to come after both date strings are set,
    // because it works from them, and before the row is copied into the table.
    const auto shop = [&tables](int id, int map, int sale, const char* start, const char* end) {
        TableManager::CashShopClientData row;
        row.id = id;
        row.product_id = map;
        row.is_sale = sale;
        tables.cashshopClientDataDic[id] = row;
        TableManager::ProductMapData entry;
        entry.id = map;
        entry.display_start_date = start;
        entry.display_end_date = end;
        TableManager::ProductMapData::ReadDisplayDates(entry);
        tables.productMapDataDic[map] = entry;
    };
    // Against the server time of the 9th, maps 101, 102 and 201 are within their periods, and 301
    // begins on the 20th. Map 102 is the one marked as a sale.
    shop(1, 101, 0, "2026-05-01 00:00:00", "2026-06-01 00:00:00");
    shop(2, 102, 1, "2026-05-08 00:00:00", "2026-05-20 00:00:00");
    shop(3, 201, 0, "2026-05-01 00:00:00", "2026-06-01 00:00:00");
    shop(4, 301, 0, "2026-05-20 00:00:00", "2026-06-01 00:00:00");
    DataManager::Instance().eventPackagePurchaseData.clear();
    SetTexts({{"common_schedule4", "{0} days left"}});
    ASSERT_TRUE(EnterLobby());
    // The first parameter is the season, the second selects the package tab, so the list is there
    // without a tap.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSequentialAttendance, Utils::ToParameter(4, 1), false);
    engine.RunFrames(3);
    auto* popup = Popup<UIPopupSequentialAttendance>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->packageListObj->ActiveSelf());
    // Three cells for four products: a group takes one cell, and the two products of group 1 are
    // merged into it.
    ASSERT_EQ(popup->packageReuseGrid->MaxCellData(), 3);
    // Finds the drawn cell by the index it currently shows, skipping inactive ones, as the pool's
    // order is not the order of the list.
    const auto cell = [&](int index) -> AnniversaryItemSlot* {
        for (const auto& pooled : popup->packageReuseGrid->CellListData()) {
            auto* slot = dynamic_cast<AnniversaryItemSlot*>(pooled.Get());
            if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && slot->Index() == index) {
                return slot;
            }
        }
        return nullptr;
    };
    AnniversaryItemSlot* sale = cell(0);
    ASSERT_NE(sale, nullptr);
    // For group 1 the product on sale, 12, becomes the cell's product and the regular 11 supplies
    // the price to compare with. Paying 60 instead of 100 gives the 40% checked below, and the 100
    // remains on show as the normal price.
    EXPECT_EQ(sale->cellData->packageProduct.id, 12);
    EXPECT_TRUE(sale->isOpen);
    EXPECT_TRUE(sale->objDiscountCondition->ActiveSelf());
    EXPECT_EQ(sale->lbDiscountPercent->Text(), "40%");
    EXPECT_EQ(sale->lbSlotDate->Text(), "1st");
    EXPECT_NE(sale->lbDiscountRemainTime->Text().find("days left"), std::string::npos) << "the sale's time";
    EXPECT_NE(sale->lbNormalPrice->Text().find("100"), std::string::npos);
    AnniversaryItemSlot* regular = cell(1);
    ASSERT_NE(regular, nullptr);
    // Group 2 has no product on sale, so its regular product fills the cell and the normal state
    // shows in place of the discount one.
    EXPECT_EQ(regular->cellData->packageProduct.id, 21);
    EXPECT_TRUE(regular->objNormalCondition->ActiveSelf());
    EXPECT_FALSE(regular->objDiscountCondition->ActiveSelf());
    AnniversaryItemSlot* waiting = cell(2);
    ASSERT_NE(waiting, nullptr);
    // Group 3 is listed before its period begins, but closed: the waiting state replaces the price
    // state, and the date label counts down to the 20th.
    EXPECT_FALSE(waiting->isOpen);
    EXPECT_TRUE(waiting->objWaitCondition->ActiveSelf());
    EXPECT_FALSE(waiting->objNormalCondition->ActiveSelf());
    EXPECT_NE(waiting->lbOpenDate->Text().find("days left"), std::string::npos) << "the time to the opening";
    // A purchase records the popup on its package tab for the return.
    sale->SaveParam();
    // The popup is recorded with the current page, which is where the return looks for what to
    // open again.
    const auto page = UIManager::Instance().GetCurrentUIBaseInfo();
    ASSERT_TRUE(page->popupDic.contains(eUIPopup::UIPopupSequentialAttendance));
}

}  // namespace
}  // namespace missiontest
