#pragma once
// Tweens: components that move one value of their object (local position, local scale, a turn,
// the alpha or colour of its widget) from `from` to `to` over `duration` seconds, shaped by a
// curve.
//
// Playing: PlayForward runs the factor from where it is towards 1, PlayReverse towards 0; the
// first play after creation or ResetToBeginning waits `delay` seconds first (the value does not
// change meanwhile). Each Update (so starting the frame after the component is added) advances the
// factor by the frame's scaled delta time (real time with `ignoreTimeScale`), samples the curve and
// writes the value. Styles: Once stops at the end; Loop starts over from the beginning; PingPong
// turns around at each end. Stop freezes the tween where it is; ResetToBeginning puts the factor
// back at the start of the current direction and writes that value.
//
// On-finished listeners run once each time a Once tween reaches its end (never for Loop and
// PingPong, which do not end), on the main thread, after the final value is written; one-shot
// listeners are then removed. A tween with a zero duration jumps to its end on its next Update.

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/listeners.h"

namespace engine {

// Maps the tween's factor (0..1) to the blend between `from` and `to`.
class Curve {
public:
    enum class Kind { Linear, EaseIn, EaseOut, EaseInOut, Sampled };

    Curve() = default;
    static Curve Linear() { return Curve(Kind::Linear); }
    // Sine-shaped: slow start, slow end, and both.
    static Curve EaseIn() { return Curve(Kind::EaseIn); }
    static Curve EaseOut() { return Curve(Kind::EaseOut); }
    static Curve EaseInOut() { return Curve(Kind::EaseInOut); }
    // Values at evenly spaced factors from 0 to 1, joined by straight lines (how an authored
    // curve is kept). Fewer than two values give the linear curve.
    static Curve Sampled(std::vector<float> values);

    Kind GetKind() const { return kind_; }
    // The factor is clamped to 0..1.
    float Evaluate(float factor) const;

private:
    explicit Curve(Kind kind) : kind_(kind) {}
    Kind kind_ = Kind::Linear;
    std::vector<float> samples_;
};

class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds < 0.0f ? 0.0f : seconds; }
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds < 0.0f ? 0.0f : seconds; }
    const Curve& GetCurve() const { return curve_; }
    void SetCurve(Curve curve) { curve_ = std::move(curve); }
    Style GetStyle() const { return style_; }
    void SetStyle(Style style) { style_ = style; }
    bool IgnoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void Stop() { playing_ = false; }
    void ResetToBeginning();

    bool IsPlaying() const { return playing_; }
    bool IsForward() const { return direction_ > 0.0f; }
    float Factor() const { return factor_; }
    // Writes the value at a factor (clamped to 0..1) without changing the play state.
    void Sample(float factor);

    int AddOnFinished(std::function<void()> listener, bool oneShot = false);
    bool RemoveOnFinished(int id);
    void ClearOnFinished();

    void Update() override;

protected:
    Tween() = default;
    // Writes the value for the curve's output (0 = from, 1 = to; may leave 0..1 for an authored
    // curve that overshoots).
    virtual void Apply(float blend) = 0;

private:
    void Finish();

    float duration_ = 1.0f;
    float delay_ = 0.0f;
    Curve curve_;
    Style style_ = Style::Once;
    bool ignoreTimeScale_ = false;

    float factor_ = 0.0f;
    float direction_ = 1.0f;
    bool playing_ = false;
    bool started_ = false;  // the delay has been armed since the last reset
    float delayLeft_ = 0.0f;
    Listeners<> onFinished_;
    std::vector<int> oneShots_;
};

class TweenPosition : public Tween {
public:
    Vec2 from;
    Vec2 to;
    // Gets or adds the tween on the object, from its current position to `to`, and plays it
    // from the beginning.
    static TweenPosition* Begin(GameObject& object, float duration, Vec2 to);

protected:
    void Apply(float blend) override;
};

class TweenScale : public Tween {
public:
    Vec2 from{1.0f, 1.0f};
    Vec2 to{1.0f, 1.0f};
    static TweenScale* Begin(GameObject& object, float duration, Vec2 to);

protected:
    void Apply(float blend) override;
};

// Targets the widget on the object, or else its panel.
class TweenAlpha : public Tween {
public:
    float from = 1.0f;
    float to = 1.0f;
    static TweenAlpha* Begin(GameObject& object, float duration, float to);

protected:
    void Apply(float blend) override;
};

// A turn about the screen's axis, in degrees. The engine's transforms carry no rotation, so the
// angle this tween writes is kept on it (`Angle`), where a renderer of rotated images would read
// it; a later Begin on the same object starts from there.
class TweenRotation : public Tween {
public:
    float from = 0.0f;
    float to = 0.0f;
    float Angle() const { return angle_; }
    static TweenRotation* Begin(GameObject& object, float duration, float to);

protected:
    void Apply(float blend) override;

private:
    float angle_ = 0.0f;
};

// A turn about the vertical axis, in degrees, written to the object's Turn (engine/turn.h; its
// turn in the screen's plane is kept): past 90 degrees the picture shows its back, mirrored.
// Begin starts from the object's present turn.
class TweenTurn : public Tween {
public:
    float from = 0.0f;
    float to = 0.0f;
    static TweenTurn* Begin(GameObject& object, float duration, float to);

protected:
    void Apply(float blend) override;
};

// Targets the widget on the object.
class TweenColor : public Tween {
public:
    Color from;
    Color to;
    static TweenColor* Begin(GameObject& object, float duration, Color to);

protected:
    void Apply(float blend) override;
};

}  // namespace engine
