#pragma once
// The designer theatre's page templates.

#include <vector>

#include "ui/UITemplateList.h"

namespace TheatreTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace TheatreTemplates
