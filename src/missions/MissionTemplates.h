#pragma once
// The templates of the missions: the completion banner, the periodic-mission popup with its
// cells, the attendance board with its day cell, the welcome-mission popup with its cells, and
// the VIP page with its level-up and reward popups.

#include <vector>

#include "ui/UITemplateList.h"

namespace MissionTemplates {

// Every template of the missions, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace MissionTemplates
