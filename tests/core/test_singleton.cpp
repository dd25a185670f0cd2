// The managers' singleton base: lookup, creation, the hooks, and the 22 managers' host objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AdjustManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseLogManager.h"
#include "core/GameManager.h"
#include "core/MonoSingleton.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/GetRouteManager.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/AchievementEventManager.h"
#include "ui/LetterBoxManager.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"
#include "ui/UserTouchManager.h"

// Test managers live in the global namespace, as the game's do, so their host names read plainly.
class SingletonProbeManager : public MonoSingleton<SingletonProbeManager> {
public:
    // The counters are static so that they can be read after the manager itself has been
    // destroyed. They also outlast a test, which is why SingletonTest sets them back.
    static inline int awakes = 0;
    static inline int clears = 0;
    static inline std::vector<const SingletonProbeManager*> cleared;

    // The tests use this count to tell the destruction of the cached manager, which leads here
    // once, from a quit or the destruction of a duplicate, which must not lead here.
    void Clear() override {
        MonoSingleton::Clear();
        ++clears;
        cleared.push_back(this);
    }

protected:
    // Counts the components brought to life, so a second host made by mistake shows up as an extra
    // awake.
    void Awake() override {
        MonoSingleton::Awake();
        ++awakes;
    }
};

// Reaches its own Instance from its creation hook, as managers whose Awake runs Init may.
class SingletonSelfReachingManager : public MonoSingleton<SingletonSelfReachingManager> {
public:
    static inline SingletonSelfReachingManager* seenFromAwake = nullptr;

protected:
    void Awake() override {
        MonoSingleton::Awake();
        // This runs while the outer Instance() call has not returned yet. If the manager could not
        // be found at this point, another would be created whose Awake asks again, without end.
        seenFromAwake = &Instance();
    }
};

namespace {

class SingletonTest : public support::EngineTest {
protected:
    SingletonTest() {
        // Starts each test from zero, since the probes' static members keep what the previous test
        // left in them.
        SingletonProbeManager::awakes = 0;
        SingletonProbeManager::clears = 0;
        SingletonProbeManager::cleared.clear();
        SingletonSelfReachingManager::seenFromAwake = nullptr;
        // The scenes are empty, so loading one adds no roots of its own to those the tests count.
        engine.RegisterScene("A", [] {});
        engine.RegisterScene("B", [] {});
    }

    size_t RootsNamed(const std::string& name) const {
        size_t count = 0;
        for (size_t i = 0; i < engine.RootCount(); ++i) {
            // The conditional covers the whole && expression: a root adds 1 when its name matches
            // and it is not being destroyed. A host on its way out is therefore not mistaken for a
            // second one.
            count += engine.Root(i)->Name() == name && !engine.Root(i)->IsDestroying() ? 1 : 0;
        }
        return count;
    }

