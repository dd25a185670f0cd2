#pragma once
// Writes through a reference to a template's child that may not be there: a template without
// that child, or an object destroyed meanwhile, makes the write do nothing, as a page whose
// template lacks an optional part must still work.

#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"

namespace UIRefs {

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

inline void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* live = label.Get()) {
        live->SetText(text);
    }
}

}  // namespace UIRefs
