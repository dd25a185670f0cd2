/*
 * Keeps a scroll bar's thumb in step with a scroll view and, with auto-hide on, shows the bar only
 * around drags. Drag callbacks show the bar and arm the hide timer, DelayedResize arms a second
 * timer, and Update advances both. Resizing comes before positioning, because the thumb's place
 * depends on its height and on the travel left for it.
 */
#include "ui/UICommonAutosizeScrollBar.h"

#include "engine/engine.h"
#include "ui/UICommonScrollView.h"

void UICommonAutosizeScrollBar::Start() {
    SetAlpha(setAutoHide ? 0.0f : 1.0f);
    UICommonScrollView* view = scrollView.Get();
    if (view == nullptr) {
        return;
    }
    // The callbacks can outlive the bar, so they hold a reference that is checked at each call.
    engine::Ref<UICommonAutosizeScrollBar> self(this);
    auto start = [self] {
        if (auto* bar = self.Get()) {
            bar->OnScrollDragStart();
        }
    };
    auto end = [self] {
        if (auto* bar = self.Get()) {
            bar->OnScrollDragEnd();
        }
    };
    // The view's own drag callbacks are hooked only when the bar has a touch listener.
    if (engine::TouchListener* listener = scrollBarEventListener.Get()) {
        listener->onDragStart = [start](const engine::TouchEvent&) { start(); };
        listener->onDragEnd = [end](const engine::TouchEvent&) { end(); };
        view->onDragStarted = start;
        view->onDragFinished = end;
    }
    if (engine::TouchListener* zone = scrollViewDragZoneEventListener.Get()) {
        zone->onDragStart = [start](const engine::TouchEvent&) { start(); };
        zone->onDragEnd = [end](const engine::TouchEvent&) { end(); };
    }
    if (setAutosize) {
        Resize();
    }
}

void UICommonAutosizeScrollBar::Resize() {
    if (!setAutosize || !IsVertical()) {
        return;
    }
    engine::Widget* thumb = scrollBarSize.Get();
    if (!fixThumbSize && thumb != nullptr) {
        UICommonScrollView* view = scrollView.Get();
        const engine::Widget* window = scrollViewContentWindow.Get();
        const float content = view != nullptr ? view->bounds().Size().y : 0.0f;
        if (window != nullptr && content > 0.0f) {
            const float height = window->Height();
            // A 400 high window over 1000 of content gives 400 * 400 / 1000 = 160, with any
            // fraction cut off. Without content the height stays as it was, which also avoids
            // dividing by zero.
            thumb->SetHeight(static_cast<float>(static_cast<int>(height * height / content)));
        }
    }
    engine::Widget* track = backgroundWidget.Get();
    engine::Widget* fore = foregroundWidget.Get();
    if (track != nullptr && fore != nullptr && thumb != nullptr) {
        // A 400 track and a 160 thumb leave 240. This follows the thumb's height and precedes
        // ForceUpdate, which reads it.
        fore->SetHeight(track->Height() - thumb->Height());
        fore->Owner()->GetTransform().localPosition = track->Owner()->GetTransform().localPosition;
    }
    ForceUpdate();
}

void UICommonAutosizeScrollBar::DelayedResize() {
    resizeTimer_ = kResizeDelay;
}

void UICommonAutosizeScrollBar::SetScrollBarSize(int y) {
    if (engine::Widget* thumb = scrollBarSize.Get()) {
        thumb->SetHeight(static_cast<float>(y));
    }
}

void UICommonAutosizeScrollBar::OnScrollDragStart() {
    if (setAutoHide) {
        const engine::Widget* thumb = scrollBarSize.Get();
        const engine::Widget* fore = foregroundWidget.Get();
        if (IsVertical() && thumb != nullptr && fore != nullptr &&
            thumb->Height() == fore->Height()) {
            // Nothing to scroll: the content stays put and the bar stays hidden.
            if (UICommonScrollView* view = scrollView.Get()) {
                view->MoveRelative({0.0f, 0.0f});
            }
            return;
        }
        SetAlpha(1.0f);
        hideTimer_ = -1.0f;
    }
    if (setAutosize) {
        Resize();
    }
}

void UICommonAutosizeScrollBar::OnScrollDragEnd() {
    if (setAutoHide) {
        hideTimer_ = 0.0f;
    }
}

void UICommonAutosizeScrollBar::Update() {
    const float dt = engine::Engine::Get().Time().deltaTime;
    if (hideTimer_ >= 0.0f) {
        hideTimer_ += dt;
        if (hideTimer_ >= kHideDelay) {
            SetAlpha(0.0f);
            hideTimer_ = -1.0f;
        }
    }
    if (resizeTimer_ >= 0.0f) {
        resizeTimer_ -= dt;
        // Going below zero both triggers the resize and marks the timer idle, so no reset is
        // needed.
        if (resizeTimer_ < 0.0f) {
            Resize();
        }
    }
}

void UICommonAutosizeScrollBar::ForceUpdate() {
    const engine::Widget* track = backgroundWidget.Get();
    const engine::Widget* travel = foregroundWidget.Get();
    engine::Widget* thumb = scrollBarSize.Get();
    if (track == nullptr || travel == nullptr || thumb == nullptr || !IsVertical()) {
        return;
    }
    const engine::Vec2 at = track->Owner()->GetTransform().localPosition;
    const engine::Rect r = track->LocalRect();
    const float top = at.y + r.y + r.height;
    // The centred pivot makes the position the thumb's middle, hence the half height. With the
    // track's top at 200, travel 240 and thumb 160, value 0 gives 120 and value 1 gives -120, the
    // thumb's lower edge then being at -200.
    thumb->SetPivot({0.5f, 0.5f});
    thumb->Owner()->GetTransform().localPosition = {
        at.x + r.x + r.width * 0.5f, top - Value() * travel->Height() - thumb->Height() * 0.5f};
}
