#pragma once
// Small readers of answer trees for the player-data fillers: a key of an object (null when the
// tree is no object or lacks it), numbers read leniently through the Utils converters (empty or
// malformed text gives 0 and their error line; a missing key gives 0 silently), and texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"

namespace answer {

inline const boost::json::value* Key(const boost::json::value* tree, std::string_view key) {
    const boost::json::object* object = tree != nullptr ? tree->if_object() : nullptr;
    return object != nullptr ? object->if_contains(key) : nullptr;
}
inline const boost::json::value* Key(const boost::json::value& tree, std::string_view key) {
    return Key(&tree, key);
}
// "msg" of an envelope.
inline const boost::json::value* Msg(const boost::json::value& envelope) {
    return Key(envelope, "msg");
}
inline const boost::json::array* Array(const boost::json::value* tree) {
    return tree != nullptr ? tree->if_array() : nullptr;
}
inline int Int(const boost::json::value* value) {
    return value != nullptr ? Utils::IntConvert(JsonScalarText(*value)) : 0;
}
inline int Int(const boost::json::value& tree, std::string_view key) {
    return Int(Key(tree, key));
}
inline std::int64_t Int64(const boost::json::value& tree, std::string_view key) {
    const boost::json::value* value = Key(tree, key);
    return value != nullptr ? Utils::Int64Convert(JsonScalarText(*value)) : 0;
}
// The text of a scalar ("" for none, null, objects and arrays).
inline std::string Text(const boost::json::value& tree, std::string_view key) {
    const boost::json::value* value = Key(tree, key);
    if (value == nullptr || value->is_object() || value->is_array()) {
        return {};
    }
    return JsonScalarText(*value).value_or(std::string());
}

}  // namespace answer
