#pragma once
// The small steps every story page and popup takes: a widget shown or hidden and a label written
// when the template has them, a whole number read leniently from an answer, and, from
// TableText.h, a text by key.

#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "core/Utils.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "tables/TableText.h"

namespace storyui {

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

inline void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// A number, or a number written as text (0, with the error line, for other text); 0 when absent.
inline int Number(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr) {
        return 0;
    }
    if (value->is_int64()) {
        return static_cast<int>(value->as_int64());
    }
    if (value->is_uint64()) {
        return static_cast<int>(value->as_uint64());
    }
    return value->is_string() ? Utils::IntConvert(std::string(value->as_string())) : 0;
}

}  // namespace storyui
