#pragma once
// JSON text read straight into a described record when the text gives each record's members in
// the order the record declares them, as our server writes its answers: each member's key is
// compared where it stands with the next member's own, known when compiling, so no key is
// scanned or looked up, no frame is kept and no value goes through a table of readers.
//
//   AnswerText read;
//   if (!engine::ReadFreshRecordText(text, read, converters)) {
//       // parse the text and read its tree into a fresh record (engine::ReadRecord)
//   }
//
// The record ends as engine::ReadRecord would leave it given the text's tree, or the reading
// gives up and says so, leaving `out` partly read. It gives up, besides on the text that is no
// JSON, on whatever is not the plain form: a member out of its order, unknown or given twice; a
// space between tokens; a string with an escape; a number that is no integer of 18 digits or
// fewer; a value its field takes only through a converter (FieldConverters::asItStands), or of
// another kind than the field's (a scalar for a record, an object for a list); a bool or
// floating-point field; an optional scalar; anything but a scalar or an empty object or array in
// a JSON value field; a map. The general text reader (ReadRecordText) reads those.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include <boost/mp11/algorithm.hpp>

#include "engine/json_plain_run.h"
#include "engine/json_record.h"
#include "engine/json_record_text.h"

namespace engine {
namespace detail {

// Whether the N bytes at `at` are those at `known`, N known when compiling: compared a word at
// a time in place, with no call.
template <std::size_t N>
[[gnu::always_inline]] inline bool SameBytes(const char* at, const char* known) {
    std::size_t i = 0;
    for (; i + 8 <= N; i += 8) {
        std::uint64_t a;
        std::uint64_t b;
        std::memcpy(&a, at + i, 8);
        std::memcpy(&b, known + i, 8);
        if (a != b) {
            return false;
        }
    }
    if constexpr (N % 8 >= 4) {
        std::uint32_t a;
        std::uint32_t b;
        std::memcpy(&a, at + i, 4);
        std::memcpy(&b, known + i, 4);
        if (a != b) {
            return false;
        }
        i += 4;
    }
    for (; i < N; ++i) {
        if (at[i] != known[i]) {
            return false;
        }
    }
    return true;
}

class InOrderReader {
public:
    explicit InOrderReader(std::string_view text)
        : at_(text.data()), end_(text.data() + text.size()) {}

    bool AtEnd() const { return at_ == end_; }

