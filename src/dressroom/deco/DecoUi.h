#pragma once
// The small steps the photo-deco popups take on their widgets: a label's text and an object's
// visibility, each doing nothing for a widget the template lacks; reading a text field of a reply
// entry; and, from TableText.h, a text by key.

#include <optional>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "core/TolerantConverters.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "tables/TableText.h"

namespace DecoUi {

inline void Say(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* live = label.Get()) {
        live->SetText(text);
    }
}

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

// The entry's value under `key` as text (numbers too); empty when it has none.
inline std::string TextAt(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    const std::optional<std::string> text = value != nullptr ? JsonScalarText(*value) : std::nullopt;
    return text.value_or(std::string());
}

}  // namespace DecoUi
