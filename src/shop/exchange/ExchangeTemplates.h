#pragma once
// The templates of the exchange shop: the page with its counters, arrows, character and list,
// and the purchase popup of one trade.

#include <vector>

#include "ui/UITemplateList.h"

namespace ExchangeTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace ExchangeTemplates
