#include "ui/UIPage.h"

#include "ui/UIManager.h"

void UIPage::OnClose() {
    UIManager::Instance().RemoveUIBaseInfo();
}

void UIPage::OnMoveUp() {
    MoveUpRequested().Emit();
}

engine::Signal<>& UIPage::MoveUpRequested() {
    // A function's own static: the route manager connects while the libraries load.
    static engine::Signal<> moveUp{"moveUpRequested"};
    return moveUp;
}
