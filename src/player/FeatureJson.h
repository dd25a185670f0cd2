#pragma once
// Small readers of answer fields for the feature fills of the player data, in the two kinds the
// fills name: tolerant (Utils::IntConvert: empty or malformed text gives 0 and an error line) and
// strict (a whole number, or the text of one; anything else is no value).

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"

namespace featurejson {

inline const boost::json::object* ObjectOf(const boost::json::value* value) {
    return value != nullptr ? value->if_object() : nullptr;
}

inline const boost::json::value* Find(const boost::json::object* object, std::string_view key) {
    return object != nullptr ? object->if_contains(key) : nullptr;
}

// "msg" of an envelope (or of any object), or null.
inline const boost::json::object* MsgOf(const boost::json::value& envelope) {
    return ObjectOf(Find(envelope.if_object(), "msg"));
}

inline int TolerantInt(const boost::json::value& value) {
    return Utils::IntConvert(JsonScalarText(value));
}
inline int TolerantInt(const boost::json::object* object, std::string_view key) {
    const boost::json::value* value = Find(object, key);
    return value != nullptr ? TolerantInt(*value) : Utils::IntConvert(std::nullopt);
}

inline std::optional<int> StrictInt(const boost::json::value* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_int64() && value->get_int64() >= INT32_MIN && value->get_int64() <= INT32_MAX) {
        return static_cast<int>(value->get_int64());
    }
    if (value->is_uint64() && value->get_uint64() <= INT32_MAX) {
        return static_cast<int>(value->get_uint64());
    }
    if (const boost::json::string* text = value->if_string(); text != nullptr && !text->empty()) {
        int number = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size()) {
            return number;
        }
    }
    return std::nullopt;
}
// A strict value, 0 when it does not read.
inline int StrictIntOr0(const boost::json::object* object, std::string_view key) {
    return StrictInt(Find(object, key)).value_or(0);
}

// The text of a scalar ("" for none).
inline std::string Text(const boost::json::object* object, std::string_view key) {
    const boost::json::value* value = Find(object, key);
    return value != nullptr ? JsonScalarText(*value).value_or("") : std::string();
}

// A key present with a text that is not empty.
inline bool HasText(const boost::json::object* object, std::string_view key) {
    const boost::json::value* value = Find(object, key);
    return value != nullptr && !JsonScalarText(*value).value_or("").empty();
}

}  // namespace featurejson
