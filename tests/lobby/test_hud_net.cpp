// The top bar's buttons that ask the server first: the profile and the wish list, against the
// stand-in over loopback.

#include <gtest/gtest.h>

#include <any>

#include "lobby/UIHUD.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "player/answers/RecvGetProfile.h"
#include "ui/ui_fixture.h"

namespace {

using nettest::kMina;

// Runs the bar against the loopback server. A tap sends a request, the answer opens a popup, and
// the test popup keeps its parameters for inspection.
class HudNetTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        uitest::RegisterTestPopup(eUIPopup::UIPopupProfile);
        uitest::RegisterTestPopup(eUIPopup::UIPopupWishlist);
        // The popups open over a lobby page, so one is put in place before the bar is used.
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        hud = UIManager::Instance().UserInformationUI();
        hud->SetHUDState(UIHUD::eHUDState::CHAR_INFO);
    }
    uitest::TestPopup* Popup() const {
        return UIManager::Instance().GetCurrentPopupInstance<uitest::TestPopup>();
    }
    UIHUD* hud = nullptr;
};

TEST_F(HudNetTest, TheProfileButtonOpensTheOwnProfileOnItsInfoView) {
    SignIn(kMina);
    DataManager::Instance().m_cMyInfo->user_id = kMina;
    ASSERT_TRUE(engine::Input::TapObject("UI Root/HUD/UIHUD/charInfo/userProfileCmp"));
    // The answer comes over a socket some frames later, so the test keeps running until the popup
    // exists.
    ASSERT_TRUE(RunUntil([this] { return Popup() != nullptr; }));
    const auto sent = Received("/v1/profile");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    // The profile asked for is the player's own, taken from user_id in the record set above.
    EXPECT_EQ(sent[0].query.at("target_user_id"), kMina);
    EXPECT_TRUE(sent[0].rejection.empty()) << sent[0].rejection;
    const ParameterArray& shown = Popup()->received;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NO_THROW((void)std::any_cast<RecvGetProfile>(shown[0]));
    // The second parameter picks the view; 0 is the info view.
    EXPECT_EQ(std::any_cast<int>(shown[1]), 0);
}

TEST_F(HudNetTest, AFailedProfileRequestOpensNothing) {
    SignIn(kMina);
    DataManager::Instance().m_cMyInfo->user_id = "0000000000000";  // no such account
    // The handler is called directly, so no tap is involved. Settle then lets the request finish
    // before the absence of a popup is checked.
    hud->OnClickProfile();
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    EXPECT_EQ(Received("/v1/profile").size(), 1u);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_NE(Notice(), nullptr) << "the request layer reports the failure";
}

TEST_F(HudNetTest, TheWishListButtonRefreshesTheListThenOpensItsPopup) {
    SignIn(kMina);
    ASSERT_TRUE(engine::Input::TapObject("UI Root/HUD/UIHUD/charInfo/objWishList"));
    ASSERT_TRUE(RunUntil([this] { return Popup() != nullptr; }));
    const auto sent = Received("/v1/wishlist");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_TRUE(sent[0].rejection.empty()) << sent[0].rejection;
    const ParameterArray& shown = Popup()->received;
    // Unlike the profile popup, this one gets no answer object, just two zeros.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(shown[0]), 0);
    EXPECT_EQ(std::any_cast<int>(shown[1]), 0);
}

}  // namespace
