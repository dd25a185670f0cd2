#pragma once
// The welcome-mission popup. So far the data its openers pass; the popup itself comes with the
// missions' work.

#include "ui/UIPopup.h"

class UIPopupWelcomeMission : public UIPopup {
public:
    // What the popup is asked to show first; a menu passes it empty.
    struct PopupData {};
};
