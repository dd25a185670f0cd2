/*
 * Reads JSON scalars into C++ fields without rejecting a value of another kind. Each reader first
 * tries the field's own kind; all but the string reader then fall back on ThroughText, which hands
 * the value's text to a Utils converter. MakeGameConverters gathers the readers into one table of
 * function pointers. GameConverters builds that table on first use and keeps it, and
 * GameRowConverters keeps a copy with one flag changed.
 */
#include "core/TolerantConverters.h"

#include <charconv>
#include <limits>

#include "core/Utils.h"

namespace {

// Strings go to the converter as they stand; other values as their text.
template <class T>
T ThroughText(const boost::json::value& json, T (*convert)(Utils::OptionalText)) {
    // The view borrows the characters held by the JSON value, so this path makes no std::string.
    if (const boost::json::string* text = json.if_string()) {
        return convert(std::string_view(*text));
    }
    const std::optional<std::string> text = JsonScalarText(json);
    // `text` has to stay alive during the call because the view points into it. Null arrives as
    // nullopt, not as "", since the converters treat a missing text and an empty one differently.
    return text ? convert(std::string_view(*text)) : convert(std::nullopt);
}

// Convert is a template argument so that each instantiation is a plain two-parameter function
// whose address fits the table. The field's current value is ignored: a bad value overwrites it
// with the converter's result.
template <class T, T (*Convert)(Utils::OptionalText)>
T ReadInteger(const boost::json::value& json, T /*current*/) {
    // The common case is taken without a detour through text.
    if (const std::optional<T> direct = JsonInteger<T>(json)) {
        return *direct;
    }
    return ThroughText<T>(json, Convert);
}

float ReadFloat(const boost::json::value& json, float /*current*/) {
    // True for signed, unsigned and floating JSON numbers alike, so 3 reads as 3.0 without going
    // through text.
    if (json.is_number()) {
        return static_cast<float>(json.to_number<double>());
    }
    return ThroughText<float>(json, &Utils::FloatConvert);
}

double ReadDouble(const boost::json::value& json, double /*current*/) {
    if (json.is_number()) {
        return json.to_number<double>();
    }
    return ThroughText<double>(json, &Utils::DoubleConvert);
}

bool ReadBool(const boost::json::value& json, bool /*current*/) {
    if (const bool* value = json.if_bool()) {
        return *value;
    }
    return ThroughText<bool>(json, &Utils::BoolConvert);
}

// The one reader that uses `current`: returning it leaves the field as it was for null, objects
// and arrays.
std::string ReadString(const boost::json::value& json, const std::string& current) {
    if (const boost::json::string* text = json.if_string()) {
        return std::string(*text);
    }
    if (json.is_number() || json.is_bool()) {
        // The dereference needs the check above: JsonScalarText returns nullopt for null alone,
        // which is neither a number nor a bool.
        return *JsonScalarText(json);
    }
    return current;
}

engine::FieldConverters MakeGameConverters() {
    engine::FieldConverters converters;
    // The members must be set before asItStands is filled, as that list copies their pointers.
    converters.readInt8 = &ReadInteger<std::int8_t, &Utils::SbyteConvert>;
    converters.readUint8 = &ReadInteger<std::uint8_t, &Utils::ByteConvert>;
    converters.readInt16 = &ReadInteger<std::int16_t, &Utils::ShortConvert>;
    converters.readUint16 = &ReadInteger<std::uint16_t, &Utils::UshortConvert>;
    converters.readInt32 = &ReadInteger<std::int32_t, &Utils::IntConvert>;
    converters.readUint32 = &ReadInteger<std::uint32_t, &Utils::UIntConvert>;
    converters.readInt64 = &ReadInteger<std::int64_t, &Utils::Int64Convert>;
    converters.readUint64 = &ReadInteger<std::uint64_t, &Utils::UInt64Convert>;
    converters.readFloat = &ReadFloat;
    converters.readDouble = &ReadDouble;
    converters.readBool = &ReadBool;
    converters.readString = &ReadString;
    // Each integer converter takes an integer in its range straight from JsonInteger, and the
    // text one a string as it is.
    converters.asItStands = {converters.readInt8,   converters.readUint8, converters.readInt16,
                             converters.readUint16, converters.readInt32, converters.readUint32,
                             converters.readInt64,  converters.readUint64, converters.readString};
    return converters;
}

}  // namespace

std::optional<std::string> JsonScalarText(const boost::json::value& json) {
    switch (json.kind()) {
        case boost::json::kind::null:
            return std::nullopt;
        case boost::json::kind::string:
            return std::string(json.get_string());
        case boost::json::kind::int64:
            return std::to_string(json.get_int64());
        case boost::json::kind::uint64:
            return std::to_string(json.get_uint64());
        case boost::json::kind::double_: {
            // The shortest round-trip form of a double takes at most 24 characters, so 32 are
            // enough. to_chars writes no terminator, hence the length from result.ptr. 2.0 becomes
            // "2", which an integer converter can read, while 2.5 stays "2.5".
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, json.get_double());
            return std::string(buffer, result.ptr);
        }
        case boost::json::kind::bool_:
            return json.get_bool() ? "True" : "False";
        default:
            return boost::json::serialize(json);
    }
}

const engine::FieldConverters& GameConverters() {
    static const engine::FieldConverters converters = MakeGameConverters();
    return converters;
}

const engine::FieldConverters& GameRowConverters() {
    static const engine::FieldConverters converters = [] {
        // A copy, so setting the flag leaves the table shared by GameConverters unchanged.
        engine::FieldConverters rows = GameConverters();
        rows.skipRowsOfOtherKind = true;
        return rows;
    }();
    return converters;
}
