#pragma once
// The object tree: game objects holding components, weak handles, and the lifecycle hooks.
//
// Ownership: the engine owns every root object; a game object owns its children and its
// components. Everything else refers to objects through `Ref<T>`, a weak handle made of a slot
// and a generation: it reads as absent once the object is gone, and still reads as absent after
// the slot has been reused by a newer object.
//
// Hook order (the one place it is written down):
//   Awake      once, when the component is added to an object that is active in the hierarchy,
//              or else when that object first becomes active.
//   OnEnable   after Awake, and each time the component becomes active and enabled again.
//   Start      once, in the update stage of the first frame that begins with the component
//              active and enabled, just before its first Update.
//   Update     each frame while active and enabled. Components added during the update walk
//              start next frame; those disabled or destroyed during it are skipped.
//   OnDisable  when the component stops being active and enabled (deactivation, disable, or
//              destruction of an enabled one).
//   OnDestroy  once, at the end of the frame in which Destroy was called, for awoken components.
// Activation walks parents before children; deactivation and destruction walk children first.
// A hook that throws is logged against its object and the walk goes on with the next component.
// While a walk is under way its subtree holds still: moving an object into, out of or within it
// is refused with a log line (move it next frame, or from a routine).
//
// Destroy is deferred: it marks the object and queues it; a second call does nothing; the
// end-of-frame flush frees only what still exists. A button may therefore close its own popup
// from inside its click handler.

#include <array>
#include <climits>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

class Component;
class GameObject;
class Routine;
class RoutineHandle;

// Object names are interned: each distinct name has one id for the life of the process, and a
// lookup by name compares ids, not text. An object keeps its name as text too, for paths and logs.
// The table only grows (the game's names are a bounded set: its templates' and its cells'). Like
// the object tree, main thread only.
using NameId = uint32_t;
inline constexpr NameId kEmptyName = 0;
// Never a name's id: what KnownName answers for a name no object can have.
inline constexpr NameId kUnknownName = UINT32_MAX;
// A name's id, interned when new.
NameId InternName(std::string_view name);
// A name's id when it has been interned (every object's name is), else kUnknownName: a lookup by
// a name nothing was ever called ends there, and adds nothing to the table.
NameId KnownName(std::string_view name);
const std::string& NameOf(NameId id);

// A "/"-separated path below an object with its names interned once, for a lookup made again and
// again: finding it compares ids only, with neither text nor hashing.
class ChildPath {
public:
    ChildPath() = default;
    explicit ChildPath(std::string_view path);
    bool Empty() const { return parts_.empty(); }
    const std::vector<NameId>& Parts() const { return parts_; }

private:
    std::vector<NameId> parts_;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }

    // The live object behind a handle, or null when it has been destroyed.
    static Object* Resolve(uint32_t slot, uint32_t generation);
    static size_t LiveCount();

protected:
    Object();
    // Makes every handle to this object read absent, ahead of the destructor, so nothing can
    // reach a half-destroyed object through a handle.
    void Retire();

private:
    friend class Engine;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool retired_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: a raw pointer converts to a handle implicitly, as in the original
        if (object != nullptr) {
            slot_ = object->Slot();
            generation_ = object->Generation();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        // Objects are registered by their Object base; T is always that object's real type or
        // one of its bases, because handles are only made from typed pointers.
        return static_cast<T*>(Object::Resolve(slot_, generation_));
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& other) const {
        return slot_ == other.slot_ && generation_ == other.generation_;
    }
    void Reset() { slot_ = generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Position is relative to the parent's pivot point; size and pivot serve the widgets' layout.
struct Transform {
    Vec2 localPosition;
    Vec2 localScale{1.0f, 1.0f};
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
};

// The kinds of component the engine's every-frame walks look for: the layout walk its layout
// groups, the draw and hit order its widgets and panels. A class of a kind says so as it is made,
// so each object counts its components of each kind and a walk passes over an object with none
// without trying its components one by one, and sees a component as its kind without a cast.
enum class ComponentKind : uint8_t { Other, Widget, Panel, LayoutGroup };
inline constexpr size_t kComponentKinds = 4;

class Component : public Object {
public:
    ~Component() override;

    GameObject* Owner() const { return owner_; }
    const std::string& Name() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }
    // The key of the class this component was made as (see detail::TypeKeyOf).
    uint32_t TypeKey() const { return typeKey_; }
    ComponentKind KindTag() const { return componentKind_; }

    // Lifecycle hooks; see the order at the top of this file.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application notices, sent to every awoken component of the live tree.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Routines run on this component and stop when it is destroyed, disabled or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // A readable type name for logs ("UIManager"), from the dynamic type.
    std::string TypeName() const;

protected:
    Component() = default;
    // For the bases of a kind (Widget, Panel, LayoutGroup): every class derived from one is made
    // through it, so the kind holds for derived classes too.
    explicit Component(ComponentKind kind) : componentKind_(kind) {}

private:
    friend class GameObject;
    friend class Engine;
    friend void Destroy(Object* object);

    // Every hook and notice call goes through here, one component at a time: a throw stops at
    // this component, so it never cuts a walk over its siblings and children short.
    template <class F>
    void Guard(const char* hook, F&& call) noexcept {
        try {
            call();
        } catch (...) {
            ReportThrow(hook);
        }
    }
    void ReportThrow(const char* hook) const noexcept;

    GameObject* owner_ = nullptr;
    uint32_t typeKey_ = 0;  // none: never matches a class's key
    const ComponentKind componentKind_ = ComponentKind::Other;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable sent without a matching OnDisable
    bool destroying_ = false;
};

