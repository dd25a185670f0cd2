#pragma once
// The lobby's bottom contents menu.
//
// ---- lobby-page ----
// Only what the lobby page reads of it: the categories with their buttons and panels, under
// which the page finds the content entries. The menu's own building, its dial and its sub-menus
// come with the bottom menu's work, which replaces this block.

#include <vector>

#include "core/Utils.h"
#include "engine/object.h"
#include "ui/UIBase.h"

// A category button of the bar.
class CommonMenuItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> newmarkObj;
    void SetNewMark(bool show) {
        if (newmarkObj) {
            newmarkObj->SetActive(show);
        }
    }
};

class UIHomeContentsMenu : public UIBase {
public:
    struct BottomMenuData {
        int mainCt = 0;  // 1-based category
        engine::Ref<CommonMenuItem> bottomMenu;
        engine::Ref<engine::GameObject> bottomMenuPanel;
    };
    std::vector<BottomMenuData> bottomMenuArr;

    // Builds the entries of every category; the parameters are ignored.
    void Init(const ParameterArray& /*param*/ = {}) {}
    void CloseAllSubmenu() {}
};
