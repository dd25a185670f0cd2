// The main road's shop leg, from a fresh install: the lobby's shop entry opens the lucky shop, a
// ten-draw is paid with the sapphires a new account starts with, and its result is revealed cell
// by cell and closed; then the currency shop of the same menu buys a wear for coins, the client
// then holding what the stand-in holds.

#include <map>
#include <string>
#include <vector>

#include "login/login_fixture.h"
#include "shop/shop_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "shop/UIShop.h"
#include "shop/gacha/UIGachaShop.h"
#include "shop/gacha/UIPopupGachaPurchaseAllComplete.h"
#include "ui/UIManager.h"
#include "lobby/UIMainLobby.h"
#include "engine/input.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"

namespace logintest {
namespace {

constexpr const char* kMenu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
constexpr const char* kBuy10 = "UI Root/Page/UIGachaShop/foot/Buy10Button";
constexpr const char* kFreePool =
    "UI Root/Popup/UIPopupSapphirePurchase/UIPopupNormal/btnFreeSapphire";
constexpr const char* kSpendConfirm = "UI Root/Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm";
constexpr const char* kRewardConfirm = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
constexpr const char* kPanelBuy = "UI Root/Page/UIShop/UIShopWearItemInfo/btnBuy";
constexpr const char* kPurchaseBuy = "UI Root/Popup/UIPopupShopPurchase/UIPopupNormal/btnBuy";
constexpr const char* kResultConfirm =
    "UI Root/Popup/UIPopupGachaPurchaseAllComplete/UIPopupNormal/btnConfirm";

template <class T>
T* LivePopup() {
    return UIManager::Instance().GetCurrentPopupInstance<T>();
}

class ShopRoad : public LoginTest {
protected:
    static std::map<int, int> StandInWears(support::StandIn& standIn, const std::string& userId) {
        return shoptest::StandInWearCounts(standIn.game, userId);
    }
    static std::map<int, int> ClientWears() { return shoptest::ClientWearCounts(); }

    // A fresh install played to the lobby, its entry popups closed and its requests settled.
    void PlayFreshToLobby(support::StandIn& standIn) {
        ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
        standIn.game.SetNewAccountTutorialsDone(true);
        player.Start();
        for (const char* step :
             {kStart, kCountry, kCountryConfirm, kAllAgree, kGuest, kGuestConfirm}) {
            ASSERT_TRUE(player.Tap(step)) << step;
        }
        ASSERT_TRUE(player.TypeNickname("Runner"));
        ASSERT_TRUE(player.PlayToLobby());
        ASSERT_TRUE(player.CloseLobbyEntry());
    }
};

TEST_F(ShopRoad, TheLobbysShopEntryDrawsTenForSapphiresThenBuysAWearForCoins) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(PlayFreshToLobby(standIn));
    const std::string userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    ASSERT_EQ(me.free_sapphire, 300) << "a new account's sapphires";

