#pragma once
// The collection's brand list. So far the kind its openers pass; the page itself comes with the
// collection pages.

#include "ui/UIPage.h"

class UICollectionBrandSelect : public UIPage {
public:
    enum class eType { normal = 0 };
};
