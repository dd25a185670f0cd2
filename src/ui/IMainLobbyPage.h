#pragma once
// The main lobby page as the contents' popups and the tutorials reach it without knowing it: the
// lobby's page (UIMainLobby) implements this, so a caller finds it as the current page
// (UIManager::GetCurrentPageInstance<IMainLobbyPage>()) and is given nothing when the lobby is
// not on top.
//
// Main thread only, like every page.

#include <string>

#include "player/eLimitedContents.h"

namespace engine {
class GameObject;
}

class IMainLobbyPage {
public:
    virtual ~IMainLobbyPage() = default;

    // ---- entry queue ----
    // The next entry, only when no tutorial plays and the forced tutorials are all complete.
    virtual void MainLobbyFlowNext() = 0;
    virtual void MainLobbyFlowNextOnTutorial() = 0;
    virtual void RefreshMainlobbyFlow() = 0;

    // ---- what the tutorials open and point at ----
    // Unlocks the content's entry with its animation.
    virtual void OpenContent(eLimitedContents content) = 0;
    virtual bool HasBottomMenu() const = 0;
    // The button of the bottom-menu entry of that main category and the entry's place in the
    // menu (what ClickBottomMenu takes); null when there is none.
    virtual engine::GameObject* BottomMenuButton(int mainCategory, int& uiIndex) const = 0;
    // The bottom menu's tap on the entry at that place: opens or closes its sub-menu.
    virtual void ClickBottomMenu(int uiIndex) = 0;
    virtual void CloseAllSubmenu() = 0;
    // The cell of that category in the bottom menu's open sub-menu. Null with `failure` empty when
    // no sub-menu is open, or with the reason when the open one or its cell is missing.
    virtual engine::GameObject* OpenSubmenuCell(int category, std::string& failure) const = 0;
};
