// The main road's missions leg, from a fresh install: the lobby's entry queue shows the
// attendance board with today's stamp and the welcome missions, and the daily missions opened
// from the side menu claim the mission the first day has already done.

#include <string>

#include "login/login_fixture.h"
#include "missions/UIPopupAttendance2.h"
#include "missions/UIPopupDailyMission.h"
#include "missions/UIPopupWelcomeMission.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "support/sample_rewards.h"
#include "tables/TableManager.h"
#include "engine/settings_store.h"
#include "ui/UIManager.h"

namespace logintest {
namespace {

constexpr const char* kSideMenu = "UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/";

template <class T>
T* LivePopup() {
    return UIManager::Instance().GetCurrentPopupInstance<T>();
}

class MissionsRoad : public LoginTest {};

TEST_F(MissionsRoad, TheEntryQueueStampsTheDayAndTheSideMenuClaimsTheDaysMission) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(true);
    player.Start();
    for (const char* step : {kStart, kCountry, kCountryConfirm, kAllAgree, kGuest, kGuestConfirm}) {
        ASSERT_TRUE(player.Tap(step)) << step;
    }
    ASSERT_TRUE(player.TypeNickname("Runner"));
    ASSERT_TRUE(player.PlayToLobby());

    // The attendance board: today is the season's first day, stamped after a moment.
    ASSERT_TRUE(player.WaitFor([] { return Shown(kAttendanceClose); }));
    UIPopupAttendance2* board = LivePopup<UIPopupAttendance2>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->todayIdx, 0);
    engine.AdvanceSeconds(0.6);
    EXPECT_TRUE(board->objTodayDone->ActiveSelf());
    ASSERT_TRUE(player.CloseWhenShown(kAttendanceClose));

    // The day's notices, then the welcome missions on their first day.
    const std::string noticeClose = "UI Root/Popup/UIPopupNoticeContents/UIPopupNormal/button_close";
    for (int i = 0; i < 3; ++i) {
        if (!player.WaitFor([&noticeClose] { return Shown(noticeClose); }, std::chrono::seconds(5))) {
            break;
        }
        ASSERT_TRUE(player.CloseWhenShown(noticeClose));
    }
    ASSERT_TRUE(player.WaitFor([] { return Shown(kWelcomeClose); }));
    UIPopupWelcomeMission* welcome = LivePopup<UIPopupWelcomeMission>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->popupData.currDay, 1);
    EXPECT_TRUE(welcome->popupData.isMainlobbyFlow);
    EXPECT_EQ(TableManager::Instance().welcomeMissionMissionDataDic.size(), 3u);
    EXPECT_EQ(welcome->missionGrid->MaxCellData(), 2) << "the sample's two missions of day 1";
    ASSERT_TRUE(player.CloseWhenShown(kWelcomeClose));
    ASSERT_TRUE(player.WaitFor([] { return !NetworkManager::Instance().HasPendingRequest(); }));

    // The side menu's daily missions: the lobby visit is done and waits to be claimed.
    // The lobby's side menu stands open.
    ASSERT_TRUE(player.Tap(std::string(kSideMenu) +
                           "openedRoot/sidemenuScrollview/sidemenuGrid/icon_dailymission"));
    ASSERT_TRUE(player.WaitFor([] { return LivePopup<UIPopupDailyMission>() != nullptr; }));
    UIPopupDailyMission* missions = LivePopup<UIPopupDailyMission>();
    ASSERT_EQ(missions->canRewardMissionList, std::vector<int>{3});
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    engine::GameObject* cell = missions->reuseGrid->CellListData()[0]->Owner();
    ASSERT_TRUE(player.Tap(cell->FindChild("body/ReceiveButton")->Path()));
    ASSERT_TRUE(player.WaitFor([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + support::DailyMissionReward(3));
    const std::string userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    const boost::json::array held = standIn.game.UserTable(userId, "user_daily_mission");
    ASSERT_EQ(held.size(), 4u);
    EXPECT_EQ(held[2].at("reward_yn").as_string(), "N") << "claimed on the stand-in";
}

}  // namespace
}  // namespace logintest
