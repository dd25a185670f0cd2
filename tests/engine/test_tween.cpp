/*
 * Plays tweens on one object against a simulated clock and compares its position, scale, colour,
 * alpha or turn with values worked out beforehand. A tween is started with Begin, adjusted through
 * its setters, and then carried along by advancing the harness engine. Begin starts from the value
 * the object has at that moment, so a test that starts several moves in a row first puts the
 * position back to zero.
 */
#include <cmath>
#include <vector>

#include "engine/turn.h"
#include "engine/tween.h"
#include "engine/widgets/widget.h"
#include "support/engine_harness.h"

using engine::Curve;
using engine::GameObject;
using engine::Tween;
using engine::TweenAlpha;
using engine::TweenColor;
using engine::TweenPosition;
using engine::TweenScale;
using engine::Vec2;

namespace {

class TweenTest : public support::EngineTest {
protected:
    TweenTest() : object(GameObject::Create("box")) {
        widget = object->AddComponent<engine::Widget>();
    }
    float X() const { return object->GetTransform().localPosition.x; }
    // Starts a 1-second move from x 0 to x 100, from the next frame on.
    TweenPosition* Move(Curve curve = Curve::Linear()) {
        auto* tween = TweenPosition::Begin(*object, 1.0f, {100, 0});
        tween->SetCurve(std::move(curve));
        return tween;
    }
    // The small fixed step keeps the sampled times exact enough for the tolerances: 0.25 seconds
    // is 25 steps, and a linear move covers one unit in each.
    void RunSeconds(double seconds) { engine.AdvanceSeconds(seconds, 0.01); }

