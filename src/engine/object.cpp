#include "engine/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <typeinfo>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/short_text.h"

namespace engine {
namespace {

struct SlotEntry {
    Object* object = nullptr;
    uint32_t generation = 1;
    detail::FrameWork work;  // for a component: the hooks the update walk has to run
};

struct SlotTable {
    std::vector<SlotEntry> entries{1};  // slot 0 stays empty so a default handle never resolves
    std::vector<uint32_t> free;
    size_t live = 0;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

// The next non-empty name of a slash-separated path, taken off its front; empty at its end.
// Paths are walked in place: a lookup allocates nothing.
std::string_view NextPathPart(std::string_view& path) {
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        if (!part.empty()) {
            return part;
        }
    }
    return {};
}

struct NameTable {
    NameTable() { ids.emplace(texts.front(), kEmptyName); }
    // The texts live in a deque, which never moves them: the map's keys view them.
    std::deque<std::string> texts{std::string()};
    std::unordered_map<std::string_view, NameId> ids;
};

NameTable& Names() {
    static NameTable* table = new NameTable();  // outlives every object, static ones included
    return *table;
}

}  // namespace

// ---- names ----

namespace {
// How many names have been interned: a name found unknown stays unknown while this holds.
uint32_t g_namesInterned = 0;
}  // namespace

NameId InternName(std::string_view name) {
    NameTable& t = Names();
    if (auto it = t.ids.find(name); it != t.ids.end()) {
        return it->second;
    }
    const auto id = static_cast<NameId>(t.texts.size());
    const std::string& text = t.texts.emplace_back(name);
    t.ids.emplace(text, id);
    ++g_namesInterned;
    return id;
}

NameId KnownName(std::string_view name) {
    const NameTable& t = Names();
    const auto it = t.ids.find(name);
    return it == t.ids.end() ? kUnknownName : it->second;
}

namespace {

// The path parts looked up last, by where their text starts: pages and the runner look the same
// paths up from the same strings again and again, and the text compared once costs less than
// hashing it, or even than finding where the part ends. A guess is only a guess: it is trusted
// when its text is there again followed by a slash or the path's end, its name's text, or for a
// part no object was ever called, a copy of it, and such a miss only until a name is added.
struct PartGuess {
    const char* data = nullptr;  // where the part's text started
    const char* text = nullptr;  // its name's text, which never moves; for a miss, the copy
    uint32_t size = 0;
    NameId id = kUnknownName;
    uint32_t namesInterned = 0;  // for a miss: the count it was unknown at
};
// Two guesses a set (a cache line), the newer first, so two parts that land in one set both stay.
using GuessSet = std::array<PartGuess, 2>;
constexpr size_t kGuessSets = 256;
constexpr size_t kMissCopy = 24;  // the longest miss kept
alignas(64) std::array<GuessSet, kGuessSets> g_partGuesses;
std::array<std::array<std::array<char, kMissCopy>, 2>, kGuessSets> g_missCopies;

size_t GuessSetOf(const char* part) {
    const auto at = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(part));
    return static_cast<size_t>((at * 0x9E3779B97F4A7C15ULL) >> 56) & (kGuessSets - 1);
}

[[gnu::noinline]] NameId LearnPart(const char*& part, const char* end, size_t set) {
    const auto* slash =
        static_cast<const char*>(std::memchr(part, '/', static_cast<size_t>(end - part)));
    const std::string_view text(part, static_cast<size_t>((slash != nullptr ? slash : end) - part));
    part += text.size();
    const NameId id = KnownName(text);
    if (id == kUnknownName && text.size() > kMissCopy) {
        return id;  // too long to keep a copy of: looked up again next time
    }
    GuessSet& ways = g_partGuesses[set];
    std::array<std::array<char, kMissCopy>, 2>& copies = g_missCopies[set];
    ways[1] = ways[0];
    copies[1] = copies[0];
    if (ways[1].id == kUnknownName) {
        ways[1].text = copies[1].data();
    }
    PartGuess& guess = ways[0];
    guess.data = text.data();
    guess.size = static_cast<uint32_t>(text.size());
    guess.id = id;
    if (id != kUnknownName) {
        guess.text = NameOf(id).data();
    } else {
        std::memcpy(copies[0].data(), text.data(), text.size());
        guess.text = copies[0].data();
        guess.namesInterned = g_namesInterned;
    }
    return id;
}

// The id of the name that starts at `part` (not a slash) and runs to the next slash or to `end`,
// or kUnknownName; `part` is moved past it.
inline NameId TakePart(const char*& part, const char* end) {
    const size_t set = GuessSetOf(part);
    const auto left = static_cast<size_t>(end - part);
    for (const PartGuess& guess : g_partGuesses[set]) {
        if (guess.data == part && guess.size <= left &&
            (guess.size == left || part[guess.size] == '/') &&
            SameShortText(guess.text, part, guess.size) &&
            (guess.id != kUnknownName || guess.namesInterned == g_namesInterned)) {
            part += guess.size;
            return guess.id;
        }
    }
    return LearnPart(part, end, set);
}

}  // namespace

