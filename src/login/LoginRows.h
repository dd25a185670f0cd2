#pragma once
// The login's rows: the login scenes' parts and popups, the web view and the settings. The
// game's start-up list (app/GameStartup.h) registers them with every other folder's.

#include <vector>

#include "ui/UITemplateList.h"

namespace LoginRows {

std::vector<UITemplateRow> Rows();

}  // namespace LoginRows
