// The engine pieces behind effects and widgets: the animation player's events, object pools,
// asset packages and the virtual input axes.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator.h"
#include "engine/archive.h"
#include "engine/asset_package.h"
#include "engine/object_pool.h"
#include "engine/templates.h"
#include "engine/virtual_axes.h"
#include "support/engine_harness.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Sits on the same object as the animator and keeps the received names in order of arrival, so a
// test can compare a whole run, repeats included, with one list.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
public:
    // The view is copied into a string of the log's own, so the entries do not depend on how long
    // the caller's text lives.
    void OnAnimationEvent(std::string_view function) override { calls.emplace_back(function); }
    std::vector<std::string> calls;
};

class EffectSupportTest : public support::EngineTest {};

TEST_F(EffectSupportTest, AnimationEventsFireOncePerLapAndANonLoopingStateHoldsAtItsEnd) {
    GameObject* object = GameObject::Create("anim");
    auto* animator = object->AddComponent<engine::Animator>();
    auto* log = object->AddComponent<EventLog>();
    animator->AddState({"spin", 0.5f, true, {{0.0f, "begin"}, {0.25f, "middle"}}});
    // The event lies exactly at the state's length, the edge where a player that stops first would
    // lose it.
    animator->AddState({"pop", 0.3f, false, {{0.3f, "end"}}});
    EXPECT_FALSE(animator->Play("missing"));

    ASSERT_TRUE(animator->Play("spin"));
    // Events fall due at 0, 0.25, 0.5, 0.75 and 1.0 seconds; the next "middle" would come at 1.25,
    // so 1.2 seconds give five calls. The first "begin", at time 0, counts too.
    engine.AdvanceSeconds(1.2);  // two laps and a bit
    EXPECT_EQ(log->calls,
              (std::vector<std::string>{"begin", "middle", "begin", "middle", "begin"}));

    log->calls.clear();
    ASSERT_TRUE(animator->Play("pop"));
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.3f);
    // Runs 0.2 seconds past the end: the time must stay at 0.3 and the event must not come again.
    // The state remains the current one although nothing is playing any more.
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(log->calls, std::vector<std::string>{"end"});
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(animator->Time(), 0.3f);
    EXPECT_EQ(animator->CurrentState()->name, "pop");
}

TEST_F(EffectSupportTest, PoolsHandOutIdleCopiesAndForgetCopiesDestroyedElsewhere) {
    // The registry is static and outlives a single test, so it is emptied here and again at the
    // end.
    engine::Templates::Clear();
    engine::Templates::Register(
        "Fx/dust", [](GameObject* parent) { return GameObject::Create("dust", parent); });
    const engine::Template dust = engine::Templates::Get("Fx/dust");
    engine::SpawnPool* pool = engine::PoolRegistry::Create("Effect");
    EXPECT_EQ(engine::PoolRegistry::Get("Effect"), pool);
    // The second argument is how many copies are made ahead. The refused registration after it
    // must add none: two stay idle, not four.
    ASSERT_TRUE(pool->RegisterTemplate(dust, 2));
    EXPECT_FALSE(pool->RegisterTemplate(dust, 2));  // once per pool
    EXPECT_EQ(pool->IdleCount("Fx/dust"), 2u);

    GameObject* parent = GameObject::Create("page");
    GameObject* a = pool->Spawn(dust, {3.0f, 4.0f}, parent);
    GameObject* b = pool->Spawn(dust, {}, parent);
    // The first two spawns used up both idle copies. Without a parent the new one goes under the
    // pool's own group.
    GameObject* c = pool->Spawn(dust, {}, nullptr);  // beyond the preload: made on the spot
    EXPECT_EQ(pool->Count(), 3u);
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_EQ(c->Parent(), pool->Group());
    EXPECT_EQ(a->GetTransform().localPosition, (engine::Vec2{3.0f, 4.0f}));
    EXPECT_TRUE(a->ActiveSelf());

    // Destroyed without going through Despawn, so the pool has to notice by itself. After one
    // frame it counts two copies, a and c, both still handed out.
    engine::Destroy(b);
    engine.RunFrames(1);
    EXPECT_EQ(pool->Count(), 2u);
    EXPECT_EQ(pool->SpawnedCount(), 2u);
    EXPECT_FALSE(pool->Despawn(parent));  // not the pool's
    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(pool->Despawn(a));  // already idle
    // With b destroyed and c still out, a is the one idle copy, so the same pointer must come back
    // instead of a new object.
    EXPECT_EQ(pool->Spawn(dust, {}, parent), a);
    engine::Templates::Clear();
}