const std::string& NameOf(NameId id) {
    const NameTable& t = Names();
    return id < t.texts.size() ? t.texts[id] : t.texts[kEmptyName];
}

ChildPath::ChildPath(std::string_view path) {
    for (std::string_view part = NextPathPart(path); !part.empty(); part = NextPathPart(path)) {
        parts_.push_back(InternName(part));
    }
}

// ---- the tree's change count ----

namespace detail {
namespace {
uint64_t g_treeVersion = 0;
}

void TreeChanged() {
    ++g_treeVersion;
}

uint64_t TreeVersion() {
    return g_treeVersion;
}

uint32_t NewTypeKey() {
    static uint32_t last = 0;  // 0 is no class's
    return ++last;
}

void NoteFrameWork(const Component& component, FrameWork work) {
    Slots().entries[component.Slot()].work = work;
}

FrameWork FrameWorkOf(const Component& component) {
    return Slots().entries[component.Slot()].work;
}

}  // namespace detail

// ---- what Find answered ----

namespace {

// Counts what moves paths without moving the tree's change count: objects made (a child is made
// straight into its parent) and renamed.
uint64_t g_pathsMoved = 0;

// The paths Find answered last, with what they found: the runner's waits and the pages ask the
// same paths frame after frame, and while neither the tree nor any name has changed since, the
// answer is the same. What was found is held by handle, so one destroyed (and perhaps remade under
// the same path) is looked for again.
struct FoundPath {
    std::string path;
    Ref<GameObject> found;
    bool foundOne = false;
    uint64_t treeVersion = UINT64_MAX;  // never the count: an entry not yet filled answers nothing
    uint64_t pathsMoved = 0;
};
std::array<FoundPath, 8> g_foundPaths;
size_t g_nextFoundPath = 0;

// A path from a scene root, walked.
GameObject* FindFromRoots(std::string_view path) {
    const char* part = path.data();
    const char* const end = part + path.size();
    while (part != end && *part == '/') {
        ++part;
    }
    if (part == end) {
        return nullptr;
    }
    const NameId firstName = TakePart(part, end);
    if (firstName == kUnknownName) {
        return nullptr;
    }
    const std::string_view rest(part, static_cast<size_t>(end - part));
    Engine& engine = Engine::Get();
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        GameObject* root = engine.Root(i);
        if (root->NameKey() != firstName || root->IsDestroying()) {
            continue;
        }
        if (GameObject* at = root->FindChild(rest); at != nullptr && at->ActiveInHierarchy()) {
            return at;
        }
    }
    return nullptr;
}

}  // namespace

// ---- Object ----

Object::Object() {
    SlotTable& t = Slots();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.entries.size());
        t.entries.emplace_back();
    }
    t.entries[slot_].object = this;
    t.entries[slot_].work = {};
    generation_ = t.entries[slot_].generation;
    ++t.live;
}

void Object::Retire() {
    if (retired_) {
        return;
    }
    retired_ = true;
    SlotTable& t = Slots();
    SlotEntry& entry = t.entries[slot_];
    entry.object = nullptr;
    ++entry.generation;
    t.free.push_back(slot_);
    --t.live;
}

