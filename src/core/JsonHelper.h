#pragma once
// Lists stored and read as JSON through the wrapper object {"Items":[…]}, the form the game's
// list files and bare-array tables take once wrapped. Elements are any type the described-record
// reader maps (core/TolerantConverters.h): described records, numbers, texts, nested lists.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/TolerantConverters.h"
#include "engine/log.h"

class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
    };

    // The wrapper's `Items`. Nothing, and an error line, when the text is not JSON or not an
    // object; nothing when the object has no "Items" array. Large texts (table files) parse
    // faster through a reused `parser`.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json,
                                                  engine::JsonParser* parser = nullptr) {
        std::optional<engine::JsonParser> local;
        if (parser == nullptr) {
            parser = &local.emplace(json.size() + 1024);
        }
        std::string error;
        const boost::json::value* value = parser->Parse(json, &error);
        if (value == nullptr || !value->is_object()) {
            engine::Log::Error("JsonHelper", "FromJson : not a JSON object " + error);
            return std::nullopt;
        }
        const boost::json::value* items = value->get_object().if_contains("Items");
        if (items == nullptr || !items->is_array()) {
            return std::nullopt;
        }
        Wrapper<T> wrapper;
        ReadGameRecord(*value, wrapper);
        return std::move(wrapper.Items);
    }

    // {"Items":[…]}; with `prettyPrint`, indented by four blanks a level.
    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        Wrapper<T> wrapper;
        wrapper.Items = items;
        const boost::json::value json = engine::WriteRecord(wrapper);
        return prettyPrint ? PrettyPrint(json) : boost::json::serialize(json);
    }

    // A text that starts with "[" and ends with "]" becomes {"Items":<text>} and true is returned;
    // any other text (blanks around the brackets included) is left as it is, and false returned.
    static bool IsArrayJsonText(std::string& text);
    // Drops the JSON white space (blank, tab, line feed, carriage return) after a text's value,
    // so a file that an editor ended with a line feed still ends with its value's last character.
    static void DropTrailingWhiteSpace(std::string& text);

    static std::string PrettyPrint(const boost::json::value& json);
};
