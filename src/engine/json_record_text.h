#pragma once
// JSON text read straight into a described record, with no tree in between: for long answers,
// where building the tree costs more than reading the records out of it.
//
//   RecvMissionState state;
//   if (!engine::ReadRecordText(text, state, converters)) {
//       // parse the text and read its tree into a fresh record (engine::ReadRecord)
//   }
//
// The record ends as engine::ReadRecord would leave it given the text's tree, field by field
// through the same converters, or the reading gives up and says so. It gives up on the text that
// is no JSON, and on what only the tree shows as the tree reader sees it:
// - a key given twice in one object (the tree keeps the last, which the text does not know yet
//   when the first arrives);
// - an object or array where a scalar belongs, an object or array with anything in it given to
//   a JSON value field, anything given to a map field, any element of a list of bools, and a row
//   that is no object under skipRowsOfOtherKind;
// - an optional record or list under a set with FieldConverters::reads, and a record whose bases
//   read through sets of their own, or whose fields share a name, or that has more than 64;
// - a line written by a converter (a malformed number, say): the lines are dropped, so the tree
//   reader's rereading writes them once, in its order.
// A false leaves `out` partly read: read into a fresh record, and then read the tree into another.
// A scalar where a record or list belongs, and an object where a list belongs, keep the field's
// value as the tree reader does.

#include <boost/json/value.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json_record.h"
#include "engine/log_capture.h"

namespace engine {
namespace detail {

class TextRecordHandler;

// What a field does with the value that stands where it is in the text.
struct TextSink {
    enum class Opened { Fail, Pushed, Skip };
    // A scalar or null: false gives up.
    bool (*scalar)(void* field, const boost::json::value& json, const FieldConverters& converters);
    // An object or array begins: read into a frame pushed on the handler, skipped whole, or given
    // up on.
    Opened (*object)(void* field, TextRecordHandler& handler, const FieldConverters& converters);
    Opened (*array)(void* field, TextRecordHandler& handler, const FieldConverters& converters);
};

template <class T>
const TextSink& SinkOf();

// An open record or list in the text, or a value skipped whole.
struct TextFrame {
    enum class Kind { Record, List, Skip };
    Kind kind = Kind::Skip;
    void* target = nullptr;
    const FieldConverters* converters = nullptr;
    // A record: finds a member by its key, marking it seen; false for a key seen already. An
    // unknown key gives no field.
    bool (*member)(void* record, std::string_view key, std::uint64_t& seen, void*& field,
                   const TextSink*& sink) = nullptr;
    std::uint64_t seen = 0;
    // The value after the last key: its field, or none to skip it.
    void* field = nullptr;
    const TextSink* sink = nullptr;
    // A list: a fresh element appended, and what reads it.
    void* (*append)(void* list) = nullptr;
    // A value skipped: the objects and arrays open inside it.
    std::size_t depth = 0;
};

// Takes the text's values in their order, as the scanner (ScanRecordText) finds them, into the
// record's fields. Each call's false gives the reading up.
class TextRecordHandler {
public:
    TextRecordHandler(void* root, const TextSink& rootSink, const FieldConverters& converters)
        : root_(root), rootSink_(&rootSink), rootConverters_(&converters) {}

    // Whether the text's top value was a record's object or a list's array.
    bool TopRead() const { return topRead_; }
    void Push(const TextFrame& frame) { frames_.push_back(frame); }

