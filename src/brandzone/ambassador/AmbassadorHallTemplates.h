#pragma once
// The hall of fame's templates: the top-rank page with its mini-game and ranked list, the
// top-rank detail page, and their cells.

#include <vector>

#include "ui/UITemplateList.h"

namespace AmbassadorHallTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace AmbassadorHallTemplates
