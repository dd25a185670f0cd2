/*
 * Times a particle effect's life rather than simulating its particles: emission, then a tail in
 * which the last ones die out, then the stop action. Play, Stop and Clear apply their one-system
 * counterparts to this system or to its owner's whole subtree, while Update moves the clock and
 * detects the end.
 */
#include "engine/particle_system.h"

#include <vector>

#include "engine/engine.h"

namespace engine {

namespace {

template <class F>
void ForEachSystem(ParticleSystem& self, bool withChildren, F f) {
    if (!withChildren || self.Owner() == nullptr) {
        f(self);
        return;
    }
    // The list includes inactive systems and is complete before f touches the first one.
    std::vector<ParticleSystem*> systems;
    self.Owner()->GetComponentsInChildren<ParticleSystem>(systems, true);
    for (ParticleSystem* system : systems) {
        f(*system);
    }
}

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) {
        PlayOne();
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(*this, withChildren, [](ParticleSystem& s) { s.PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, bool clearParticles) {
    ForEachSystem(*this, withChildren,
                  [clearParticles](ParticleSystem& s) { s.StopOne(clearParticles); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(*this, withChildren, [](ParticleSystem& s) { s.ClearOne(); });
}

void ParticleSystem::PlayOne() {
    // Does nothing while the system is still emitting, but one fading out after Stop starts again
    // from 0.
    if (playing_ && !stoppedEmitting_) {
        return;
    }
    playing_ = true;
    stoppedEmitting_ = false;
    time_ = 0.0f;
    startFrame_ = Engine::Exists() ? Engine::Get().Time().frameCount : 0;
}

void ParticleSystem::StopOne(bool clearParticles) {
    if (!playing_) {
        return;
    }
    if (clearParticles) {
        ClearOne();
        return;
    }
    if (!stoppedEmitting_) {
        stoppedEmitting_ = true;
        // Stopped at 2.0 with a startLifetime of 1.5, the system stays alive until 3.5.
        aliveUntil_ = time_ + startLifetime;
    }
}

// Ends the system without its stop action, as Update returns early once playing_ is false.
void ParticleSystem::ClearOne() {
    playing_ = false;
    stoppedEmitting_ = false;
    time_ = 0.0f;
}

bool ParticleSystem::IsEmitting() const {
    return playing_ && !stoppedEmitting_ && (looping || time_ < duration);
}

bool ParticleSystem::IsAlive() const {
    return playing_;
}

void ParticleSystem::Update() {
    const FrameTime& frame = Engine::Get().Time();
    if (!playing_ || frame.frameCount == startFrame_) {
        return;  // started in this frame: its delta elapsed before the start
    }
    time_ += frame.deltaTime;
    const float end = stoppedEmitting_ ? aliveUntil_ : duration + startLifetime;
    if ((looping && !stoppedEmitting_) || time_ < end) {
        return;
    }
    // Reset before the stop action, so that onStopped can call Play and have it take effect.
    playing_ = false;
    stoppedEmitting_ = false;
    switch (stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            if (Owner() != nullptr) {
                Owner()->SetActive(false);
            }
            break;
        case StopAction::Destroy:
            Destroy(Owner());
            break;
        case StopAction::Callback:
            if (onStopped) {
                onStopped();
            }
            break;
    }
}

}  // namespace engine
