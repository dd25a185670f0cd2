#include "core/AutoDespawnAfterParticle.h"

#include <vector>

#include "core/ObjectPools.h"
#include "engine/engine.h"
#include "engine/particle_system.h"

void AutoDespawnAfterParticle::DoAutoDespawn() {
    if (Owner() != nullptr && Owner()->ActiveSelf()) {
        StartRoutine(Checking());
    }
}

bool AutoDespawnAfterParticle::AnyParticleAlive() const {
    std::vector<engine::ParticleSystem*> systems;
    Owner()->GetComponentsInChildren<engine::ParticleSystem>(systems, false);
    for (const engine::ParticleSystem* system : systems) {
        if (system->IsAlive()) {
            return true;
        }
    }
    return false;
}

engine::Routine AutoDespawnAfterParticle::Checking() {
    float t = 0.0f;
    checkedSeconds_ = 0.0f;
    while (Owner()->ActiveSelf()) {
        t += engine::Engine::Get().Time().deltaTime;
        checkedSeconds_ = t;
        if (t <= kMaxSeconds && AnyParticleAlive()) {
            co_await engine::NextFrame{};
            continue;
        }
        break;
    }
    if (Owner()->ActiveSelf()) {
        ObjectPools::Despawn(Owner());
    }
}
