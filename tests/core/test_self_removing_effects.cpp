// Self-removing effects: the timed removal, the effect that parks itself under "EffectPool" when
// its course is run, and the pooled effects of ObjectPools with their automatic return.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/AutoDespawnAfterParticle.h"
#include "core/AutoDestroy.h"
#include "core/AutoRestorePoolObject.h"
#include "core/ObjectPools.h"
#include "core/ResourceManager.h"
#include "engine/animator.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/platform/platform.h"
#include "engine/templates.h"
#include "support/engine_harness.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Ref;

// Base of the effect tests below. Its constructor runs before any SetUp, so RestoreTest and
// PoolTest create their objects on statics that are already emptied.
class EffectTest : public support::EngineTest {
protected:
    EffectTest() {
        // Both handles are static and outlast a single test. Init keeps a pool and an instance
        // that already exist, so leftovers from an earlier test would stop PoolTest::SetUp from
        // making its own.
        ObjectPools::_spawnPool.Reset();
        ObjectPools::Instance.Reset();
        ResourceManager::Instance().Clear();
    }

    // An effect object with an optional particle system of that duration.
    GameObject* Effect(const std::string& name, float particleDuration = -1.0f) {
        GameObject* effect = GameObject::Create(name);
        // The default of -1 adds no particle system at all, whereas 0 still adds one, with a
        // duration of 0. The two differ for code that looks for the component.
        if (particleDuration >= 0.0f) {
            effect->AddComponent<ParticleSystem>()->duration = particleDuration;
        }
        return effect;
    }

    // Registers "Fx/<name>": a root with a particle system that lives `lifetime` seconds, or
    // loops when `lifetime` is negative.
    void RegisterFx(const std::string& name, float lifetime) {
        // The lambda captures by value because the template stays registered after this call
        // returns and is run later, whenever a copy is made.
        engine::Templates::Register("Fx/" + name, [name, lifetime](GameObject* parent) {
            GameObject* root = GameObject::Create(name, parent);
            auto* system = root->AddComponent<ParticleSystem>();
            // A looping system still gets a real cycle length: -1 gives a duration of 1 with
            // looping on, 0.5 gives a duration of 0.5 with looping off.
            system->duration = lifetime < 0.0f ? 1.0f : lifetime;
            system->looping = lifetime < 0.0f;
            // Set to Destroy on purpose: a copy that removed itself when its particles stop could
            // not be reused, and the first spawn test checks that pooling has turned this into
            // None.
            system->stopAction = ParticleSystem::StopAction::Destroy;
            // The child's system is shorter than the root's. With a lifetime of 0.5 it is over at
            // 0.2, yet the copy is expected to be out still at 0.45, so a finished child alone
            // must not send it back.
            GameObject* spark = GameObject::Create("spark", root);
            spark->AddComponent<ParticleSystem>()->duration = 0.2f;
            return root;
        });
    }
};

// ---- AutoDestroy ----

