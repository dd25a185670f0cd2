#include "ui/UIPage.h"

#include "lobby/GetRouteManager.h"
#include "ui/UIManager.h"

void UIPage::OnClose() {
    UIManager::Instance().RemoveUIBaseInfo();
}

void UIPage::OnMoveUp() {
    GetRouteManager::Instance().DeleteToPreGetRouteBaseInfo();
}
