/*
 * Builds the three converter sets through which server answers are read into records. Each starts
 * from GameConverters() and swaps some of its function pointers: the lenient set replaces only the
 * shape check, the strict ones also the number and text readers. Both strict sets come from
 * MakeStrict and differ only in whether an unreadable number already fails the shape check.
 */
#include "player/AnswerReading.h"

#include <charconv>
#include <type_traits>

namespace answer {
namespace {

using Kind = engine::FieldConverters::Kind;

// A JSON integer in range, or the text of one.
template <class T>
std::optional<T> StrictInteger(const boost::json::value& json) {
    if (json.is_int64() || json.is_uint64()) {
        return JsonInteger<T>(json);
    }
    if (const boost::json::string* text = json.if_string(); text != nullptr && !text->empty()) {
        T number{};
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        // from_chars stops at the first character it can't use, so the end must be checked too:
        // "12x" parses as 12 but stops before the x and is refused.
        if (error == std::errc() && end == text->data() + text->size()) {
            return number;
        }
    }
    return std::nullopt;
}

template <class T>
T ReadStrictInteger(const boost::json::value& json, T current) {
    return StrictInteger<T>(json).value_or(current);
}

std::string ReadText(const boost::json::value& json, const std::string& current) {
    return JsonScalarText(json).value_or(current);
}

bool Shaped(const boost::json::value& json, Kind kind) {
    switch (kind) {
        case Kind::Record:
            return json.is_object();
        case Kind::List:
            return json.is_array();
        // Scalars pass here whatever they hold, leaving the reader to judge the value.
        default:
            return true;
    }
}

bool StrictlyShaped(const boost::json::value& json, Kind kind) {
    switch (kind) {
        case Kind::Int32:
            return StrictInteger<std::int32_t>(json).has_value();
        case Kind::Int64:
            return StrictInteger<std::int64_t>(json).has_value();
        case Kind::Uint64:
            return StrictInteger<std::uint64_t>(json).has_value();
        default:
            return Shaped(json, kind);
    }
}

engine::FieldConverters MakeStrict(bool required) {
    engine::FieldConverters converters = GameConverters();
    converters.readInt32 = &ReadStrictInteger<std::int32_t>;
    converters.readInt64 = &ReadStrictInteger<std::int64_t>;
    converters.readUint64 = &ReadStrictInteger<std::uint64_t>;
    converters.readString = &ReadText;
    // For an optional number sent as "abc", StrictlyShaped refuses the value and the field stays
    // empty; Shaped lets it through to the reader, which returns the current value.
    converters.reads = required ? &StrictlyShaped : &Shaped;
    return converters;
}

}  // namespace

const engine::FieldConverters& LenientConverters() {
    static const engine::FieldConverters converters = [] {
        engine::FieldConverters lenient = GameConverters();
        lenient.reads = &Shaped;
        return lenient;
    }();
    return converters;
}

const engine::FieldConverters& StrictConverters() {
    static const engine::FieldConverters converters = MakeStrict(false);
    return converters;
}

const engine::FieldConverters& RequiredConverters() {
    static const engine::FieldConverters converters = MakeStrict(true);
    return converters;
}

}  // namespace answer
