#pragma once
// The package and reward-list popup (popup UIPopupInappPackageInfo). Parameters: the mode
// (eType) and its value; mode `rewards` with a reward id lists that reward's contents under the
// title "common_rewardlist". So far only the modes, which its openers pass; the popup itself
// comes with the shops, and until its template is registered opening it builds nothing.

#include "ui/UIPopup.h"

class UIPopupInappPackageInfo : public UIPopup {
public:
    enum class eType {
        package = 0,
        rewards = 1,
        comebackUser = 2,
        eventPackage = 3,
        setSelect = 4
    };
};
