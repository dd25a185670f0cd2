/*
 * Moves a factor between 0 and 1 each frame, shapes it with a curve and hands the blend to the
 * Apply of the concrete tween, which writes it to the owner or keeps it. Play sets the direction
 * and Update does the stepping, ending in Finish when a run completes. Each Begin reuses or adds
 * the tween on the object, takes its start value from the current state where there is one, and
 * restarts it; from and to must be set before that restart, which applies the first blend at once.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/turn.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace engine {

Curve Curve::Sampled(std::vector<float> values) {
    // Evaluate interpolates between two neighbours and computes size() - 2, which would wrap
    // around with fewer than two samples.
    if (values.size() < 2) {
        return Linear();
    }
    Curve curve(Kind::Sampled);
    curve.samples_ = std::move(values);
    return curve;
}

float Curve::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (kind_) {
        case Kind::Linear:
            return t;
        case Kind::EaseIn:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Kind::EaseOut:
            return std::sin(t * kPi * 0.5f);
        case Kind::EaseInOut:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case Kind::Sampled: {
            const float at = t * static_cast<float>(samples_.size() - 1);
            // With five samples, t = 0.3 gives at = 1.2, so a fifth of the way from sample 1 to
            // sample 2. At t = 1 the index is held at 3 and within becomes 1, which yields the
            // last sample without reading past it.
            const size_t i = std::min(static_cast<size_t>(at), samples_.size() - 2);
            const float within = at - static_cast<float>(i);
            return samples_[i] + (samples_[i + 1] - samples_[i]) * within;
        }
    }
    return t;
}

void Tween::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    // The delay is loaded only on the first play after a reset. Playing again after a stop, or in
    // the other direction, carries on from the current factor and whatever delay was left.
    if (!started_) {
        started_ = true;
        delayLeft_ = delay_;
    }
    playing_ = true;
}

// The start depends on the direction already set: 0 forward, 1 backward. The value is applied
// immediately, and clearing started_ makes the next Play load the delay again.
void Tween::ResetToBeginning() {
    started_ = false;
    factor_ = IsForward() ? 0.0f : 1.0f;
    Sample(factor_);
}

void Tween::Sample(float factor) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    Apply(curve_.Evaluate(factor));
}

int Tween::AddOnFinished(std::function<void()> listener, bool oneShot) {
    const int id = onFinished_.Add(std::move(listener));
    // An id of 0 is taken as a listener that was not added, so there is nothing to remove later.
    if (oneShot && id != 0) {
        oneShots_.push_back(id);
    }
    return id;
}

bool Tween::RemoveOnFinished(int id) {
    std::erase(oneShots_, id);
    return onFinished_.Remove(id);
}

void Tween::ClearOnFinished() {
    oneShots_.clear();
    onFinished_.Clear();
}

void Tween::Update() {
    if (!playing_) {
        return;
    }
    const FrameTime& time = Engine::Get().Time();
    float dt = ignoreTimeScale_ ? time.unscaledDeltaTime : time.deltaTime;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) {
            return;
        }
        // With 0.1 s of delay left and a frame of 0.25 s, delayLeft_ falls to -0.15 and the tween
        // advances by 0.15 s.
        dt = -delayLeft_;  // the part of this frame past the delay counts
        delayLeft_ = 0.0f;
    }
    // Avoids dividing by zero below. The tween jumps to its end and finishes whatever its style,
    // so even a loop stops here.
    if (duration_ <= 0.0f) {
        factor_ = IsForward() ? 1.0f : 0.0f;
        Sample(factor_);
        Finish();
        return;
    }
    factor_ += direction_ * dt / duration_;
    switch (style_) {
        case Style::Once:
            // Only the end it is heading for finishes it; a frame with no time leaves it be.
            if (IsForward() ? factor_ >= 1.0f : factor_ <= 0.0f) {
                factor_ = std::clamp(factor_, 0.0f, 1.0f);
                Sample(factor_);
                Finish();
                return;
            }
            break;
        case Style::Loop:
            // Keeps the fractional part in both directions: 1.25 becomes 0.25, and -0.25 becomes
            // 0.75.
            factor_ -= std::floor(factor_);
            // Running backward, a lap starts at 1, so landing exactly on 0 wraps there.
            if (factor_ == 0.0f && !IsForward()) {
                factor_ = 1.0f;
            }
            break;
        case Style::PingPong:
            // Several turns in one frame only happen with a very short duration.
            while (factor_ > 1.0f || factor_ < 0.0f) {
                // Reflects the overshoot at the end it crossed: 1.3 becomes 0.7 and -0.2 becomes
                // 0.2, with the direction reversed each time.
                factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
                direction_ = -direction_;
            }
            break;
    }
    Sample(factor_);
}

void Tween::Finish() {
    // Cleared before the listeners run, so one that plays this tween again is not undone
    // afterwards.
    playing_ = false;
    // The list is emptied before the call, so a one-shot that a listener adds meanwhile is
    // recorded for a later finish and not removed by the loop below.
    const std::vector<int> once = std::exchange(oneShots_, {});
    onFinished_.Invoke(Name());
    for (int id : once) {
        onFinished_.Remove(id);
    }
}

namespace {

// Reusing the component keeps a second Begin on the same object from stacking two tweens that
// write the same value. Only the duration is set here.
template <class T>
T* Prepare(GameObject& object, float duration) {
    T* tween = object.GetComponent<T>();
    if (tween == nullptr) {
        tween = object.AddComponent<T>();
    }
    tween->SetDuration(duration);
    return tween;
}

// A tween last played backward would otherwise reset to factor 1. The reset also clears started_,
// so the second PlayForward is the one that loads the full delay; the starting value already shows
// during that delay.
template <class T>
void Restart(T* tween) {
    tween->Stop();
    tween->PlayForward();  // sets the direction before the reset picks its start
    tween->ResetToBeginning();
    tween->PlayForward();
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

TweenPosition* TweenPosition::Begin(GameObject& object, float duration, Vec2 to) {
    auto* tween = Prepare<TweenPosition>(object, duration);
    tween->from = object.GetTransform().localPosition;
    tween->to = to;
    Restart(tween);
    return tween;
}

void TweenPosition::Apply(float blend) {
    if (Owner() != nullptr) {
        Owner()->GetTransform().localPosition = Lerp(from, to, blend);
    }
}

TweenScale* TweenScale::Begin(GameObject& object, float duration, Vec2 to) {
    auto* tween = Prepare<TweenScale>(object, duration);
    tween->from = object.GetTransform().localScale;
    tween->to = to;
    Restart(tween);
    return tween;
}

void TweenScale::Apply(float blend) {
    if (Owner() != nullptr) {
        Owner()->GetTransform().localScale = Lerp(from, to, blend);
    }
}

TweenAlpha* TweenAlpha::Begin(GameObject& object, float duration, float to) {
    auto* tween = Prepare<TweenAlpha>(object, duration);
    // A widget takes precedence over a panel here and in Apply, so the start is read from the same
    // place that is written. With neither, from keeps the value it had.
    if (const Widget* widget = Widget::On(object)) {
        tween->from = widget->Alpha();
    } else if (const Panel* panel = Panel::On(object)) {
        tween->from = panel->Alpha();
    }
    tween->to = to;
    Restart(tween);
    return tween;
}

void TweenAlpha::Apply(float blend) {
    if (Owner() == nullptr) {
        return;
    }
    const float alpha = Lerp(from, to, blend);
    if (Widget* widget = Widget::On(*Owner())) {
        widget->SetAlpha(alpha);
    } else if (Panel* panel = Panel::On(*Owner())) {
        panel->SetAlpha(alpha);
    }
}

TweenRotation* TweenRotation::Begin(GameObject& object, float duration, float to) {
    auto* tween = Prepare<TweenRotation>(object, duration);
    // The angle lives in the tween itself and not in the transform, so a new Begin continues from
    // where the last one left it.
    tween->from = tween->angle_;
    tween->to = to;
    Restart(tween);
    return tween;
}

void TweenRotation::Apply(float blend) {
    angle_ = Lerp(from, to, blend);
}

TweenTurn* TweenTurn::Begin(GameObject& object, float duration, float to) {
    auto* tween = Prepare<TweenTurn>(object, duration);
    const Turn* turn = object.GetComponent<Turn>();
    // A missing Turn counts as 0 degrees. The restart below samples at once, and that adds the
    // Turn.
    tween->from = turn != nullptr ? turn->EulerY() : 0.0f;
    tween->to = to;
    Restart(tween);
    return tween;
}

void TweenTurn::Apply(float blend) {
    if (Owner() != nullptr) {
        Turn* turn = Turn::On(*Owner());
        // SetEuler also updates the mirror, so a turn from 0 to 180 flips the picture once y
        // passes 90. The z angle is passed back unchanged.
        turn->SetEuler(Lerp(from, to, blend), turn->EulerZ());
    }
}

TweenColor* TweenColor::Begin(GameObject& object, float duration, Color to) {
    auto* tween = Prepare<TweenColor>(object, duration);
    if (const Widget* widget = Widget::On(object)) {
        tween->from = widget->GetColor();
    }
    tween->to = to;
    Restart(tween);
    return tween;
}

void TweenColor::Apply(float blend) {
    Widget* widget = Owner() ? Widget::On(*Owner()) : nullptr;
    if (widget != nullptr) {
        // Alpha is blended along with the colour channels, so this tween and TweenAlpha on one
        // widget both write its alpha.
        widget->SetColor({Lerp(from.r, to.r, blend), Lerp(from.g, to.g, blend),
                          Lerp(from.b, to.b, blend), Lerp(from.a, to.a, blend)});
    }
}

}  // namespace engine
