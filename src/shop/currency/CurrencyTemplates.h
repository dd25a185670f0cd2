#pragma once
// The templates of the currency shop and its popups: the shop page with its side panel, the
// shop hub, the purchase popup, the charge popups, the advertisement offer and the box opening.

#include <vector>

#include "ui/UITemplateList.h"

namespace CurrencyTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace CurrencyTemplates
