#pragma once
// Turns a spinner image in fixed steps: once the game time since the last step reaches
// `timeStep`, the image turns by `oneStepAngle` degrees about the screen's axis. At most one step
// per frame; with a time step of 0 it steps every frame.
//
// The engine's transform has no rotation, so the angle is kept here as the image's z rotation;
// a renderer that draws rotated images would read it from `ImageAngle`.

#include "engine/object.h"

class LoadingScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> image;
    float timeStep = 0.1f;
    float oneStepAngle = -30.0f;
    float startTime = 0.0f;

    // The image's rotation about z, in degrees.
    float ImageAngle() const { return angleZ_; }
    int StepCount() const { return steps_; }

    void Start() override;
    void Update() override;

private:
    float angleZ_ = 0.0f;
    int steps_ = 0;
};
