#pragma once
// The shop page. So far the states its openers pass as the first parameter; the page itself comes
// with the shops' own work.

#include "ui/UIPage.h"

class UIShop : public UIPage {
public:
    // mileage is followed by the mileage shop's pay type, potato by the potato-chip shop's.
    enum class eState {
        normal = 1,
        mileage = 2,
        potato = 3,
        fashionWeek = 4,
        fashionAcademy = 5,
        exhibition = 6,
    };
};
