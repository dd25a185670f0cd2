#pragma once
// The diary hub's template and its grid cells.

#include <vector>

#include "ui/UITemplateList.h"

namespace DiaryCellTemplates {

inline constexpr const char* kThumbnailSlot = "UI/Components/DiaryThumbnailControllSlot";
inline constexpr const char* kUserSlot = "UI/Components/DiaryUserSlot";

}  // namespace DiaryCellTemplates

namespace DiaryTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace DiaryTemplates
