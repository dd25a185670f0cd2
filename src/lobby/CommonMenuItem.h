#pragma once
// A category button of the bottom menu: a selected and an unselected look (sprite and name each)
// and a red dot. Every part may be absent; an absent part is skipped.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

class CommonMenuItem : public engine::Component {
public:
    bool _isSelected = false;
    engine::Ref<engine::Sprite> spriteSelected;
    engine::Ref<engine::Label> labelSelected;
    engine::Ref<engine::Sprite> spriteUnselected;
    engine::Ref<engine::Label> labelUnselected;
    engine::Ref<engine::GameObject> newmarkObj;

    bool isSelected() const { return _isSelected; }
    // True shows the selected look and hides the other; false the reverse.
    void Select(bool selected);
    void SetNewMark(bool show);
};
