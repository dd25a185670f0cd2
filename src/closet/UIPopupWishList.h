#pragma once
// The wish-list popup. So far the kind its openers pass first (the wish list itself or the event
// crafting list); the popup itself comes with the closet's work.

#include "ui/UIPopup.h"

class UIPopupWishList : public UIPopup {
public:
    enum class eType { wishList = 0, eventCraft = 1 };
};
