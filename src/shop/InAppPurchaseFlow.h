#pragma once
// Buying a product of product_map.json with real money: the platform store's sheet, then the game
// server's verification of the store's receipt. Only the server's answer changes the player's state.

#include <functional>

class InAppPurchaseFlow {
public:
    // `done` runs once, on the main thread: true when the server verified the purchase and its
    // answer was applied; false when the player cancelled, the store failed, the purchase is
    // pending, or the server refused it.
    static void Purchase(int productMapId, std::function<void(bool granted)> done);
};
