#pragma once
// The top bar's personal-offer button with its countdown. The countdown runs on the server clock
// (TimeManager::presentServerTime): SetRemainSecond starts it, and each UpdateTimer, called once a
// second by the bar's tick, takes off one second per whole second elapsed since the last step, so
// a late or skipped tick catches up. Main thread only.

#include "core/DateTime.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

class UIHUDPersonalOffer : public engine::Component {
public:
    // The countdown, "{0:00}:{1:00}:{2:00}" of the total hours, minutes and seconds.
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Sprite> sprite;

    // The button's widget is 150 high when visible and 0 when not, so the grid it sits in closes
    // up over a hidden one.
    void SetVisible(bool visible);
    bool IsVisible() const { return visible_; }
    // Starts the countdown at `seconds` from the present server time and shows it.
    void SetRemainSecond(double seconds);
    // False once under one second remains. True while under one second has passed since the last
    // step; otherwise steps the countdown, redraws it and answers true.
    bool UpdateTimer();
    double RemainSeconds() const { return remainTime_; }

private:
    void ShowRemain();

    bool visible_ = true;
    double remainTime_ = 0.0;
    DateTime lastTickTime_;
};
