#pragma once
// Reading and changing the rows of a player's user tables and values, for the feature routes:
// the one place that reads a number or a text out of a stored row or a request body.

#include <cstdint>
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

// The first row whose `key` is `id` (as a number or its text), or null.
inline json::object* Find(json::array& rows, std::string_view key, std::string_view id) {
    for (json::value& row : rows) {
        if (row.is_object() && Text(row.get_object(), key) == id) {
            return &row.as_object();
        }
    }
    return nullptr;
}
inline json::object* Find(json::array& rows, std::string_view key, std::int64_t id) {
    return Find(rows, key, std::to_string(id));
}

// A value that holds an object, made one when it is not.
inline json::object& ObjectValue(Account& account, std::string_view name) {
    json::value& stored = account.Value(name);
    if (!stored.is_object()) {
        stored = json::object();
    }
    return stored.as_object();
}

// Adds to a number of the account record and gives the new total.
inline std::int64_t AddToRecord(Account& account, std::string_view key, std::int64_t amount) {
    json::object& user = account.Record();
    const std::int64_t total = Number(user, key) + amount;
    user[key] = total;
    return total;
}

// Adds to the count of a wear or item row of "user_wear" or "user_item", making the row when the
// player has none; gives the row.
inline json::object& AddToInventory(Account& account, std::string_view table, std::string_view key,
                                    std::int64_t id, std::int64_t amount) {
    json::array& rows = account.Table(table);
    json::object* row = Find(rows, key, id);
    if (row == nullptr) {
        rows.push_back(json::object{{key, id}, {"cnt", 0}, {"user_id", account.Id()}});
        row = &rows.back().as_object();
    }
    (*row)["cnt"] = Number(*row, "cnt") + amount;
    return *row;
}

}  // namespace devserver::rows
