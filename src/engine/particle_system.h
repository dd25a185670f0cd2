#pragma once
// A particle effect kept as state, as audio is: no particle is drawn. What the game and tests read
// is whether the system plays, whether it still emits, and whether particles would still be alive.
//
// Timing. Play starts the system at time 0 (a system already playing goes on where it is); its
// time advances in its Update by the engine's scaled frame time, from the frame after Play. It
// emits while its time is below `duration` (always, when looping), and particles live
// `startLifetime` seconds more, so a non-looping system is alive until duration + startLifetime
// and then stops by itself: IsPlaying turns false and the stop action runs (none; deactivate the
// object; destroy the object; or call the callback). Stop ends emission at once and, with
// `clearParticles`, the particles too, which stops the system without its stop action.
//
// Play and Stop act on this system and, with `withChildren`, on every particle system below its
// object (inactive ones included). A system on an inactive object does not advance. Main thread
// only.

#include <cstdint>
#include <functional>

#include "engine/object.h"

namespace engine {

class ParticleSystem : public Component {
public:
    enum class StopAction { None, Disable, Destroy, Callback };

    ParticleSystem() = default;

    float duration = 1.0f;
    float startLifetime = 0.0f;
    bool looping = false;
    // Play when the component wakes.
    bool playOnAwake = false;
    StopAction stopAction = StopAction::None;
    // Runs with StopAction::Callback when the system stops by itself.
    std::function<void()> onStopped;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clearParticles = false);
    // Back to time 0, not playing, no particles; no stop action runs.
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const;
    // Playing, or particles still alive after a Stop.
    bool IsAlive() const;
    float Time() const { return time_; }

    void Awake() override;
    void Update() override;

private:
    void PlayOne();
    void StopOne(bool clearParticles);
    void ClearOne();

    float time_ = 0.0f;
    bool playing_ = false;
    bool stoppedEmitting_ = false;
    // When a Stop came, particles live on until this time.
    float aliveUntil_ = 0.0f;
    uint64_t startFrame_ = 0;
};

}  // namespace engine
