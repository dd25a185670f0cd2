#pragma once
// The UI framework's own rows: the common popups, loading screens and overlays, the reward and
// item-detail popups with their cells and effects, and the in-game download popup. The game's
// start-up list (app/GameStartup.h) registers them with every other folder's.

#include <vector>

#include "ui/UITemplateList.h"

namespace UIFrameworkRows {

std::vector<UITemplateRow> Rows();

}  // namespace UIFrameworkRows