Object::~Object() {
    Retire();
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    const SlotTable& t = Slots();
    if (slot == 0 || slot >= t.entries.size()) {
        return nullptr;
    }
    const SlotEntry& entry = t.entries[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

size_t Object::LiveCount() {
    return Slots().live;
}

// ---- Component ----

Component::~Component() = default;

const std::string& Component::Name() const {
    static const std::string kNone;
    return owner_ ? owner_->Name() : kNone;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_ != nullptr && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    detail::TreeChanged();
    if (enabled && awoken_ && !enabledNotified_ && IsActiveAndEnabled()) {
        enabledNotified_ = true;
        Guard("OnEnable", [this] { OnEnable(); });
    } else if (!enabled && enabledNotified_) {
        enabledNotified_ = false;
        Guard("OnDisable", [this] { OnDisable(); });
    }
}

void Component::ReportThrow(const char* hook) const noexcept {
    try {
        const std::string where = Name() + " (" + TypeName() + ") " + hook + ": ";
        try {
            throw;
        } catch (const std::exception& e) {
            Log::Error("Engine", where + e.what());
        } catch (...) {
            Log::Error("Engine", where + "unknown exception");
        }
    } catch (...) {  // nothing may escape the boundary, not even a failing log line
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner_ == nullptr || destroying_ || !owner_->ActiveInHierarchy()) {
        Log::Warning("Engine", "routine not started: " + Name() + " is inactive");
        return {};
    }
    return Engine::Get().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (Engine::Exists()) {
        Engine::Get().Routines().Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (Engine::Exists()) {
        Engine::Get().Routines().StopAll(this);
    }
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)), nameId_(InternName(name_)) {
    ++g_pathsMoved;
}

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
    nameId_ = InternName(name_);
    Rekeyed();
    ++g_pathsMoved;
}

void GameObject::MarkDestroying() {
    destroying_ = true;
    Rekeyed();
}

void GameObject::Rekeyed() {
    if (parent_ != nullptr) {
        parent_->children_.Rekey(parent_->children_.IndexOf(this));
    }
}

GameObject::~GameObject() {
    // Children go first, then components, matching the order handles were retired in.
    children_.Clear();
    components_.clear();
}

// ---- a parent's children ----

size_t GameObject::Children::IndexOf(const GameObject* child) const {
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i].get() == child) {
            return i;
        }
    }
    return objects_.size();
}

size_t GameObject::Children::FirstKeyed(NameId key) const {
    const NameId* keys = keys_.data();
    const size_t count = keys_.size();
    size_t i = 0;
#if defined(__SSE2__)
    // Four keys a compare; the last four are read again from the end rather than one by one, which
    // can only find one after those already passed.
    if (count >= 4) {
        const __m128i wanted = _mm_set1_epi32(static_cast<int>(key));
        const auto matches = [&](size_t from) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + from));
            return static_cast<unsigned>(
                _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, wanted))));
        };
        for (; i + 8 <= count; i += 8) {
            if (const unsigned m = matches(i) | (matches(i + 4) << 4); m != 0) {
                return i + static_cast<size_t>(__builtin_ctz(m));
            }
        }
        if (i + 4 <= count) {
            if (const unsigned m = matches(i); m != 0) {
                return i + static_cast<size_t>(__builtin_ctz(m));
            }
            i += 4;
        }
        if (i == count) {
            return count;
        }
        const unsigned m = matches(count - 4);
        return m != 0 ? count - 4 + static_cast<size_t>(__builtin_ctz(m)) : count;
    }
#endif
    for (; i < count; ++i) {
        if (keys[i] == key) {
            return i;
        }
    }
    return count;
}

void GameObject::Children::Append(Owned child) {
    keys_.push_back(child->LookupKey());
    objects_.push_back(std::move(child));
}

void GameObject::Children::Insert(size_t index, Owned child) {
    const auto at = static_cast<std::ptrdiff_t>(index);
    keys_.insert(keys_.begin() + at, child->LookupKey());
    objects_.insert(objects_.begin() + at, std::move(child));
}

