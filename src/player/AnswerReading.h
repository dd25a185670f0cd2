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
// The key-by-key readers further down predate the records and serve the fills that still read
// answers by hand; new code reads records.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/json_record.h"
#include "engine/log.h"

namespace answer {

// The sets an answer reads through besides the game's own (GameConverters()). In all three an
// optional record or list given a value of the wrong kind (no object, no array) stays empty.
//
// The game's lenient reading, so shaped.
const engine::FieldConverters& LenientConverters();
// Strict reading, for the keys the game reads as strict integers: an integer is a JSON integer in
// the field's range or the text of one (no blanks, no fraction, no "+"), nothing else; text is any
// scalar's text (an object or array as its JSON text). A number that does not read leaves a plain
// or optional field as it was (0 in a fresh record) without a word.
const engine::FieldConverters& StrictConverters();
// The same, except that an optional field given a number that does not read stays empty: for
// required keys, where a key that does not read counts as missing.
const engine::FieldConverters& RequiredConverters();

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

// JSON text of an envelope, its "msg" read as T; text that is no JSON is a failure.
template <class T>
std::optional<T> ReadMsgText(std::string_view text, std::string_view what,
                             const engine::FieldConverters& converters = GameConverters()) {
    engine::JsonParser parser(text.size() + 1024);
    const boost::json::value* json = parser.Parse(text);
    if (json == nullptr) {
        engine::Log::Error("DataManager", std::string(what) + " : the answer does not read");
        return std::nullopt;
    }
    return ReadMsg<T>(*json, what, converters);
}

// Text read as a strict integer (no blanks, no fraction, no "+"); none for any other text.
inline std::optional<int> StrictNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// ---- key by key ----
//
// Each reader looks its key up in a tree given as a JSON value, an object, or a pointer to either
// (null, or a value that is no object, has no keys).

class Tree {
public:
    Tree(const boost::json::value* value) : object_(value != nullptr ? value->if_object() : nullptr) {}
    Tree(const boost::json::value& value) : object_(value.if_object()) {}
    Tree(const boost::json::object* object) : object_(object) {}
    Tree(const boost::json::object& object) : object_(&object) {}

    const boost::json::value* operator[](std::string_view key) const {
        return object_ != nullptr ? object_->if_contains(key) : nullptr;
    }

private:
    const boost::json::object* object_;
};

inline const boost::json::value* Key(Tree tree, std::string_view key) {
    return tree[key];
}
// "msg" of an envelope.
inline const boost::json::value* Msg(Tree envelope) {
    return envelope["msg"];
}
inline const boost::json::array* Array(const boost::json::value* value) {
    return value != nullptr ? value->if_array() : nullptr;
}

// Tolerant numbers (Utils::IntConvert: empty or malformed text gives 0 and its error line); a
// missing key gives 0 silently.
inline int Int(const boost::json::value* value) {
    return value != nullptr ? Utils::IntConvert(JsonScalarText(*value)) : 0;
}
inline int Int(Tree tree, std::string_view key) {
    return Int(tree[key]);
}
inline std::int64_t Int64(Tree tree, std::string_view key) {
    const boost::json::value* value = tree[key];
    return value != nullptr ? Utils::Int64Convert(JsonScalarText(*value)) : 0;
}
// The same, except that a missing key is a malformed number too (0 and the error line).
inline int TolerantInt(Tree tree, std::string_view key) {
    const boost::json::value* value = tree[key];
    return Utils::IntConvert(value != nullptr ? JsonScalarText(*value) : std::nullopt);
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
    if (const boost::json::string* text = value->if_string()) {
        return StrictNumber(std::string_view(text->data(), text->size()));
    }
    return std::nullopt;
}
inline std::optional<int> StrictInt(Tree tree, std::string_view key) {
    return StrictInt(tree[key]);
}
// A strict value, 0 when it does not read.
inline int StrictIntOr0(Tree tree, std::string_view key) {
    return StrictInt(tree[key]).value_or(0);
}

// The text of a scalar (an object or array as its JSON text); none for a missing key or null.
inline std::optional<std::string> ScalarText(Tree tree, std::string_view key) {
    const boost::json::value* value = tree[key];
    return value != nullptr ? JsonScalarText(*value) : std::nullopt;
}
// The same, "" for none.
inline std::string ScalarTextOrEmpty(Tree tree, std::string_view key) {
    return ScalarText(tree, key).value_or(std::string());
}
// A key present with a text that is not empty.
inline bool HasText(Tree tree, std::string_view key) {
    return !ScalarTextOrEmpty(tree, key).empty();
}

}  // namespace answer
