/*
 * Counts an offer down in server time, keeping the seconds left and the moment of the last step,
 * and redraws the label after either is set.
 */
#include "shop/UIHUDPersonalOffer.h"

#include <cmath>

#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "engine/widgets/widget.h"

namespace {

constexpr float kVisibleHeight = 150.0f;

}  // namespace

void UIHUDPersonalOffer::SetVisible(bool visible) {
    visible_ = visible;
    if (engine::Widget* widget = engine::Widget::On(*Owner())) {
        widget->SetSize({widget->Size().x, visible ? kVisibleHeight : 0.0f});
    }
}

void UIHUDPersonalOffer::SetRemainSecond(double seconds) {
    remainTime_ = seconds;
    lastTickTime_ = TimeManager::Instance().presentServerTime();
    ShowRemain();
}

bool UIHUDPersonalOffer::UpdateTimer() {
    if (remainTime_ < 1.0) {
        return false;
    }
    const DateTime now = TimeManager::Instance().presentServerTime();
    const double elapsed = now.SecondsSince(lastTickTime_);
    if (elapsed < 1.0) {
        return true;
    }
    const double steps = std::floor(elapsed);
    remainTime_ -= steps;
    // Advances by the whole seconds taken off rather than to now, so the fraction carries over:
    // with 10 left and 2.7 elapsed, 8 remain and 0.7 already counts towards the next step.
    lastTickTime_ = lastTickTime_.AddSeconds(steps);
    ShowRemain();
    return true;
}

void UIHUDPersonalOffer::ShowRemain() {
    if (!label) {
        return;
    }
    // A late tick can take the remainder below zero, which shows as 00:00:00.
    const long long total = remainTime_ > 0.0 ? static_cast<long long>(remainTime_) : 0;
    label->SetText(TextFormat::Format(
        "{0:00}:{1:00}:{2:00}", {total / 3600, (total / 60) % 60, total % 60}));
}
