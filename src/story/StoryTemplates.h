#pragma once
// The templates of the story: the chapter map page with its stage spot and arrows, the sample
// chapter maps and their shared country backgrounds, the story page, the standing characters, the
// cut scenes, the stage popups and the country select page.

namespace StoryTemplates {

void Register();

}  // namespace StoryTemplates
