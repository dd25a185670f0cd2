#pragma once
// Moves its object along one axis between two local positions and back, in a straight line over
// `durationTime` seconds of scaled time, landing exactly on the target. It holds at most one move:
// StartMove and StartReverseMove restart it; the three-argument StartMove is ignored while a move
// runs. The other axis keeps its value.

#include "engine/object.h"
#include "engine/routine.h"

class CustomUIMove : public engine::Component {
public:
    enum class Direction { horizontal = 0, vertical = 1 };

    float durationTime = 0.5f;
    float startPosition = 0.0f;
    float endPosition = 0.0f;
    // Play the start-to-end move once when the object starts.
    bool startPlay = true;
    Direction moveDirection = Direction::horizontal;

    void StartMove();
    void StartReverseMove();
    void StartMove(float startPos, float endPos, float duration);

    bool IsMoving() const { return move_.IsRunning(); }

    void Start() override;

private:
    void Play(float from, float to);
    engine::Routine CoMove(float from, float to);

    engine::RoutineHandle move_;
};
