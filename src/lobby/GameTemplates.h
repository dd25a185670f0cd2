#pragma once
// The game's one list of page, popup and widget templates: each stands here once, as a row of
// its resource path and its builder (ui/UITemplateList.h says how to add one). The fonts are not
// pages and come from the resource manager (ResourceManager::RegisterFontTemplates). The app
// registers the list once at start, before the scenes and the first scene load; the benchmarks
// and the tests that draw the real pages register it in their fixtures.
//
// Main thread only.

#include <vector>

#include "ui/UITemplateList.h"

namespace GameTemplates {

// The rows, in the order they register: the UI framework's own first, then the login's, then the
// lobby's.
const std::vector<UITemplateRow>& Rows();

// Registers every row with the engine's registry; false (with an error line naming it) when a
// row was refused.
bool Register();

}  // namespace GameTemplates
