#pragma once
// One entry of the page stack of UIManager: a page, the parameters it was opened with, its live
// objects while it is built, and its popup history.
//
// The popup history maps a popup id to the parameters the popup was opened with, in insertion
// order: re-recording an id replaces its parameters and keeps its place, and the last popup of a
// page is the last entry in this order. Entries are shared (the stack and the current-entry slot
// of UIManager hold the same entry), so they are handled through std::shared_ptr.

#include <memory>
#include <utility>

#include <tsl/ordered_map.h>

#include "core/Utils.h"
#include "engine/object.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"

class UIBaseInfo {
public:
    eUIPage pageEnum = eUIPage::UIMainLobby;
    // The live page while the entry is the current one; empty for the entries below it (their
    // pages are made again when going back reaches them) and when the template made no page.
    engine::Ref<UIPage> pageInstance;
    ParameterArray pageParam;
    // The live popup of the entry, or empty.
    engine::Ref<UIPopup> popupInstance;
    tsl::ordered_map<eUIPopup, ParameterArray> popupDic;
    // The page was opened by the where-to-get route; the route manager counts such entries.
    bool isGetRoute = false;

    UIBaseInfo() = default;
    UIBaseInfo(eUIPage page, bool getRoute, ParameterArray param)
        : pageEnum(page), pageParam(std::move(param)), isGetRoute(getRoute) {}

    static std::shared_ptr<UIBaseInfo> Make(eUIPage page, bool getRoute = false,
                                            ParameterArray param = {}) {
        return std::make_shared<UIBaseInfo>(page, getRoute, std::move(param));
    }
};
