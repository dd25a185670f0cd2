#pragma once
// Small drawing helpers of the club pages: each tolerates a missing widget, as the templates
// may leave one out.

#include <string>

#include "core/TextFormat.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"

namespace ClubView {

inline void Say(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// Other players' text, as it stands: a zero-width space after every "[" keeps the label from
// reading a colour or style tag in it, and shows nothing of its own.
inline std::string PlainText(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (const char c : text) {
        plain += c;
        if (c == '[') {
            plain += "\xE2\x80\x8B";
        }
    }
    return plain;
}

inline void SayPlain(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(PlainText(text));
    }
}

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) {
        part->Owner()->SetActive(shown);
    }
}

inline std::string Grouped(long long value) {
    return TextFormat::ToString(value, "N0");
}

inline void EmptyChildren(engine::GameObject* parent) {
    if (parent == nullptr) {
        return;
    }
    while (parent->ChildCount() > 0) {
        engine::GameObject* child = parent->Child(parent->ChildCount() - 1);
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
}

// A model template placed at the mount's origin; null when the template is missing.
inline engine::GameObject* PlaceModel(const engine::Template& model, engine::GameObject* mount) {
    if (!model || mount == nullptr) {
        return nullptr;
    }
    engine::GameObject* made = model.Instantiate(mount);
    if (made != nullptr) {
        made->GetTransform().localPosition = {};
        made->GetTransform().localScale = {1.0f, 1.0f};
    }
    return made;
}

}  // namespace ClubView
