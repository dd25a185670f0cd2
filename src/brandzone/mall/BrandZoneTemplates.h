#pragma once
// The templates of the brand mall: the main list with its brand cells and the brand picker, the
// brand home and the shop entry, the designer talk and the brand popups, the exhibition with its
// tab buttons, cards and wear detail popup, the collection with its set and wear cells, the
// selection shop with its two kinds of cells, and the story list and player.

#include <vector>

#include "ui/UITemplateList.h"

namespace BrandZoneTemplates {

// Every template of the brand mall, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace BrandZoneTemplates
