// The main road's vending leg, from a fresh install whose player has played the tutorials up to
// the journey's third stage, as the road's player has by then: the lobby's shop category opens the draw page, its
// vending tab gives one free pick and one pick paid in free sapphires through the choice of
// currency, each pick's cut scene skipped, its cards confirmed and its summary closed; the client
// then holds what the stand-in holds.

#include <map>
#include <string>

#include "engine/settings_store.h"
#include "lobby/ContentsMoveManager.h"
#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "shop/UIPopupVendingReward.h"
#include "shop/vending/UIVendingShop.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonReward.h"

namespace logintest {
namespace {

constexpr const char* kTab = "UI Root/Page/UIVendingShop/tabGrid/TabBtn_Vending_1/btnTab";
constexpr const char* kPick1 = "UI Root/Page/UIVendingShop/foot/pickBtn_x1";
constexpr const char* kFreeSapphires =
    "UI Root/Popup/UIPopupVendingCurrencySelect/UIPopupNormal/objBtn2";
constexpr const char* kCardConfirm = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
constexpr const char* kDone =
    "UI Root/Popup/UIPopupVendingReward/UIPopupNormal/vendingTotalRewardComp/btnDone";

class VendingRoad : public LoginTest {
protected:
    // The pick's cut scene skipped, its cards confirmed up to the summary, the summary closed.
    bool PlayPick() {
        // Two picks of a new account are far from the pity: the ordinary cut scene.
        if (!player.Tap("UI Root/CutScene/vending_capsule/objSkipBtn")) {
            return false;
        }
        const bool summary = player.WaitFor(
            [this] {
                engine.AdvanceSeconds(0.3);
                auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupVendingReward>();
                if (popup != nullptr && popup->ShowedSummary()) {
                    return true;
                }
                if (Shown(kCardConfirm)) {
                    engine::Input::TapObject(kCardConfirm);
                    engine.RunFrames(3);
                }
                return false;
            },
            std::chrono::seconds(20));
        return summary && player.CloseWhenShown(kDone);
    }
};

TEST_F(VendingRoad, TheShopsVendingTabGivesAFreePickAndAPaidOne) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    // A new account in the tutorials, with the sample's records of them; those the road plays
    // before its vending leg are marked played before the lobby reads the progress (their own
    // road is the tutorials' test). The draw page offers its machines only once the journey's
    // third tutorial is done.
    standIn.game.SetNewAccountTutorialsDone(false);
    player.Start();
    for (const char* step : {kStart, kCountry, kCountryConfirm, kAllAgree, kGuest, kGuestConfirm}) {
        ASSERT_TRUE(player.Tap(step)) << step;
    }
    ASSERT_TRUE(player.TypeNickname("Runner"));
    const std::string userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    boost::json::array tutorials = standIn.game.UserTable(userId, "user_tutorial");
    ASSERT_FALSE(tutorials.empty());
    for (boost::json::value& row : tutorials) {
        if (row.at("tutorial_id").to_number<int>() <= 5) {
            row.as_object()["complete_yn"] = "Y";
        }
    }
    ASSERT_TRUE(standIn.game.SetUserTable(userId, "user_tutorial", tutorials));
    ASSERT_TRUE(player.PlayToLobby());
    ASSERT_TRUE(player.CloseLobbyEntry());
    ASSERT_TRUE(player.WaitFor([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    engine.AdvanceSeconds(3.0);
    engine.RunFrames(3);

    // The capsule entry of the shop category, as its cell enters it: through the content hub
    // (the test's lobby does not lay out the category's list).
    ContentsMoveManager::Instance().EnterContents(eContentsType::VendingShop);
    ASSERT_TRUE(player.WaitFor(
        [] { return UIManager::Instance().GetCurrentPageInstance<UIVendingShop>() != nullptr; }));
    ASSERT_TRUE(player.Tap(kTab));
    UIVendingShop* page = UIManager::Instance().GetCurrentPageInstance<UIVendingShop>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pickBtn_x1->nowBtnState, GachaCtrl::ePurchaseButtonState::FreePick);

    ASSERT_TRUE(player.Tap(kPick1));
    ASSERT_TRUE(PlayPick()) << "the free pick";
    EXPECT_EQ(page->pickBtn_x1->nowBtnState, GachaCtrl::ePurchaseButtonState::FreePickWaiting);
    const int freeBefore = DataManager::Instance().m_cMyInfo->free_sapphire;

    ASSERT_TRUE(player.Tap(kPick1));
    ASSERT_TRUE(player.Tap(kFreeSapphires));
    ASSERT_TRUE(PlayPick()) << "the paid pick";
    EXPECT_FALSE(page->touchBlock->ActiveSelf());

    const boost::json::object record = *standIn.game.User(userId);
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    EXPECT_EQ(me.free_sapphire, record.at("free_sapphire").to_number<int>());
    EXPECT_LE(me.free_sapphire, freeBefore - 30 + 10) << "30 paid, at most 10 won";
    EXPECT_EQ(me.coin, record.at("coin").to_number<int>());
    std::map<int, int> server;
    for (const boost::json::value& row : standIn.game.UserTable(userId, "user_wear")) {
        server[row.at("wear_id").to_number<int>()] = row.at("cnt").to_number<int>();
    }
    std::map<int, int> client;
    for (const auto& [id, wear] : DataManager::Instance().ServerWearDataDict) {
        client[id] = wear.cnt;
    }
    EXPECT_EQ(client, server);
    EXPECT_EQ(standIn.Received("/v2/vendingmachine/pick").size(), 2u);
}

}  // namespace
}  // namespace logintest
