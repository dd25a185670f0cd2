#pragma once
// The currency shop page. Only its tabs are declared so far (eInAppShopCategory, which the
// tables name too). The page itself joins this class when the shop pages are built.

#include "shop/eInAppShopCategory.h"

class UIInAppShop {
public:
    using eCategory = eInAppShopCategory;
};
