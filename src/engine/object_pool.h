#pragma once
// Object pools: copies of templates made once and handed out again and again, so effects that
// play many times are not rebuilt each time.
//
// A pool is a component on its group object, under which its idle instances wait, hidden. The
// registry (PoolRegistry) makes pools by name; the group object is a scene root
// named after the pool until its owner moves it, and the pool lives as long as that object.
//
// Contract:
// - A template is registered once per pool (RegisterTemplate), with a number of instances made
//   in advance, hidden under the group; there is no limit on how many instances it may have.
// - Spawn hands out an idle instance of the template (or makes a new one when none is idle):
//   moved under `parent` (under the group when the parent is null) at the given local position,
//   then shown, and counted as handed out. An unregistered template is registered on the spot
//   with no instances in advance.
// - Despawn takes an instance back: it goes under the group, hidden, idle. An instance that is
//   not the pool's, or already idle, is left alone (false). DespawnAll takes back every one.
// - Instances destroyed by someone else simply drop out of the pool; nothing dangles.
// - DestroyAll destroys every instance, handed out or idle (deferred, as every Destroy), and
//   forgets them; the registered templates stay.
// The engine's transforms have no rotation, so the pool takes none. Main thread only.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/templates.h"

namespace engine {

class SpawnPool : public Component {
public:
    SpawnPool() = default;

    const std::string& PoolName() const { return poolName_; }
    // The object under which idle instances wait: the pool's own object.
    GameObject* Group() const { return Owner(); }

    bool IsRegistered(std::string_view templateName) const;
    // False when the template is empty or already registered (nothing is made then).
    bool RegisterTemplate(const Template& prefab, int preloadAmount);

    // Null when the template is empty or its builder makes nothing.
    GameObject* Spawn(const Template& prefab, Vec2 localPosition, GameObject* parent);
    bool Despawn(GameObject* instance);
    void DespawnAll();
    bool IsSpawned(const GameObject* instance) const;

    // Live instances, handed out and idle, of every template.
    size_t Count() const;
    size_t SpawnedCount() const;
    size_t IdleCount(std::string_view templateName) const;
    void DestroyAll();

private:
    friend class PoolRegistry;
    struct Instance {
        Ref<GameObject> object;
        bool spawned = false;
    };
    struct Entry {
        Template prefab;
        std::vector<Instance> instances;
    };
    Entry* Find(std::string_view templateName);
    const Entry* Find(std::string_view templateName) const;
    Instance* FindInstance(const GameObject* object);
    const Instance* FindInstance(const GameObject* object) const;
    GameObject* MakeIdle(Entry& entry);
    void Prune();

    std::string poolName_;
    std::vector<Entry> entries_;
};

class PoolRegistry {
public:
    // A new pool on a new scene root named `name`. Pools are not shared by name: asking twice
    // makes two pools, as the original kit did; the caller keeps the one it made.
    static SpawnPool* Create(const std::string& name);
    // The first live pool of that name, or null.
    static SpawnPool* Get(std::string_view name);
};

}  // namespace engine
