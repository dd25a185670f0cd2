/*
 * Keeps the fill amount in range and cuts the local rectangle down to the share that a straight
 * fill shows.
 */
#include "engine/widgets/sprite.h"

#include <algorithm>

namespace engine {

void Sprite::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Rect Sprite::FilledLocalRect() const {
    Rect r = LocalRect();
    if (type_ != Type::Filled) {
        return r;
    }
    if (fillDirection_ == FillDirection::Horizontal) {
        const float shown = r.width * fillAmount_;
        if (invertFill_) {
            // Must use the full width, before it is overwritten: 100 wide at 0.25 starts 75 in and
            // is 25 wide.
            r.x += r.width - shown;
        }
        r.width = shown;
    } else if (fillDirection_ == FillDirection::Vertical) {
        const float shown = r.height * fillAmount_;
        if (invertFill_) {
            r.y += r.height - shown;
        }
        r.height = shown;
    }
    return r;
}

}  // namespace engine
