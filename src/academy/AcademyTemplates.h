#pragma once
// The templates of the academy's and the temple's popups that other features open: the tier-up
// announcement and the temple girl's news.

#include <vector>

#include "ui/UITemplateList.h"

namespace AcademyTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace AcademyTemplates
