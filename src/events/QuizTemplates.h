#pragma once
// The quiz's templates: its lobby with the goal bar and goal list, its question page with the
// four question kinds, the answer and goal cells, and the priced confirmation popup.

#include <vector>

#include "ui/UITemplateList.h"

namespace QuizTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace QuizTemplates
