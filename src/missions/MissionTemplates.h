#pragma once
// The templates of the missions: the completion banner, the periodic-mission popup with its
// cells, the attendance board with its day cell and the welcome-mission popup with its cells.

#include <vector>

#include "ui/UITemplateList.h"

namespace MissionTemplates {

// Every template of the missions, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace MissionTemplates
