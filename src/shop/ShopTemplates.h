#pragma once
// The templates of the shops: the lucky-shop page with its tabs and buy buttons, the ten-draw
// result with its cells, the choice of sapphire pool, the personal offers, and the draw cut
// scenes.

#include <vector>

#include "ui/UITemplateList.h"

namespace ShopTemplates {

// Every template of the shops, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace ShopTemplates
