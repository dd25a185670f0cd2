#pragma once
// The templates of the design hub, its craft popup and their cells.

#include <vector>

#include "ui/UITemplateList.h"

namespace CraftTemplates {
std::vector<UITemplateRow> Rows();
}