    // The value at the text's place, into `field`, `depth` containers deep.
    template <class T>
    [[gnu::always_inline]] bool Value(T& field, const FieldConverters& converters,
                                      std::size_t depth) {
        if constexpr (std::is_same_v<T, boost::json::value>) {
            return JsonValue(field, depth);
        } else if constexpr (std::is_same_v<T, std::string>) {
            std::string_view text;
            return String(text) && StringAsItStands(&field, text, converters);
        } else if constexpr ((std::is_integral_v<T> && !std::is_same_v<T, bool>) ||
                             std::is_enum_v<T>) {
            std::int64_t value = 0;
            return Integer(value) && IntegerAsItStands<T>(&field, value, converters);
        } else if constexpr (IsOptional<T>::value) {
            using Held = typename T::value_type;
            if constexpr (IsVector<Held>::value || (Described<Held> && !StringKeyedMap<Held>)) {
                if (Word("null")) {
                    field.reset();
                    return true;
                }
                // Whether a container reads at all is asked of its tree.
                if (converters.reads != nullptr) {
                    return false;
                }
                field.emplace();
                return Value(*field, converters, depth);
            } else {
                return false;
            }
        } else if constexpr (IsVector<T>::value) {
            return List(field, converters, depth);
        } else if constexpr (Described<T> && !StringKeyedMap<T>) {
            if constexpr (kRecordReadsAsText<T>) {
                return Record(field, ConvertersOf<T>(converters), depth);
            } else {
                return false;
            }
        } else {
            return false;
        }
    }

private:
    bool Take(char c) {
        if (at_ != end_ && *at_ == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Word(std::string_view word) { return TakeJsonWord(at_, end_, word); }
    // A container opened one deeper than the tree parser allows is refused, as it refuses it.
    static bool Deeper(std::size_t& depth) { return ++depth <= kMaxTextDepth; }

    [[gnu::always_inline]] bool String(std::string_view& out) {
        if (!Take('"')) {
            return false;
        }
        // Most strings are plain ASCII to their close; the rest are looked at further.
        const char* close = PlainRun(at_, end_);
        if (close == end_ || *close != '"') {
            close = PlainStringEnd(close, end_);
            if (close == nullptr) {
                return false;
            }
        }
        out = std::string_view(at_, static_cast<std::size_t>(close - at_));
        at_ = close + 1;
        return true;
    }

    [[gnu::always_inline]] bool Integer(std::int64_t& out) {
        const char* const stop = PlainIntegerEnd(at_, end_, out);
        if (stop == nullptr) {
            return false;
        }
        at_ = stop;
        return true;
    }

    // What ReadRecord keeps of a scalar or an empty container in a JSON value field.
    bool JsonValue(boost::json::value& field, std::size_t depth) {
        if (at_ == end_) {
            return false;
        }
        switch (*at_) {
            case '{':
            case '[': {
                const bool object = *at_ == '{';
                if (end_ - at_ < 2 || at_[1] != (object ? '}' : ']') || !Deeper(depth)) {
                    return false;
                }
                at_ += 2;
                if (object) {
                    field.emplace_object();
                } else {
                    field.emplace_array();
                }
                return true;
            }
            case '"': {
                std::string_view text;
                if (!String(text)) {
                    return false;
                }
                field.emplace_string().assign(text);
                return true;
            }
            case 't':
            case 'f': {
                const bool truth = *at_ == 't';
                if (!Word(truth ? "true" : "false")) {
                    return false;
                }
                field.emplace_bool() = truth;
                return true;
            }
            case 'n':
                if (!Word("null")) {
                    return false;
                }
                field.emplace_null();
                return true;
            default: {
                std::int64_t value = 0;
                if (!Integer(value)) {
                    return false;
                }
                field.emplace_int64() = value;
                return true;
            }
        }
    }

    template <class T>
    [[gnu::noinline]] bool List(T& field, const FieldConverters& converters, std::size_t depth) {
        using Element = typename T::value_type;
        if constexpr (std::is_same_v<Element, bool>) {
            return false;
        } else {
            if (!Take('[') || !Deeper(depth)) {
                return false;
            }
            field.clear();
            if (Take(']')) {
                return true;
            }
            for (;;) {
                // A record's row that is no object is read by the general way, whichever way
                // the set reads those.
                if constexpr (Described<Element> && !StringKeyedMap<Element>) {
                    if (at_ == end_ || *at_ != '{') {
                        return false;
                    }
                }
                if (!Value(field.emplace_back(), converters, depth)) {
                    return false;
                }
                if (!Take(',')) {
                    return Take(']');
                }
            }
        }
    }

    // Whether the text holds the key of T's member `Index`, quotes and colon included, moving
    // past it if so.
    template <class T, std::size_t Index>
    [[gnu::always_inline]] bool Key() {
        constexpr KeyText key = kKeyTexts<T>[Index];
        if (static_cast<std::size_t>(end_ - at_) < key.size ||
            !SameBytes<key.size>(at_, key.text)) {
            return false;
        }
        at_ += key.size;
        return true;
    }

    template <class T>
    [[gnu::noinline]] bool Record(T& out, const FieldConverters& converters, std::size_t depth) {
        if (!Take('{') || !Deeper(depth)) {
            return false;
        }
        if (Take('}')) {
            return true;
        }
        // Each member in turn: read where its key stands, or left as it is where the text
        // goes on to another. The object must close after one read, or the text held what no
        // member in order names.
        bool open = true;
        bool read = true;
        using Indices = boost::mp11::mp_iota_c<boost::mp11::mp_size<Members<T>>::value>;
        boost::mp11::mp_for_each<Indices>([&](auto index) {
            constexpr std::size_t kIndex = decltype(index)::value;
            if (!read || !open || !Key<T, kIndex>()) {
                return;
            }
            using Member = boost::mp11::mp_at_c<Members<T>, kIndex>;
            read = Value(out.*Member::pointer, converters, depth);
            if (read && !Take(',')) {
                open = false;
                read = Take('}');
            }
        });
        return read && !open;
    }

    const char* at_;
    const char* const end_;
};

}  // namespace detail

// T read from `text` by the reading in order, or given up on (see the top of this file).
template <class T>
bool ReadRecordTextInOrder(std::string_view text, T& out,
                           const FieldConverters& converters = DefaultConverters()) {
    static_assert(detail::Described<T> || detail::IsVector<T>::value,
                  "the text is read into a record or a list");
    detail::InOrderReader reader(text);
    return reader.Value(out, converters, 0) && reader.AtEnd();
}

// A fresh record (as T{} makes it) read from its text: in order where the text allows it,
// otherwise afresh by the general text reader. False as ReadRecordText says it, `out` then
// partly read.
template <class T>
bool ReadFreshRecordText(std::string_view text, T& out,
                         const FieldConverters& converters = DefaultConverters()) {
    if (ReadRecordTextInOrder(text, out, converters)) {
        return true;
    }
    out = T{};
    return ReadRecordText(text, out, converters);
}

}  // namespace engine
