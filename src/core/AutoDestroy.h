#pragma once
// Removes its object, with everything under it, a fixed time after the object starts: the end of
// one-shot effects placed by code. The time is scaled frame time, so a paused game keeps them.

#include "engine/object.h"
#include "engine/routine.h"

class AutoDestroy : public engine::Component {
public:
    // Seconds from the first frame of the object to its removal; templates may set another value.
    float fDurationTime = 1.0f;

    void Start() override;

private:
    engine::Routine CoDestroy();
};
