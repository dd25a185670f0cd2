#pragma once
// What both drag views do with a touch: hand it to a scroll view the engine would not route it to
// on its own (one that is not above the touched object), and end it there if the drag view goes
// away mid-touch. The scroll view is passed in on each call, so each drag view keeps its own way
// of finding it.

#include "engine/object.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/touch_handler.h"

class ScrollTouchForwarder {
public:
    void Press(const engine::Component& self, engine::ScrollView* view, bool pressed,
               const engine::TouchEvent& touch) {
        lastTouch_ = touch;
        if (view == nullptr || !self.IsActiveAndEnabled() || IsAbove(*view, self)) {
            return;
        }
        if (pressed) {
            view->BeginTouch(touch);
            forwarded_ = true;
        } else if (forwarded_) {
            view->EndTouch(touch, touch.cancelled);
            forwarded_ = false;
        }
    }

    void Drag(const engine::Component& self, engine::ScrollView* view,
              const engine::TouchEvent& touch) {
        lastTouch_ = touch;
        if (view != nullptr && forwarded_ && self.IsActiveAndEnabled()) {
            view->MoveTouch(touch);
        }
    }

    // The touch is lost to the view: the drag view was disabled while it lasted.
    void Cancel(engine::ScrollView* view) {
        if (view != nullptr && forwarded_) {
            view->EndTouch(lastTouch_, true);
        }
        forwarded_ = false;
    }

    void Forget() { forwarded_ = false; }

private:
    // A view above the touched object already receives the touch from the engine.
    static bool IsAbove(const engine::ScrollView& view, const engine::Component& self) {
        for (const engine::GameObject* o = self.Owner(); o != nullptr; o = o->Parent()) {
            if (o == view.Owner()) {
                return true;
            }
        }
        return false;
    }

    bool forwarded_ = false;
    engine::TouchEvent lastTouch_;
};
