#pragma once
// Mappings between enums of different subsystems.

#include "core/eContentsType.h"
#include "core/eSideMenuType.h"

class EnumExtension {
public:
    // The content a side-menu entry opens; none for a value without one.
    static eContentsType ContentsType(eSideMenuType type);
};