TEST_F(EffectTest, AutoDestroyRemovesItsObjectAndChildrenAfterItsDuration) {
    GameObject* effect = GameObject::Create("burst");
    GameObject* child = GameObject::Create("child", effect);
    effect->AddComponent<AutoDestroy>();
    // Handles are used because they turn false once their object is destroyed; the raw pointers
    // would dangle and could not be asked.
    const Ref<GameObject> alive(effect);
    const Ref<GameObject> childAlive(child);

    // The default duration is bracketed from both sides: the object is there at 0.95 s and gone at
    // 1.05 s.
    engine.AdvanceSeconds(0.95);
    EXPECT_TRUE(alive);
    engine.AdvanceSeconds(0.1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(childAlive);

    GameObject* longer = GameObject::Create("longer");
    // The duration is changed after the component was added and must still count: the object is
    // there at 2.4 s and gone at 2.6 s.
    longer->AddComponent<AutoDestroy>()->fDurationTime = 2.5f;
    const Ref<GameObject> longerAlive(longer);
    engine.AdvanceSeconds(2.4);
    EXPECT_TRUE(longerAlive);
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(longerAlive);
}

// ---- AutoRestorePoolObject ----

class RestoreTest : public EffectTest {
protected:
    // Parked compares parents with this very object, so it has to exist, under the component's own
    // pool name, before an effect runs its course.
    void SetUp() override { pool = GameObject::Create(AutoRestorePoolObject::kPoolName); }

    // Being parked means three things at once: moved under the pool, switched off, and with its
    // component disabled. The effect must carry an AutoRestorePoolObject, because the component is
    // used without a null check.
    bool Parked(GameObject* effect) const {
        return effect->Parent() == pool && !effect->ActiveSelf() &&
               !effect->GetComponent<AutoRestorePoolObject>()->Enabled();
    }

    // Seconds of frames until the effect is parked; -1 when it is not within `limit`.
    double SecondsUntilParked(GameObject* effect, double limit = 5.0) {
        // Steps single frames and looks after each, so the result overshoots the true moment by up
        // to a frame. The -1 of a timeout fails the callers' lower bounds, and the default limit
        // of 5 lies above the longest wait tested, 3 s.
        const double start = engine.Time().time;
        while (engine.Time().time - start < limit) {
            engine.RunFrames(1);
            if (Parked(effect)) {
                return engine.Time().time - start;
            }
        }
        return -1.0;
    }

    GameObject* pool = nullptr;
};

TEST_F(RestoreTest, AParticleEffectIsParkedOnceItsDurationHasRun) {
    GameObject* page = GameObject::Create("page");
    GameObject* effect = Effect("fx_star", 2.0f);
    effect->SetParent(page);
    // Root and child start away from the origin so that the zero positions read after parking
    // prove a reset.
    effect->GetTransform().localPosition = {40.0f, 50.0f};
    GameObject* child = GameObject::Create("glow", effect);
    child->GetTransform().localPosition = {5.0f, 5.0f};
    effect->AddComponent<AutoRestorePoolObject>();
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->IsPlaying());  // restarted when shown

    const double parkedAfter = SecondsUntilParked(effect);
    EXPECT_GT(parkedAfter, 2.0);
    // The margin is two and a half sixtieths of a second, about 0.042, so a 2 s effect has to be
    // parked before 2.042.
    EXPECT_LT(parkedAfter, 2.0 + 2.5 / 60.0);
    EXPECT_EQ(effect->GetTransform().localPosition, engine::Vec2{});
    EXPECT_EQ(child->GetTransform().localPosition, engine::Vec2{});
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(effect->GetComponent<AutoRestorePoolObject>()->fAccumTime, 0.0f);

    // Shown again with the component on: the next cycle, from a timer of 0.
    effect->GetComponent<AutoRestorePoolObject>()->SetEnabled(true);
    // Parking switched off both the component and the object, so both must go back on. The effect
    // is still under the pool here, which leaves the active and enabled flags to decide when the
    // second wait ends.
    effect->SetActive(true);
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->IsPlaying());
    const double again = SecondsUntilParked(effect);
    EXPECT_GT(again, 2.0);
    EXPECT_LT(again, 2.0 + 2.5 / 60.0);
}

TEST_F(RestoreTest, AnAnimationOfNoLengthCountsThreeSeconds) {
    GameObject* effect = Effect("fx_sparkle");
    auto* animator = effect->AddComponent<engine::Animator>();
    // The state must exist before AutoRestorePoolObject is added, because the component starts it
    // at once: the check below runs before any frame. Its length of 0 is what leads to the 3 s
    // wait.
    animator->AddState({"fx_sparkle", 0.0f, false, {}});
    effect->AddComponent<AutoRestorePoolObject>();
    EXPECT_EQ(animator->CurrentState()->name, "fx_sparkle");  // the state named like the effect

    const double parkedAfter = SecondsUntilParked(effect);
    EXPECT_GT(parkedAfter, 3.0);
    EXPECT_LT(parkedAfter, 3.0 + 2.5 / 60.0);
}

TEST_F(RestoreTest, AnAnimationOnAChildLastsAsLongAsItsState) {
    GameObject* effect = Effect("fx_ring");
    GameObject* child = GameObject::Create("body", effect);
    auto* animator = child->AddComponent<engine::Animator>();
    // The state carries the root effect's name, not that of the child holding the animator, and
    // its 1.5 s set the wait.
    animator->AddState({"fx_ring", 1.5f, false, {}});
    effect->AddComponent<AutoRestorePoolObject>();

    const double parkedAfter = SecondsUntilParked(effect);
    EXPECT_GT(parkedAfter, 1.5);
    EXPECT_LT(parkedAfter, 1.5 + 2.5 / 60.0);

    // Every show replays the animation from its start.
    effect->GetComponent<AutoRestorePoolObject>()->SetEnabled(true);
    effect->SetActive(true);
    EXPECT_TRUE(animator->IsPlaying());
    // No frame has run since SetActive, so the rewind has to happen during activation itself.
    EXPECT_EQ(animator->Time(), 0.0f);
}

