#include "missions/MissionSideMenu.h"

#include "lobby/UIHUD.h"
#include "lobby/UIHUDSideMenu.h"
#include "ui/UIManager.h"

namespace {

UIHUDSideMenu* SideMenu() {
    UIHUD* hud = UIManager::Instance().PeekUserInformationUI();
    if (hud == nullptr || !hud->sideMenuObj) {
        return nullptr;
    }
    return hud->sideMenuObj->GetComponentInChildren<UIHUDSideMenu>(true);
}

}  // namespace

namespace MissionSideMenu {

void UpdateNewMarkAll() {
    if (UIHUDSideMenu* menu = SideMenu()) {
        menu->UpdateNewMarkAll();
    }
}

void UpdateNewMark(eSideMenuType type) {
    if (UIHUDSideMenu* menu = SideMenu()) {
        menu->UpdateNewMark(type);
    }
}

}  // namespace MissionSideMenu
