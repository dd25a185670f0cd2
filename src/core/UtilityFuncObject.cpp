// The utility object itself: its instance, child lookup, hierarchy and pool operations.

#include "core/UtilityFunc.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/AutoRestorePoolObject.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/material.h"
#include "engine/physics_body.h"
#include "engine/renderer_component.h"

namespace {

// Falls back on the engine's root lookup when Find returns nothing. The result can still be null.
engine::GameObject* FindSceneObject(const char* name) {
    if (engine::GameObject* active = engine::GameObject::Find(name)) {
        return active;
    }
    return engine::Engine::Get().FindRoot(name);
}

// Visits a parent before its children. `visit` must not add, remove or reorder children, because
// the loop goes by index and reads the count again at each step.
void Walk(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
    visit(object);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Walk(*object.Child(i), visit);
    }
}

// Collects the pointers before the caller acts on them, so callers can hide, detach or park
// objects without disturbing a walk in progress. A null root gives an empty list, which spares
// callers their own null check.
std::vector<engine::GameObject*> Hierarchy(engine::GameObject* root) {
    std::vector<engine::GameObject*> all;
    if (root != nullptr) {
        Walk(*root, [&all](engine::GameObject& o) { all.push_back(&o); });
    }
    return all;
}

// An object that carries an AutoRestorePoolObject is handed to that component; one without it is
// destroyed.
void ParkOrDestroy(engine::GameObject& object) {
    if (auto* restore = object.GetComponent<AutoRestorePoolObject>()) {
        restore->RestorePoolObject();
    } else {
        engine::Destroy(&object);
    }
}

}  // namespace

UtilityFunc& UtilityFunc::Inst() {
    if (UtilityFunc* cached = UtilityInst.Get()) {
        return *cached;
    }
    // Reached on first use and again once the cached object is gone. Searching before creating
    // adopts an instance already in the scene instead of adding a second one.
    UtilityInst = engine::FindObjectOfType<UtilityFunc>();
    if (!UtilityInst) {
        UtilityInst = engine::GameObject::Create("UtilityFunc")->AddComponent<UtilityFunc>();
    }
    return *UtilityInst.Get();
}

// Either reference may end up null when the scene lacks that object. TakeFromPool then searches an
// empty list and goes straight to its fallback.
void UtilityFunc::Awake() {
    effectPool = FindSceneObject("EffectPool");
    etcPool = FindSceneObject("EtcPool");
}

engine::GameObject* UtilityFunc::GetChildObj(const std::string& name, engine::GameObject* root) {
    return GetChildObj(root != nullptr ? root : Owner(), name, false);
}

engine::GameObject* UtilityFunc::GetChildObj(engine::GameObject* root, const std::string& name,
                                             bool contained) {
    for (engine::GameObject* object : Hierarchy(root)) {
        // With `contained`, an empty name matches the first object visited, the root, because
        // find("") succeeds at position 0.
        const bool match =
            contained ? object->Name().find(name) != std::string::npos : object->Name() == name;
        if (match) {
            return object;
        }
    }
    return nullptr;
}

void UtilityFunc::DestroyAllChild(const std::string& name, engine::GameObject* root) {
    // Children first, so detaching one never moves an object still to be visited.
    std::vector<engine::GameObject*> all = Hierarchy(root);
    // For a root A with children B and C the order is C, B, A.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        engine::GameObject* object = *it;
        if (object->Name() != name) {
            object->SetParent(nullptr);
            engine::Destroy(object);
        }
    }
}

void UtilityFunc::DeActivateChildren(const std::string& name, engine::GameObject* root) {
    for (engine::GameObject* object : Hierarchy(root)) {
        if (object->Name() != name) {
            object->SetActive(false);
        }
    }
}

void UtilityFunc::ActivateAll(engine::GameObject* root) {
    for (engine::GameObject* object : Hierarchy(root)) {
        object->SetActive(true);
    }
}

void UtilityFunc::RestorePoolObject(const std::string& name, engine::GameObject* root) {
    if (root == nullptr) {
        return;
    }
    // An empty name means no filter by name: only the root is handled, and its children are not
    // looked at one by one.
    if (name.empty()) {
        ParkOrDestroy(*root);
        return;
    }
    for (engine::GameObject* object : Hierarchy(root)) {
        if (object->Name() != name) {
            ParkOrDestroy(*object);
        }
    }
}

int UtilityFunc::CalcRemainder(int number, int unit) {
    // Integer remainder by zero is undefined in C++, so this returns first. Otherwise -7 with unit
    // 3 gives -1.
    if (unit == 0) {
        return number;
    }
    return number % unit;  // truncating division: the sign of the number
}

std::shared_ptr<const engine::AtlasAsset> UtilityFunc::getAtlas(const std::string& path) {
    return engine::Assets::LoadAtlas(path);
}

