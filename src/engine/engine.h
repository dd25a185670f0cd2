#pragma once
// The frame loop. One `Engine` exists at a time (the app's, or a test's); `Engine::Get()` reaches
// it.
//
// The services behind the engine's static interfaces (data folder, settings, build settings,
// platform, device clock, log, templates, input, axes, deferred calls, layers, assets, audio,
// widget registries) are one of each per process, as on a device, but their state belongs to one
// run of the game: constructing an engine returns every one of them to a fresh install, and
// destroying it does the same, so nothing reaches the next engine. The app therefore configures
// them (data folder, build settings, log switch) after it has made its engine.
//
// A frame, in order: advance the clock; poll network I/O; deliver completions and deferred calls;
// deliver queued input; run Update on live components; resume routines; destroy what was marked;
// perform a pending scene load. Game code never blocks and never starts a thread: background work
// goes to `Workers` (workers.h) and comes back through the deferred calls.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/object.h"

namespace engine {

class RoutineScheduler;

struct FrameTime {
    double realtimeSinceStartup = 0.0;  // unscaled seconds since the engine started
    double time = 0.0;                  // scaled seconds since start
    float deltaTime = 0.0f;             // scaled frame delta
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
};

class Engine {
public:
    // Null clock: the real monotonic clock. Tests pass a ManualClock (or use MakeForTests).
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // Runs one frame.
    void Step();

    // Test driving, with a manual clock: each frame advances it by `frameSeconds` first.
    ManualClock* GetManualClock() const { return manualClock_; }
    void RunFrames(int count, double frameSeconds = 1.0 / 60.0);
    // Steps 60-per-second frames until `seconds` of clock time have passed.
    void AdvanceSeconds(double seconds, double frameSeconds = 1.0 / 60.0);

    const FrameTime& Time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0.0f ? 0.0f : scale; }
    // Frames-per-second target that the app's pacing reads.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Stages that other engine modules plug in (the input system, the UI root's layout).
    // EndOfFrame runs last, after routines, destruction and a scene load: what is flushed there
    // holds at every frame boundary.
    enum class Stage { Input, LateUpdate, EndOfFrame };
    // Returns an id for RemoveStageHook.
    int AddStageHook(Stage stage, std::function<void()> hook);
    void RemoveStageHook(int id);

    // Scenes: a builder makes the scene's objects; loading happens at the end of the frame.
    using SceneBuilder = std::function<void()>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    void LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    bool SceneLoadPending() const { return !pendingScene_.empty(); }

    // Application notices to every awoken component of the live tree.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    size_t RootCount() const { return roots_.size(); }
    GameObject* Root(size_t index) const { return roots_[index].get(); }
    // The root whose name matches, active or not.
    GameObject* FindRoot(std::string_view name) const;

    RoutineScheduler& Routines() { return *routines_; }

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(Object* object);
    friend void DontDestroyOnLoad(GameObject* object);

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachRoot(GameObject* object);
    void RunUpdates();
    void RunStage(Stage stage);
    void FlushDestroyed();
    void PerformSceneLoad();
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    void Broadcast(const std::function<void(Component&)>& call);

    // Holds `root`'s subtree still while its hooks run; a hook may start another walk inside.
    class HookWalk {
    public:
        HookWalk(Engine& engine, const GameObject* root) : engine_(engine) {
            engine_.hookWalks_.push_back(root);
        }
        ~HookWalk() { engine_.hookWalks_.pop_back(); }
        HookWalk(const HookWalk&) = delete;
        HookWalk& operator=(const HookWalk&) = delete;

    private:
        Engine& engine_;
    };
    // The walk whose subtree holds `object`, or null.
    const GameObject* WalkHolding(const GameObject* object) const;

    std::unique_ptr<Clock> clock_;
    ManualClock* manualClock_ = nullptr;
    double lastNow_ = 0.0;
    FrameTime time_;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<const GameObject*> hookWalks_;

    struct StageHook {
        int id;
        Stage stage;
        std::function<void()> hook;
        bool removed = false;  // removed during a walk: dropped once the walk ends
    };
    std::vector<StageHook> stageHooks_;
    // A walk runs the hooks in place, so what changes the list during it waits for its end:
    // copying the list each stage cost allocations on every frame.
    std::vector<StageHook> addedDuringWalk_;
    int stageWalkDepth_ = 0;
    void ApplyHookChanges();
    int nextHookId_ = 1;

    std::map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;

    std::unique_ptr<RoutineScheduler> routines_;

    // The components the update walk visits, in tree order, as of the tree's change count below.
    struct Updating {
        Ref<Component> component;
        bool updates;
        bool starts;
    };
    std::vector<Updating> updateList_;
    uint64_t updateListVersion_ = ~uint64_t{0};
};

// Any live, active component of that type, searched root by root in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    Engine& engine = Engine::Get();
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        GameObject* root = engine.Root(i);
        if (root->IsDestroying()) {
            continue;
        }
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
