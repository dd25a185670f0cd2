#pragma once
// The lobby's rows: the top bar, the bottom menu and the side menu the page stack lays out over
// every page, the main lobby's page and popups, and the navigation popups. The game's start-up
// list (app/GameStartup.h) registers them with every other folder's.

#include <vector>

#include "ui/UITemplateList.h"

namespace LobbyRows {

std::vector<UITemplateRow> Rows();

}  // namespace LobbyRows