bool UtilityFunc::AddSpawnList(const std::string& name) {
    // This check keeps names added here unique. The comparison is exact and scans the whole list,
    // so its cost grows with the list.
    if (IsExistSpawnList(name)) {
        return false;
    }
    spawnList.push_back(name);
    return true;
}

bool UtilityFunc::IsExistSpawnList(const std::string& name) const {
    return std::find(spawnList.begin(), spawnList.end(), name) != spawnList.end();
}

// `object` is both input and output. A hidden match in the pool replaces whatever the caller
// passed in; without a match the caller's object is returned as it is, and only a null one leads
// to a new instance. The result is null when Instantiate gives null. The return value and `object`
// are the same pointer on every path.
engine::GameObject* UtilityFunc::TakeFromPool(engine::GameObject* pool,
                                              const engine::Template& effect,
                                              engine::GameObject*& object, bool autoRestore) {
    const std::string& templateName = effect.Name();
    // Keeps what follows the last '/': "Effects/Hit" gives "Hit". Without a slash, rfind returns
    // npos, and adding 1 wraps to 0, so the whole name is kept.
    const std::string shortName = templateName.substr(templateName.rfind('/') + 1);
    for (engine::GameObject* candidate : Hierarchy(pool)) {
        // An object active in the hierarchy counts as in use. Names match by containment, so "Hit
        // (1)" serves for "Hit". The pool's own object heads the list and must not be handed out.
        if (candidate == pool || candidate->ActiveInHierarchy() ||
            candidate->Name().find(shortName) == std::string::npos) {
            continue;
        }
        if (auto* body = candidate->GetComponent<engine::PhysicsBody>()) {
            engine::Destroy(body);
        }
        // Enabled before the object is shown, so the component is already on when activation
        // happens.
        if (auto* restore = candidate->GetComponent<AutoRestorePoolObject>()) {
            restore->SetEnabled(true);
        }
        candidate->SetActive(true);
        object = candidate;
        return object;
    }
    if (object == nullptr) {
        object = effect.Instantiate(nullptr);
        // With the short name, this copy matches the search above if it is later hidden under the
        // pool.
        if (object != nullptr && autoRestore) {
            object->SetName(shortName);
        }
    }
    return object;
}

void UtilityFunc::ChangeAnimatorClip(engine::Animator* animator, const std::string& clipName,
                                     const engine::AnimationClip& clip) {
    if (animator != nullptr) {
        animator->OverrideClip(clipName, clip);
    }
}

void UtilityFunc::_refresh_shader(engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    std::vector<engine::RendererComponent*> renderers;
    object->GetComponentsInChildren<engine::RendererComponent>(renderers, true);
    for (engine::RendererComponent* renderer : renderers) {
        // The materials are held by a separate component on the renderer's object, which may be
        // absent or empty.
        auto* materials = renderer->Owner()->GetComponent<engine::RendererMaterials>();
        if (materials == nullptr || materials->materials.empty() ||
            materials->materials.front() == nullptr) {
            continue;
        }
        // A reference to the material itself, not a copy, so a new shader shows on everything that
        // uses this material. Only the first material is updated.
        engine::Material& shared = *materials->materials.front();
        if (shared.GetShader() == nullptr) {
            continue;
        }
        // When the registry has no shader of that name, the material keeps its present one.
        if (auto found = engine::Shader::Find(shared.GetShader()->Name())) {
            shared.SetShader(std::move(found));
        }
    }
}

engine::GameObject* UtilityFunc::GetEffectPoolObject(const engine::Template& effect,
                                                     engine::GameObject*& object) {
    // The returned pointer can be ignored because `object` already holds it. The component check
    // below therefore covers pooled, passed-in and new objects alike.
    TakeFromPool(effectPool.Get(), effect, object, true);
    if (object != nullptr && object->GetComponent<AutoRestorePoolObject>() == nullptr) {
        object->AddComponent<AutoRestorePoolObject>();
    }
    return object;
}

engine::GameObject* UtilityFunc::GetEtcPoolObject(const engine::Template& effect,
                                                  engine::GameObject*& object) {
    return TakeFromPool(etcPool.Get(), effect, object, false);
}

std::string UtilityFunc::pathForDocumentsFile(const std::string& fileName) {
    std::string data = engine::DataFolder::Get().string();
    // Cutting at the last slash gives the parent: "/app/data" with "a.txt" becomes
    // "/app/Texts/a.txt". A path without a slash is kept whole, so "data" gives
    // "data/Texts/a.txt".
    const size_t slash = data.find_last_of('/');
    if (slash != std::string::npos) {
        data = data.substr(0, slash);
    }
    return data + "/Texts/" + fileName;
}
