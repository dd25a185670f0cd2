// A personal offer bought from its popup over loopback: the store stand-in's sheet, the game
// stand-in's verification, and the offer shown bought on the server's answer; a cancelled sheet and
// a bought offer leave everything as it was.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/device_clock.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "lobby/UIHUD.h"
#include "lobby/lobby_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "shop/offers/UIPopupPersonalShop.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonNotice.h"

namespace {

// Two tests drive one offer from popup to purchase, over a fixture that fills the offer, cash-shop
// and product tables and pins the device clock before the lobby is entered. Each opens the popup
// through OpenCommon, taps the first list slot's buy button and compares what the server received
// with the client's purchase history and the slot's look. The purchase behaviour set before the
// tap decides the outcome: Succeed leads to one verification, Cancel to none.
constexpr const char* kBuy =
    "Popup/UIPopupPersonalShop/UIPopupNormal/listPageRoot/slot0/btnPurchase";

// The sample's level-10 offer: product 9001, sold by the store as "custom_offer_level10".
class PersonalOfferPurchase : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        tables.personalShopClientDIc.clear();
        // Row 1 points to cash-shop row 9001, is of type 3, and has rate 300 in tenths of a
        // percent (30 %), a window of 48 hours and opening level 10.
        tables.personalShopClientDIc[1] = {1, 9001, 3, 300, 48, 10};
        ShopTables::CashShopClientData cash;
        cash.id = 9001;
        cash.menu_id = 9;
        cash.product_id = 9001;
        tables.cashshopClientDataDic[9001] = cash;
        ShopTables::ProductMapData product;
        product.id = 9001;
        product.google_product_id = "custom_offer_level10";
        product.product_id = 9001;
        product.product_type = 5;
        product.product_limit_cnt = 1;
        tables.productMapDataDic[9001] = product;
        SetTexts({{"msg_youpurchasedallitems", "All bought"}});
        // Level 10 was reached an hour ago on the device's clock.
        const DateTime now = TimeManager::Instance().presentServerTime();
        engine::DeviceClock::SetOverride(now.ToTimePoint(), std::chrono::minutes(0));
        // The key ends in the offer's opening level. One of the 48 hours has passed, so the window
        // is open when the lobby is entered below.
        engine::Settings::SetString("PS_LastLevelUpAt10", now.AddSeconds(-3600.0).ToString());
        engine::Platform::Locals().purchases.Behaviour().Set(engine::ServiceBehaviour::Succeed);
        ASSERT_TRUE(EnterLobby());
    }

    void TearDown() override {
        engine::DeviceClock::ClearOverride();
        LobbyTest::TearDown();
    }

    // Calls the button's handler directly, so it works even while the button is hidden. The result
    // is null when another popup or none is current, so callers check it first.
    UIPopupPersonalShop* OpenCommon() {
        UIHUD* hud = UIManager::Instance().UserInformationUI();
        hud->SetHUDState(UIHUD::eHUDState::CHAR_INFO);  // with the offer buttons
        hud->OnClickPersonalOffer();
        engine.RunFrames(2);
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupPersonalShop>();
    }
    size_t Verifications() const {
        size_t count = 0;
        for (const auto& request : server.Received()) {
            count += request.path == "/v1/shop/inapp/verify" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(PersonalOfferPurchase, AGrantedPurchaseShowsTheOfferBoughtAndTheTopBarDropsItsButton) {
    UIPopupPersonalShop* shop = OpenCommon();
    ASSERT_NE(shop, nullptr);
    UIPersonalShopSlot& slot = *shop->itemSlotArr[0];
    // The popup is up before the store's price is, so the label has to be waited for.
    ASSERT_TRUE(RunUntil([&slot] { return !slot.discountedPriceLabel->Text().empty(); }));
    EXPECT_EQ(slot.discountedPriceLabel->Text(), "$2.99") << "the store's price";
    EXPECT_NE(slot.priceLabel->Text(), "") << "the price before the 30 % off";
    EXPECT_NE(slot.priceLabel->Text(), "$2.99");

    ASSERT_TRUE(Tap(kBuy));
    // Both conditions matter: a request still under way after the history entry could change the
    // request count taken later.
    ASSERT_TRUE(RunUntil([] {
        return DataManager::Instance().serverPurchaseHistoryDic.contains(9001) &&
               !NetworkManager::Instance().HasPendingRequest();
    }));
    EXPECT_EQ(Verifications(), 1u);
    engine.RunFrames(3);
    // Asked for again because the popup may have closed after the purchase; the notice is checked
    // only while it is still open.
    UIPopupPersonalShop* live = UIManager::Instance().GetCurrentPopupInstance<UIPopupPersonalShop>();
    if (live != nullptr) {
        engine::GameObject* notice = engine::GameObject::Find("UI Root/Popup/UIPopupCommonNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->GetComponent<UIPopupCommonNotice>()->lbDesc->Text(), "All bought");
    }
    // Nothing of the kind is left to buy: the top bar drops its button.
    EXPECT_FALSE(UIManager::Instance().UserInformationUI()->personalOffer->Owner()->ActiveSelf());

    // Bought: the button does nothing more.
    const size_t sent = ReceivedCount();
    shop = OpenCommon();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->itemSlotArr[0]->purchaseBtn_purchasedRoot->ActiveSelf());
    ASSERT_TRUE(Tap(kBuy));
    // Leaves time for a stray request to arrive, so that an equal count means neither reopening
    // nor tapping sent one.
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(ReceivedCount(), sent);
}

TEST_F(PersonalOfferPurchase, ACancelledSheetGrantsNothingAndKeepsThePage) {
    // Replaces the Succeed set in SetUp and has to come before the tap.
    engine::Platform::Locals().purchases.Behaviour().Set(engine::ServiceBehaviour::Cancel);
    UIPopupPersonalShop* shop = OpenCommon();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(kBuy));
    engine.AdvanceSeconds(1.0);
    engine.RunFrames(3);
    EXPECT_EQ(Verifications(), 0u);
    EXPECT_FALSE(DataManager::Instance().serverPurchaseHistoryDic.contains(9001));
    // The same pointer shows the popup was not closed and reopened.
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupPersonalShop>(), shop);
    EXPECT_TRUE(shop->itemSlotArr[0]->purchaseBtn_activeRoot->ActiveSelf());
}

}  // namespace
