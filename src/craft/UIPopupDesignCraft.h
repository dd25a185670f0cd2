#pragma once
// The design page's craft popup. So far only what its openers pass: the kind first, then, for a
// secret-lab study, the recipe id and the needed count; the popup itself comes with the crafting
// pages.

#include "ui/UIPopup.h"

class UIPopupDesignCraft : public UIPopup {
public:
    // The kinds other subsystems open it with; the crafting pages add theirs when they are built.
    enum class Type { SecretLabStudy = 5 };
};
