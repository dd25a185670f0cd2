#pragma once
// A scroll bar: a thumb (the foreground widget) sliding along a track (the background widget),
// showing which part of a scroll view's content the window shows.
//
// `Value` (0..1) is the thumb's place along the track: 0 at the start of the fill direction (the
// left end for LeftToRight, the top for TopToBottom), 1 at the other end. `BarSize` (0..1) is the
// thumb's share of the track. The thumb is laid out whenever either changes, inside the track's
// rectangle, in the coordinates of the thumb's parent (keep the two widgets under one parent).
//
// Touches: a press on the bar moves the thumb's centre under the finger and a drag follows it.
// Change listeners run on the main thread whenever the value actually changes, from a touch or
// from code; a listener may set the value again (the bar does not re-enter itself).
//
// Alpha is that of the first widget on the bar's object, or, when the object has none, of the
// track and the thumb together.

#include <functional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/touch_handler.h"

namespace engine {
class Widget;
}

class UIScrollBar : public engine::Component, public engine::TouchHandler {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIScrollBar() = default;

    engine::Ref<engine::Widget> backgroundWidget;
    engine::Ref<engine::Widget> foregroundWidget;
    FillDirection fillDirection = FillDirection::TopToBottom;

    float Value() const { return value_; }
    void SetValue(float value);
    float BarSize() const { return barSize_; }
    void SetBarSize(float size);
    bool IsVertical() const {
        return fillDirection == FillDirection::BottomToTop ||
               fillDirection == FillDirection::TopToBottom;
    }

    float Alpha() const;
    void SetAlpha(float alpha);

    // Remembers the widgets' colours as they are now, so a page can fade or tint the bar and put
    // it back (DefaultColor). The scroll view asks for it when it starts.
    void CacheDefaultColor();
    const engine::Color& DefaultColor() const { return defaultColor_; }

    // Moves the thumb by a pan of that many layout units along the bar's axis.
    void OnPan(engine::Vec2 delta);

    int AddChangeListener(std::function<void(float)> listener) {
        return onChange_.Add(std::move(listener));
    }
    bool RemoveChangeListener(int id) { return onChange_.Remove(id); }

    // Lays the thumb out from the value and size now.
    virtual void ForceUpdate();

    void OnTouchPress(bool pressed, const engine::TouchEvent& touch) override;
    void OnTouchDrag(const engine::TouchEvent& touch) override;

private:
    // The value that puts the thumb's centre at a screen point.
    float ValueAt(engine::Vec2 screenPoint) const;

    float value_ = 0.0f;
    float barSize_ = 1.0f;
    bool notifying_ = false;
    engine::Color defaultColor_;
    engine::Listeners<float> onChange_;
};
