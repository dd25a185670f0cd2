#pragma once
// Mappings between enums of different subsystems.

#include "lobby/UIHUDSideMenu.h"
#include "lobby/eContentsType.h"

class EnumExtension {
public:
    // The content a side-menu entry opens; none for a value without one.
    static eContentsType ContentsType(UIHUDSideMenu::eSideMenuType type);
};
