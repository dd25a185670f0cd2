#include "engine/engine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/disk_writer.h"
#include "engine/dispatch.h"
#include "engine/input.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/material.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/routine.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/virtual_axes.h"
#include "engine/workers.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/ui_root.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

// Every service as a fresh install has it. Two stay as they are: the slot table, whose
// generations must keep rising so that a handle kept from an earlier engine never resolves to an
// object of a later one, and the I/O loop, which outlives engines by design (an engine going away
// polls it once, so what its teardown aborted ends there).
void ResetServices() {
    // What the run now ending saved reaches the disk whole before anything of the next one.
    DiskWriter::Stop();
    // First: a running job may still post, and what it posts belongs to the run now ending.
    Workers::Stop();
    Dispatcher::Clear();
    Input::Reset();
    VirtualInput::Reset();
    InputField::ResetFocus();
    Toggle::ResetRegistry();
    Templates::Clear();
    Layers::Reset();
    UIRoot::SetScreenSize({UIRoot::kReferenceWidth, UIRoot::kReferenceHeight});
    Shader::ResetRegistry();
    Renderer::SetTextLanguage("");
    Assets::Reset();
    AudioListener::ResetToDefaults();
    AudioSettings::ResetToDefaults();
    Platform::Reset();
    DeviceClock::ClearOverride();
    Settings::Close();
    BuildConfig::Clear();
    DataFolder::Reset();
    // Last: the resets above may still log, and a sink may point into whoever set it.
    Log::Reset();
}

void CollectComponents(GameObject& object, std::vector<Ref<Component>>& out, bool activeOnly) {
    if (object.IsDestroying() || (activeOnly && !object.ActiveSelf())) {
        return;
    }
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        out.emplace_back(object.ComponentAt(i));
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        CollectComponents(*object.Child(i), out, activeOnly);
    }
}

}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    if (g_current != nullptr) {
        throw std::logic_error("only one engine may exist at a time");
    }
    if (!clock_) {
        clock_ = std::make_unique<RealClock>();
    }
    manualClock_ = dynamic_cast<ManualClock*>(clock_.get());
    lastNow_ = clock_->Now();
    routines_ = std::make_unique<RoutineScheduler>();
    ResetServices();
    g_current = this;
}

Engine::~Engine() {
    // Tear the whole tree down with its hooks, kept objects included, while handles still work.
    for (int guard = 0; guard < 100000 && !roots_.empty(); ++guard) {
        DestroyNow(roots_.back().get());
    }
    roots_.clear();
    routines_->Clear();
    // Let what the teardown aborted finish now, while this engine still exists to receive it.
    IoLoop::Get().Poll();
    ResetServices();
    g_current = nullptr;
}

Engine& Engine::Get() {
    if (g_current == nullptr) {
        throw std::logic_error("no engine exists");
    }
    return *g_current;
}

bool Engine::Exists() {
    return g_current != nullptr;
}

void Engine::Step() {
    const double now = clock_->Now();
    const double delta = std::max(0.0, now - lastNow_);
    lastNow_ = now;
    time_.unscaledDeltaTime = static_cast<float>(delta);
    time_.deltaTime = static_cast<float>(delta * time_.timeScale);
    time_.realtimeSinceStartup += delta;
    time_.time += delta * time_.timeScale;
    ++time_.frameCount;

    IoLoop::Get().Poll();
    Dispatcher::Drain();
    RunStage(Stage::Input);
    RunUpdates();
    RunStage(Stage::LateUpdate);
    routines_->ResumeAll(time_.frameCount, time_.time, time_.realtimeSinceStartup);
    FlushDestroyed();
    PerformSceneLoad();
    RunStage(Stage::EndOfFrame);
}

void Engine::RunFrames(int count, double frameSeconds) {
    for (int i = 0; i < count; ++i) {
        if (manualClock_ != nullptr) {
            manualClock_->Advance(frameSeconds);
        }
        Step();
    }
}

void Engine::AdvanceSeconds(double seconds, double frameSeconds) {
    double remaining = seconds;
    while (remaining > 1e-9) {
        const double step = std::min(frameSeconds, remaining);
        if (manualClock_ != nullptr) {
            manualClock_->Advance(step);
        }
        Step();
        remaining -= step;
    }
}

