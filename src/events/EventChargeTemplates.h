#pragma once
// The accumulated-purchase event's templates: the information popup with its carousel page and
// page indicator, and the ladder popup with its step cell.

#include <vector>

#include "ui/UITemplateList.h"

namespace EventChargeTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace EventChargeTemplates
