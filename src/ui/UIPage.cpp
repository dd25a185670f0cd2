#include "ui/UIPage.h"

#include "ui/UIManager.h"

void UIPage::OnClose() {
    UIManager::Instance().RemoveUIBaseInfo();
}

void UIPage::OnMoveUp() {
    MoveUpRequested().Emit();
}

engine::Signal<>& UIPage::MoveUpRequested() {
    // A function's own static: the route manager connects at the game's start-up.
    static engine::Signal<> moveUp{"moveUpRequested"};
    return moveUp;
}
