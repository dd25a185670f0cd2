/*
 * Drives a one-axis slide as a routine. The public start calls end in Play, which stops the old
 * routine and starts CoMove, and move_ tells IsMoving whether one is running.
 */
#include "ui/CustomUIMove.h"

#include <algorithm>

#include "engine/engine.h"

void CustomUIMove::Start() {
    if (startPlay) {
        StartMove();
    }
}

void CustomUIMove::StartMove() {
    Play(startPosition, endPosition);
}

void CustomUIMove::StartReverseMove() {
    Play(endPosition, startPosition);
}

void CustomUIMove::StartMove(float startPos, float endPos, float duration) {
    // Checked before the fields are stored, because a running CoMove reads durationTime again each
    // frame.
    if (IsMoving()) {
        return;
    }
    startPosition = startPos;
    endPosition = endPos;
    durationTime = duration;
    StartMove();
}

void CustomUIMove::Play(float from, float to) {
    StopRoutine(move_);
    move_ = {};
    move_ = StartRoutine(CoMove(from, to));
}

engine::Routine CustomUIMove::CoMove(float from, float to) {
    float elapsed = 0.0f;
    while (durationTime > elapsed) {
        elapsed += engine::Engine::Get().Time().deltaTime;
        // The clamp stops an overshoot: with a duration of 0.5 and elapsed 0.52 the ratio 1.04
        // becomes 1, which gives the target.
        const float factor =
            durationTime > 0.0f ? std::clamp(elapsed / durationTime, 0.0f, 1.0f) : 1.0f;
        const float v = from + (to - from) * factor;
        engine::Vec2& position = Owner()->GetTransform().localPosition;
        if (moveDirection == Direction::horizontal) {
            position.x = v;
        } else {
            position.y = v;
        }
        co_await engine::NextFrame{};
    }
    // The handle is held for one more frame after the loop before it is cleared.
    co_await engine::NextFrame{};
    move_ = {};
}
