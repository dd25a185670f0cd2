#pragma once
// The templates of the vending machines: the tabbed draw page with its tab, banner picture and
// pick buttons, the reward popup with its summary and reward cell, the pity effect and card,
// and the currency-select popup.

#include <vector>

#include "ui/UITemplateList.h"

namespace VendingTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace VendingTemplates
