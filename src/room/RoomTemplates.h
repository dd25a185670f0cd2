#pragma once
// The templates of the personal room's pages and popups.

#include <vector>

#include "ui/UITemplateList.h"

namespace RoomTemplates {

// Every template of the personal room, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();
// The room view's parts (RoomViewTemplates.cpp), and the editor's and inventory's pages
// (RoomPageTemplates.cpp); Rows gathers them.
std::vector<UITemplateRow> ViewRows();
std::vector<UITemplateRow> PageRows();

}  // namespace RoomTemplates