    bool ObjectBegin() { return Open(&TextSink::object); }
    bool ArrayBegin() { return Open(&TextSink::array); }
    bool End() {
        TextFrame& frame = frames_.back();
        if (frame.kind != TextFrame::Kind::Skip || --frame.depth == 0) {
            frames_.pop_back();
        }
        return true;
    }
    // The key is read at once: the view may not outlive the call.
    bool Key(std::string_view key) {
        TextFrame& frame = frames_.back();
        return frame.kind != TextFrame::Kind::Record ||
               frame.member(frame.target, key, frame.seen, frame.field, frame.sink);
    }
    bool String(std::string_view text) {
        // Only a field that reads it pays for its copy; a skipped one is not made at all.
        const Target target = Next();
        if (target.skipping || target.sink == nullptr) {
            return true;
        }
        // The converters are given JSON values: one of each kind is kept and written over, so a
        // value costs no making and no freeing. Copied in plainly: the text never overlaps the
        // kept string, which the general assignment checks for at every value.
        boost::json::string& kept = string_.get_string();
        kept.clear();
        kept.reserve(text.size());
        if (!text.empty()) {
            std::memcpy(kept.data(), text.data(), text.size());
        }
        kept.grow(text.size());
        return target.sink->scalar(target.field, string_, *target.converters);
    }
    bool Int64(std::int64_t value) {
        int64_.get_int64() = value;
        return Scalar(int64_);
    }
    bool Uint64(std::uint64_t value) {
        uint64_.get_uint64() = value;
        return Scalar(uint64_);
    }
    bool Double(double value) {
        double_.get_double() = value;
        return Scalar(double_);
    }
    bool Bool(bool value) {
        bool_.get_bool() = value;
        return Scalar(bool_);
    }
    bool Null() { return Scalar(null_); }

private:
    // Where the value beginning now goes; no sink: nowhere, it is skipped.
    struct Target {
        void* field = nullptr;
        const TextSink* sink = nullptr;
        const FieldConverters* converters = nullptr;
        bool skipping = false;  // inside a value skipped whole
    };

    Target Next() {
        if (frames_.empty()) {
            // The document's one value; the scanner refuses another after it.
            return {root_, rootSink_, rootConverters_, false};
        }
        TextFrame& frame = frames_.back();
        switch (frame.kind) {
            case TextFrame::Kind::Record: {
                Target target{frame.field, frame.sink, frame.converters, false};
                frame.field = nullptr;
                frame.sink = nullptr;
                return target;
            }
            case TextFrame::Kind::List:
                return {frame.append(frame.target), frame.sink, frame.converters, false};
            case TextFrame::Kind::Skip:
                break;
        }
        return {nullptr, nullptr, nullptr, true};
    }

    bool Open(TextSink::Opened (*TextSink::*open)(void*, TextRecordHandler&,
                                                  const FieldConverters&)) {
        const bool top = frames_.empty();
        const Target target = Next();
        if (target.skipping) {
            ++frames_.back().depth;
            return true;
        }
        const TextSink::Opened opened =
            target.sink == nullptr ? TextSink::Opened::Skip
                                   : (target.sink->*open)(target.field, *this, *target.converters);
        switch (opened) {
            case TextSink::Opened::Pushed:
                topRead_ = topRead_ || top;
                return true;
            case TextSink::Opened::Skip: {
                TextFrame skip;
                skip.depth = 1;
                frames_.push_back(skip);
                return true;
            }
            case TextSink::Opened::Fail:
                break;
        }
        return false;
    }

    bool Scalar(const boost::json::value& json) {
        const Target target = Next();
        if (target.skipping || target.sink == nullptr) {
            return true;
        }
        return target.sink->scalar(target.field, json, *target.converters);
    }

