// The personal offers' purchase: the store's sheet, then the game server's verification.

#include "shop/InAppPurchaseFlow.h"
#include "shop/offers/UIPopupPersonalShop.h"
#include "ui/UIManager.h"

void UIPopupPersonalShop::Purchase(int productMapId) {
    InAppPurchaseFlow::Purchase(productMapId, [](bool granted) {
        if (!granted) {
            return;
        }
        // The popup may have been closed while the store's sheet was up.
        if (auto* shop = UIManager::Instance().GetCurrentPopupInstance<UIPopupPersonalShop>()) {
            shop->Refresh();
        }
    });
}
