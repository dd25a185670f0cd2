#pragma once
// The templates of the diary's pages and popups past the hub, and of its page layouts.

#include <vector>

#include "ui/UITemplateList.h"

namespace DiaryPageTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace DiaryPageTemplates