// With neither particles nor an animator there is nothing to wait for. This differs from an
// animator whose state has length 0, which waits 3 s.
TEST_F(RestoreTest, AnEffectWithNothingToRunIsParkedOnItsFirstFrame) {
    GameObject* effect = Effect("fx_plain");
    effect->AddComponent<AutoRestorePoolObject>();
    engine.RunFrames(1);
    EXPECT_TRUE(Parked(effect));
}

// ---- ObjectPools ----

class PoolTest : public EffectTest {
protected:
    void SetUp() override {
        holder = GameObject::Create("EffectHolder");
        pools = holder->AddComponent<ObjectPools>();
        pools->Init(nullptr);
        page = GameObject::Create("page");
        // The page lies off the origin to tell world from local positions: {150, 260} wrongly
        // taken as local would read back as {250, 460}.
        page->GetTransform().localPosition = {100.0f, 200.0f};
    }

    // Valid once Init has run in SetUp; before that the static handle is empty.
    engine::SpawnPool& Pool() { return *ObjectPools::_spawnPool; }

    GameObject* holder = nullptr;
    ObjectPools* pools = nullptr;
    GameObject* page = nullptr;
};

TEST_F(PoolTest, InitMakesTheEffectPoolOnceUnderItsObject) {
    ASSERT_TRUE(ObjectPools::_spawnPool);
    EXPECT_EQ(Pool().PoolName(), "Effect");
    EXPECT_EQ(Pool().Group()->Parent(), holder);
    EXPECT_EQ(ObjectPools::Instance.Get(), pools);

    auto* second = GameObject::Create("other")->AddComponent<ObjectPools>();
    engine::SpawnPool* before = ObjectPools::_spawnPool.Get();
    // A second component's Init must replace neither the pool nor the instance, or copies already
    // handed out would belong to a pool nobody asks any more.
    second->Init(nullptr);
    EXPECT_EQ(ObjectPools::_spawnPool.Get(), before);
    EXPECT_EQ(ObjectPools::Instance.Get(), pools);
}

TEST_F(PoolTest, TheFirstSpawnRegistersTheTemplateWithOneCopyAndLaterOnesReuseIt) {
    RegisterFx("fx_hit", 0.5f);
    // A name of nothing but spaces is turned away before any template is registered.
    EXPECT_EQ(pools->SpawnEffect("   ", page, {}, {}, false, true), nullptr);
    EXPECT_TRUE(pools->loadedprefabs.empty());

    // The fifth argument asks for the automatic return. It is false here, so copies come back
    // through the explicit calls below and timing plays no part.
    GameObject* first = pools->SpawnEffect("fx_hit", page, {150.0f, 260.0f}, {}, false, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pools->loadedprefabs.size(), 1u);
    EXPECT_EQ(Pool().Count(), 1u);  // the copy made in advance is the one handed out
    EXPECT_EQ(first->Parent(), page);
    EXPECT_EQ(first->WorldPosition(), (engine::Vec2{150.0f, 260.0f}));
    EXPECT_TRUE(first->GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_EQ(first->GetComponent<ParticleSystem>()->stopAction, ParticleSystem::StopAction::None);
    EXPECT_TRUE(pools->IsSpawned(first));

    GameObject* second = pools->SpawnEffect("fx_hit", page, {}, {}, false, true);
    EXPECT_NE(second, first);
    EXPECT_EQ(pools->loadedprefabs.size(), 1u);
    EXPECT_EQ(Pool().Count(), 2u);

    ObjectPools::Despawn(first);
    EXPECT_FALSE(pools->IsSpawned(first));
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), Pool().Group());
    // The second copy is still out, so the one just handed back is the idle one and must be chosen
    // over making a third.
    EXPECT_EQ(pools->SpawnEffect("fx_hit", page, {}, {}, false, true), first);  // reused

    pools->DespawnAll();
    EXPECT_EQ(Pool().SpawnedCount(), 0u);
    pools->DestroyAllPoolUnit();
    // Destruction is completed by a frame, so the count is read after one has run.
    engine.RunFrames(1);
    EXPECT_EQ(Pool().Count(), 0u);
}

