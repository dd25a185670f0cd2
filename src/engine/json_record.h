#pragma once
// Described records and JSON: one generic reader and writer for every wire and table record.
//
// A record is a plain struct declared once with Boost.Describe, its field names equal to the JSON
// keys:
//
//   struct WearRow {
//       std::int32_t wear_id = 0;
//       std::string name;
//       std::vector<std::int32_t> tag_ids;
//   };
//   BOOST_DESCRIBE_STRUCT(WearRow, (), (wear_id, name, tag_ids))
//
//   WearRow row;
//   engine::ReadRecord(json, row);                 // fills it
//   boost::json::value back = engine::WriteRecord(row);
//
// Field types: bool, every integer width, float, double, std::string, described enums (as their
// integer), nested described structs (public members, inherited ones included),
// std::optional<T>, std::vector<T>, std::map / std::unordered_map / tsl::ordered_map from
// std::string to T, and boost::json::value / object / array (copied as they stand).
//
// Reading contract:
// - Unknown keys are ignored; a missing key keeps the field as it was (its default).
// - Scalars go through the FieldConverters given, one plain function pointer per type; the
//   defaults take a number for a number, a bool for a bool, a string for a string, and keep the
//   field's value otherwise. JSON null keeps the field's value, except that it empties an optional.
//   A set may also say which values read at all (FieldConverters::reads): an optional scalar given
//   one that does not stays empty, where a plain field takes what its converter makes of it.
// - A container or nested record whose JSON has the wrong kind (an array where an object belongs)
//   keeps the field's value; one of the right kind replaces the field's contents. A list's
//   element of the wrong kind reads as a default element, or is left out under the option
//   skipRowsOfOtherKind (lists of records only).
// - Maps fill in the JSON object's order, which tsl::ordered_map keeps.
// - Everything read is copied into the record's own memory, so a record may outlive the JSON
//   it came from (a JsonParser's arena in particular).
//
// Writing contract: objects list fields in declaration order, maps in their iteration order;
// an empty optional is written as null; floats are written as the shortest decimal that reads
// back as the same float (0.1f as 0.1, not 0.10000000149).

