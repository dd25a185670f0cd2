#pragma once
// The templates of the clubs: so far the club stage cell that the chapter map lists in the club
// journey state.

#include <vector>

#include "ui/UITemplateList.h"

namespace ClubTemplates {

// Every template of the clubs, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();

}  // namespace ClubTemplates
