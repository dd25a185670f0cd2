#include "core/SceneBase.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/engine.h"
#include "engine/log.h"

namespace {

constexpr const char* kTag = "SceneBase";

}  // namespace

engine::Routine SceneBase::CoInitialize() {
    co_await engine::NextFrame{};
}

std::string SceneBase::SceneName(eSceneType type) {
    if (type == eSceneType::End) {
        return {};
    }
    const char* name = boost::describe::enum_to_string(type, nullptr);
    return name != nullptr ? name : std::string();
}

void SceneBase::SetNextScene(eSceneType type) {
    if (const std::string name = NamedScene(type); !name.empty()) {
        SceneLoad(name);
    }
}

void SceneBase::SetNextSceneWithoutScene(eSceneType type) {
    if (const std::string name = NamedScene(type); !name.empty()) {
        Load(nullptr, name);
    }
}

void SceneBase::SceneLoad(const std::string& sceneName) {
    Load(this, sceneName);
}

std::string SceneBase::NamedScene(eSceneType type) {
    std::string name = SceneName(type);
    if (name.empty()) {
        engine::Log::Error(kTag, "Scene Name is Empty..");
    }
    return name;
}

engine::Signal<>& SceneBase::Leaving() {
    static engine::Signal<> leaving{"sceneLeaving"};
    return leaving;
}

void SceneBase::Load(SceneBase* leaving, const std::string& sceneName) {
    engine::Engine& engine = engine::Engine::Get();
    // Checked before anything is emptied: a switch that cannot happen must not leave the live
    // scene without its page stack.
    if (!engine.HasScene(sceneName)) {
        engine::Log::Error(kTag, "no scene named " + sceneName);
        return;
    }
    if (leaving != nullptr) {
        leaving->Clear();
    }
    Leaving().Emit();
    // Memory is released as objects go, so there is no collection pass to run before the load.
    engine.LoadScene(sceneName);
}
