#pragma once
// Restarts an effect each time its object is shown and, once the effect has run its course,
// hides it and parks it under the scene object "EffectPool" with this component switched off.
// Showing the object with the component switched on again starts the next cycle.
//
// The course: an effect with a particle system on its own object is over once the system's
// configured duration is less than the time it has run; any other effect once that time exceeds
// `m_fDurationTime` (0 by default, so an effect with neither is parked on its first frame). An
// effect with an animation player takes the length of the state it plays instead (3 s for a
// state of no length): showing it starts the state named like the effect object from its
// beginning.

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/particle_system.h"

class AutoRestorePoolObject : public engine::Component {
public:
    float fAccumTime = 0.0f;
    float m_fDurationTime = 0.0f;
    engine::Ref<engine::GameObject> parentTM;
    engine::Ref<engine::GameObject> poolInst;
    engine::Ref<engine::ParticleSystem> particleObject;
    // The animation player on the effect's object or one of its children; templates may set it.
    engine::Ref<engine::Animator> animatorObject;

    // Hides the effect, parks it under the pool and switches this component off.
    void RestorePoolObject();

    void Start() override;
    void OnEnable() override;
    void Update() override;

    static constexpr const char* kPoolName = "EffectPool";
    // The duration that stands for "the length of the animation".
    static constexpr float kAnimationLength = -1.0f;
    static constexpr float kLengthOfAnEmptyState = 3.0f;

private:
    void RestartEffect(engine::GameObject& object);
};
