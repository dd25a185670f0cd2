#pragma once
// The templates of the in-app shop: its page with the category and package tabs, the VIP panel
// and the two lists; the product and sapphire cells; the package contents popup and its cell.
// The event package cell its lists also show is the events' (events/EventTemplates.h).

#include <vector>

#include "ui/UITemplateList.h"

namespace InAppTemplates {

// Every template of the in-app shop, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace InAppTemplates
