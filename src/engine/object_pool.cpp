/*
 * Hands out copies of templates and takes them back, keeping one entry per template name with a
 * weak handle and a handed-out flag for each copy. Spawn drops dead handles, reuses the first idle
 * copy or makes one, then moves and shows it; Despawn reverses that. The flag alone decides
 * whether a copy is idle, not its parent or visibility. The registry keeps no list of pools and
 * finds them by walking the object tree.
 */
#include "engine/object_pool.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

namespace {

bool Alive(const Ref<GameObject>& object) {
    // Destroy is deferred, so a marked object still resolves until the end of the frame; the
    // second test rules it out at once.
    return object && !object->IsDestroying();
}

SpawnPool* FindPoolIn(GameObject& object, std::string_view name) {
    for (SpawnPool* pool : object.GetComponents<SpawnPool>()) {
        if (pool->PoolName() == name) {
            return pool;
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (SpawnPool* found = FindPoolIn(*object.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

SpawnPool::Entry* SpawnPool::Find(std::string_view templateName) {
    for (Entry& entry : entries_) {
        if (entry.prefab.Name() == templateName) {
            return &entry;
        }
    }
    return nullptr;
}

const SpawnPool::Entry* SpawnPool::Find(std::string_view templateName) const {
    return const_cast<SpawnPool*>(this)->Find(templateName);
}

SpawnPool::Instance* SpawnPool::FindInstance(const GameObject* object) {
    // Without this, null would match the first instance whose object is gone, since its handle
    // also reads as null.
    if (object == nullptr) {
        return nullptr;
    }
    for (Entry& entry : entries_) {
        for (Instance& instance : entry.instances) {
            if (instance.object.Get() == object) {
                return &instance;
            }
        }
    }
    return nullptr;
}

const SpawnPool::Instance* SpawnPool::FindInstance(const GameObject* object) const {
    return const_cast<SpawnPool*>(this)->FindInstance(object);
}

// Erasing shifts later instances, so an Instance pointer taken before this call must not be used
// after it.
void SpawnPool::Prune() {
    for (Entry& entry : entries_) {
        std::erase_if(entry.instances, [](const Instance& i) { return !Alive(i.object); });
    }
}

bool SpawnPool::IsRegistered(std::string_view templateName) const {
    return Find(templateName) != nullptr;
}

GameObject* SpawnPool::MakeIdle(Entry& entry) {
    GameObject* object = entry.prefab.Instantiate(Owner());
    if (object == nullptr) {
        return nullptr;
    }
    object->SetActive(false);
    entry.instances.push_back({Ref<GameObject>(object), false});
    return object;
}

bool SpawnPool::RegisterTemplate(const Template& prefab, int preloadAmount) {
    if (!prefab || IsRegistered(prefab.Name())) {
        return false;
    }
    entries_.push_back({prefab, {}});
    Entry& entry = entries_.back();
    // A count of zero or less makes nothing. If the builder yields nothing the loop ends early,
    // yet the template stays registered and the result is still true.
    for (int i = 0; i < preloadAmount; ++i) {
        if (MakeIdle(entry) == nullptr) {
            break;
        }
    }
    return true;
}

GameObject* SpawnPool::Spawn(const Template& prefab, Vec2 localPosition, GameObject* parent) {
    if (!prefab) {
        return nullptr;
    }
    Prune();
    if (!IsRegistered(prefab.Name())) {
        RegisterTemplate(prefab, 0);
    }
    // Looked up only after registration, which can reallocate entries_; by now the name is sure to
    // be found.
    Entry& entry = *Find(prefab.Name());
    GameObject* object = nullptr;
    Instance* instance = nullptr;
    for (Instance& candidate : entry.instances) {
        if (!candidate.spawned) {
            instance = &candidate;
            object = candidate.object.Get();
            break;
        }
    }
    if (object == nullptr) {
        object = MakeIdle(entry);
        if (object == nullptr) {
            return nullptr;
        }
        instance = &entry.instances.back();
    }
    // Set before the calls below, whose hooks may spawn from this pool again and must not be given
    // this copy. They may also grow the vector, so instance is not touched afterwards.
    instance->spawned = true;
    object->SetParent(parent != nullptr ? parent : Owner());
    object->GetTransform().localPosition = localPosition;
    // Shown last, so that OnEnable hooks see the new position.
    object->SetActive(true);
    return object;
}

bool SpawnPool::Despawn(GameObject* object) {
    Instance* instance = FindInstance(object);
    if (instance == nullptr || !instance->spawned || !Alive(instance->object)) {
        return false;
    }
    instance->spawned = false;
    object->SetParent(Owner());
    object->SetActive(false);
    return true;
}

void SpawnPool::DespawnAll() {
    Prune();
    // Collected first because Despawn can run OnDisable hooks, which may spawn and so reallocate
    // the vectors being walked.
    std::vector<GameObject*> out;
    for (const Entry& entry : entries_) {
        for (const Instance& instance : entry.instances) {
            if (instance.spawned) {
                out.push_back(instance.object.Get());
            }
        }
    }
    for (GameObject* object : out) {
        Despawn(object);
    }
}

bool SpawnPool::IsSpawned(const GameObject* object) const {
    const Instance* instance = FindInstance(object);
    return instance != nullptr && instance->spawned && Alive(instance->object);
}

// Filters dead handles itself, as a const method cannot prune. With 5 instances of one template, 2
// handed out and 1 idle one marked for destruction, this gives 4, SpawnedCount 2 and IdleCount 2.
size_t SpawnPool::Count() const {
    size_t count = 0;
    for (const Entry& entry : entries_) {
        count +=
            static_cast<size_t>(std::count_if(entry.instances.begin(), entry.instances.end(),
                                              [](const Instance& i) { return Alive(i.object); }));
    }
    return count;
}

size_t SpawnPool::SpawnedCount() const {
    size_t count = 0;
    for (const Entry& entry : entries_) {
        for (const Instance& instance : entry.instances) {
            count += instance.spawned && Alive(instance.object) ? 1 : 0;
        }
    }
    return count;
}

size_t SpawnPool::IdleCount(std::string_view templateName) const {
    const Entry* entry = Find(templateName);
    if (entry == nullptr) {
        return 0;
    }
    size_t count = 0;
    for (const Instance& instance : entry->instances) {
        count += !instance.spawned && Alive(instance.object) ? 1 : 0;
    }
    return count;
}

void SpawnPool::DestroyAll() {
    for (Entry& entry : entries_) {
        for (Instance& instance : entry.instances) {
            if (Alive(instance.object)) {
                Destroy(instance.object.Get());
            }
        }
        entry.instances.clear();
    }
}

SpawnPool* PoolRegistry::Create(const std::string& name) {
    GameObject* group = GameObject::Create(name);
    auto* pool = group->AddComponent<SpawnPool>();
    pool->poolName_ = name;
    return pool;
}

// Searches below each root, since a group may have been moved under another object. When pools
// share a name, the first one met in root order, depth first, wins.
SpawnPool* PoolRegistry::Get(std::string_view name) {
    Engine& engine = Engine::Get();
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        GameObject* root = engine.Root(i);
        if (root->IsDestroying()) {
            continue;
        }
        if (SpawnPool* pool = FindPoolIn(*root, name)) {
            return pool;
        }
    }
    return nullptr;
}

}  // namespace engine
