#include "shop/ShopListeners.h"

#include "core/GameManager.h"
#include "shop/inapp/InAppPurchaseManager.h"

void RegisterShopListeners(std::vector<engine::Connection>& kept) {
    // A sign-in's purchases end with the reset: a verify whose answer never came would otherwise
    // leave a purchase under way for good, and the next sign-in would not hand the store's
    // unfinished transactions to the server, so the player could not buy again until the app
    // started anew.
    kept.push_back(
        GameManager::ClearOnReset<InAppPurchaseManager>(GameManager::eResetTurn::Platform));
}
