/*
 * Both functions peek at the top bar and pass the redraw on to it, doing nothing when the peek
 * gives null.
 */
#include "missions/MissionSideMenu.h"

#include "ui/ITopBar.h"
#include "ui/UIManager.h"

namespace MissionSideMenu {

void UpdateNewMarkAll() {
    if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
        hud->UpdateSideMenuNewMarkAll();
    }
}

void UpdateNewMark(eSideMenuType type) {
    if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
        hud->UpdateSideMenuNewMark(type);
    }
}

}  // namespace MissionSideMenu