#include <boost/describe.hpp>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parser.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11.hpp>

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The scalar converters the reader calls. Each receives the JSON value of one field (or array
// element, or map value) and what the field holds now, and returns the field's new value. The
// game installs tolerant versions (a number written as text, "" as 0, a logged line on failure)
// by copying the defaults and replacing members. Default-constructed, the set is the default one.
struct FieldConverters {
    template <class T>
    using Converter = T (*)(const boost::json::value& json, T current);

    // What a field holds: a scalar, by its converter, or a nested record or map, or a list.
    enum class Kind {
        Int8,
        Uint8,
        Int16,
        Uint16,
        Int32,
        Uint32,
        Int64,
        Uint64,
        Float,
        Double,
        Bool,
        String,
        Record,
        List,
    };

    static std::int8_t StrictInt8(const boost::json::value& json, std::int8_t current);
    static std::uint8_t StrictUint8(const boost::json::value& json, std::uint8_t current);
    static std::int16_t StrictInt16(const boost::json::value& json, std::int16_t current);
    static std::uint16_t StrictUint16(const boost::json::value& json, std::uint16_t current);
    static std::int32_t StrictInt32(const boost::json::value& json, std::int32_t current);
    static std::uint32_t StrictUint32(const boost::json::value& json, std::uint32_t current);
    static std::int64_t StrictInt64(const boost::json::value& json, std::int64_t current);
    static std::uint64_t StrictUint64(const boost::json::value& json, std::uint64_t current);
    static float StrictFloat(const boost::json::value& json, float current);
    static double StrictDouble(const boost::json::value& json, double current);
    static bool StrictBool(const boost::json::value& json, bool current);
    static std::string StrictString(const boost::json::value& json, const std::string& current);

    Converter<std::int8_t> readInt8 = &StrictInt8;
    Converter<std::uint8_t> readUint8 = &StrictUint8;
    Converter<std::int16_t> readInt16 = &StrictInt16;
    Converter<std::uint16_t> readUint16 = &StrictUint16;
    Converter<std::int32_t> readInt32 = &StrictInt32;
    Converter<std::uint32_t> readUint32 = &StrictUint32;
    Converter<std::int64_t> readInt64 = &StrictInt64;
    Converter<std::uint64_t> readUint64 = &StrictUint64;
    Converter<float> readFloat = &StrictFloat;
    Converter<double> readDouble = &StrictDouble;
    Converter<bool> readBool = &StrictBool;
    std::string (*readString)(const boost::json::value& json,
                              const std::string& current) = &StrictString;

    // The converters above known to take a value of their own field's kind as it stands, writing
    // no line: an integer in the field's range as that integer, a string as its text. A reader
    // that holds the value unwrapped (the text reader) then sets the field itself, with no JSON
    // value made for the call. A converter counts only while it is the one named here: a set
    // copied and given another converter reads through that one as before.
    struct AsItStands {
        Converter<std::int8_t> readInt8 = nullptr;
        Converter<std::uint8_t> readUint8 = nullptr;
        Converter<std::int16_t> readInt16 = nullptr;
        Converter<std::uint16_t> readUint16 = nullptr;
        Converter<std::int32_t> readInt32 = nullptr;
        Converter<std::uint32_t> readUint32 = nullptr;
        Converter<std::int64_t> readInt64 = nullptr;
        Converter<std::uint64_t> readUint64 = nullptr;
        std::string (*readString)(const boost::json::value& json,
                                  const std::string& current) = nullptr;
    };
    AsItStands asItStands = {&StrictInt8,  &StrictUint8, &StrictInt16, &StrictUint16, &StrictInt32,
                             &StrictUint32, &StrictInt64, &StrictUint64, &StrictString};

    // A list of records whose element is not an object leaves that element out, rather than
    // reading it as a record of defaults: for lists whose every row must name what it stores.
    bool skipRowsOfOtherKind = false;
    // Whether a value (never null) reads as the kind at all; an optional field given one that
    // does not is left empty. None: every value reads, and the converter decides what it gives
    // (a record or list of the wrong kind gives an empty one).
    bool (*reads)(const boost::json::value& json, Kind kind) = nullptr;
};

// A record may read its own fields, and everything inside them, through a set of its own,
// whatever set the record around it uses: for the answers whose parts follow different rules.
// Specialise with
//   template <> struct engine::RecordConverters<MyRecord> {
//       static const engine::FieldConverters& Get();
//   };
// The set is the record's own: a record derived from it reads its other fields through the set
// it is given, and the base's fields through the base's.
template <class T>
struct RecordConverters {};

// The strict set, shared.
const FieldConverters& DefaultConverters();

namespace detail {

template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept StringKeyedMap = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&std::same_as<typename T::key_type, std::string>;

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public |
                                                         boost::describe::mod_inherited>;

// The value of `name` in `object`. Records usually arrive in their declaration order (we write
// them so, and table exports keep column order), so the key after the last one found is tried
// before a lookup.
inline const boost::json::value* FindField(const boost::json::object& object, std::string_view name,
                                           std::size_t& cursor) {
    if (cursor < object.size()) {
        const boost::json::key_value_pair& next = object.begin()[cursor];
        if (next.key() == name) {
            ++cursor;
            return &next.value();
        }
    }
    const auto found = object.find(name);
    if (found == object.end()) {
        return nullptr;
    }
    cursor = static_cast<std::size_t>(found - object.begin()) + 1;
    return &found->value();
}

template <class T>
T ReadInteger(const boost::json::value& json, T current, const FieldConverters& converters) {
    // Chosen by width and sign rather than by name, so long, long long and char all find theirs.
    if constexpr (std::is_signed_v<T>) {
        if constexpr (sizeof(T) == 1) {
            return static_cast<T>(converters.readInt8(json, static_cast<std::int8_t>(current)));
        } else if constexpr (sizeof(T) == 2) {
            return static_cast<T>(converters.readInt16(json, static_cast<std::int16_t>(current)));
        } else if constexpr (sizeof(T) == 4) {
            return static_cast<T>(converters.readInt32(json, static_cast<std::int32_t>(current)));
        } else {
            static_assert(sizeof(T) == 8);
            return static_cast<T>(converters.readInt64(json, static_cast<std::int64_t>(current)));
        }
    } else {
        if constexpr (sizeof(T) == 1) {
            return static_cast<T>(converters.readUint8(json, static_cast<std::uint8_t>(current)));
        } else if constexpr (sizeof(T) == 2) {
            return static_cast<T>(converters.readUint16(json, static_cast<std::uint16_t>(current)));
        } else if constexpr (sizeof(T) == 4) {
            return static_cast<T>(converters.readUint32(json, static_cast<std::uint32_t>(current)));
        } else {
            static_assert(sizeof(T) == 8);
            return static_cast<T>(converters.readUint64(json, static_cast<std::uint64_t>(current)));
        }
    }
}

// The kind of a field type, integers chosen as ReadInteger chooses; none for JSON values.
template <class T>
constexpr std::optional<FieldConverters::Kind> KindOf() {
    using Kind = FieldConverters::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        return Kind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        constexpr Kind kSigned[] = {Kind::Int8, Kind::Int16, Kind::Int32, Kind::Int64};
        constexpr Kind kUnsigned[] = {Kind::Uint8, Kind::Uint16, Kind::Uint32, Kind::Uint64};
        constexpr std::size_t width =
            sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : sizeof(T) == 4 ? 2 : 3;
        return std::is_signed_v<T> ? kSigned[width] : kUnsigned[width];
    } else if constexpr (std::is_enum_v<T>) {
        return KindOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, float>) {
        return Kind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        return Kind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Kind::String;
    } else if constexpr (IsVector<T>::value) {
        return Kind::List;
    } else if constexpr (StringKeyedMap<T> || Described<T>) {
        return Kind::Record;
    } else {
        return std::nullopt;
    }
}

template <class T>
bool Reads(const boost::json::value& json, const FieldConverters& converters) {
    constexpr std::optional<FieldConverters::Kind> kind = KindOf<T>();
    if constexpr (kind.has_value()) {
        return converters.reads == nullptr || converters.reads(json, *kind);
    } else {
        return true;
    }
}

template <class T>
concept OwnConverters = requires {
    { RecordConverters<T>::Get() } -> std::same_as<const FieldConverters&>;
};

template <class T>
const FieldConverters& ConvertersOf(const FieldConverters& given) {
    if constexpr (OwnConverters<T>) {
        return RecordConverters<T>::Get();
    } else {
        return given;
    }
}

template <class T>
using Bases = boost::describe::describe_bases<T, boost::describe::mod_public>;

// Whether a base of T, or of its bases, reads through a set of its own.
template <class T>
constexpr bool BaseWithOwnConverters() {
    bool found = false;
    boost::mp11::mp_for_each<Bases<T>>([&](auto base) {
        using B = typename decltype(base)::type;
        found = found || OwnConverters<B> || BaseWithOwnConverters<B>();
    });
    return found;
}

template <class T>
void ReadInto(const boost::json::value& json, T& out, const FieldConverters& converters);

template <class T>
void ReadObject(const boost::json::object& object, T& out, const FieldConverters& given) {
    const FieldConverters& converters = ConvertersOf<T>(given);
    std::size_t cursor = 0;
    if constexpr (BaseWithOwnConverters<T>()) {
        // Base by base, each through its own set, then the record's own fields.
        boost::mp11::mp_for_each<Bases<T>>([&](auto base) {
            using B = typename decltype(base)::type;
            ReadObject(object, static_cast<B&>(out), converters);
        });
        using Own = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Own>([&](auto member) {
            if (const boost::json::value* field = FindField(object, member.name, cursor)) {
                ReadInto(*field, out.*member.pointer, converters);
            }
        });
    } else {
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            if (const boost::json::value* field = FindField(object, member.name, cursor)) {
                ReadInto(*field, out.*member.pointer, converters);
            }
        });
    }
}

