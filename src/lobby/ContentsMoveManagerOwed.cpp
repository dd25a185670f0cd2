// The two red-dot calls the content hub makes before the side menu and the server red-dot flags
// exist. Neither has state to change yet: the side menu is not built (so no instance is ever found
// to refresh) and the server flags are not kept. This file goes when those classes define them.

#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/UIHUDSideMenu.h"

void UIHUDSideMenu::UpdateNewMarkAll() {}

void CorvenaNewMarkManager::ReleaseMailBoxNewMark() {}
