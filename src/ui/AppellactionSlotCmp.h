#pragma once
// A title badge: the text of a title (a row of the title table) on a background of the row's
// colour, in the row's badge style. Id 0 hides the badge.

#include <vector>

#include "engine/object.h"
#include "engine/widgets/sprite.h"

class AppellactionSlotCmp : public engine::Component {
public:
    // The badge as a whole.
    engine::Ref<engine::GameObject> objMain;
    // The badge styles, each named like a style of the title table and holding the title's label.
    std::vector<engine::Ref<engine::GameObject>> objBackground;
    // The background tinted with the title's colour.
    engine::Ref<engine::Sprite> sprDefulatBackground;

    void Set(int id);

    int Id() const { return id_; }

private:
    int id_ = 0;
};
