#pragma once
// The shop's buy popup. So far only what its openers pass: the kind of purchase first, then, for
// an item-select ticket, the ticket row's id and the count; the popup itself comes with the shops.

#include "ui/UIPopup.h"

class UIPopupShopPurchase : public UIPopup {
public:
    // The kinds other subsystems open it with; the shops add theirs when they are built.
    enum class eType { itemSelect = 2 };
};
