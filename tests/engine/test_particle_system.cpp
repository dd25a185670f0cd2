// Particle systems kept as state: playing, emitting, living on, and their stop actions.

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/particle_system.h"
#include "support/engine_harness.h"

namespace {

class ParticleSystemTest : public support::EngineTest {
protected:
    // Each system gets a GameObject of its own, so a stop action that disables or destroys its
    // owner leaves the other systems alone. Times are in seconds.
    engine::ParticleSystem* Make(float duration, float lifetime) {
        auto* system = engine::GameObject::Create("fx")->AddComponent<engine::ParticleSystem>();
        system->duration = duration;
        system->startLifetime = lifetime;
        return system;
    }
};

TEST_F(ParticleSystemTest, PlaysForItsDurationAndItsParticlesLifetime) {
    engine::ParticleSystem* system = Make(1.0f, 0.5f);
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    engine.AdvanceSeconds(0.9);
    EXPECT_TRUE(system->IsEmitting());
    // 0.9 + 0.2 = 1.1 s is past the duration of 1.0 s but short of 1.5 s, when the last particles
    // die, so emission is over while the system still plays. The next 0.5 s brings it to 1.6 s.
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, PlayGoesOnWhilePlayingAndStopLetsParticlesLive) {
    engine::ParticleSystem* system = Make(1.0f, 0.3f);
    system->Play();
    engine.AdvanceSeconds(0.5);
    const float time = system->Time();
    system->Play();
    EXPECT_FLOAT_EQ(system->Time(), time);
    system->Stop();
    EXPECT_FALSE(system->IsEmitting());
    // Stopped at 0.5 s, the particles of 0.3 s outlast the first 0.2 s and are gone after 0.4 s.
    engine.AdvanceSeconds(0.2);
    EXPECT_TRUE(system->IsAlive());
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    // With the second flag set, playing ends at once instead of waiting for particles to die out.
    system->Stop(true, true);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, LoopingNeverEndsAndStopActionsRunOnTheirOwnEnd) {
    engine::ParticleSystem* looping = Make(0.1f, 0.0f);
    looping->looping = true;
    looping->Play();
    engine.AdvanceSeconds(1.0);
    EXPECT_TRUE(looping->IsEmitting());

    engine::ParticleSystem* disabling = Make(0.1f, 0.0f);
    disabling->stopAction = engine::ParticleSystem::StopAction::Disable;
    engine::ParticleSystem* calling = Make(0.1f, 0.0f);
    int called = 0;
    calling->stopAction = engine::ParticleSystem::StopAction::Callback;
    calling->onStopped = [&called] { ++called; };
    engine::ParticleSystem* destroying = Make(0.1f, 0.0f);
    destroying->stopAction = engine::ParticleSystem::StopAction::Destroy;
    // Taken before Play, because the raw pointer dangles once the owner is destroyed; the Ref
    // turns false instead.
    engine::Ref<engine::GameObject> destroyed = destroying->Owner();
    for (auto* s : {disabling, calling, destroying}) {
        s->Play();
    }
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(disabling->Owner()->ActiveSelf());
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(destroyed);
}

TEST_F(ParticleSystemTest, PlayWithChildrenStartsTheWholeEffect) {
    engine::ParticleSystem* parent = Make(1.0f, 0.0f);
    engine::GameObject* child = engine::GameObject::Create("spark", parent->Owner());
    // Play(true) must start the inner system even though its object is inactive at the time of the
    // call.
    child->SetActive(false);
    auto* inner = child->AddComponent<engine::ParticleSystem>();
    parent->Play(true);
    EXPECT_TRUE(inner->IsPlaying());
    parent->Stop(true, true);
    EXPECT_FALSE(inner->IsPlaying());
    // The inner system was stopped just above, so it would be playing here only if Play(false) had
    // reached it.
    parent->Play(false);
    EXPECT_FALSE(inner->IsPlaying());
}

}  // namespace
