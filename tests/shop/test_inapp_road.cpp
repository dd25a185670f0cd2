// The main road's in-app shop leg, from a fresh install: the top bar's add-sapphire button opens
// the in-app shop on its sapphire tab, its package tab lists the daily packages, and the daily
// package is bought through the local store, whose signed receipt the stand-in verifies before
// it grants; the client then holds what the stand-in holds.

#include <gtest/gtest.h>

#include <string>

#include "engine/input.h"
#include "engine/platform/platform.h"
#include "login/login_fixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "shop/UIInAppShop.h"
#include "shop/inapp/InAppProductSlots.h"
#include "ui/UIManager.h"

namespace logintest {
namespace {

constexpr const char* kAddSapphire = "UI Root/HUD/UIHUD/topGoods/secondWealth/addButton";
constexpr const char* kPackageTab = "UI Root/Page/UIInAppShop/tabs/tabPackage";
constexpr const char* kRewardConfirm = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";

class InAppRoad : public LoginTest {};

TEST_F(InAppRoad, TheTopBarOpensTheShopAndADailyPackageIsBoughtAndVerified) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Buyer"));
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const std::string userId = me.user_id;
    const int inapp = me.inapp_sapphire;
    const int hearts = me.heart;

    ASSERT_TRUE(player.Tap(kAddSapphire));
    ASSERT_TRUE(player.WaitFor(
        [] { return UIManager::Instance().GetCurrentPageInstance<UIInAppShop>() != nullptr; }));
    UIInAppShop* page = UIManager::Instance().GetCurrentPageInstance<UIInAppShop>();
    EXPECT_EQ(page->_currCategory, UIInAppShop::eCategory::Sapphire);
    ASSERT_TRUE(player.Tap(kPackageTab));
    ASSERT_EQ(page->_currCategory, UIInAppShop::eCategory::Package);

    // The daily package's cell: the second of the daily tab, after the free gift.
    engine::GameObject* cell = nullptr;
    for (const auto& slot : page->CurrentGrid()->CellListData()) {
        auto* common = dynamic_cast<InAppCommonItemSlot*>(slot.Get());
        if (common != nullptr && common->_itemCellData &&
            common->_itemCellData->productData.id == 2101) {
            cell = common->objPurchaseBtnActive.Get();
        }
    }
    ASSERT_NE(cell, nullptr);
    engine::Input::Tap(engine::Input::ScreenPointOf(*cell));
    ASSERT_TRUE(player.Tap(kRewardConfirm));

    EXPECT_EQ(standIn.Received("/v1/shop/inapp/verify").size(), 1u);
    EXPECT_TRUE(engine::Platform::Locals().purchases.UnfinishedTransactions().empty());
    const boost::json::object record = *standIn.game.User(userId);
    EXPECT_EQ(record.at("inapp_sapphire").to_number<int>(), inapp + 60);
    EXPECT_EQ(me.inapp_sapphire, inapp + 60);
    EXPECT_EQ(record.at("heart").to_number<int>(), hearts + 10);
    EXPECT_EQ(me.heart, hearts + 10);
    EXPECT_EQ(DataManager::Instance().serverPurchasePackageStatusDic.at(211).purchase_cnt, 1);
    EXPECT_EQ(DataManager::Instance().serverVipData.total_exp, 30);
}

}  // namespace
}  // namespace logintest