TEST_F(EffectSupportTest, PackagesLoadInALaterFrameAndAMissingOrDamagedFileGivesNone) {
    const support::TempFolder dir("asset-packages");
    const fs::path good = dir / "chapter1.pack";
    ASSERT_TRUE(engine::ZipWriter::Write(good, {{"Story/a.txt", "hello"}}, ""));
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the load below reads it.
    std::ofstream(dir / "damaged.pack") << "not a zip";

    auto load = engine::AssetPackage::LoadFromFileAsync(good);
    auto missing = engine::AssetPackage::LoadFromFileAsync(dir / "none.pack");
    auto damaged = engine::AssetPackage::LoadFromFileAsync(dir / "damaged.pack");
    EXPECT_FALSE(load->IsDone());
    engine.RunFrames(1);
    // Done does not mean loaded: the two failed requests finish as well, and only a null package
    // tells them apart from the good one.
    ASSERT_TRUE(load->IsDone() && missing->IsDone() && damaged->IsDone());
    EXPECT_EQ(missing->Package(), nullptr);
    EXPECT_EQ(damaged->Package(), nullptr);
    EXPECT_TRUE(Logged("damaged asset package"));

    const auto package = load->Package();
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->AssetNames(), std::vector<std::string>{"Story/a.txt"});
    EXPECT_EQ(package->LoadAsset("Story/b.txt"), nullptr);
    const auto text = package->LoadAsset("Story/a.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "hello");
    // The lookup of "Story/b.txt" found nothing and is not counted.
    EXPECT_EQ(package->LoadedAssetCount(), 1u);
    package->Unload(true);
    EXPECT_FALSE(package->IsLoaded());
    EXPECT_EQ(package->LoadedAssetCount(), 0u);
    EXPECT_EQ(*text, "hello");  // a holder keeps what it loaded
    // A name that loaded before gives null once the package is unloaded, the same answer as for an
    // unknown name.
    EXPECT_EQ(package->LoadAsset("Story/a.txt"), nullptr);
}

TEST_F(EffectSupportTest, AVirtualAxisNameBelongsToOneOwner) {
    // The axes are static too: a "Horizontal" left by an earlier test would make the first
    // registration fail.
    engine::VirtualInput::Reset();
    auto first = std::make_shared<engine::VirtualAxis>("Horizontal");
    auto second = std::make_shared<engine::VirtualAxis>("Horizontal");
    EXPECT_TRUE(engine::VirtualInput::RegisterAxis(first));
    EXPECT_FALSE(engine::VirtualInput::RegisterAxis(second));
    first->Update(0.5f);
    // The refused axis can still be updated, but the lookup by name goes to the registered one, so
    // -1 must not show up below.
    second->Update(-1.0f);
    EXPECT_FLOAT_EQ(engine::VirtualInput::GetAxis("Horizontal"), 0.5f);
    // A name nobody registered reads as zero instead of failing.
    EXPECT_FLOAT_EQ(engine::VirtualInput::GetAxis("Vertical"), 0.0f);
    EXPECT_TRUE(engine::VirtualInput::UnregisterAxis("Horizontal"));
    EXPECT_FALSE(engine::VirtualInput::AxisExists("Horizontal"));
}

}  // namespace
