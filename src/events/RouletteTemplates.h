#pragma once
// The roulette's template: its popup with the wheel of eleven slots, the pointer, the spin button
// with its cost and count, and the accumulated reward with its button and cover.

#include <vector>

#include "ui/UITemplateList.h"

namespace RouletteTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace RouletteTemplates
