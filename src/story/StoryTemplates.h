#pragma once
// The templates of the story: the chapter map page with its stage spot and arrows, the sample
// chapter maps and their shared country backgrounds, the story page, the standing characters, the
// cut scenes, the stage popups and the country select page.

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "ui/UITemplateList.h"

class UIStory;

namespace StoryTemplates {

// Every template of the story, under its resource path; the game's list takes them in.
std::vector<UITemplateRow> Rows();
// Registers the rows (the story's own tests build only these).
void Register();
// The story page's tree under `name`, on the story component `make` adds to its root: the story
// page itself, or a page that plays stories the same way with an ending of its own.
engine::GameObject* BuildStoryPage(engine::GameObject* parent, const std::string& name,
                                   const std::function<UIStory*(engine::GameObject*)>& make);

}  // namespace StoryTemplates
