#pragma once
// The base of every manager: a component that exists once per manager type, is reached from
// anywhere through `T::Instance()`, is created on first use when no scene holds one, and lives
// for the whole run.
//
// Contract:
// - `Instance()` returns the cached instance while its handle is set and alive; otherwise it takes
//   any live, active T from the loaded scenes; otherwise it creates a root object named
//   "Singleton_" + T's type name carrying a T and marks it to survive scene loads. Only an object
//   created here survives scene loads; one found in a scene stays the scene's. An engine must
//   exist (creating the host object needs one).
// - `IsExist()` returns the cached instance when it is set and alive, else null. It never searches
//   and never creates, so it serves "act on this manager only if it is already there".
// - Hooks, in the order a manager overrides them: `Awake` (creation; empty here), `OnDestroy`
//   (destruction; below), `Init` and `Clear` (empty here). An override of `Awake` or `OnDestroy`
//   runs this base's first unless its class says otherwise.
// - Destruction: when the object being destroyed is the cached instance, its `Clear` runs and the
//   cache is emptied, so the next `Instance()` finds or creates a fresh manager. The destruction of
//   any other T (a duplicate a scene brought) leaves the live manager and the cache alone.
// - Application quit: the cache is emptied without `Clear`.
// - The engine owns the host object; the cache is only a weak handle. A destroyed manager reads as
//   absent through it at once, and stays absent after its slot is reused.
//
// Main thread only, like all game code: the cache takes no lock.

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/engine.h"
#include "engine/object.h"

namespace monosingleton_detail {

// "TimeManager" for ::TimeManager: the readable name of a type, as the host object carries it.
inline std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace monosingleton_detail

template <class T>
class MonoSingleton : public engine::Component {
public:
    static T& Instance() {
        if (T* cached = s_Instance.Get()) {
            return *cached;
        }
        s_Instance = engine::FindObjectOfType<T>();
        if (!s_Instance) {
            engine::GameObject* host = engine::GameObject::Create(HostName());
            // The component's Awake runs inside AddComponent; a manager that reaches its own
            // Instance() from there finds this very component by the search above.
            T* created = host->AddComponent<T>();
            s_Instance = created;
            engine::DontDestroyOnLoad(host);
        }
        return *s_Instance.Get();
    }

    static T* IsExist() { return s_Instance.Get(); }

    // "Singleton_" + the type name: the name of the object Instance() creates.
    static std::string HostName() {
        return "Singleton_" + monosingleton_detail::ReadableTypeName(typeid(T));
    }

    // A manager's own start-up, run by whoever first needs it ready.
    virtual void Init() {}
    // Empties a manager's state without destroying it (the game reset runs it).
    virtual void Clear() {}

protected:
    MonoSingleton() = default;

    void Awake() override {}

    void OnDestroy() override {
        T* cached = s_Instance.Get();
        if (cached == nullptr || static_cast<engine::Component*>(cached) != this) {
            return;
        }
        cached->Clear();
        s_Instance.Reset();
    }

    void OnApplicationQuit() override { s_Instance.Reset(); }

private:
    static inline engine::Ref<T> s_Instance;
};
