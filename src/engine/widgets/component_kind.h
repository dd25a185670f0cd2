#pragma once
// Inside the engine's widget walks: what kind of component a component is, looked up by its class
// rather than found by a dynamic_cast each time. The walks that order, lay out, clip and draw the
// widgets ask every component of every object whether it is a widget, a panel, a UI root or a
// layout group, every frame; a dynamic_cast that fails walks the class's bases each time, and a
// room of a few hundred props spent milliseconds a frame on them.

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/object.h"

namespace engine {

// `component` as a T, or null. A dynamic_cast's answer depends on the component's class alone,
// so it is worked out once per class (and thread) and kept; a class that meets another in the
// table only has it worked out again.
template <class T>
T* KindAs(Component* component) {
    struct Entry {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    thread_local Entry table[64];
    const std::type_info& type = typeid(*component);
    Entry& entry = table[(reinterpret_cast<std::uintptr_t>(&type) >> 4) & 63];
    if (entry.type != &type) {
        entry = {&type, dynamic_cast<T*>(component) != nullptr};
    }
    return entry.is ? static_cast<T*>(component) : nullptr;
}

template <class T>
const T* KindAs(const Component* component) {
    return KindAs<T>(const_cast<Component*>(component));
}

// The object's first component that is a T and not being destroyed, as GetComponent finds it.
template <class T>
T* FirstOfKind(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (T* typed = KindAs<T>(c); typed != nullptr && !c->IsDestroying()) {
            return typed;
        }
    }
    return nullptr;
}

// Every such component, in order, as GetComponents finds them, into `out` (emptied first).
template <class T>
void AllOfKind(const GameObject& object, std::vector<T*>& out) {
    out.clear();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        if (T* typed = KindAs<T>(c); typed != nullptr && !c->IsDestroying()) {
            out.push_back(typed);
        }
    }
}

}  // namespace engine
