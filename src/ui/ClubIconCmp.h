#pragma once
// A club's emblem: its mascot in its frame, on the emblem's own ground. The club pages and the
// profile popup show it.

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/texture.h"
#include "ui/UIBase.h"

class ClubIconCmp : public UIBase {
public:
    engine::Ref<engine::Texture> texFrame;
    engine::Ref<engine::Texture> texBg;
    engine::Ref<engine::Texture> texCharacter;

    // An id of 0 hides its texture; the mascot shows its icon for the club's level.
    void Set(int mascotId, int frameId, int level);

    // The emblem as the templates lay it out: `size` square at `at` in `parent`, the ground under
    // the mascot under the frame.
    static ClubIconCmp* Build(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                              float size);
};
