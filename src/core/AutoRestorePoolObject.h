#pragma once
// Restarts an effect each time its object is shown and, once the effect has run its course,
// hides it and parks it under the scene object "EffectPool" with this component switched off.
// Showing the object with the component switched on again starts the next cycle.
//
// The course: an effect with a particle system on its own object is over once the system's
// configured duration is less than the time it has run; any other effect once that time exceeds
// `m_fDurationTime` (0 by default, so an effect with neither is parked on its first frame). The
// engine has no animation player, so the length of an animation never stands in for it.

#include "engine/object.h"
#include "engine/particle_system.h"

class AutoRestorePoolObject : public engine::Component {
public:
    float fAccumTime = 0.0f;
    float m_fDurationTime = 0.0f;
    engine::Ref<engine::GameObject> parentTM;
    engine::Ref<engine::GameObject> poolInst;
    engine::Ref<engine::ParticleSystem> particleObject;

    // Hides the effect, parks it under the pool and switches this component off.
    void RestorePoolObject();

    void Start() override;
    void OnEnable() override;
    void Update() override;

    static constexpr const char* kPoolName = "EffectPool";
};