    // The lucky shop's entry of the lobby's shop category.
    ASSERT_TRUE(player.Tap(std::string(kMenu) + "bottomMenu3"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(std::string(kMenu) + "bottomMenuPanel3/list/submenu_1"));
    ASSERT_TRUE(player.WaitFor(
        [] { return UIManager::Instance().GetCurrentPageInstance<UIGachaShop>() != nullptr; }));
    EXPECT_EQ(GachaCtrl::selectedProductId, 10)
        << "the first open product; list rows " << TableManager::Instance().luckyShopListOrderDic.size()
        << ", products " << TableManager::Instance().luckyShopProductDic.size() << ", draws "
        << TableManager::Instance().luckyShopDic.size();

    // The ten-draw sold both ways asks for the pool; the free pool pays 270 whole.
    ASSERT_TRUE(player.Tap(kBuy10));
    ASSERT_TRUE(player.Tap(kFreePool));
    ASSERT_TRUE(player.Tap(kSpendConfirm));
    ASSERT_TRUE(player.WaitFor(
        [] { return LivePopup<UIPopupGachaPurchaseAllComplete>() != nullptr; },
        std::chrono::seconds(10)));
    EXPECT_FALSE(UIManager::Instance().isEnableAndroidBackButton) << "off during the reveal";

    // The reveal: each new wear is shown on its own and its confirm goes on with the next cell.
    ASSERT_TRUE(player.WaitFor(
        [this] {
            if (Shown(kRewardConfirm)) {
                player.Tap(kRewardConfirm);
            }
            engine.AdvanceSeconds(0.2);
            UIPopupGachaPurchaseAllComplete* result = LivePopup<UIPopupGachaPurchaseAllComplete>();
            return result != nullptr && result->IsRevealComplete() && Shown(kResultConfirm);
        },
        std::chrono::seconds(20)))
        << [] {
               UIPopup* live = LivePopup<UIPopup>();
               auto* result = dynamic_cast<UIPopupGachaPurchaseAllComplete*>(live);
               return std::string(live ? live->Owner()->Name() : "no popup") + " at " +
                      std::to_string(result ? result->index : -1) + " of " +
                      std::to_string(result ? result->realRewards.size() : 0);
           }();
    EXPECT_TRUE(UIManager::Instance().isEnableAndroidBackButton);
    ASSERT_TRUE(player.Tap(kResultConfirm));
    EXPECT_EQ(LivePopup<UIPopupGachaPurchaseAllComplete>(), nullptr);

    boost::json::object record = *standIn.game.User(userId);
    EXPECT_EQ(record.at("free_sapphire").to_number<int>(), 30);
    EXPECT_EQ(me.free_sapphire, 30);
    EXPECT_EQ(me.inapp_sapphire, record.at("inapp_sapphire").to_number<int>());
    EXPECT_EQ(ClientWears(), StandInWears(standIn, userId)) << "every drawn wear stored once";
    // The draw is logged as bought, by the row it was paid with.
    const engine::LocalAnalyticsClient& analytics = engine::Platform::Locals().analytics;
    const std::vector<engine::AnalyticsEvent> cash = analytics.EventsNamed("luckyshop_cash");
    ASSERT_EQ(cash.size(), 1u);
    EXPECT_EQ(cash[0].parameters.at(0).name, "product_id");
    EXPECT_EQ(cash[0].parameters.at(0).value, engine::AnalyticsValue(int64_t{11}));
    EXPECT_EQ(analytics.EventsNamed("OpenRandomBox").size(), 1u);

    // Back in the lobby, the currency shop of the same category opens on its first row, a wear
    // for coins, and buys one.
    engine::Input::PressKey(engine::Key::Escape);
    ASSERT_TRUE(player.WaitFor(
        [] { return UIManager::Instance().GetCurrentPageInstance<UIMainLobby>() != nullptr; }));
    engine.AdvanceSeconds(1.0);
    const int coins = me.coin;
    ASSERT_TRUE(player.Tap(std::string(kMenu) + "bottomMenu3"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(std::string(kMenu) + "bottomMenuPanel3/list/submenu_4"));
    ASSERT_TRUE(player.WaitFor(
        [] { return UIManager::Instance().GetCurrentPageInstance<UIShop>() != nullptr; }));
    UIShop* shop = UIManager::Instance().GetCurrentPageInstance<UIShop>();
    EXPECT_EQ(shop->state, UIShop::eState::normal);
    ASSERT_TRUE(shop->curShopData.has_value()) << "the first row is selected";
    const TableManager::ShopData row = *shop->curShopData;
    EXPECT_EQ(row.product_type, 1) << "a wear";
    EXPECT_EQ(row.pay_type, 0) << "for coins";
    const int held = DataManager::Instance().GetHaveWearCount(row.product_id);
    const size_t gainsBefore = analytics.EventsNamed("GetEquipment").size();

    ASSERT_TRUE(player.Tap(kPanelBuy));
    ASSERT_TRUE(player.Tap(kPurchaseBuy));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kRewardConfirm); }, std::chrono::seconds(10)));
    ASSERT_TRUE(player.Tap(kRewardConfirm));

    record = *standIn.game.User(userId);
    EXPECT_EQ(record.at("coin").to_number<int>(), coins - row.amount);
    EXPECT_EQ(me.coin, coins - row.amount);
    const std::map<int, int> client = ClientWears();
    EXPECT_EQ(client, StandInWears(standIn, userId));
    EXPECT_EQ(client.at(row.product_id), held + 1) << "the bought wear";
    const std::vector<engine::AnalyticsEvent> bought = analytics.EventsNamed("shop_buy");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].parameters.at(0).value, engine::AnalyticsValue(int64_t{row.product_id}));
    EXPECT_EQ(analytics.EventsNamed("GetEquipment").size(), gainsBefore + 1) << "the bought wear";
}

}  // namespace
}  // namespace logintest