    GameObject* object;
    engine::Widget* widget;
};

TEST_F(TweenTest, CurvesShapeTheValueAtKnownTimes) {
    struct Case {
        const char* what;
        Curve curve;
        // The eases follow a quarter or half sine wave. At 0.25 seconds ease in gives 1 -
        // cos(22.5°) = 0.07612, ease out gives sin(22.5°) = 0.38268, and ease in-out gives (1 -
        // cos(45°)) / 2 = 0.14645, each times 100.
        std::vector<float> atQuarters;  // at 0.25, 0.5, 0.75 seconds
    };
    const std::vector<Case> cases = {
        {"linear", Curve::Linear(), {25.0f, 50.0f, 75.0f}},
        {"ease in", Curve::EaseIn(), {7.612f, 29.289f, 61.732f}},
        {"ease out", Curve::EaseOut(), {38.268f, 70.711f, 92.388f}},
        {"ease in-out", Curve::EaseInOut(), {14.645f, 50.0f, 85.355f}},
        {"sampled up and back", Curve::Sampled({0.0f, 1.0f, 0.0f}), {50.0f, 100.0f, 50.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        object->GetTransform().localPosition = {};
        Move(c.curve);
        for (float expected : c.atQuarters) {
            RunSeconds(0.25);
            EXPECT_NEAR(X(), expected, 0.05f);
        }
        // With the 0.75 seconds already run this makes 1.05, past the end, so the tween is over
        // before the next case resets the position.
        RunSeconds(0.3);
    }
}

TEST_F(TweenTest, OnceStopsAtTheEndAndReportsFinishedOnce) {
    int finished = 0;
    int oneShot = 0;
    TweenPosition* tween = Move();
    tween->AddOnFinished([&finished] { ++finished; });
    tween->AddOnFinished([&oneShot] { ++oneShot; }, true);
    // Twice the duration, so a tween that kept reporting after its end would push the counts above
    // 1.
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(oneShot, 1);

    // Back the other way: finished again, the one-shot listener is gone.
    tween->PlayReverse();
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 50.0f, 0.05f);
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(oneShot, 1);
}

TEST_F(TweenTest, LoopAndPingPongRepeatWithoutFinishing) {
    struct Case {
        Tween::Style style;
        // At 1.25 seconds a loop is a quarter into its second run, at 25, while ping-pong is a
        // quarter of the way back from 100, at 75. At 2.5 both are halfway through a forward run,
        // at 50.
        float at1250ms;
        float at2500ms;
    };
    for (const Case& c :
         {Case{Tween::Style::Loop, 25.0f, 50.0f}, Case{Tween::Style::PingPong, 75.0f, 50.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        object->GetTransform().localPosition = {};
        int finished = 0;
        TweenPosition* tween = Move();
        tween->SetStyle(c.style);
        tween->AddOnFinished([&finished] { ++finished; });
        RunSeconds(1.25);
        EXPECT_NEAR(X(), c.at1250ms, 0.05f);
        RunSeconds(1.25);
        EXPECT_NEAR(X(), c.at2500ms, 0.05f);
        EXPECT_TRUE(tween->IsPlaying());
        EXPECT_EQ(finished, 0);
        tween->Stop();
        // The listener refers to this pass's own counter, so it must be gone before the counter
        // is.
        tween->ClearOnFinished();
    }
}

TEST_F(TweenTest, DelayHoldsTheValueThenTheTweenRunsItsFullDuration) {
    TweenPosition* tween = Move();
    tween->SetDelay(0.5f);
    // The delay is set after Begin has started the tween, so it is rewound and played again to
    // count the delay from here.
    tween->ResetToBeginning();
    tween->PlayForward();
    RunSeconds(0.49);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    RunSeconds(0.01);
    RunSeconds(0.5);
    // Half a second after the delay ends the move is at its middle, so the delay is added to the
    // duration and not taken out of it.
    EXPECT_NEAR(X(), 50.0f, 0.05f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(X(), 100.0f);
}

TEST_F(TweenTest, TimeScaleSlowsTweensUnlessTheyIgnoreIt) {
    auto* scale = TweenScale::Begin(*object, 1.0f, {2, 2});
    auto* alpha = TweenAlpha::Begin(*object, 1.0f, 0.0f);
    alpha->SetIgnoreTimeScale(true);
    engine.SetTimeScale(0.0f);
    RunSeconds(0.5);
    EXPECT_EQ(object->GetTransform().localScale, (Vec2{1, 1}));
    EXPECT_NEAR(widget->Alpha(), 0.5f, 0.01f);
    engine.SetTimeScale(1.0f);
    // The scale tween made no progress while time stood still and still needs its full second.
    RunSeconds(1.1);
    EXPECT_EQ(object->GetTransform().localScale, (Vec2{2, 2}));
    EXPECT_FALSE(scale->IsPlaying());
}

TEST_F(TweenTest, StopFreezesAndResetReturnsToTheStart) {
    TweenPosition* tween = Move();
    RunSeconds(0.3);
    tween->Stop();
    const float frozen = X();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(X(), frozen);
    tween->ResetToBeginning();
    // The start value is written by the reset itself, with no frame run in between.
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FALSE(tween->IsPlaying());

    auto* color = TweenColor::Begin(*object, 0.0f, {1, 0, 0, 1});
    engine.RunFrames(1);
    EXPECT_EQ(widget->GetColor(), (engine::Color{1, 0, 0, 1})) << "zero duration: at once";
    EXPECT_FALSE(color->IsPlaying());
}

TEST_F(TweenTest, ATurnAboutTheVerticalAxisMirrorsThePicturePastItsEdgeAndKeepsItsScreenTurn) {
    object->GetTransform().localScale = {2.0f, 2.0f};
    engine::Turn::On(*object)->SetEuler(0.0f, 30.0f);
    auto* turn = engine::TweenTurn::Begin(*object, 1.0f, 180.0f);
    const auto* state = object->GetComponent<engine::Turn>();
    RunSeconds(0.25);
    EXPECT_NEAR(state->EulerY(), 45.0f, 0.5f);
    EXPECT_FLOAT_EQ(object->GetTransform().localScale.x, 2.0f) << "its face still shows";
    RunSeconds(0.5);
    EXPECT_NEAR(state->EulerY(), 135.0f, 0.5f);
    // Past 90 degrees only the sign of the x scale flips; its size of 2 is kept.
    EXPECT_FLOAT_EQ(object->GetTransform().localScale.x, -2.0f) << "its back, mirrored";
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(state->EulerY(), 180.0f);
    EXPECT_FLOAT_EQ(state->EulerZ(), 30.0f);
    EXPECT_FALSE(turn->IsPlaying());

    // A second Begin turns back from where the first one left it.
    engine::TweenTurn::Begin(*object, 0.5f, 0.0f);
    // The pointer from the first Begin sees the new start value, so the second call reused the
    // same component.
    EXPECT_FLOAT_EQ(turn->from, 180.0f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(state->EulerY(), 0.0f);
    EXPECT_FLOAT_EQ(object->GetTransform().localScale.x, 2.0f);
}

}  // namespace
