#pragma once
// The templates of the in-app shop: its page with the category and package tabs, the VIP panel
// and the two lists; the product and sapphire cells; the package contents popup and its cell;
// and the event package cell.

#include <vector>

#include "ui/UITemplateList.h"

namespace InAppTemplates {

// Every template of the in-app shop, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace InAppTemplates
