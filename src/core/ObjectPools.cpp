/*
 * Spawns effect copies by name from one shared pool and takes them back. Spawning looks for a
 * template in loadedprefabs and otherwise preloads it, which loads, registers and keeps it; the
 * pool then gives a copy that is placed, started and, on request, returned automatically. The pool
 * handle is static while the kept templates belong to the component, and Init has to run before
 * spawning yields anything.
 */
#include "core/ObjectPools.h"

#include <stdexcept>
#include <vector>

#include "core/AutoDespawnAfterParticle.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "engine/log.h"
#include "engine/particle_system.h"

namespace {

constexpr const char* kTag = "ObjectPools";

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

void ObjectPools::Init(engine::GameObject* /*parent*/) {
    // A live handle means the pool exists, so a repeated call leaves both Instance and the group
    // as they are.
    if (_spawnPool) {
        return;
    }
    Instance = this;
    engine::SpawnPool* pool = engine::PoolRegistry::Create(kPoolName);
    _spawnPool = pool;
    engine::GameObject* group = pool->Group();
    group->SetParent(Owner());
    // Set after the parenting, so the group sits at its new parent's origin with a local scale of
    // 1.
    group->GetTransform().localPosition = {};
    group->GetTransform().localScale = {1.0f, 1.0f};
}

engine::Template ObjectPools::LoadEffectPrefab(const std::string& prefabName) {
    if (prefabName.empty()) {
        engine::Log::Error(kTag, "AssetBundle name is null");
        return {};
    }
    const auto model = dicModels.find(prefabName);
    // An empty template stored under the name counts as missing and falls through to the resource
    // manager.
    if (model != dicModels.end() && model->second) {
        return model->second;
    }
    return ResourceManager::Instance().LoadAssetFxObj({}, prefabName);
}

engine::Template ObjectPools::PreLoadEffect(const std::string& prefabName, int preloadAmount) {
    engine::Template prefab = LoadEffectPrefab(prefabName);
    if (!prefab) {
        engine::Log::Error(
            kTag, TextFormat::Format("PreLoadEffect error(prefabName : {0})", {prefabName}));
        return {};
    }
    // The pool goes by the template's own name, loadedprefabs by the requested one; as the pool is
    // static, it may already know a template that this component's map does not.
    if (_spawnPool && !_spawnPool->IsRegistered(prefab.Name())) {
        _spawnPool->RegisterTemplate(prefab, preloadAmount);
    }
    if (loadedprefabs.count(prefabName) != 0) {
        throw std::invalid_argument("an effect named " + prefabName + " is preloaded already");
    }
    loadedprefabs.emplace(prefabName, prefab);
    return prefab;
}

engine::GameObject* ObjectPools::SpawnEffect(const std::string& prefabName,
                                             engine::GameObject* parent, engine::Vec2 position,
                                             Vector3 /*angle*/, bool isAutoDespawn,
                                             bool /*eulerAngles*/) {
    if (IsBlank(prefabName)) {
        return nullptr;
    }
    engine::Template prefab;
    if (const auto kept = loadedprefabs.find(prefabName); kept != loadedprefabs.end()) {
        prefab = kept->second;
    } else {
        // An empty result is not kept in loadedprefabs, so a missing effect is looked up again at
        // the next spawn.
        prefab = PreLoadEffect(prefabName, 1);
    }
    if (!prefab || !_spawnPool) {
        return nullptr;
    }
    engine::GameObject* instance = _spawnPool->Spawn(prefab, {}, parent);
    if (instance == nullptr) {
        return nullptr;
    }
    instance->SetWorldPosition(position);

    // The particles start before the automatic return looks at them: its first look comes at
    // once, and would otherwise find a reused copy's particles not yet playing and hand the copy
    // straight back.
    std::vector<engine::ParticleSystem*> systems;
    instance->GetComponentsInChildren<engine::ParticleSystem>(systems, false);
    for (engine::ParticleSystem* system : systems) {
        system->stopAction = engine::ParticleSystem::StopAction::None;
        system->Play(false);
    }
    if (isAutoDespawn) {
        // A reused copy may still carry the component from an earlier spawn, so one is added only
        // when absent.
        auto* despawn = instance->GetComponent<AutoDespawnAfterParticle>();
        if (despawn == nullptr) {
            despawn = instance->AddComponent<AutoDespawnAfterParticle>();
        }
        despawn->DoAutoDespawn();
    }
    return instance;
}

void ObjectPools::Despawn(engine::GameObject* instance) {
    if (instance == nullptr || !_spawnPool) {
        return;
    }
    engine::GameObject* formerParent = instance->Parent();
    // Read before the parent is switched on below, which would overwrite it. This is the parent's
    // own flag: one hidden only by an ancestor reads true here and is left switched on, as it was.
    const bool parentWasShown = formerParent != nullptr && formerParent->ActiveSelf();
    if (formerParent != nullptr && !formerParent->ActiveInHierarchy()) {
        formerParent->SetActive(true);
    }
    _spawnPool->Despawn(instance);
    if (formerParent != nullptr) {
        formerParent->SetActive(parentWasShown);
    }
}

void ObjectPools::DespawnAll() {
    if (_spawnPool) {
        _spawnPool->DespawnAll();
    }
}

bool ObjectPools::IsSpawned(const engine::GameObject* instance) const {
    return _spawnPool && _spawnPool->IsSpawned(instance);
}

void ObjectPools::DestroyAllPoolUnit() {
    if (_spawnPool && _spawnPool->Count() > 0) {
        _spawnPool->DestroyAll();
    }
}
