#pragma once
// A list of templates: one row per page, popup or widget, naming its resource path and the
// builder that makes it. The game keeps its templates in one such list (lobby/GameTemplates.h);
// this is only the row and the registration every list goes through.
//
// Adding a page or popup: its class (or its family's template file) gives a builder,
//
//     static engine::GameObject* BuildTemplate(engine::GameObject* parent);
//
// and the game's list gains one row, {"UI/Popup/UIPopupGift", UIPopupGift::BuildTemplate}.
//
// Register registers the rows in the list's order. A row without a name or a builder, or a name
// that stood in an earlier row, is refused with an error line naming it (so the first row of a
// repeated name holds, never a later one), and the other rows still register; it returns false
// when it refused a row. A name the registry already holds from elsewhere (a test's own
// page) is replaced, as engine::Templates::Register does. Main thread only.

#include <span>
#include <string>

#include "engine/templates.h"

struct UITemplateRow {
    std::string name;
    engine::TemplateBuilder build;
};

namespace UITemplateList {

bool Register(std::span<const UITemplateRow> rows);

}  // namespace UITemplateList
