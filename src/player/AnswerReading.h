#pragma once
// Reading server answers into records: the one reader the player state's fills use.
//
// An answer, or the token of it a fill is given, is read into a described record whose fields
// are named as the JSON keys (engine/json_record.h), through the game's tolerant converters
// (core/TolerantConverters.h): a number sent as text reads as the number, "" as 0, a malformed
// number as 0 with the converter's error line, and a missing key keeps the field's default (an
// optional field stays empty, which is how a fill tells "left out" from "sent"). A token that is
// absent (no key, or JSON null) is no answer and reads as none without a word; a token of the
// wrong kind (no object for a record, no array for a list) is a failure: none, with an error
// line naming what was read, never an empty record.
//
// The key-by-key readers further down predate the records and serve the request handlers that
// still read answers by hand; new code reads records.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/json_record.h"
#include "engine/log.h"

namespace answer {

inline bool Absent(const boost::json::value* token) {
    return token == nullptr || token->is_null();
}

// The token read as T; none for an absent token, none and an error line for one of the wrong
// kind. `converters` may be GameRowConverters() for lists whose rows must each be an object.
template <class T>
std::optional<T> Read(const boost::json::value* token, std::string_view what,
                      const engine::FieldConverters& converters = GameConverters()) {
    if (Absent(token)) {
        return std::nullopt;
    }
    T record{};
    if (!engine::ReadRecord(*token, record, converters)) {
        engine::Log::Error("DataManager", std::string(what) + " : the answer does not read");
        return std::nullopt;
    }
    return record;
}
template <class T>
std::optional<T> Read(const boost::json::value& token, std::string_view what,
                      const engine::FieldConverters& converters = GameConverters()) {
    return Read<T>(&token, what, converters);
}

// "msg" of an envelope (an absent "msg", or no envelope at all, is a failure: an envelope's
// payload always comes in one).
template <class T>
std::optional<T> ReadMsg(const boost::json::value& envelope, std::string_view what,
                         const engine::FieldConverters& converters = GameConverters()) {
    const boost::json::object* root = envelope.if_object();
    const boost::json::value* msg = root != nullptr ? root->if_contains("msg") : nullptr;
    if (msg == nullptr) {
        engine::Log::Error("DataManager", std::string(what) + " : the answer has no msg");
        return std::nullopt;
    }
    return Read<T>(*msg, what, converters);
}

// JSON text read as T; text that is no JSON is a failure.
template <class T>
std::optional<T> ReadText(std::string_view text, std::string_view what,
                          const engine::FieldConverters& converters = GameConverters()) {
    engine::JsonParser parser(text.size() + 1024);
    const boost::json::value* json = parser.Parse(text);
    T record{};
    if (json == nullptr || !engine::ReadRecord(*json, record, converters)) {
        engine::Log::Error("DataManager", std::string(what) + " : the answer does not read");
        return std::nullopt;
    }
    return record;
}

// ---- key by key ----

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
inline const boost::json::object* ObjectOf(const boost::json::value* value) {
    return value != nullptr ? value->if_object() : nullptr;
}
inline const boost::json::value* Find(const boost::json::object* object, std::string_view key) {
    return object != nullptr ? object->if_contains(key) : nullptr;
}
// "msg" of an envelope (or of any object) as an object, or null.
inline const boost::json::object* MsgOf(const boost::json::value& envelope) {
    return ObjectOf(Find(envelope.if_object(), "msg"));
}

// Tolerant numbers (Utils::IntConvert: empty or malformed text gives 0 and its error line); a
// missing key gives 0 silently.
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
// The same, except that a missing key is a malformed number too (0 and the error line).
inline int TolerantInt(const boost::json::value& value) {
    return Utils::IntConvert(JsonScalarText(value));
}
inline int TolerantInt(const boost::json::object* object, std::string_view key) {
    const boost::json::value* value = Find(object, key);
    return value != nullptr ? TolerantInt(*value) : Utils::IntConvert(std::nullopt);
}

// A whole number, or the text of one; anything else is no value.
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
        const auto [end, error] =
            std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size()) {
            return number;
        }
    }
    return std::nullopt;
}
inline std::optional<int> StrictInt(const boost::json::object& object, std::string_view key) {
    return StrictInt(object.if_contains(key));
}
// A strict value, 0 when it does not read.
inline int StrictIntOr0(const boost::json::object* object, std::string_view key) {
    return StrictInt(Find(object, key)).value_or(0);
}

// The text of a scalar ("" for none, null, objects and arrays).
inline std::string Text(const boost::json::value& tree, std::string_view key) {
    const boost::json::value* value = Key(tree, key);
    if (value == nullptr || value->is_object() || value->is_array()) {
        return {};
    }
    return JsonScalarText(*value).value_or(std::string());
}
// The text of a scalar ("" for none).
inline std::string Text(const boost::json::object* object, std::string_view key) {
    const boost::json::value* value = Find(object, key);
    return value != nullptr ? JsonScalarText(*value).value_or("") : std::string();
}
// The text of a scalar (an object or array as its JSON text); none for a missing key or null.
inline std::optional<std::string> ScalarText(const boost::json::object& object,
                                             std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    return value != nullptr ? JsonScalarText(*value) : std::nullopt;
}
// A key present with a text that is not empty.
inline bool HasText(const boost::json::object* object, std::string_view key) {
    const boost::json::value* value = Find(object, key);
    return value != nullptr && !JsonScalarText(*value).value_or("").empty();
}

}  // namespace answer
