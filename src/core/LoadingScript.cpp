/*
 * Adds one angle step when enough game time has passed, restarting from now so overshoot is not
 * caught up.
 */
#include "core/LoadingScript.h"

#include "engine/engine.h"

void LoadingScript::Start() {
    startTime = static_cast<float>(engine::Engine::Get().Time().time);
}

void LoadingScript::Update() {
    const float now = static_cast<float>(engine::Engine::Get().Time().time);
    if (now - startTime >= timeStep) {
        angleZ_ += oneStepAngle;
        ++steps_;
        startTime = now;
    }
}
