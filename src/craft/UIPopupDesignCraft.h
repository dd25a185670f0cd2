#pragma once
// The design page's craft popup. So far only what its openers pass: the kind first, then the wear
// id (for a secret-lab study, the recipe id) and the needed count; the popup itself comes with the
// crafting pages.

#include "ui/UIPopup.h"

class UIPopupDesignCraft : public UIPopup {
public:
    enum class Type {
        Design = 0,
        Upcycle = 1,
        SoulRealization = 2,
        Reform = 3,
        ClubCraft = 4,
        SecretLabStudy = 5,
    };
};
