#pragma once
// The ambassador contest's templates: its page with the five tabs and the detail view, and the
// cells of its lists (feed posts, brands, ranking rows, pass levels).

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/UITemplateList.h"

namespace AmbassadorTemplates {

// A two-look button with a red dot and a caption.
CommonButtonCtrl* TwoLook(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size,
                          int font = 20);

std::vector<UITemplateRow> Rows();

}  // namespace AmbassadorTemplates