template <class T>
void ReadInto(const boost::json::value& json, T& out, const FieldConverters& converters) {
    if constexpr (std::is_same_v<T, bool>) {
        out = converters.readBool(json, out);
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(json, out, converters);
    } else if constexpr (std::is_same_v<T, float>) {
        out = converters.readFloat(json, out);
    } else if constexpr (std::is_same_v<T, double>) {
        out = converters.readDouble(json, out);
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        out =
            static_cast<T>(ReadInteger<Underlying>(json, static_cast<Underlying>(out), converters));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = converters.readString(json, out);
    } else if constexpr (std::is_same_v<T, boost::json::value>) {
        out = json;
    } else if constexpr (std::is_same_v<T, boost::json::object>) {
        if (json.is_object()) {
            out = json.get_object();
        }
    } else if constexpr (std::is_same_v<T, boost::json::array>) {
        if (json.is_array()) {
            out = json.get_array();
        }
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null() || !Reads<typename T::value_type>(json, converters)) {
            out.reset();
        } else {
            typename T::value_type value{};
            ReadInto(json, value, converters);
            out = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        if (const boost::json::array* array = json.if_array()) {
            out.clear();
            out.reserve(array->size());
            for (const boost::json::value& element : *array) {
                if constexpr (Described<typename T::value_type>) {
                    if (converters.skipRowsOfOtherKind && !element.is_object()) {
                        continue;
                    }
                }
                // Read into a fresh element, not into the vector: vector<bool> has no references.
                typename T::value_type value{};
                ReadInto(element, value, converters);
                out.push_back(std::move(value));
            }
        }
    } else if constexpr (StringKeyedMap<T>) {
        if (const boost::json::object* object = json.if_object()) {
            out.clear();
            if constexpr (requires { out.reserve(object->size()); }) {
                out.reserve(object->size());
            }
            for (const boost::json::key_value_pair& entry : *object) {
                typename T::mapped_type value{};
                ReadInto(entry.value(), value, converters);
                out.insert_or_assign(std::string(entry.key()), std::move(value));
            }
        }
    } else if constexpr (Described<T>) {
        if (const boost::json::object* object = json.if_object()) {
            ReadObject(*object, out, converters);
        }
    } else {
        static_assert(kUnsupported<T>, "this field type has no JSON mapping");
    }
}

