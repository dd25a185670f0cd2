#include "ui/UITemplateList.h"

#include <set>
#include <string_view>
#include <utility>

#include "engine/log.h"

// The paths the page stack loads a page or popup of that id from (ResourceManager's UI objects).
UITemplateRow UITemplateRow::Page(eUIPage id, engine::TemplateBuilder build) {
    UITemplateRow row("UI/Page/" + UIPageName(id), std::move(build));
    row.page = id;
    return row;
}

UITemplateRow UITemplateRow::Popup(eUIPopup id, engine::TemplateBuilder build) {
    UITemplateRow row("UI/Popup/" + UIPopupName(id), std::move(build));
    row.popup = id;
    return row;
}

namespace UITemplateList {

bool Register(std::span<const UITemplateRow> rows) {
    constexpr std::string_view kTag = "UITemplateList";
    bool whole = true;
    std::set<std::string_view> seen;
    for (const UITemplateRow& row : rows) {
        if (!row.name.empty() && !seen.insert(row.name).second) {
            engine::Log::Error(kTag, "template " + row.name + " stands in the list twice");
            whole = false;
            continue;
        }
        // The registry refuses a row without a name or a builder, with its own line.
        whole = engine::Templates::Register(row.name, row.build) && whole;
    }
    return whole;
}

}  // namespace UITemplateList
