#pragma once
// The side menu's red dots, recomputed after a claim changed what the mission stores hold. The top
// bar is only looked up, never made here: where none stands yet (outside the lobby scene, before
// its first use) nothing is redrawn, and the side menu draws its dots when a layout shows it.

#include "core/eSideMenuType.h"

namespace MissionSideMenu {

void UpdateNewMarkAll();
void UpdateNewMark(eSideMenuType menu);

}  // namespace MissionSideMenu
