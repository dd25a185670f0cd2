#include "lobby/GetRouteManager.h"

#include "tables/TableManager.h"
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
    TableManager& tables = TableManager::Instance();
    if (previous == eUIPage::UIAchievement) {
        return tables.GetString("content_name_mission");
    }
    return tables.GetString("contentname_" + UIPageName(previous));
}

std::string GetRouteManager::GetUpButtonTargetPageName() const {
    return TableManager::Instance().GetString("contentname_UIMainLobby");
}