TEST_F(PoolTest, AMissingTemplateGivesNothingAndAPreloadedNameCannotBePreloadedTwice) {
    EXPECT_EQ(pools->SpawnEffect("fx_none", page, {}, {}, false, true), nullptr);
    EXPECT_TRUE(Logged("PreLoadEffect error(prefabName : fx_none)"));
    EXPECT_FALSE(pools->LoadEffectPrefab(""));
    EXPECT_TRUE(Logged("AssetBundle name is null"));

    RegisterFx("fx_hit", 0.5f);
    EXPECT_TRUE(pools->PreLoadEffect("fx_hit", 3));
    // The pool files its copies under the full template path, although callers pass the bare name.
    EXPECT_EQ(Pool().IdleCount("Fx/fx_hit"), 3u);
    EXPECT_THROW(pools->PreLoadEffect("fx_hit", 1), std::invalid_argument);

    // A template kept in dicModels goes before the resource manager.
    engine::Templates::Register(
        "Custom/fx_model", [](GameObject* parent) { return GameObject::Create("model", parent); });
    // No "Fx/fx_model" is registered, so a copy named "model" can have come from this entry alone.
    pools->dicModels["fx_model"] = engine::Templates::Get("Custom/fx_model");
    GameObject* model = pools->SpawnEffect("fx_model", page, {}, {}, false, true);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "model");
}

TEST_F(PoolTest, AnAutoReturningEffectGoesBackWhenItsParticlesAreDead) {
    RegisterFx("fx_short", 0.5f);
    GameObject* effect = pools->SpawnEffect("fx_short", page, {}, {}, true, true);
    ASSERT_NE(effect, nullptr);
    // The 0.5 s of particles are bracketed at 0.45 and 0.55.
    engine.AdvanceSeconds(0.45);
    EXPECT_TRUE(pools->IsSpawned(effect));
    engine.AdvanceSeconds(0.1);
    EXPECT_FALSE(pools->IsSpawned(effect));
    EXPECT_EQ(effect->Parent(), Pool().Group());

    // A reused copy starts its particles again before the return looks at them.
    GameObject* again = pools->SpawnEffect("fx_short", page, {}, {}, true, true);
    EXPECT_EQ(again, effect);
    // At 0.3 s the second run is still going and at 0.6 s it is over. Had the return judged the
    // dead particles of the first run, the copy would have gone back straight away.
    engine.AdvanceSeconds(0.3);
    EXPECT_TRUE(pools->IsSpawned(again));
    engine.AdvanceSeconds(0.3);
    EXPECT_FALSE(pools->IsSpawned(again));
}

TEST_F(PoolTest, LivingParticlesGoBackAfterTwentySecondsAndAHiddenEffectStaysOut) {
    RegisterFx("fx_loop", -1.0f);
    GameObject* effect = pools->SpawnEffect("fx_loop", page, {}, {}, true, true);
    // Looping particles do not die, so the time limit has to end the wait: still out at 19.9 s,
    // back at 20.1 s.
    engine.AdvanceSeconds(19.9);
    EXPECT_TRUE(pools->IsSpawned(effect));
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(pools->IsSpawned(effect));

    GameObject* hidden = pools->SpawnEffect("fx_loop", page, {}, {}, true, true);
    engine.RunFrames(2);
    hidden->SetActive(false);  // stops the check
    // The 25 s go well past the 20 s limit, so a check that was still running would have taken the
    // effect back.
    engine.AdvanceSeconds(25.0);
    EXPECT_TRUE(pools->IsSpawned(hidden));
}

TEST_F(PoolTest, HandingBackFromAHiddenParentLeavesThatParentHidden) {
    RegisterFx("fx_hit", 0.5f);
    GameObject* effect = pools->SpawnEffect("fx_hit", page, {}, {}, false, true);
    // The effect is now hidden through its parent while it is still spawned. Handing it back has
    // to move it to the pool's group without switching the page on.
    page->SetActive(false);
    ObjectPools::Despawn(effect);
    EXPECT_FALSE(pools->IsSpawned(effect));
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_TRUE(Pool().Group()->ActiveSelf());  // the pool's own group is left alone
}

}  // namespace