int Engine::AddStageHook(Stage stage, std::function<void()> hook) {
    const int id = nextHookId_++;
    auto& list = stageWalkDepth_ > 0 ? addedDuringWalk_ : stageHooks_;
    list.push_back({id, stage, std::move(hook)});
    return id;
}

void Engine::RemoveStageHook(int id) {
    std::erase_if(addedDuringWalk_, [id](const StageHook& h) { return h.id == id; });
    if (stageWalkDepth_ == 0) {
        std::erase_if(stageHooks_, [id](const StageHook& h) { return h.id == id; });
        return;
    }
    for (StageHook& h : stageHooks_) {
        if (h.id == id) {
            h.removed = true;
        }
    }
}

void Engine::ApplyHookChanges() {
    std::erase_if(stageHooks_, [](const StageHook& h) { return h.removed; });
    for (StageHook& h : addedDuringWalk_) {
        stageHooks_.push_back(std::move(h));
    }
    addedDuringWalk_.clear();
}

void Engine::RunStage(Stage stage) {
    // A hook removed during the walk still runs in it, and one added runs from the next walk on:
    // the list as it stood when the walk began.
    ++stageWalkDepth_;
    for (StageHook& h : stageHooks_) {
        if (h.stage != stage) {
            continue;
        }
        try {
            h.hook();
        } catch (const std::exception& e) {
            Log::Error("Engine", std::string("stage hook: ") + e.what());
        }
    }
    if (--stageWalkDepth_ == 0) {
        ApplyHookChanges();
    }
}

void Engine::RunUpdates() {
    // Walking the whole tree to find the few components with per-frame work cost most of an idle
    // frame; the list changes only with the tree, so it is rebuilt only then.
    if (updateListVersion_ != detail::TreeVersion()) {
        // Those of active objects, in the order the walk runs them: parents before children,
        // siblings and components in their order. Disabled ones too, since one enabled during
        // the walk still runs in it.
        const auto collect = [this](const auto& self, GameObject& object) -> void {
            if (object.IsDestroying() || !object.ActiveSelf()) {
                return;
            }
            for (const auto& c : object.components_) {
                const detail::FrameWork work = detail::FrameWorkOf(*c);
                if (!c->destroying_ && (work.updates || (work.starts && !c->started_))) {
                    updateList_.push_back({c.get(), work.updates, work.starts});
                }
            }
            for (const auto& child : object.children_) {
                self(self, *child);
            }
        };
        updateList_.clear();
        for (auto& root : roots_) {
            collect(collect, *root);
        }
        updateListVersion_ = detail::TreeVersion();
    }
    // The list is this frame's snapshot: what is added during the walk starts next frame, and it
    // is rebuilt only before a walk, never during one. While the tree is as it was listed, every
    // object on the list is active; once it changes mid-walk, each is checked in full again.
    const uint64_t listed = updateListVersion_;
    for (const Updating& listedComponent : updateList_) {
        const Ref<Component>& ref = listedComponent.component;
        Component* c = ref.Get();
        if (c == nullptr || !c->awoken_ || !c->enabled_) {
            continue;
        }
        if (detail::TreeVersion() != listed && !c->IsActiveAndEnabled()) {
            continue;
        }
        if (!c->started_) {
            c->started_ = true;
            if (listedComponent.starts) {
                c->Guard("Start", [c] { c->Start(); });
                if (detail::TreeVersion() != listed && (!ref || !c->IsActiveAndEnabled())) {
                    continue;
                }
            }
        }
        if (listedComponent.updates) {
            c->Guard("Update", [c] { c->Update(); });
        }
    }
}

void Engine::AddRoot(std::unique_ptr<GameObject> object) {
    roots_.push_back(std::move(object));
    detail::TreeChanged();
}

std::unique_ptr<GameObject> Engine::DetachRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [object](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> detached = std::move(*it);
    roots_.erase(it);
    detail::TreeChanged();
    return detached;
}

