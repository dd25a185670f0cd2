#pragma once
// The templates of the contest: the contest page with its score boards and curtain (the curtain
// also a template of its own), the tag match popup and its flying wear cell, the auto-play result
// popup, and the win and lose effects.

#include <vector>

#include "ui/UITemplateList.h"

namespace ContestTemplates {

// The stage backdrop (UICurtainBackground on its root) that other pages instantiate.
inline constexpr const char* kCurtain = "UI/Components/UICurtainBackground";

// Every template of the contest, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();
// Registers the rows (the contest's own tests build only these).
void Register();

}  // namespace ContestTemplates
