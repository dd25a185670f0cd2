#pragma once
// The templates of the time-limited events: so far the cells that other contents list, the
// reward-chance cell (the bingo's rewards and the lucky draw's wears) and the event package cell.

#include <vector>

#include "ui/UITemplateList.h"

namespace EventTemplates {

// Every template of the events, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace EventTemplates