const GameObject* Engine::WalkHolding(const GameObject* object) const {
    for (const GameObject* root : hookWalks_) {
        for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
            if (o == root) {
                return root;
            }
        }
    }
    return nullptr;
}

GameObject* Engine::FindRoot(std::string_view name) const {
    const NameId id = KnownName(name);
    if (id == kUnknownName) {
        return nullptr;  // no object was ever called that
    }
    for (const auto& root : roots_) {
        if (root->NameKey() == id && !root->IsDestroying()) {
            return root.get();
        }
    }
    return nullptr;
}

void Engine::FlushDestroyed() {
    // OnDestroy may destroy more; those go in the same flush. The bound only guards a cycle.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        std::vector<Ref<Object>> queue;
        queue.swap(destroyQueue_);
        for (const Ref<Object>& ref : queue) {
            Object* object = ref.Get();
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                DestroyNow(c);
            }
        }
    }
}

void Engine::DestroyNow(GameObject* object) {
    object->MarkDestroying();
    detail::TreeChanged();
    std::vector<GameObject*> order;
    {
        const HookWalk walk(*this, object);
        if (object->ActiveInHierarchy()) {
            object->WalkActivation(false);
        }
        // Children first on the way out.
        std::function<void(GameObject*)> collect = [&](GameObject* o) {
            for (size_t i = o->ChildCount(); i-- > 0;) {
                collect(o->Child(i));
            }
            order.push_back(o);
        };
        collect(object);
        for (GameObject* o : order) {
            for (size_t i = o->components_.size(); i-- > 0;) {
                Component* c = o->components_[i].get();
                routines_->StopAll(c);
                if (c->awoken_) {
                    c->awoken_ = false;
                    c->Guard("OnDestroy", [c] { c->OnDestroy(); });
                }
            }
        }
    }
    for (GameObject* o : order) {
        for (auto& c : o->components_) {
            c->Retire();
        }
        o->Retire();
    }
    if (object->parent_ != nullptr) {
        object->parent_->CountLayoutGroupsUp(-static_cast<int64_t>(object->layoutGroupsBelow_));
        auto& siblings = object->parent_->children_;
        if (const size_t at = siblings.IndexOf(object); at < siblings.size()) {
            siblings.Remove(at);
        }
    } else {
        DetachRoot(object);
    }
}

void Engine::DestroyNow(Component* component) {
    GameObject* owner = component->owner_;
    detail::TreeChanged();
    routines_->StopAll(component);
    if (component->enabledNotified_) {
        component->enabledNotified_ = false;
        component->Guard("OnDisable", [component] { component->OnDisable(); });
    }
    if (component->awoken_) {
        component->awoken_ = false;
        component->Guard("OnDestroy", [component] { component->OnDestroy(); });
    }
    component->Retire();
    auto& components = owner->components_;
    const auto it = std::find_if(components.begin(), components.end(),
                                 [component](const auto& c) { return c.get() == component; });
    if (it != components.end()) {
        owner->CountComponent(*component, -1);
        components.erase(it);
    }
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const {
    return scenes_.count(name) != 0;
}

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Engine", "no scene named " + name);
        return;
    }
    pendingScene_ = name;
}

void Engine::PerformSceneLoad() {
    if (pendingScene_.empty()) {
        return;
    }
    const std::string next = std::exchange(pendingScene_, {});
    std::vector<GameObject*> leaving;
    for (auto& root : roots_) {
        if (!root->keepAcrossScenes_) {
            leaving.push_back(root.get());
        }
    }
    for (GameObject* root : leaving) {
        DestroyNow(root);
    }
    activeScene_ = next;
    try {
        scenes_[next]();
    } catch (const std::exception& e) {
        Log::Error("Engine", "scene " + next + " failed to build: " + e.what());
    }
}

void Engine::Broadcast(const std::function<void(Component&)>& call) {
    std::vector<Ref<Component>> walk;
    for (auto& root : roots_) {
        CollectComponents(*root, walk, false);
    }
    for (const Ref<Component>& ref : walk) {
        Component* c = ref.Get();
        if (c != nullptr && c->awoken_ && !c->destroying_) {
            c->Guard("notice", [&] { call(*c); });
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
