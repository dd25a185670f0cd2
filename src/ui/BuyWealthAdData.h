#pragma once
// What a content asks of the popup that sells more of its plays or tickets (for sapphires, an
// advertisement or an item): the quiz, the dice, the ambassador vote and the theatre garden open
// it by id with this, so they need to know nothing of the shop's popups.

#include <functional>

struct BuyWealthAdData {
    int type = 0;  // 1 quiz plays, 2 dice, 3 ambassador vote tickets, 4 theatre-garden shovels
    int cost = 0;       // a unit in free sapphires
    int costInapp = 0;  // a unit in in-app sapphires
    int adId = 0;
    int itemId = 0;     // spent instead; 0 for none
    std::function<void(int)> onConfirmed;
    std::function<void()> onShowAd;
    std::function<void()> onCancel;
    std::function<void()> onUsingItem;
};
