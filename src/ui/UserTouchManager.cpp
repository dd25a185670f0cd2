#include "ui/UserTouchManager.h"

#include "core/ResourceManager.h"
#include "core/YieldReturnManager.h"
#include "engine/input.h"
#include "engine/particle_system.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/ui_root.h"
#include "ui/LetterBoxManager.h"
#include "ui/ObjectTag.h"

namespace {

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayerRecursively(*object.Child(i), layer);
    }
}

bool IsPlaying(const engine::GameObject& effect) {
    std::vector<engine::ParticleSystem*> systems;
    effect.GetComponentsInChildren<engine::ParticleSystem>(systems, true);
    for (auto* system : systems) {
        if (system->IsPlaying()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void UserTouchManager::Awake() {
    MonoSingleton::Awake();
}

void UserTouchManager::MakePool() {
    for (auto& effect : touchFxList) {
        engine::Destroy(effect);
    }
    touchFxList.clear();
    engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, "TouchFx");
    for (int i = 0; i < kPoolSize; ++i) {
        engine::GameObject* effect = fx.Instantiate(Owner());
        if (effect == nullptr) {
            break;
        }
        effect->GetTransform().localPosition = {5000.0f, 5000.0f};
        touchFxList.emplace_back(effect);
    }
}

engine::Routine UserTouchManager::ProcessNone() {
    MakePool();
    while (true) {
        if (engine::Input::TouchCount() > 0) {
            const engine::Touch touch = engine::Input::GetTouch(0);
            if (touch.phase == engine::TouchPhase::Began) {
                lastTouchPosition = touch.position;
                bActivateTouchEff = true;
            }
            if (bActivateTouchEff && engine::UIRoot::Find() != nullptr &&
                !ObjectTag::HasAtOrAbove(engine::Input::PressedObject(touch.id),
                                         LetterBoxManager::kBarTag)) {
                ActivateUseableEffect(lastTouchPosition.x, lastTouchPosition.y, 0.0f);
            }
            bActivateTouchEff = false;
            co_await YieldReturnManager::waitForEndOfFrame();
        }
        co_await YieldReturnManager::waitForEndOfFrame();
    }
}

engine::GameObject* UserTouchManager::ActivateUseableEffect(float x, float y, float /*z*/) {
    engine::GameObject* chosen = nullptr;
    for (auto& effect : touchFxList) {
        if (effect && !IsPlaying(*effect)) {
            chosen = effect.Get();
            break;
        }
    }
    if (chosen == nullptr && !touchFxList.empty()) {
        chosen = touchFxList.front().Get();
    }
    if (chosen == nullptr) {
        return nullptr;
    }
    std::vector<engine::ParticleSystem*> systems;
    chosen->GetComponentsInChildren<engine::ParticleSystem>(systems, true);
    for (auto* system : systems) {
        system->stopAction = engine::ParticleSystem::StopAction::None;
        system->Play(false);
    }
    chosen->GetTransform().localPosition = {x, y};
    return chosen;
}

void UserTouchManager::ChangeTouchEffLayerToHide(bool hide) {
    const int layer = engine::Layers::NameToLayer(hide ? "Default" : "UI");
    for (auto& effect : touchFxList) {
        if (effect) {
            SetLayerRecursively(*effect, layer);
        }
    }
}
