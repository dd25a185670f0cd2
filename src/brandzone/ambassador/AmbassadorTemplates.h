#pragma once
// The ambassador contest's templates: its page with the five tabs and the detail view, and the
// cells of its lists (feed posts, brands, ranking rows, pass levels).

#include <vector>

#include "ui/UITemplateList.h"

namespace AmbassadorTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace AmbassadorTemplates
