#pragma once
// The bingo's templates: its page, cells, popups and effects.

#include <vector>

#include "ui/UITemplateList.h"

namespace BingoTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace BingoTemplates
