#pragma once
// The effect pool: pooled copies of effect templates ("Fx/" + name, through the resource
// manager) handed out by template name and taken back, so effects that play often are built
// once. One pool, named "Effect", serves the whole run; the first Init makes it and puts its
// group object (where idle copies wait, hidden) under this component's object.
//
// Contract:
// - Every operation acts on the one pool; before the first Init, or once the pool's group object
//   is gone (its scene was unloaded), they do nothing and hand out nothing. A later Init makes a
//   new pool then.
// - A template is registered with the pool the first time its name is spawned or preloaded, and
//   kept in loadedprefabs under that name for the rest of the run.
// - SpawnEffect hands out a shown copy under the given parent at the given world position, with
//   its particle systems started; with automatic return, an AutoDespawnAfterParticle hands it
//   back once its particles are dead (20 s at the latest).
// - The engine's transforms carry no rotation, so the angle arguments change nothing.
// Main thread only.

#include <map>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "core/Vector3.h"
#include "engine/asset_package.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/object_pool.h"
#include "engine/templates.h"

class ObjectPools : public engine::Component {
public:
    static constexpr const char* kPoolName = "Effect";

    // The component that ran the first Init.
    static inline engine::Ref<ObjectPools> Instance;
    // The pool of the run; absent before the first Init.
    static inline engine::Ref<engine::SpawnPool> _spawnPool;

    tsl::ordered_map<std::string, engine::Template> loadedprefabs;
    std::map<std::string, std::shared_ptr<engine::AssetPackage>> bundleResource;
    // Templates consulted before the resource manager, by name.
    std::map<std::string, engine::Template> dicModels;

    // `parent` plays no part.
    void Init(engine::GameObject* parent);

    // An empty name logs "AssetBundle name is null" and gives nothing; a template kept in
    // dicModels under the name; else the resource manager's effect template of that name.
    engine::Template LoadEffectPrefab(const std::string& prefabName);
    // Registers the template with the pool (`preloadAmount` copies made now) and keeps it in
    // loadedprefabs. Nothing, with "PreLoadEffect error(prefabName : <name>)", when there is no
    // template. A name that is in loadedprefabs already throws std::invalid_argument: callers
    // look there first, as SpawnEffect does.
    engine::Template PreLoadEffect(const std::string& prefabName, int preloadAmount);

    // Null for a blank name, a missing template or a pool that hands out nothing.
    engine::GameObject* SpawnEffect(const std::string& prefabName, engine::GameObject* parent,
                                    engine::Vec2 position, Vector3 angle, bool isAutoDespawn,
                                    bool eulerAngles);
    // Takes an instance back into the pool; nothing for null. A hidden former parent is shown
    // for the hand-back and then hidden again.
    static void Despawn(engine::GameObject* instance);
    // Takes back every instance handed out. (The original also moved the kept templates' own
    // objects under the pool; templates here are builders, with no object to move.)
    void DespawnAll();
    bool IsSpawned(const engine::GameObject* instance) const;
    // Destroys every instance of the pool when it holds any.
    void DestroyAllPoolUnit();
};
