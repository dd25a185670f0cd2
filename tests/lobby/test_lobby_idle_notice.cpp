// The lobby's interface hidden under a notice, played as the runner plays it: back from the
// closet's wear page to the lobby, whose mission load fails with an error notice; the back key,
// pressed on under the notice, does nothing; a minute without a touch hides the whole interface,
// the notice with it. The first tap, where the notice's button was drawn, only brings the
// interface back (the notice took no tap it was not seen to take); then the notice's button
// closes it and the bottom menu takes its taps.

#include <gtest/gtest.h>

#include <string>

#include "closet/UIClosetItemDetail.h"
#include "engine/input.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/ui_root.h"
#include "lobby/UIMainLobby.h"
#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "ui/UIManager.h"

namespace logintest {
namespace {

constexpr const char* kMenu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
constexpr const char* kNoticeConfirm =
    "UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm";
constexpr const char* kFirstWear =
    "UI Root/Page/UICloset/wearList/ScrollView/reuseGrid/ClosetWearSlot_0x0/btnSlot";

bool InterfaceShown() {
    return engine::UIRoot::Find()->SeesLayer(engine::Layers::NameToLayer("UI"));
}

eUIPage CurrentPage() {
    return UIManager::Instance().GetCurrentUIBaseInfo()->pageEnum;
}

class LobbyIdleNotice : public LoginTest {
protected:
    // The back key as the runner presses it, then a moment for the page it leaves to go.
    void PressBack() {
        engine::Input::PressKey(engine::Key::Escape);
        engine.RunFrames(3);
        const eUIPage left = CurrentPage();
        player.WaitFor([left] { return CurrentPage() != left || Shown(kNoticeConfirm); },
                       std::chrono::seconds(3));
    }
    // A tap where the object is drawn, then a few frames.
    void TapWhereDrawn(const std::string& path) {
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.1);
        ASSERT_TRUE(engine::Input::TapObject(path)) << path;
        engine.RunFrames(3);
    }
};

TEST_F(LobbyIdleNotice, BacksUnderANoticeThenAnIdleMinuteLeaveTheBottomMenuTakingTaps) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));
    ASSERT_TRUE(player.Tap(std::string(kMenu) + "bottomMenu2"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(std::string(kMenu) + "bottomMenuPanel2/list/submenu_1"));
    ASSERT_TRUE(player.Tap(kFirstWear));
    ASSERT_TRUE(player.WaitFor([] {
        return UIManager::Instance().GetCurrentPageInstance<UIClosetItemDetail>() != nullptr;
    }));

    // Back to the closet, back to the lobby, whose mission load fails.
    standIn.game.FailNext("GET", "/v1/achievement", 9);
    PressBack();
    ASSERT_EQ(CurrentPage(), eUIPage::UICloset);
    PressBack();
    ASSERT_TRUE(player.WaitFor([] { return Shown(kNoticeConfirm); }));
    ASSERT_EQ(CurrentPage(), eUIPage::UIMainLobby);

    // Backs under the notice, a person's pause after each: the notice stays, the lobby with it.
    for (int press = 0; press < 2; ++press) {
        PressBack();
        engine.AdvanceSeconds(35.0);
        EXPECT_TRUE(Shown(kNoticeConfirm)) << press;
        EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby) << press;
        EXPECT_EQ(UIManager::Instance().uiBaseInfoList.size(), 1u) << press;
    }
    ASSERT_FALSE(InterfaceShown()) << "seventy seconds without a touch";

    TapWhereDrawn(kNoticeConfirm);
    EXPECT_TRUE(InterfaceShown());
    EXPECT_TRUE(Shown(kNoticeConfirm)) << "the hidden notice took no tap";
    TapWhereDrawn(kNoticeConfirm);
    EXPECT_FALSE(Shown(kNoticeConfirm));

    ASSERT_TRUE(player.WaitFor([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    TapWhereDrawn(std::string(kMenu) + "bottomMenu2");
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(Shown(std::string(kMenu) + "bottomMenuPanel2")) << "the bottom menu took the tap";
    TapWhereDrawn(std::string(kMenu) + "bottomMenuPanel2/list/submenu_1");
    EXPECT_TRUE(player.WaitFor([] { return CurrentPage() == eUIPage::UICloset; }));
}

}  // namespace
}  // namespace logintest
