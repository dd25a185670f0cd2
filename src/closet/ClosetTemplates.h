#pragma once
// The templates of the closet and the collection: the closet page with its category buttons and
// wear cells, the item detail page with its tag chips, the sell and batch disassemble popups, the
// collection brand, set and set detail pages with their cells, and the collection popups.

#include <vector>

#include "ui/UITemplateList.h"

namespace ClosetTemplates {

// Every template of the closet, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace ClosetTemplates
