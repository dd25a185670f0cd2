#pragma once
// Hands a pooled effect back to the effect pool (ObjectPools) once its particles have died, and
// after 20 seconds at the latest, measured in scaled frame time from the spawn. Added by
// ObjectPools::SpawnEffect to effects handed out with automatic return.
//
// The check runs only while the effect's own object is shown: hiding the object stops it, and an
// effect hidden that way stays handed out.

#include "engine/object.h"
#include "engine/routine.h"

class AutoDespawnAfterParticle : public engine::Component {
public:
    static constexpr float kMaxSeconds = 20.0f;

    // Starts the check when the object is itself shown; otherwise nothing.
    void DoAutoDespawn();

    // Seconds the running check has counted; 0 before the first check.
    float CheckedSeconds() const { return checkedSeconds_; }

private:
    engine::Routine Checking();
    bool AnyParticleAlive() const;

    float checkedSeconds_ = 0.0f;
};