    void* root_;
    const TextSink* rootSink_;
    const FieldConverters* rootConverters_;
    std::vector<TextFrame> frames_;
    // Made with parentheses: braces would make arrays of one.
    boost::json::value string_ = boost::json::value(boost::json::string_kind);
    boost::json::value int64_ = boost::json::value(std::int64_t{0});
    boost::json::value uint64_ = boost::json::value(std::uint64_t{0});
    boost::json::value double_ = boost::json::value(0.0);
    boost::json::value bool_ = boost::json::value(false);
    boost::json::value null_;
    bool topRead_ = false;
};

// Walks the text, giving the handler its values in their order; false, at once, on the first
// call the handler refuses and on text that the tree parser (boost::json::parse, default
// options) would refuse. It may also refuse some text that parser accepts, which is only slower:
// the caller reads the tree then.
bool ScanRecordText(std::string_view text, TextRecordHandler& handler);

inline bool NoScalar(void*, const boost::json::value&, const FieldConverters&) {
    return false;
}
inline bool KeepOnScalar(void*, const boost::json::value&, const FieldConverters&) {
    return true;
}
inline TextSink::Opened NoContainer(void*, TextRecordHandler&, const FieldConverters&) {
    return TextSink::Opened::Fail;
}
inline TextSink::Opened SkipContainer(void*, TextRecordHandler&, const FieldConverters&) {
    return TextSink::Opened::Skip;
}

template <class T>
constexpr bool TextScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                            std::is_same_v<T, std::string>;

template <class T>
bool ScalarInto(void* field, const boost::json::value& json, const FieldConverters& converters) {
    ReadInto(json, *static_cast<T*>(field), converters);
    return true;
}

// The names of T's members, in their order.
template <class T>
inline constexpr auto kMemberNames = [] {
    std::array<std::string_view, boost::mp11::mp_size<Members<T>>::value> names{};
    std::size_t at = 0;
    boost::mp11::mp_for_each<Members<T>>([&](auto member) { names[at++] = member.name; });
    return names;
}();

// Finds the member named `key` among T's, each compared in turn with a length and a name known
// when compiling: a run of length tests and, on the one that matches, a few loads; no call.
template <class T, std::size_t... At>
bool MemberAmong(void* record, std::string_view key, std::uint64_t& seen, void*& field,
                 const TextSink*& sink, std::index_sequence<At...>) {
    field = nullptr;
    sink = nullptr;
    bool fresh = true;
    const auto match = [&]<std::size_t Index>(std::integral_constant<std::size_t, Index>) {
        constexpr std::string_view kName = kMemberNames<T>[Index];
        if (key.size() != kName.size() ||
            std::memcmp(key.data(), kName.data(), kName.size()) != 0) {
            return false;
        }
        constexpr std::uint64_t kBit = std::uint64_t{1} << Index;
        if ((seen & kBit) != 0) {
            fresh = false;
            return true;
        }
        seen |= kBit;
        using Member = boost::mp11::mp_at_c<Members<T>, Index>;
        auto& member = static_cast<T*>(record)->*Member::pointer;
        field = &member;
        sink = &SinkOf<std::remove_reference_t<decltype(member)>>();
        return true;
    };
    (match(std::integral_constant<std::size_t, At>{}) || ...);
    return fresh;
}

template <class T>
bool MemberOf(void* record, std::string_view key, std::uint64_t& seen, void*& field,
              const TextSink*& sink) {
    return MemberAmong<T>(record, key, seen, field, sink,
                          std::make_index_sequence<kMemberNames<T>.size()>{});
}

template <class T>
TextSink::Opened RecordObject(void* field, TextRecordHandler& handler,
                              const FieldConverters& given) {
    if constexpr (BaseWithOwnConverters<T>() || !UniqueMemberNames<T>() ||
                  boost::mp11::mp_size<Members<T>>::value > 64) {
        return TextSink::Opened::Fail;
    } else {
        TextFrame frame;
        frame.kind = TextFrame::Kind::Record;
        frame.target = field;
        frame.converters = &ConvertersOf<T>(given);
        frame.member = &MemberOf<T>;
        handler.Push(frame);
        return TextSink::Opened::Pushed;
    }
}

template <class T>
void* AppendTo(void* list) {
    return &static_cast<T*>(list)->emplace_back();
}

template <class T>
TextSink::Opened ListArray(void* field, TextRecordHandler& handler,
                           const FieldConverters& converters) {
    using Element = typename T::value_type;
    if constexpr (std::is_same_v<Element, bool>) {
        return TextSink::Opened::Fail;
    } else {
        static_cast<T*>(field)->clear();
        TextFrame frame;
        frame.kind = TextFrame::Kind::List;
        frame.target = field;
        frame.converters = &converters;
        frame.append = &AppendTo<T>;
        frame.sink = &SinkOf<Element>();
        if constexpr (Described<Element>) {
            // A row of another kind is then left out, which is left to the tree reader.
            static constexpr TextSink kObjectsOnly{&NoScalar, &RecordObject<Element>,
                                                   &NoContainer};
            if (converters.skipRowsOfOtherKind) {
                frame.sink = &kObjectsOnly;
            }
        }
        handler.Push(frame);
        return TextSink::Opened::Pushed;
    }
}

template <class T>
bool OptionalScalar(void* field, const boost::json::value& json,
                    const FieldConverters& converters) {
    using Value = typename T::value_type;
    T& out = *static_cast<T*>(field);
    if (json.is_null() || !Reads<Value>(json, converters)) {
        out.reset();
        return true;
    }
    Value value{};
    if (!SinkOf<Value>().scalar(&value, json, converters)) {
        return false;
    }
    out = std::move(value);
    return true;
}

template <class T, TextSink::Opened (*TextSink::*Open)(void*, TextRecordHandler&,
                                                        const FieldConverters&)>
TextSink::Opened OptionalContainer(void* field, TextRecordHandler& handler,
                                   const FieldConverters& converters) {
    // Whether a container reads at all is asked of its value, which is not made here.
    if (converters.reads != nullptr) {
        return TextSink::Opened::Fail;
    }
    T& out = *static_cast<T*>(field);
    out.emplace();
    return (SinkOf<typename T::value_type>().*Open)(&*out, handler, converters);
}

// A JSON value field keeps a scalar as it stands and an empty object or array as one: the lists
// an answer sends empty are read with the rest. What an object or array holds is the tree's to
// keep, so the first thing inside one gives up.
inline bool JsonScalar(void* field, const boost::json::value& json, const FieldConverters&) {
    *static_cast<boost::json::value*>(field) = json;
    return true;
}
inline void* Itself(void* value) {
    return value;
}
template <bool Object>
TextSink::Opened EmptyJson(void* field, TextRecordHandler& handler,
                           const FieldConverters& converters) {
    boost::json::value& out = *static_cast<boost::json::value*>(field);
    if constexpr (Object) {
        out.emplace_object();
    } else {
        out.emplace_array();
    }
    static constexpr TextSink kNothingInside{&NoScalar, &NoContainer, &NoContainer};
    TextFrame frame;
    frame.kind = TextFrame::Kind::List;
    frame.target = field;
    frame.converters = &converters;
    frame.append = &Itself;
    frame.sink = &kNothingInside;
    handler.Push(frame);
    return TextSink::Opened::Pushed;
}

template <class T>
const TextSink& SinkOf() {
    if constexpr (std::is_same_v<T, boost::json::value>) {
        static constexpr TextSink sink{&JsonScalar, &EmptyJson<true>, &EmptyJson<false>};
        return sink;
    } else if constexpr (TextScalar<T>) {
        static constexpr TextSink sink{&ScalarInto<T>, &NoContainer, &NoContainer};
        return sink;
    } else if constexpr (IsOptional<T>::value) {
        static constexpr TextSink sink{&OptionalScalar<T>,
                                       &OptionalContainer<T, &TextSink::object>,
                                       &OptionalContainer<T, &TextSink::array>};
        return sink;
    } else if constexpr (IsVector<T>::value) {
        static constexpr TextSink sink{&KeepOnScalar, &SkipContainer, &ListArray<T>};
        return sink;
    } else if constexpr (Described<T> && !StringKeyedMap<T>) {
        static constexpr TextSink sink{&KeepOnScalar, &RecordObject<T>, &SkipContainer};
        return sink;
    } else {
        // Maps, JSON objects and arrays: left to the tree reader.
        static constexpr TextSink sink{&NoScalar, &NoContainer, &NoContainer};
        return sink;
    }
}

}  // namespace detail

template <class T>
bool ReadRecordText(std::string_view text, T& out,
                    const FieldConverters& converters = DefaultConverters()) {
    static_assert(detail::Described<T> || detail::IsVector<T>::value,
                  "the text is read into a record or a list");
    LogCapture capture;
    detail::TextRecordHandler handler(static_cast<void*>(&out), detail::SinkOf<T>(), converters);
    // A scalar at the top is no record: the tree reader refuses it too, in its own words.
    return detail::ScanRecordText(text, handler) && capture.Take().empty() && handler.TopRead();
}

}  // namespace engine
