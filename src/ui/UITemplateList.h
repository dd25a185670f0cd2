#pragma once
// A list of templates: one row per page, popup or widget, naming its resource path and the
// builder that makes it. Each folder keeps its own rows, and the game's start-up list
// (app/GameStartup.h) registers every folder's; this is only the row and the registration every
// list goes through.
//
// Adding a page or popup: its class (or its family's template file) gives a builder,
//
//     static engine::GameObject* BuildTemplate(engine::GameObject* parent);
//
// and its folder's rows gain one, UITemplateRow::Popup(eUIPopup::UIPopupGift,
// UIPopupGift::BuildTemplate). A page's or popup's row names its id, and its path is the one the
// page stack opens that id by ("UI/Page/<id's name>", "UI/Popup/<id's name>"); a widget's, a
// cell's or an effect's row has no id and names its path itself.
//
// Register registers the rows in the list's order. A row without a name or a builder, or a name
// that stood in an earlier row, is refused with an error line naming it (so the first row of a
// repeated name holds, never a later one), and the other rows still register; it returns false
// when it refused a row. A name the registry already holds from elsewhere (a test's own
// page) is replaced, as engine::Templates::Register does. Main thread only.

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/templates.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"

struct UITemplateRow {
    // A widget's, a cell's or an effect's row.
    UITemplateRow(std::string name, engine::TemplateBuilder build)
        : name(std::move(name)), build(std::move(build)) {}
    // A page's or a popup's row, under the path of its id.
    static UITemplateRow Page(eUIPage id, engine::TemplateBuilder build);
    static UITemplateRow Popup(eUIPopup id, engine::TemplateBuilder build);

    std::string name;
    engine::TemplateBuilder build;
    std::optional<eUIPage> page;
    std::optional<eUIPopup> popup;
};

namespace UITemplateList {

bool Register(std::span<const UITemplateRow> rows);

}  // namespace UITemplateList