    void LoadScene(const std::string& name) {
        engine.LoadScene(name);
        // The frame completes the switch, so callers may check right afterwards what the old scene
        // took with it.
        engine.RunFrames(1);
    }
};

TEST_F(SingletonTest, IsExistBeforeUseCreatesNothingThenInstanceCreatesTheHostOnce) {
    // IsExist just looks at the cache: it neither searches the scene nor creates a host, which the
    // root count of 0 confirms.
    EXPECT_EQ(SingletonProbeManager::IsExist(), nullptr);
    EXPECT_EQ(engine.RootCount(), 0u);
    EXPECT_EQ(SingletonProbeManager::awakes, 0);

    SingletonProbeManager& first = SingletonProbeManager::Instance();
    SingletonProbeManager& second = SingletonProbeManager::Instance();

    EXPECT_EQ(&first, &second);
    EXPECT_EQ(SingletonProbeManager::IsExist(), &first);
    EXPECT_EQ(first.Owner()->Name(), "Singleton_SingletonProbeManager");
    EXPECT_EQ(RootsNamed("Singleton_SingletonProbeManager"), 1u);
    EXPECT_EQ(SingletonProbeManager::awakes, 1);
    // This mark is what carries the manager through the scene loads in the next test.
    EXPECT_TRUE(first.Owner()->KeptAcrossScenes());
}

TEST_F(SingletonTest, CreatedManagerSurvivesSceneLoadsWithItsState) {
    SingletonProbeManager& manager = SingletonProbeManager::Instance();
    LoadScene("A");
    LoadScene("B");

    EXPECT_EQ(SingletonProbeManager::IsExist(), &manager);
    EXPECT_EQ(&SingletonProbeManager::Instance(), &manager);
    // A scene change must not clear a kept manager, or its state would be lost while the object
    // lives on.
    EXPECT_EQ(SingletonProbeManager::clears, 0);
}

TEST_F(SingletonTest, DestroyedInstanceIsClearedForgottenAndCreatedAgain) {
    SingletonProbeManager& old = SingletonProbeManager::Instance();
    // The handle is taken while the manager is alive. After the frame the reference no longer
    // names a live object, and comparing addresses would prove nothing, as the fresh manager may
    // get the same one.
    const engine::Ref<SingletonProbeManager> oldRef(&old);
    engine::Destroy(old.Owner());
    engine.RunFrames(1);

    EXPECT_FALSE(oldRef);
    EXPECT_EQ(SingletonProbeManager::clears, 1);
    EXPECT_EQ(SingletonProbeManager::IsExist(), nullptr);

    SingletonProbeManager& fresh = SingletonProbeManager::Instance();
    EXPECT_TRUE(engine::Ref<SingletonProbeManager>(&fresh));
    EXPECT_FALSE(oldRef);  // the old slot may be reused by the fresh one; the old handle stays dead
    EXPECT_EQ(SingletonProbeManager::awakes, 2);
    EXPECT_EQ(RootsNamed("Singleton_SingletonProbeManager"), 1u);
}

TEST_F(SingletonTest, InstanceFindsASceneHeldManagerWhichStaysTheScenes) {
    LoadScene("A");
    engine::GameObject* holder = engine::GameObject::Create("SceneManagers");
    // The manager sits on an ordinary scene object, so no host of the usual name is made for it.
    SingletonProbeManager* held = holder->AddComponent<SingletonProbeManager>();

    EXPECT_EQ(SingletonProbeManager::IsExist(), nullptr);  // not searched until Instance
    EXPECT_EQ(&SingletonProbeManager::Instance(), held);
    EXPECT_EQ(RootsNamed("Singleton_SingletonProbeManager"), 0u);
    // Finding a manager does not mark its holder as kept, unlike creating one. That is why the
    // load of B below destroys it.
    EXPECT_FALSE(holder->KeptAcrossScenes());

    // Leaving the scene destroys it like any scene object; the next use creates a kept one.
    LoadScene("B");
    EXPECT_EQ(SingletonProbeManager::clears, 1);
    EXPECT_EQ(SingletonProbeManager::IsExist(), nullptr);
    SingletonProbeManager& created = SingletonProbeManager::Instance();
    EXPECT_EQ(created.Owner()->Name(), "Singleton_SingletonProbeManager");
    EXPECT_TRUE(created.Owner()->KeptAcrossScenes());
}

TEST_F(SingletonTest, DestroyingADuplicateLeavesTheLiveManagerAlone) {
    SingletonProbeManager& live = SingletonProbeManager::Instance();
    engine::GameObject* duplicateHost = engine::GameObject::Create("Duplicate");
    // The component is added directly, past Instance(), while another manager is already cached.
    // Its destruction must neither run Clear nor empty the cache, because the cached manager is
    // not the one going away.
    duplicateHost->AddComponent<SingletonProbeManager>();

    engine::Destroy(duplicateHost);
    engine.RunFrames(1);

    EXPECT_EQ(SingletonProbeManager::clears, 0);
    EXPECT_EQ(SingletonProbeManager::IsExist(), &live);
}

TEST_F(SingletonTest, QuitEmptiesTheCacheWithoutClear) {
    SingletonProbeManager& manager = SingletonProbeManager::Instance();
    engine.SendApplicationQuit();
    // The null speaks of the cache, not of the object: the manager is still alive and is destroyed
    // explicitly below.
    EXPECT_EQ(SingletonProbeManager::IsExist(), nullptr);
    EXPECT_EQ(SingletonProbeManager::clears, 0);

    // Nothing is cached any more, so the end of the run destroys the manager without a Clear.
    engine::Destroy(manager.Owner());
    engine.RunFrames(1);
    EXPECT_EQ(SingletonProbeManager::clears, 0);
}

TEST_F(SingletonTest, InstanceAfterQuitFindsTheSameObject) {
    SingletonProbeManager& manager = SingletonProbeManager::Instance();
    engine.SendApplicationQuit();

    // With the cache empty, Instance() searches for a living manager before it creates one, so the
    // quit does not lead to a second host.
    EXPECT_EQ(&SingletonProbeManager::Instance(), &manager);
    EXPECT_EQ(RootsNamed("Singleton_SingletonProbeManager"), 1u);
}

TEST_F(SingletonTest, CreationHookReachingInstanceGetsTheManagerBeingCreated) {
    SingletonSelfReachingManager& manager = SingletonSelfReachingManager::Instance();

    // Equal addresses show that the inner call was given the manager still under construction and
    // not a second one.
    EXPECT_EQ(SingletonSelfReachingManager::seenFromAwake, &manager);
    EXPECT_EQ(RootsNamed("Singleton_SingletonSelfReachingManager"), 1u);
    EXPECT_EQ(SingletonSelfReachingManager::IsExist(), &manager);
}

// Asking for the name also creates the manager if there is none yet, and the test below relies on
// that.
template <class T>
std::string HostOf() {
    return T::Instance().Owner()->Name();
}

TEST_F(SingletonTest, EveryManagerHostIsNamedAfterItsType) {
    // Filling this list brings the managers into being in the order written, because the elements
    // of a braced list are evaluated from left to right. Several may already exist by their turn
    // if another manager reached for them.
    const std::vector<std::pair<std::string, std::string>> hosts = {
        {HostOf<AchievementEventManager>(), "AchievementEventManager"},
        {HostOf<AdjustManager>(), "AdjustManager"},
        {HostOf<AnalyticsManager>(), "AnalyticsManager"},
        {HostOf<ContentsMoveManager>(), "ContentsMoveManager"},
        {HostOf<DataManager>(), "DataManager"},
        {HostOf<FirebaseLogManager>(), "FirebaseLogManager"},
        {HostOf<GameManager>(), "GameManager"},
        {HostOf<GetRouteManager>(), "GetRouteManager"},
        {HostOf<CorvenaNewMarkManager>(), "CorvenaNewMarkManager"},
        {HostOf<IngameEvtManager>(), "IngameEvtManager"},
        {HostOf<LetterBoxManager>(), "LetterBoxManager"},
        {HostOf<LoadingManager>(), "LoadingManager"},
        {HostOf<NetworkManager>(), "NetworkManager"},
        {HostOf<PlatformManager>(), "PlatformManager"},
        {HostOf<ResourceManager>(), "ResourceManager"},
        {HostOf<SoundManager>(), "SoundManager"},
        {HostOf<TableManager>(), "TableManager"},
        {HostOf<TimeManager>(), "TimeManager"},
        {HostOf<TutorialManager>(), "TutorialManager"},
        {HostOf<TutorialManager2>(), "TutorialManager2"},
        {HostOf<UIManager>(), "UIManager"},
        {HostOf<UserTouchManager>(), "UserTouchManager"},
    };
    for (const auto& [host, type] : hosts) {
        EXPECT_EQ(host, "Singleton_" + type);
        // All hosts exist by the time this loop runs, so a count of 1 also shows that no manager
        // created later made a second host for an earlier one.
        EXPECT_EQ(RootsNamed(host), 1u) << host;
    }
    // No manager may leave another root object behind: 22 entries must mean 22 roots.
    EXPECT_EQ(engine.RootCount(), hosts.size());
}

TEST_F(SingletonTest, DestroyedPlatformManagerIsCreatedAgainThoughItsHookSkipsTheBase) {
    PlatformManager& old = PlatformManager::Instance();
    const engine::Ref<PlatformManager> oldRef(&old);
    engine::Destroy(old.Owner());
    engine.RunFrames(1);

    // The cache was not emptied by the hook, but a dead handle reads absent all the same.
    EXPECT_EQ(PlatformManager::IsExist(), nullptr);
    // Instance() has to take the dead entry for an empty one as well and build a new manager
    // instead of handing out the destroyed one.
    PlatformManager& fresh = PlatformManager::Instance();
    EXPECT_TRUE(engine::Ref<PlatformManager>(&fresh));
    EXPECT_FALSE(oldRef);
}

TEST_F(SingletonTest, FirebaseLogManagerInitKeepsAFoundHostAndClearEmptiesOnlyTheContext) {
    LoadScene("A");
    engine::GameObject* holder = engine::GameObject::Create("Analytics");
    FirebaseLogManager* manager = holder->AddComponent<FirebaseLogManager>();
    // Instance() comes before Init so that the manager found in the scene is the cached one. An
    // ASSERT is used because the rest of the test works on this pointer.
    ASSERT_EQ(&FirebaseLogManager::Instance(), manager);

    manager->Init();
    // One entry goes into each dictionary so that the end of the test can tell them apart: Clear
    // empties m_tentuDict and leaves the text in korStringDic.
    manager->korStringDic.emplace("txt_key", "text");
    manager->m_tentuDict.emplace("TPTheaterData", "{\"theaterId\":1}");
    LoadScene("B");

    // The assertion also guards the lines below: had the load destroyed the holder, the pointer
    // would dangle and must not be used.
    ASSERT_EQ(FirebaseLogManager::IsExist(), manager);  // Init marked the scene's host to stay
    EXPECT_TRUE(FirebaseLogManager::Initialized());
    manager->Clear();
    EXPECT_TRUE(manager->m_tentuDict.empty());
    EXPECT_EQ(manager->korStringDic.size(), 1u);
}

}  // namespace
