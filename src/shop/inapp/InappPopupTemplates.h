#pragma once
// The templates of the in-app shop's small popups: the advertisement rewards with their slots,
// and the wear search with its country cell.

#include <vector>

#include "ui/UITemplateList.h"

namespace InappPopupTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace InappPopupTemplates
