#pragma once
// Reading the rows of a player's user tables and values, for the feature routes: the one place
// that reads a number or a text out of a stored row or a request body. (The player's currencies
// and inventory are written by purse.h alone.)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/route_registry.h"

namespace devserver::rows {

// A number: a JSON number, or text of one; `fallback` otherwise.
inline std::int64_t NumberOf(const json::value* value, std::int64_t fallback = 0) {
    if (value == nullptr) {
        return fallback;
    }
    if (value->is_int64()) {
        return value->get_int64();
    }
    if (value->is_uint64()) {
        return static_cast<std::int64_t>(value->get_uint64());
    }
    if (value->is_string()) {
        try {
            return std::stoll(std::string(value->get_string()));
        } catch (...) {
            return fallback;
        }
    }
    return fallback;
}
// A number of an object, read as NumberOf reads it.
inline std::int64_t Number(const json::object& object, std::string_view key,
                           std::int64_t fallback = 0) {
    return NumberOf(object.if_contains(key), fallback);
}

// The text of an object's key ("" when absent); numbers as their digits.
inline std::string Text(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    if (value == nullptr) {
        return "";
    }
    if (value->is_string()) {
        return std::string(value->get_string());
    }
    if (value->is_int64()) {
        return std::to_string(value->get_int64());
    }
    if (value->is_uint64()) {
        return std::to_string(value->get_uint64());
    }
    return "";
}

// The text of an object's key when it holds text, "" otherwise.
inline std::string TextOnly(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->get_string()) : "";
}

// The first row whose `key` is `id` (as a text, or a number's digits), or null.
inline json::object* Find(json::array& rows, std::string_view key, std::string_view id) {
    for (json::value& row : rows) {
        if (row.is_object() && Text(row.get_object(), key) == id) {
            return &row.as_object();
        }
    }
    return nullptr;
}
// The first row whose `key` is the number `id` (a number or text of one), or null.
inline json::object* Find(json::array& rows, std::string_view key, std::int64_t id) {
    for (json::value& row : rows) {
        if (json::object* object = row.if_object();
            object != nullptr && object->contains(key) && Number(*object, key) == id) {
            return object;
        }
    }
    return nullptr;
}

// A value that holds an object, made one when it is not.
inline json::object& ObjectValue(Account& account, std::string_view name) {
    json::value& stored = account.Value(name);
    if (!stored.is_object()) {
        stored = json::object();
    }
    return stored.as_object();
}

// Adds to a counter of a feature's own state (plays left, points gathered) and gives the new
// value. A player's currencies and inventory are changed by purse.h instead.
inline std::int64_t AddTo(json::object& state, std::string_view key, std::int64_t amount) {
    const std::int64_t value = Number(state, key) + amount;
    state[key] = value;
    return value;
}

// A player's profile look: the saved look at the profile position (1 until one is chosen),
// its name as "description"; none when nothing is saved there.
inline std::optional<json::object> ProfileLook(Account& player) {
    const json::value& chosen = player.Value("profile_set_pos");
    const std::int64_t pos = chosen.is_int64() ? chosen.get_int64() : 1;
    for (const json::value& set : player.Table("user_set")) {
        if (set.is_object() && Number(set.get_object(), "pos") == pos) {
            json::object look = set.get_object();
            look.erase("id");
            look.erase("pos");
            look["user_id"] = player.Id();
            return look;
        }
    }
    return std::nullopt;
}

}  // namespace devserver::rows
