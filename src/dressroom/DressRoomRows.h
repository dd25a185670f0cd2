#pragma once
// The dress room's rows: the page with its cells and popups, the shared wear cells, the styled
// character, and the decoration composer with its cells and popups. The game's start-up list
// (app/GameStartup.h) registers them with every other folder's.

#include <vector>

#include "ui/UITemplateList.h"

namespace DressRoomRows {

std::vector<UITemplateRow> Rows();

}  // namespace DressRoomRows
