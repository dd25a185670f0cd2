#include "ui/UITemplateList.h"

#include <set>
#include <string_view>

#include "engine/log.h"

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
