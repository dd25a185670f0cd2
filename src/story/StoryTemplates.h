#pragma once
// The templates of the story: the chapter map page with its stage spot and arrows, the sample
// chapter maps and their shared country backgrounds, the story page, the standing characters, the
// cut scenes, the stage popups and the country select page.

#include <vector>

#include "ui/UITemplateList.h"

namespace StoryTemplates {

// Every template of the story, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();
// Registers the rows (the story's own tests build only these).
void Register();

}  // namespace StoryTemplates
