#pragma once
// The side menu's red dots, recomputed after a claim changed what the mission stores hold; nothing
// while the top bar or its side menu is not built (outside the lobby scene).

#include "core/eSideMenuType.h"

namespace MissionSideMenu {

void UpdateNewMarkAll();
void UpdateNewMark(eSideMenuType menu);

}  // namespace MissionSideMenu
