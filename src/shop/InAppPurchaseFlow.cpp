/*
 * Hands the product id and the callback straight on to the one InAppPurchaseManager.
 */
#include "shop/InAppPurchaseFlow.h"

#include <utility>

#include "shop/inapp/InAppPurchaseManager.h"

void InAppPurchaseFlow::Purchase(int productMapId, std::function<void(bool granted)> done) {
    InAppPurchaseManager::Instance().Purchase(productMapId, std::move(done));
}
