#pragma once
// The design page. So far what its openers pass: the page state first, and for the secret lab the
// tab; the page itself comes with the crafting pages.

#include "ui/UIPage.h"

enum class eDesignPageState {
    DesignCraft = 0,
    Reform = 1,
    Upcycle = 2,
    JangWorkshop = 3,
    SoulRealization = 4,
    ClubCraft = 5,
    SecretLab = 6,
};

class UIDesign : public UIPage {
public:
    enum class eSecretLabTab { potion = 0, study = 1 };
};