double FloatForJson(float value);

template <class T>
boost::json::value WriteValue(const T& in, const boost::json::storage_ptr& storage) {
    if constexpr (std::is_same_v<T, bool>) {
        return boost::json::value(in, storage);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return boost::json::value(static_cast<std::int64_t>(in), storage);
    } else if constexpr (std::is_integral_v<T>) {
        return boost::json::value(static_cast<std::uint64_t>(in), storage);
    } else if constexpr (std::is_same_v<T, float>) {
        return boost::json::value(FloatForJson(in), storage);
    } else if constexpr (std::is_same_v<T, double>) {
        return boost::json::value(in, storage);
    } else if constexpr (std::is_enum_v<T>) {
        return WriteValue(static_cast<std::underlying_type_t<T>>(in), storage);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return boost::json::value(boost::json::string_view(in), storage);
    } else if constexpr (std::is_same_v<T, boost::json::value> ||
                         std::is_same_v<T, boost::json::object> ||
                         std::is_same_v<T, boost::json::array>) {
        return boost::json::value(in, storage);
    } else if constexpr (IsOptional<T>::value) {
        return in ? WriteValue(*in, storage) : boost::json::value(nullptr, storage);
    } else if constexpr (IsVector<T>::value) {
        boost::json::array array(storage);
        array.reserve(in.size());
        for (const auto& element : in) {
            array.push_back(
                WriteValue(static_cast<const typename T::value_type&>(element), storage));
        }
        return array;
    } else if constexpr (StringKeyedMap<T>) {
        boost::json::object object(storage);
        object.reserve(in.size());
        for (const auto& [key, value] : in) {
            object.emplace(key, WriteValue(value, storage));
        }
        return object;
    } else if constexpr (Described<T>) {
        boost::json::object object(storage);
        object.reserve(boost::mp11::mp_size<Members<T>>::value);
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            object.emplace(member.name, WriteValue(in.*member.pointer, storage));
        });
        return object;
    } else {
        static_assert(kUnsupported<T>, "this field type has no JSON mapping");
    }
}

// The text form, written straight from the record without building a tree first. Byte for byte
// what boost::json::serialize gives for WriteValue's tree, which tests hold it to.

// The text being written. Room is made ahead of each piece, so a piece is copied in with one
// check of the room left rather than a string append's per piece; the string is sized past what
// is written and cut to it when the writer goes.
class TextOut {
public:
    explicit TextOut(std::string& text) : text_(text), used_(text.size()) {}
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;
    ~TextOut() { text_.erase(used_); }

