#pragma once
// The main lobby page. So far only what the UI manager's services read of it: its room view; the
// lobby's menus, entry flow and arming of the idle hide come with the lobby's own work.

#include "engine/object.h"
#include "room/UIMyspaceSpaceWidget.h"
#include "ui/UIPage.h"

class UIMainLobby : public UIPage {
public:
    engine::Ref<UIMyspaceSpaceWidget> space;

    // ---- lobby-hud ----
    // A content entry's unlock animation has ended.
    void OnOpenAnimationEnd();
};
