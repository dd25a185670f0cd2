/*
 * Shows the bar on a drag start and hides it through CoHide countdowns, whose handles are kept in
 * hides_ so that StopHiding can cancel them together.
 */
#include "ui/CorvenaScrollBar.h"

#include "engine/engine.h"

void CorvenaScrollBar::Awake() {
    if (scrollBarObj) {
        scrollBarObj->SetActive(false);
    }
    if (scrollIconListener) {
        scrollIconListener->onDragStart = [this](const engine::TouchEvent&) { OnDragStart(); };
        scrollIconListener->onDragEnd = [this](const engine::TouchEvent&) { OnDragEnd(); };
    }
}

void CorvenaScrollBar::OnDragStart() {
    if (!scrollBarObj) {
        return;
    }
    scrollBarObj->SetActive(true);
    StopHiding();
}

void CorvenaScrollBar::StopHiding() {
    for (const engine::RoutineHandle& hide : hides_) {
        StopRoutine(hide);
    }
    hides_.clear();
}

void CorvenaScrollBar::OnDragEnd() {
    if (scrollBarObj) {
        // Drops finished countdowns first, so the list does not grow with each drag.
        std::erase_if(hides_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
        hides_.push_back(StartRoutine(CoHide()));
    }
}

void CorvenaScrollBar::ScrollBarHide() {
    StopHiding();
    if (scrollBarObj) {
        scrollBarObj->SetActive(false);
    }
}

void CorvenaScrollBar::SetSliderHeight(int height) {
    if (scrollBarSizeWidget) {
        scrollBarSizeWidget->SetHeight(static_cast<float>(height));
    }
}

engine::Routine CorvenaScrollBar::CoHide() {
    float elapsed = 0.0f;
    while (true) {
        // The current frame's time counts before the first wait, and a long frame may pass the
        // limit at once.
        elapsed += engine::Engine::Get().Time().deltaTime;
        if (elapsed >= kHideDelay) {
            // The object is tested again because it may have gone during the wait.
            if (scrollBarObj) {
                scrollBarObj->SetActive(false);
            }
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