    // At least `bytes` writable at the returned end of the text; Wrote says how far it was used.
    char* Room(std::size_t bytes) {
        if (text_.size() - used_ < bytes) [[unlikely]] {
            Grow(bytes);
        }
        return text_.data() + used_;
    }
    void Wrote(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }

    void Put(char c) {
        *Room(1) = c;
        ++used_;
    }
    void Put(std::string_view piece) {
        if (!piece.empty()) {
            std::memcpy(Room(piece.size()), piece.data(), piece.size());
            used_ += piece.size();
        }
    }

    std::size_t Used() const { return used_; }
    // Room for about `bytes` more made at once: a long text then grows once, not by doublings
    // that copy it each time.
    void Expect(std::size_t bytes) { Room(bytes); }

private:
    void Grow(std::size_t bytes);

    std::string& text_;
    std::size_t used_;
};

void AppendJsonString(TextOut& out, std::string_view text);
void AppendJsonDouble(TextOut& out, double value);
void AppendJsonValue(TextOut& out, const boost::json::value& value);

template <class T>
constexpr bool UniqueMemberNames() {
    bool unique = true;
    boost::mp11::mp_for_each<Members<T>>([&](auto first) {
        int same = 0;
        boost::mp11::mp_for_each<Members<T>>([&](auto second) {
            same += std::string_view(first.name) == std::string_view(second.name) ? 1 : 0;
        });
        unique = unique && same == 1;
    });
    return unique;
}

// A field's key with what comes before it, `{"name":` for the first field and `,"name":` for the
// others, made once at compile time: a field's name is an identifier, which needs no escapes.
template <class Member, char Before>
struct FieldKey {
    static constexpr std::string_view kName = Member::name;
    static constexpr bool NeedsNoEscape() {
        for (const char c : kName) {
            if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') {
                return false;
            }
        }
        return true;
    }
    static_assert(NeedsNoEscape(), "a field's name is written as it stands");
    static constexpr std::array<char, kName.size() + 4> kText = [] {
        std::array<char, kName.size() + 4> text{};
        text[0] = Before;
        text[1] = '"';
        for (std::size_t i = 0; i < kName.size(); ++i) {
            text[i + 2] = kName[i];
        }
        text[kName.size() + 2] = '"';
        text[kName.size() + 3] = ':';
        return text;
    }();
    static constexpr std::string_view Text() { return {kText.data(), kText.size()}; }
};

template <class T>
void AppendInteger(TextOut& out, T value) {
    constexpr std::size_t kDigits = 24;  // a sign and the 20 digits of the widest
    char* at = out.Room(kDigits);
    out.Wrote(std::to_chars(at, at + kDigits, value).ptr);
}

