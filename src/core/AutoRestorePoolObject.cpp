#include "core/AutoRestorePoolObject.h"

#include <vector>

#include "engine/engine.h"

namespace {

engine::GameObject* FindSceneObject(const char* name) {
    if (engine::GameObject* active = engine::GameObject::Find(name)) {
        return active;
    }
    return engine::Engine::Get().FindRoot(name);
}

void ParkHierarchy(engine::GameObject& object) {
    object.GetTransform().localPosition = {};
    object.SetActive(false);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        ParkHierarchy(*object.Child(i));
    }
}

}  // namespace

void AutoRestorePoolObject::Start() {
    poolInst = FindSceneObject(kPoolName);
    parentTM = poolInst;
    if (Owner() != nullptr) {
        particleObject = Owner()->GetComponent<engine::ParticleSystem>();
        if (!animatorObject) {
            animatorObject = Owner()->GetComponent<engine::Animator>();
        }
    }
}

void AutoRestorePoolObject::RestartEffect(engine::GameObject& object) {
    if (!animatorObject) {
        if (auto* animator = object.GetComponent<engine::Animator>()) {
            animatorObject = animator;
            m_fDurationTime = kAnimationLength;
            animator->Play(Owner()->Name());
        }
    }
    if (auto* system = object.GetComponent<engine::ParticleSystem>()) {
        object.SetActive(true);
        system->Clear(false);
        system->Play(false);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        RestartEffect(*object.Child(i));
    }
}

void AutoRestorePoolObject::OnEnable() {
    if (Owner() == nullptr) {
        return;
    }
    particleObject = Owner()->GetComponent<engine::ParticleSystem>();
    // A player found on an earlier show is started again, so every show replays the animation.
    if (animatorObject) {
        animatorObject->Play(Owner()->Name());
    }
    RestartEffect(*Owner());
}

void AutoRestorePoolObject::Update() {
    fAccumTime += engine::Engine::Get().Time().deltaTime;
    if (m_fDurationTime == kAnimationLength && animatorObject) {
        m_fDurationTime = animatorObject->CurrentStateLength();
        if (m_fDurationTime == 0.0f) {
            m_fDurationTime = kLengthOfAnEmptyState;
        }
    }
    if (particleObject) {
        if (particleObject->duration < fAccumTime) {
            RestorePoolObject();
        }
    } else if (fAccumTime > m_fDurationTime) {
        RestorePoolObject();
    }
}

void AutoRestorePoolObject::RestorePoolObject() {
    engine::GameObject* effect = Owner();
    if (effect == nullptr) {
        return;
    }
    if (effect->ChildCount() > 0) {
        ParkHierarchy(*effect);
    }
    fAccumTime = 0.0f;
    engine::GameObject* pool = parentTM ? parentTM.Get() : poolInst.Get();
    if (pool != nullptr) {
        effect->SetParent(pool);
    }
    effect->GetTransform().localPosition = {};
    effect->SetActive(false);
    SetEnabled(false);
}