GameObject::Children::Owned GameObject::Children::Remove(size_t index) {
    const auto at = static_cast<std::ptrdiff_t>(index);
    Owned child = std::move(objects_[index]);
    objects_.erase(objects_.begin() + at);
    keys_.erase(keys_.begin() + at);
    return child;
}

void GameObject::Children::Rekey(size_t index) {
    if (index < objects_.size()) {
        keys_[index] = objects_[index]->LookupKey();
    }
}

void GameObject::Children::Clear() {
    // The keys go first, so that nothing a departing child's destruction runs can find it.
    keys_.clear();
    objects_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent != nullptr) {
        object->parent_ = parent;
        parent->children_.Append(std::move(object));
    } else {
        Engine::Get().AddRoot(std::move(object));
    }
    return raw;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    detail::TreeChanged();
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive) {
        PropagateActivation(isActive);
    }
}

void GameObject::PropagateActivation(bool becameActive) {
    const Engine::HookWalk walk(Engine::Get(), this);
    WalkActivation(becameActive);
}

void GameObject::WalkActivation(bool becameActive) {
    if (becameActive) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroying_ || !ActiveInHierarchy()) {
                continue;
            }
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Guard("Awake", [c] { c->Awake(); });
            }
            if (c->enabled_ && !c->enabledNotified_ && ActiveInHierarchy()) {
                c->enabledNotified_ = true;
                c->Guard("OnEnable", [c] { c->OnEnable(); });
            }
        }
        for (size_t i = 0; i < children_.size(); ++i) {
            if (children_[i]->activeSelf_) {
                children_[i]->WalkActivation(true);
            }
        }
        return;
    }
    for (size_t i = children_.size(); i-- > 0;) {
        if (children_[i]->activeSelf_) {
            children_[i]->WalkActivation(false);
        }
    }
    for (size_t i = components_.size(); i-- > 0;) {
        Component* c = components_[i].get();
        Engine::Get().Routines().StopAll(c);
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->Guard("OnDisable", [c] { c->OnDisable(); });
        }
    }
}

void GameObject::CountComponent(const Component& component, int change) {
    const auto kind = static_cast<size_t>(component.KindTag());
    kindCounts_[kind] = static_cast<uint32_t>(static_cast<int64_t>(kindCounts_[kind]) + change);
    if (component.KindTag() == ComponentKind::LayoutGroup) {
        CountLayoutGroupsUp(change);
    }
}

void GameObject::CountLayoutGroupsUp(int64_t change) {
    if (change == 0) {
        return;
    }
    for (GameObject* o = this; o != nullptr; o = o->parent_) {
        o->layoutGroupsBelow_ =
            static_cast<uint32_t>(static_cast<int64_t>(o->layoutGroupsBelow_) + change);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    CountComponent(*c, +1);
    detail::TreeChanged();
    if (!ActiveInHierarchy()) {
        return;
    }
    c->awoken_ = true;
    c->Guard("Awake", [c] { c->Awake(); });
    if (c->enabled_ && !c->destroying_ && !c->enabledNotified_ && ActiveInHierarchy()) {
        c->enabledNotified_ = true;
        c->Guard("OnEnable", [c] { c->OnEnable(); });
    }
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_ || parent == this) {
        return;
    }
    for (GameObject* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) {
            Log::Error("Engine", "cannot move " + name_ + " under its own descendant");
            return;
        }
    }
    // A walk visits children by index; moving one mid-walk would skip it or send it twice.
    Engine& engine = Engine::Get();
    const GameObject* walked = engine.WalkHolding(this);
    if (walked == nullptr && parent != nullptr) {
        walked = engine.WalkHolding(parent);
    }
    if (walked != nullptr) {
        Log::Error("Engine", "cannot move " + name_ + " while the hooks of " + walked->Name() +
                                 " run: move it next frame, or from a routine");
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    // The layout groups of this subtree leave the counts above it and join those of the new
    // parent's line.
    const auto groups = static_cast<int64_t>(layoutGroupsBelow_);
    if (parent_ != nullptr) {
        parent_->CountLayoutGroupsUp(-groups);
    }
    std::unique_ptr<GameObject> self;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        self = siblings.Remove(siblings.IndexOf(this));
    } else {
        self = Engine::Get().DetachRoot(this);
    }
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.Append(std::move(self));
        parent->CountLayoutGroupsUp(groups);
    } else {
        Engine::Get().AddRoot(std::move(self));
    }
    detail::TreeChanged();
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive) {
        PropagateActivation(isActive);
    }
}