template <class T>
void WriteText(const T& in, TextOut& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Put(in ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        AppendInteger(out, static_cast<std::int64_t>(in));
    } else if constexpr (std::is_integral_v<T>) {
        AppendInteger(out, static_cast<std::uint64_t>(in));
    } else if constexpr (std::is_same_v<T, float>) {
        AppendJsonDouble(out, FloatForJson(in));
    } else if constexpr (std::is_same_v<T, double>) {
        AppendJsonDouble(out, in);
    } else if constexpr (std::is_enum_v<T>) {
        WriteText(static_cast<std::underlying_type_t<T>>(in), out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendJsonString(out, in);
    } else if constexpr (std::is_same_v<T, boost::json::value>) {
        AppendJsonValue(out, in);
    } else if constexpr (std::is_same_v<T, boost::json::object> ||
                         std::is_same_v<T, boost::json::array>) {
        AppendJsonValue(out, boost::json::value(in));
    } else if constexpr (IsOptional<T>::value) {
        if (in) {
            WriteText(*in, out);
        } else {
            out.Put("null");
        }
    } else if constexpr (IsVector<T>::value) {
        out.Put('[');
        auto element = in.begin();
        if (element != in.end()) {
            const std::size_t start = out.Used();
            WriteText(static_cast<const typename T::value_type&>(*element), out);
            if (const std::size_t rest = in.size() - 1; rest > 0) {
                // The others guessed at the first one's length and an eighth more: rows of a
                // list are alike, and a list of thousands then grows its text once.
                out.Expect((out.Used() - start + 1) * rest / 8 * 9 + 1);
            }
            for (++element; element != in.end(); ++element) {
                out.Put(',');
                WriteText(static_cast<const typename T::value_type&>(*element), out);
            }
        }
        out.Put(']');
    } else if constexpr (StringKeyedMap<T>) {
        out.Put('{');
        bool first = true;
        for (const auto& [key, value] : in) {
            if (!first) {
                out.Put(',');
            }
            first = false;
            AppendJsonString(out, key);
            out.Put(':');
            WriteText(value, out);
        }
        out.Put('}');
    } else if constexpr (Described<T>) {
        // The tree keeps the first of two equal keys; text cannot drop the second as cheaply.
        static_assert(UniqueMemberNames<T>(), "a record's fields need names of their own");
        using List = Members<T>;
        if constexpr (boost::mp11::mp_empty<List>::value) {
            out.Put("{}");
        } else {
            boost::mp11::mp_for_each<List>([&](auto member) {
                using Member = decltype(member);
                constexpr char kBefore =
                    std::is_same_v<Member, boost::mp11::mp_front<List>> ? '{' : ',';
                out.Put(FieldKey<Member, kBefore>::Text());
                WriteText(in.*member.pointer, out);
            });
            out.Put('}');
        }
    } else {
        static_assert(kUnsupported<T>, "this field type has no JSON mapping");
    }
}

}  // namespace detail

// Fills `out` from `json`. Returns false, leaving `out` untouched, when the JSON is of the wrong
// kind for T as a whole (not an object for a record or map, not an array for a vector); what
// happens inside is the reading contract above.
template <class T>
bool ReadRecord(const boost::json::value& json, T& out,
                const FieldConverters& converters = DefaultConverters()) {
    if constexpr (detail::Described<T> || detail::StringKeyedMap<T>) {
        if (!json.is_object()) {
            return false;
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array()) {
            return false;
        }
    }
    detail::ReadInto(json, out, converters);
    return true;
}

template <class T>
boost::json::value WriteRecord(const T& in, boost::json::storage_ptr storage = {}) {
    return detail::WriteValue(in, storage);
}

// The compact text form of WriteRecord, exactly as boost::json::serialize writes it.
template <class T>
std::string WriteRecordText(const T& in) {
    std::string text;
    {
        detail::TextOut out(text);
        detail::WriteText(in, out);
    }
    return text;
}

// Parses JSON text into an arena over a buffer it keeps between calls, which parses large texts
// (table files) far faster than the default allocator. The buffer grows to what the largest text
// so far needed, so after the first parse of a given size nothing is allocated.
//
// Ownership: the value returned lives in the parser's arena. It stays valid until the next Parse
// or the parser's destruction; keep what you need by reading it into records (ReadRecord copies)
// or by copying the value into other storage. One thread at a time.
class JsonParser {
public:
    // What the parser may take for granted of the texts it is given.
    enum class Texts {
        Unchecked,
        // Known to be valid UTF-8, checked (and mended) where they were read, so the parser does
        // not check each string's bytes again. Invalid bytes given anyway are kept as they are.
        ValidUtf8,
    };

    explicit JsonParser(std::size_t initialBufferBytes = 64 * 1024,
                        Texts texts = Texts::Unchecked);
    ~JsonParser();
    JsonParser(const JsonParser&) = delete;
    JsonParser& operator=(const JsonParser&) = delete;

    // The parsed value, or nullptr when the text is not one complete JSON value; then `error`
    // (and a log line) gives the reason and the byte offset. A leading UTF-8 byte-order mark is
    // skipped, since text editors and some exporters write one.
    const boost::json::value* Parse(std::string_view text, std::string* error = nullptr);

    std::size_t BufferBytes() const { return bufferBytes_; }

private:
    class Upstream;

    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t bufferBytes_;
    std::unique_ptr<Upstream> upstream_;  // catches what overflows the buffer, and measures it
    std::optional<boost::json::monotonic_resource> arena_;
    boost::json::parser parser_;
    std::optional<boost::json::value> value_;
};

}  // namespace engine
