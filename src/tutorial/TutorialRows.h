#pragma once
// The tutorials' rows: the guide's pointer and its message box. The game's start-up list
// (app/GameStartup.h) registers them with every other folder's.

#include <vector>

#include "ui/UITemplateList.h"

namespace TutorialRows {

std::vector<UITemplateRow> Rows();

}  // namespace TutorialRows