size_t GameObject::SiblingIndex() const {
    if (parent_ != nullptr) {
        const size_t index = parent_->children_.IndexOf(this);
        return index < parent_->children_.size() ? index : 0;
    }
    Engine& engine = Engine::Get();
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        if (engine.Root(i) == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    if (parent_ == nullptr) {
        return;  // roots keep creation order
    }
    auto& siblings = parent_->children_;
    const size_t from = SiblingIndex();
    index = std::min(index, siblings.size() - 1);
    if (from == index) {
        return;
    }
    siblings.Insert(index, siblings.Remove(from));
    detail::TreeChanged();
}

GameObject* GameObject::ChildNamed(NameId name) const {
    if (name == kUnknownName) {
        return nullptr;  // the key of every child being destroyed, and no name's
    }
    const size_t at = children_.FirstKeyed(name);
    return at < children_.size() ? children_[at].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    const char* part = path.data();
    const char* const end = part + path.size();
    for (;;) {
        while (part != end && *part == '/') {
            ++part;  // empty names between slashes are passed over
        }
        if (part == end) {
            return const_cast<GameObject*>(at);
        }
        at = at->ChildNamed(TakePart(part, end));
        if (at == nullptr) {
            return nullptr;
        }
    }
}

GameObject* GameObject::FindChild(const ChildPath& path) const {
    const GameObject* at = this;
    for (const NameId name : path.Parts()) {
        at = at->ChildNamed(name);
        if (at == nullptr) {
            return nullptr;
        }
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_) {
        path = p->name_ + "/" + path;
    }
    return path;
}

Vec2 GameObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * transform_.localScale : transform_.localScale;
}

Vec2 GameObject::WorldPosition() const {
    if (parent_ == nullptr) {
        return transform_.localPosition;
    }
    return parent_->WorldPosition() + parent_->WorldScale() * transform_.localPosition;
}

void GameObject::SetWorldPosition(Vec2 world) {
    if (parent_ == nullptr) {
        transform_.localPosition = world;
        return;
    }
    const Vec2 origin = parent_->WorldPosition();
    const Vec2 scale = parent_->WorldScale();
    transform_.localPosition = {scale.x != 0.0f ? (world.x - origin.x) / scale.x : 0.0f,
                                scale.y != 0.0f ? (world.y - origin.y) / scale.y : 0.0f};
}

GameObject* GameObject::Find(std::string_view path) {
    if (!Engine::Exists()) {
        return nullptr;
    }
    FoundPath* kept = nullptr;
    for (FoundPath& f : g_foundPaths) {
        if (f.path == path) {
            kept = &f;
            break;
        }
    }
    if (kept != nullptr && kept->treeVersion == detail::TreeVersion() &&
        kept->pathsMoved == g_pathsMoved) {
        GameObject* found = kept->found.Get();
        if (found != nullptr || !kept->foundOne) {
            return found;
        }
    }
    if (kept == nullptr) {
        kept = &g_foundPaths[g_nextFoundPath];
        g_nextFoundPath = (g_nextFoundPath + 1) % g_foundPaths.size();
        kept->path.assign(path);
    }
    GameObject* found = FindFromRoots(path);
    kept->found = found;
    kept->foundOne = found != nullptr;
    kept->treeVersion = detail::TreeVersion();
    kept->pathsMoved = g_pathsMoved;
    return found;
}

// ---- destruction and scenes ----

void Destroy(Object* object) {
    if (object == nullptr || !Engine::Exists()) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) {
            return;
        }
        go->MarkDestroying();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroying_) {
            return;
        }
        c->destroying_ = true;
    } else {
        return;
    }
    detail::TreeChanged();
    Engine::Get().destroyQueue_.push_back(Ref<Object>(object));
}

void DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    while (object->parent_ != nullptr) {
        object = object->parent_;
    }
    object->keepAcrossScenes_ = true;
}

}  // namespace engine
