// The personal offers' purchase: the store's sheet, then the game server's verification.

#include "shop/InAppPurchaseFlow.h"
#include "shop/offers/UIPopupPersonalShop.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

void UIPopupPersonalShop::Purchase(int productMapId) {
    InAppPurchaseFlow::Purchase(productMapId, [](bool granted) {
        if (!granted) {
            return;
        }
        if (auto* shop = UIManager::Instance().GetCurrentPopupInstance<UIPopupPersonalShop>()) {
            shop->Refresh();
            return;
        }
        // The granted goods' popup took the offers' place (they come back from the page's popup
        // history, drawn anew); the top bar still drops a kind with nothing left to buy.
        if (ITopBar* hud = UIManager::Instance().TopBar()) {
            hud->RefreshPersonalShop();
        }
    });
}
