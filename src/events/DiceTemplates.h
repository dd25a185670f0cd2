#pragma once
// The dice board's templates: its page with the ring of tiles, the goal markers, the playing
// piece with its hop clip, the die effects and the roll's result popup.

#include <vector>

#include "ui/UITemplateList.h"

namespace DiceTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace DiceTemplates