namespace detail {

// Whether a component class keeps the base's hook, read from the type of the member it names: a
// class that does not override Update names Component's. A hook that cannot be named from here
// (an override kept private) counts as overridden, which only costs a visit.
template <class T>
concept KeepsBaseUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
concept KeepsBaseStart = requires {
    requires std::is_same_v<decltype(&T::Start), void (Component::*)()>;
};

// Which per-frame hooks a component's class overrides, so that the update walk visits only the
// components that have one to run. AddComponent notes it from the class itself; a component it
// was never noted for counts as having both.
struct FrameWork {
    bool updates = true;
    bool starts = true;
};
void NoteFrameWork(const Component& component, FrameWork work);
FrameWork FrameWorkOf(const Component& component);

// Counts the changes that can alter which components the update walk visits or their order:
// components added, enabled or disabled, objects activated, moved, reordered or destroyed. The
// engine rebuilds its list of components with per-frame work when the count has moved.
void TreeChanged();
uint64_t TreeVersion();

// A key per component class, given out on first use: AddComponent stamps each component with its
// class's key, and GetComponent<T> finds a component of class T by comparing keys.
uint32_t NewTypeKey();
template <class T>
uint32_t TypeKeyOf() noexcept {
    static const uint32_t key = NewTypeKey();
    return key;
}

// How a component of the class behind a key is seen as a T (a base, an interface it also
// implements, or nothing), by the offset from its Component part to its T part: the same for every
// component of that class. Learned the first time the two meet, by the language's cast, and read
// from the table after that, so a lookup of a base class walks no type information either.
inline constexpr int32_t kCastUnknown = INT32_MIN;
inline constexpr int32_t kCastNone = INT32_MIN + 1;
template <class T>
std::vector<int32_t>& CastsTo() {
    static std::vector<int32_t> offsets;
    return offsets;
}
template <class T>
T* Learn(Component* c, int32_t& offset) {
    T* typed = dynamic_cast<T*>(c);
    offset = typed == nullptr ? kCastNone
                              : static_cast<int32_t>(reinterpret_cast<const char*>(typed) -
                                                     reinterpret_cast<const char*>(c));
    return typed;
}
// A class that is the base of a kind names itself as its kind's base (`using KindBase = Widget`
// beside `static constexpr ComponentKind kKind`); its derived classes inherit the name, but are
// not the base, so they are looked up by their keys.
template <class T>
concept KindBaseClass = requires {
    requires std::is_same_v<typename T::KindBase, T>;
    { T::kKind } -> std::convertible_to<ComponentKind>;
};

template <class T>
T* ComponentAs(Component* c, uint32_t key) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (KindBaseClass<T>) {
        // Every component of the kind is made through the base, which derives from Component
        // alone: the downcast is exact.
        (void)key;
        return c->KindTag() == T::kKind ? static_cast<T*>(c) : nullptr;
    } else {
        if (key == 0) {
            return dynamic_cast<T*>(c);  // made outside AddComponent: no class to go by
        }
        if constexpr (std::is_base_of_v<Component, T>) {
            if (key == TypeKeyOf<T>()) {
                return static_cast<T*>(c);
            }
        }
        std::vector<int32_t>& offsets = CastsTo<T>();
        if (key >= offsets.size()) {
            offsets.resize(key + 1, kCastUnknown);
        }
        int32_t& offset = offsets[key];
        if (offset == kCastUnknown) {
            return Learn<T>(c, offset);
        }
        if (offset == kCastNone) {
            return nullptr;
        }
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

}  // namespace detail

class GameObject final : public Object {
public:
    // Creates an object under `parent`, or as a root of the current scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    NameId NameKey() const { return nameId_; }
    void SetName(std::string name);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    GameObject* Parent() const { return parent_; }
    // Moves this object under `parent` (null: a root). Keeps the local transform.
    void SetParent(GameObject* parent);
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const { return children_[index].get(); }
    // Sibling order is drawing and hit-testing order among equal depths.
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    // "/"-separated path below this object ("Popup/btnClose"); null when absent.
    GameObject* FindChild(std::string_view path) const;
    GameObject* FindChild(const ChildPath& path) const;
    // The first child of that name that is not being destroyed (none for kUnknownName).
    GameObject* ChildNamed(NameId name) const;
    // The full path from the scene root ("UI Root/Page/btnClose").
    std::string Path() const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    // Position of this object's pivot in screen units, through every ancestor.
    Vec2 WorldPosition() const;
    Vec2 WorldScale() const;
    // Sets the local position that puts the pivot at `world` under the current parent. Along an
    // axis the parent has scaled to 0, where every local position lands on the same point, the
    // local position becomes 0.
    void SetWorldPosition(Vec2 world);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*component).typeKey_ = detail::TypeKeyOf<T>();
        detail::NoteFrameWork(*component,
                              {!detail::KeepsBaseUpdate<T>, !detail::KeepsBaseStart<T>});
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        if constexpr (detail::KindBaseClass<T>) {
            if (CountOf(T::kKind) == 0) {
                return nullptr;
            }
        }
        for (const auto& c : components_) {
            if (T* typed = detail::ComponentAs<T>(c.get(), c->typeKey_);
                typed != nullptr && !c->destroying_) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        if constexpr (detail::KindBaseClass<T>) {
            if (CountOf(T::kKind) == 0) {
                return found;
            }
        }
        for (const auto& c : components_) {
            if (T* typed = detail::ComponentAs<T>(c.get(), c->typeKey_);
                typed != nullptr && !c->destroying_) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (T* c : GetComponents<T>()) {
            out.push_back(c);
        }
        for (const auto& child : children_) {
            child->GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t index) const { return components_[index].get(); }
    // How many of this object's components are of a kind, those being destroyed included until
    // they are gone; a walk still checks each one it visits.
    uint32_t CountOf(ComponentKind kind) const { return kindCounts_[static_cast<size_t>(kind)]; }
    // The layout groups on this object and every object below it, counted the same way.
    uint32_t LayoutGroupsBelow() const { return layoutGroupsBelow_; }

    bool IsDestroying() const { return destroying_; }
    bool KeptAcrossScenes() const { return keepAcrossScenes_; }

    // Path from a scene root: "UI Root/Page/btnClose". Active objects only, like the original.
    static GameObject* Find(std::string_view path);

private:
    friend class Engine;
    friend class Component;
    friend void Destroy(Object* object);
    friend void DontDestroyOnLoad(GameObject* object);

    // The children in sibling order, with each one's lookup key packed beside them: its name's id,
    // or kUnknownName while it is being destroyed. A lookup by name reads the keys alone and
    // touches only the child it finds. A child's key is read from the child as it joins, and
    // Rekey takes a rename or a destroy mark, so the keys follow the children.
    class Children {
    public:
        using Owned = std::unique_ptr<GameObject>;
        size_t size() const { return objects_.size(); }
        const Owned& operator[](size_t index) const { return objects_[index]; }
        std::vector<Owned>::const_iterator begin() const { return objects_.begin(); }
        std::vector<Owned>::const_iterator end() const { return objects_.end(); }
        // Where the child is, or size() when it is not here.
        size_t IndexOf(const GameObject* child) const;
        // The first child with this key, or size().
        size_t FirstKeyed(NameId key) const;
        void Append(Owned child);
        void Insert(size_t index, Owned child);
        Owned Remove(size_t index);
        // Reads the child's key again, after it was renamed or marked for destruction.
        void Rekey(size_t index);
        void Clear();

    private:
        std::vector<Owned> objects_;
        std::vector<NameId> keys_;
    };

    explicit GameObject(std::string name);
    NameId LookupKey() const { return destroying_ ? kUnknownName : nameId_; }
    // Marks this object as being destroyed, which its parent's lookups see at once.
    void MarkDestroying();
    // Tells the parent's list that this object's key changed.
    void Rekeyed();
    void Attach(std::unique_ptr<Component> component);
    // Keeps the counts of kinds as a component joins (+1) or leaves (-1) this object.
    void CountComponent(const Component& component, int change);
    // Adds `change` to the layout groups below this object and every object above it.
    void CountLayoutGroupsUp(int64_t change);
    // Sends the hooks of an activation change through the subtree, holding it still meanwhile.
    void PropagateActivation(bool becameActive);
    void WalkActivation(bool becameActive);

    std::string name_;
    NameId nameId_ = kEmptyName;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool keepAcrossScenes_ = false;
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    Transform transform_;
    Children children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::array<uint32_t, kComponentKinds> kindCounts_{};
    uint32_t layoutGroupsBelow_ = 0;
};

// A component seen as a T, by its class's key: what dynamic_cast answers, for the lookups that run
// every frame (a widget walk asking which components are panels or labels).
template <class T>
T* ComponentCast(Component* c) {
    return c == nullptr ? nullptr : detail::ComponentAs<T>(c, c->TypeKey());
}
template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

// Marks a game object or component for destruction at the end of the frame.
void Destroy(Object* object);
template <class T>
void Destroy(const Ref<T>& ref) {
    Destroy(ref.Get());
}
// Keeps a root object (or the root of the given object) across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
