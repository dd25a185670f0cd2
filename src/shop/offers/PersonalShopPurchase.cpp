// The personal offers' purchase: through the store and the game server's verification.

#include "engine/log.h"
#include "shop/offers/UIPopupPersonalShop.h"

void UIPopupPersonalShop::Purchase(int productMapId) {
    engine::Log::Warning("UIPopupPersonalShop",
                         "no purchase flow for product " + std::to_string(productMapId));
}
