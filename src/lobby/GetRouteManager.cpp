#include "lobby/GetRouteManager.h"

#include "tables/TableText.h"
#include "ui/UIManager.h"

void GetRouteManager::DeleteToPreGetRouteBaseInfo() {
    UIManager& ui = UIManager::Instance();
    ui.uiBaseInfoList.clear();
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
}

std::string GetRouteManager::SetBackButtonPreInfo() const {
    const auto& stack = UIManager::Instance().uiBaseInfoList;
    if (stack.size() < 2) {
        return {};
    }
    const eUIPage previous = stack[stack.size() - 2]->pageEnum;
    if (previous == eUIPage::UIAchievement) {
        return TableText::GetString("content_name_mission");
    }
    return TableText::GetString("contentname_" + UIPageName(previous));
}

std::string GetRouteManager::GetUpButtonTargetPageName() const {
    return TableText::GetString("contentname_UIMainLobby");
}
