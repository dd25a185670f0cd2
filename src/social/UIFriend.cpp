#include "social/UIFriend.h"

#include "net/NetworkManager.h"
#include "ui/UIManager.h"

void UIFriend::OnAwake() {
    UIPage::OnAwake();
    NetworkManager::friendListReloaded.Connect(*this, [this] {
        const UIManager::BaseInfoPtr current = UIManager::Instance().GetCurrentUIBaseInfo();
        if (current && current->pageEnum == eUIPage::UIFriend) {
            RefreshReuseGrid();
        }
    });
}

void UIFriend::RefreshReuseGrid() {
    ++redrawCount;
    Refresh();
}
