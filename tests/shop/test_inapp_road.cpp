// The main road's in-app shop leg, from a fresh install: the top bar's add-sapphire button opens
// the in-app shop on its sapphire tab, its package tab lists the packages, and the monthly
// package is bought through the local store, whose signed receipt the stand-in verifies before
// it grants; the client then holds what the stand-in holds, and the shop's VIP panel opens the
// VIP page on the level the purchase reached.

#include <gtest/gtest.h>

#include <string>

#include "engine/input.h"
#include "engine/platform/platform.h"
#include "login/login_fixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "shop/UIInAppShop.h"
#include "missions/vip/UIVip.h"
#include "shop/inapp/InAppProductSlots.h"
#include "ui/UIManager.h"
#include "missions/vip/UIPopupVipLevelUp.h"
#include "ui/UIPopupCommonReward.h"

namespace logintest {
namespace {

constexpr const char* kAddSapphire = "UI Root/HUD/UIHUD/topGoods/secondWealth/addButton";
constexpr const char* kPackageTab = "UI Root/Page/UIInAppShop/tabs/tabPackage";
constexpr const char* kMonthlyTab =
    "UI Root/Page/UIInAppShop/objViewPackage/subTabs/tabPackageMonthly";
constexpr const char* kShopVip = "UI Root/Page/UIInAppShop/vipPanel/btnVip";
constexpr const char* kRightArrow = "UI Root/Page/UIVip/levelInfo/btnRightArrow";
constexpr const char* kRewardConfirm = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
constexpr const char* kVipRewardConfirm = "UI Root/Popup/UIPopupVipReward/UIPopupNormal/btnConfirm";

class InAppRoad : public LoginTest {};

TEST_F(InAppRoad, TheTopBarOpensTheShopAPackageIsBoughtAndVerifiedAndTheVipPageShowsTheNewLevel) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Buyer"));
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const std::string userId = me.user_id;
    const int inapp = me.inapp_sapphire;
    const int princess = me.princess_coin;
    EXPECT_EQ(DataManager::Instance().serverVipData.level, 0);

    ASSERT_TRUE(player.Tap(kAddSapphire));
    ASSERT_TRUE(player.WaitFor(
        [] { return UIManager::Instance().GetCurrentPageInstance<UIInAppShop>() != nullptr; }));
    UIInAppShop* page = UIManager::Instance().GetCurrentPageInstance<UIInAppShop>();
    EXPECT_EQ(page->_currCategory, UIInAppShop::eCategory::Sapphire);
    ASSERT_TRUE(player.Tap(kPackageTab));
    ASSERT_EQ(page->_currCategory, UIInAppShop::eCategory::Package);
    ASSERT_TRUE(player.Tap(kMonthlyTab));
    ASSERT_EQ(page->_currPackageTab, UIInAppShop::ePackageType::Monthly);

    // The monthly package's cell: the second of the monthly tab, after the free one.
    engine::GameObject* cell = nullptr;
    for (const auto& slot : page->CurrentGrid()->CellListData()) {
        auto* common = dynamic_cast<InAppCommonItemSlot*>(slot.Get());
        if (common != nullptr && common->_itemCellData &&
            common->_itemCellData->productData.id == 2104) {
            cell = common->objPurchaseBtnActive.Get();
        }
    }
    ASSERT_NE(cell, nullptr);
    engine::Input::Tap(engine::Input::ScreenPointOf(*cell));
    // The package's points raise the VIP level: the level-up, then its reward list, then the
    // reward popup shows the package's three rewards one after another.
    ASSERT_TRUE(player.WaitFor([] {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupVipLevelUp>() != nullptr;
    }));
    ASSERT_TRUE(player.Tap(kVipRewardConfirm));
    for (int reward = 0; reward < 3; ++reward) {
        ASSERT_TRUE(player.Tap(kRewardConfirm)) << reward;
    }
    ASSERT_TRUE(player.WaitFor([] {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonReward>() == nullptr;
    }));

    EXPECT_EQ(standIn.Received("/v1/shop/inapp/verify").size(), 1u);
    EXPECT_TRUE(engine::Platform::Locals().purchases.UnfinishedTransactions().empty());
    const boost::json::object record = *standIn.game.User(userId);
    EXPECT_EQ(record.at("inapp_sapphire").to_number<int>(), inapp + 600);
    EXPECT_EQ(me.inapp_sapphire, inapp + 600);
    EXPECT_EQ(record.at("princess_coin").to_number<int>(), princess + 30);
    EXPECT_EQ(me.princess_coin, princess + 30);
    EXPECT_EQ(DataManager::Instance().serverPurchasePackageStatusDic.at(214).purchase_cnt, 1);
    // 120 points: past the 100 of the first level, 20 into the next.
    const ServerVipData& vip = DataManager::Instance().serverVipData;
    EXPECT_EQ(vip.total_exp, 120);
    EXPECT_EQ(vip.level, 1);

    ASSERT_TRUE(player.Tap(kShopVip));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kRightArrow); }));
    UIVip* vipPage = UIManager::Instance().GetCurrentPageInstance<UIVip>();
    ASSERT_NE(vipPage, nullptr);
    EXPECT_EQ(vipPage->lbLevel->Text(), "VIP 1");
    EXPECT_EQ(vipPage->currentSelectVipLevel, 1);
    EXPECT_TRUE(vipPage->objCurrentLevel->ActiveSelf()) << "the level shown is the player's own";
    EXPECT_EQ(vipPage->lbProgress->Text(), UIVip::ProgressText(vip));
}

}  // namespace
}  // namespace logintest
