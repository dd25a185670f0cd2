// The main road's lucky-shop leg, from a fresh install: the lobby's shop entry opens the lucky
// shop, a ten-draw is paid with the sapphires a new account starts with, and its result is
// revealed cell by cell and closed, the client then holding what the stand-in holds.

#include <map>
#include <string>

#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "shop/UIShop.h"
#include "shop/gacha/UIGachaShop.h"
#include "shop/gacha/UIPopupGachaPurchaseAllComplete.h"
#include "ui/UIManager.h"
#include "lobby/ContentsMoveManager.h"
#include "engine/settings_store.h"

namespace logintest {
namespace {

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

TEST_F(ShopRoad, TheLobbysShopEntryDrawsTenForSapphiresAndRevealsThem) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(PlayFreshToLobby(standIn));
    const std::string userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    ASSERT_EQ(me.free_sapphire, 300) << "a new account's sapphires";

    // The lucky shop's entry, as the lobby's shop category enters it: through the content hub
    // (the bottom menu's shop category does not open in this lobby yet).
    ContentsMoveManager::Instance().MoveContents(eMoveContents::LuckyShop);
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

    const boost::json::object record = *standIn.game.User(userId);
    EXPECT_EQ(record.at("free_sapphire").to_number<int>(), 30);
    EXPECT_EQ(me.free_sapphire, 30);
    EXPECT_EQ(me.inapp_sapphire, record.at("inapp_sapphire").to_number<int>());
    std::map<int, int> server;
    for (const boost::json::value& row : standIn.game.UserTable(userId, "user_wear")) {
        server[row.at("wear_id").to_number<int>()] = row.at("cnt").to_number<int>();
    }
    std::map<int, int> client;
    for (const auto& [id, wear] : DataManager::Instance().ServerWearDataDict) {
        client[id] = wear.cnt;
    }
    EXPECT_EQ(client, server) << "every drawn wear stored once";
}

TEST_F(ShopRoad, TheLobbysShopCategoryBuysOneWearForCoins) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(PlayFreshToLobby(standIn));
    const std::string userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const int coins = me.coin;

    // The shop's entry, as the lobby's shop category enters it: through the content hub (the
    // bottom menu's shop category does not open in this lobby yet).
    ContentsMoveManager::Instance().MoveContents(eMoveContents::Shop);
    ASSERT_TRUE(player.WaitFor(
        [] { return UIManager::Instance().GetCurrentPageInstance<UIShop>() != nullptr; }));
    UIShop* shop = UIManager::Instance().GetCurrentPageInstance<UIShop>();
    ASSERT_TRUE(shop->curShopData.has_value()) << "the first row is selected";
    const TableManager::ShopData row = *shop->curShopData;
    EXPECT_EQ(row.product_type, 1) << "a wear";
    EXPECT_EQ(row.pay_type, 0) << "for coins";
    const int held = DataManager::Instance().GetHaveWearCount(row.product_id);

    ASSERT_TRUE(player.Tap(kPanelBuy));
    ASSERT_TRUE(player.Tap(kPurchaseBuy));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kRewardConfirm); }, std::chrono::seconds(10)));
    ASSERT_TRUE(player.Tap(kRewardConfirm));

    const boost::json::object record = *standIn.game.User(userId);
    EXPECT_EQ(record.at("coin").to_number<int>(), coins - row.amount);
    EXPECT_EQ(me.coin, coins - row.amount);
    std::map<int, int> server;
    for (const boost::json::value& wear : standIn.game.UserTable(userId, "user_wear")) {
        server[wear.at("wear_id").to_number<int>()] = wear.at("cnt").to_number<int>();
    }
    std::map<int, int> client;
    for (const auto& [id, wear] : DataManager::Instance().ServerWearDataDict) {
        client[id] = wear.cnt;
    }
    EXPECT_EQ(client, server);
    EXPECT_EQ(client[row.product_id], held + 1) << "the bought wear";
}

}  // namespace
}  // namespace logintest
