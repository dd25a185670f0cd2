#pragma once
// The lucky colour's templates: its page with the card, the day's brand and its ten wears.

#include <vector>

#include "ui/UITemplateList.h"

namespace LuckyColorTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace LuckyColorTemplates
