/*
 * Keeps a scroll bar's value and thumb size, lays the thumb out from them and turns touches and
 * pans back into a value. Every change of value passes through SetValue, which clamps, stores,
 * lays out and then tells the listeners. ForceUpdate maps value to position and ValueAt maps
 * position to value, so their arithmetic must stay in step, including which end each fill
 * direction starts from.
 */
#include "ui/UIScrollBar.h"

#include <algorithm>

#include "engine/widgets/bounds.h"
#include "engine/widgets/widget.h"

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void UIScrollBar::SetValue(float value) {
    // Clamped before the comparison, so pushing past an end tells nobody: at 1, a request for 1.3
    // becomes 1 and returns.
    value = Clamp01(value);
    if (value == value_) {
        return;
    }
    value_ = value;
    ForceUpdate();
    // A value set by a listener is stored and laid out, but starts no second round of calls, which
    // would otherwise recurse.
    if (notifying_) {
        return;
    }
    notifying_ = true;
    onChange_.Invoke("UIScrollBar", value_);
    notifying_ = false;
}

void UIScrollBar::SetBarSize(float size) {
    size = Clamp01(size);
    if (size == barSize_) {
        return;
    }
    barSize_ = size;
    ForceUpdate();
}

float UIScrollBar::Alpha() const {
    if (Owner() == nullptr) {
        return 0.0f;
    }
    if (const engine::Widget* own = engine::Widget::On(*Owner())) {
        return own->Alpha();
    }
    // The track can answer for both widgets because SetAlpha gives them the same alpha.
    if (const engine::Widget* track = backgroundWidget.Get()) {
        return track->Alpha();
    }
    const engine::Widget* thumb = foregroundWidget.Get();
    return thumb != nullptr ? thumb->Alpha() : 0.0f;
}

void UIScrollBar::SetAlpha(float alpha) {
    if (Owner() == nullptr) {
        return;
    }
    if (engine::Widget* own = engine::Widget::On(*Owner())) {
        own->SetAlpha(alpha);
        return;
    }
    for (engine::Widget* w : {backgroundWidget.Get(), foregroundWidget.Get()}) {
        if (w != nullptr) {
            w->SetAlpha(alpha);
        }
    }
}

void UIScrollBar::CacheDefaultColor() {
    // The thumb's colour is preferred; with neither widget the earlier colour stays.
    if (const engine::Widget* thumb = foregroundWidget.Get()) {
        defaultColor_ = thumb->GetColor();
    } else if (const engine::Widget* track = backgroundWidget.Get()) {
        defaultColor_ = track->GetColor();
    }
}

void UIScrollBar::OnPan(engine::Vec2 delta) {
    const engine::Widget* track = backgroundWidget.Get();
    if (track == nullptr) {
        return;
    }
    const float length = IsVertical() ? track->Height() : track->Width();
    // The thumb can only slide over what it leaves free: a track of 200 with size 0.25 leaves 150,
    // so a pan of 30 moves the value by 0.2. A thumb filling the track leaves 0, hence the return
    // before the division.
    const float travel = length * (1.0f - barSize_);
    if (travel <= 0.0f) {
        return;
    }
    float along = IsVertical() ? delta.y : delta.x;
    // The value grows away from the fill's start, which is the top for a top-to-bottom bar.
    if (fillDirection == FillDirection::TopToBottom ||
        fillDirection == FillDirection::RightToLeft) {
        along = -along;
    }
    SetValue(value_ + along / travel);
}

void UIScrollBar::ForceUpdate() {
    engine::Widget* track = backgroundWidget.Get();
    engine::Widget* thumb = foregroundWidget.Get();
    if (track == nullptr || thumb == nullptr || thumb->Owner() == nullptr) {
        return;
    }
    // The track's rectangle in the thumb parent's units: both usually share that parent.
    const engine::Rect world = track->WorldRect();
    const engine::GameObject* parent = thumb->Owner()->Parent();
    const engine::Rect area = parent ? engine::Space::WorldToLocal(*parent, world) : world;

    const bool vertical = IsVertical();
    const float length = vertical ? area.height : area.width;
    const float size = length * barSize_;
    const float travel = length - size;
    const bool fromHighEnd =
        fillDirection == FillDirection::TopToBottom || fillDirection == FillDirection::RightToLeft;
    const float start = fromHighEnd ? (vertical ? area.y + area.height : area.x + area.width) - size
                                    : (vertical ? area.y : area.x);
    // The thumb's lower or left edge. Top to bottom, with y -100, height 200, size 0.25 and value
    // 0.5: start is 100 - 50 = 50, and 50 - 150 * 0.5 gives -25, so the thumb is centred at 0.
    const float low = start + (fromHighEnd ? -1.0f : 1.0f) * travel * value_;

    // The positions set below are centres, so the pivot must be central too.
    thumb->SetPivot({0.5f, 0.5f});
    if (vertical) {
        thumb->SetSize({area.width, size});
        thumb->Owner()->GetTransform().localPosition = {area.x + area.width * 0.5f,
                                                        low + size * 0.5f};
    } else {
        thumb->SetSize({size, area.height});
        thumb->Owner()->GetTransform().localPosition = {low + size * 0.5f,
                                                        area.y + area.height * 0.5f};
    }
}

float UIScrollBar::ValueAt(engine::Vec2 screenPoint) const {
    const engine::Widget* track = backgroundWidget.Get();
    if (track == nullptr) {
        return value_;
    }
    const engine::Rect r = track->WorldRect();
    const bool vertical = IsVertical();
    const float length = vertical ? r.height : r.width;
    const float travel = length * (1.0f - barSize_);
    if (travel <= 0.0f) {
        return value_;
    }
    const float half = length * barSize_ * 0.5f;
    const float along = vertical ? screenPoint.y - r.y : screenPoint.x - r.x;
    // Half the thumb is taken off so that its centre meets the finger: 100 along a track of 200
    // with size 0.25 gives (100 - 25) / 150 = 0.5. Touches near the ends fall outside 0..1 and are
    // clamped.
    const float fromLow = (along - half) / travel;
    const bool fromHighEnd =
        fillDirection == FillDirection::TopToBottom || fillDirection == FillDirection::RightToLeft;
    return Clamp01(fromHighEnd ? 1.0f - fromLow : fromLow);
}

void UIScrollBar::OnTouchPress(bool pressed, const engine::TouchEvent& touch) {
    // A release or a cancelled press leaves the value where it was.
    if (pressed && !touch.cancelled) {
        SetValue(ValueAt(touch.position));
    }
}

void UIScrollBar::OnTouchDrag(const engine::TouchEvent& touch) {
    SetValue(ValueAt(touch.position));
}
