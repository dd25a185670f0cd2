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

#include <boost/json/parse_options.hpp>
#include <boost/json/value.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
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
    // An integer or a string set straight into the field, where its converter takes the value as
    // it stands (FieldConverters::asItStands): false, or none, hands it to `scalar` as a JSON
    // value.
    bool (*integer)(void* field, std::int64_t value, const FieldConverters& converters);
    bool (*text)(void* field, std::string_view value, const FieldConverters& converters);
    // `{}` and `[]` given to a record's member, read as `object` or `array` and the container's
    // end would read them, with no frame: false gives up. None takes the general way. An answer
    // sends most of its lists, and some records, empty.
    bool (*emptyObject)(void* field, const FieldConverters& converters);
    bool (*emptyArray)(void* field, const FieldConverters& converters);
};

// A member's key as the text usually has it, quotes and colon included (`"name":`), its bytes
// padded with zeros to kKeyBlock, or past it to whole words of eight.
inline constexpr std::size_t kKeyBlock = 32;
struct KeyText {
    const char* text = nullptr;
    std::size_t size = 0;
    // A key of a block or less: a bit for each of its bytes, the first the lowest.
    std::uint32_t bytes = 0;
};
constexpr std::size_t KeyTextRoom(std::size_t size) {
    return size <= kKeyBlock ? kKeyBlock : (size + 7) / 8 * 8;
}

template <class T>
const TextSink& SinkOf();

// An open record or list in the text, or a value skipped whole.
struct TextFrame {
    enum class Kind : std::uint8_t { Record, List, Skip };
    Kind kind = Kind::Skip;
    // A record: the index of the member after the last key found. An answer lists a record's
    // fields in the same order each time, so that is the key the text most likely holds next,
    // tested where it stands before any key is scanned.
    std::uint32_t next = 0;
    void* target = nullptr;
    const FieldConverters* converters = nullptr;
    // A record: the index of the member a key names, or past the last for none; its members'
    // keys, in their order; and where each member lies in the record and what reads it.
    std::size_t (*find)(std::string_view key) = nullptr;
    const KeyText* keys = nullptr;
    std::size_t keyCount = 0;
    const std::ptrdiff_t* offsets = nullptr;
    const TextSink* const* sinks = nullptr;
    std::uint64_t seen = 0;
    // The value after the last key: its field, or none to skip it.
    void* field = nullptr;
    const TextSink* sink = nullptr;
    // A list: a fresh element appended, and what reads it.
    void* (*append)(void* list) = nullptr;
    // A list: room made for the elements the rest of its text likely holds, and at its end the
    // room left unused given back where it is much (ExpectMore); none for a list that cannot.
    void (*expect)(void* list, std::size_t elementBytes, std::size_t restBytes) = nullptr;
    void (*fit)(void* list) = nullptr;
    bool expected = false;
    // A value skipped: the objects and arrays open inside it.
    std::size_t depth = 0;
};

// How deep the text may nest: what the tree parser's default options allow. Deeper text it
// refuses, and so does the scanner.
inline constexpr std::size_t kMaxTextDepth = boost::json::parse_options{}.max_depth;

// Takes the text's values in their order, as the scanner (ScanRecordText) finds them, into the
// record's fields. Each call's false gives the reading up. A value is given with the frame of
// the container it stands in (none for the document's one value), which the scanner keeps at
// hand: frames stay where they are while they are open.
class TextRecordHandler {
public:
    TextRecordHandler(void* root, const TextSink& rootSink, const FieldConverters& converters)
        : root_(root), rootSink_(&rootSink), rootConverters_(&converters) {
        // One frame at most for each container open: room for them all, made once.
        frames_.reserve(kMaxTextDepth + 1);
    }

    // Whether the text's top value was a record's object or a list's array.
    bool TopRead() const { return topRead_; }
    // A fresh frame on top, for the container being opened to fill in. An empty container's
    // would be popped at once: it is given one that is not pushed.
    TextFrame& Push() {
        if (empty_) {
            return unpushed_;
        }
        return frames_.emplace_back();
    }
    // The frame of the container begun last and not yet ended.
    TextFrame* Top() { return &frames_.back(); }

    bool ObjectBegin(TextFrame* in) { return Open(in, &TextSink::object); }
    bool ArrayBegin(TextFrame* in) { return Open(in, &TextSink::array); }
    // `{}` and `[]`: begun and ended, as ObjectBegin or ArrayBegin and End would, with no frame.
    [[gnu::always_inline]] bool EmptyObject(TextFrame* in) {
        if (const Empty read = EmptyMember(in, &TextSink::emptyObject); read != Empty::General) {
            return read == Empty::Read;
        }
        return OpenEmpty(in, &TextSink::object);
    }
    [[gnu::always_inline]] bool EmptyArray(TextFrame* in) {
        if (const Empty read = EmptyMember(in, &TextSink::emptyArray); read != Empty::General) {
            return read == Empty::Read;
        }
        return OpenEmpty(in, &TextSink::array);
    }
    bool End() {
        TextFrame& frame = frames_.back();
        if (frame.expected) {
            frame.fit(frame.target);
        }
        if (frame.kind != TextFrame::Kind::Skip || --frame.depth == 0) {
            frames_.pop_back();
        }
        return true;
    }
    // The open list's rest, `restBytes` of text, likely holds elements of about `elementBytes`
    // each, as the one read took: room for them is made at once, rather than the list growing to
    // them twice over and moving what it holds each time.
    static void ExpectMore(TextFrame& frame, std::size_t elementBytes, std::size_t restBytes) {
        if (frame.kind == TextFrame::Kind::List && frame.expect != nullptr && !frame.expected &&
            elementBytes > 0) {
            frame.expect(frame.target, elementBytes, restBytes);
            frame.expected = true;
        }
    }
    // The key is read at once: the view may not outlive the call.
    static bool Key(TextFrame& frame, std::string_view key) {
        if (frame.kind != TextFrame::Kind::Record) {
            return true;
        }
        const std::size_t index = frame.find(key);
        if (index >= frame.keyCount) {
            frame.field = nullptr;
            frame.sink = nullptr;
            return true;
        }
        return Take(frame, index);
    }
    // The keys the open record most likely holds next, the likeliest first, and how many there
    // are: the member after the last one found, and the one after it, for a member left out
    // (an optional one the answer has none of). None in a list or a value skipped, or past the
    // record's last member.
    static constexpr std::size_t kExpectedKeys = 2;
    static const KeyText* ExpectedKeys(const TextFrame& frame, std::size_t& count) {
        // A list's frame or a skipped value's has no keys.
        if (frame.next >= frame.keyCount) {
            count = 0;
            return nullptr;
        }
        const std::size_t left = frame.keyCount - frame.next;
        count = left < kExpectedKeys ? left : kExpectedKeys;
        return &frame.keys[frame.next];
    }
    // The text held the expected key `ahead` of the likeliest, as Key would have been given it.
    static bool ExpectedKeyFound(TextFrame& frame, std::size_t ahead) {
        return Take(frame, frame.next + ahead);
    }
    bool String(TextFrame* in, std::string_view text) {
        // Only a field that reads it pays for its copy; a skipped one is not made at all.
        const Target target = Next(in);
        if (target.skipping || target.sink == nullptr) {
            return true;
        }
        if (target.sink->text != nullptr &&
            target.sink->text(target.field, text, *target.converters)) {
            return true;
        }
        return StringThroughConverter(target, text);
    }
    bool Int64(TextFrame* in, std::int64_t value) {
        const Target target = Next(in);
        if (target.skipping || target.sink == nullptr) {
            return true;
        }
        if (target.sink->integer != nullptr &&
            target.sink->integer(target.field, value, *target.converters)) {
            return true;
        }
        int64_.get_int64() = value;
        return target.sink->scalar(target.field, int64_, *target.converters);
    }
    bool Uint64(TextFrame* in, std::uint64_t value) {
        uint64_.get_uint64() = value;
        return Scalar(in, uint64_);
    }
    bool Double(TextFrame* in, double value) {
        double_.get_double() = value;
        return Scalar(in, double_);
    }
    bool Bool(TextFrame* in, bool value) {
        bool_.get_bool() = value;
        return Scalar(in, bool_);
    }
    bool Null(TextFrame* in) { return Scalar(in, null_); }

private:
    // Where the value beginning now goes; no sink: nowhere, it is skipped.
    struct Target {
        void* field = nullptr;
        const TextSink* sink = nullptr;
        const FieldConverters* converters = nullptr;
        bool skipping = false;  // inside a value skipped whole
    };

    [[gnu::noinline]] bool StringThroughConverter(const Target& target, std::string_view text) {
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

    // The record's member at `index` is the next value's, marked seen; false when seen already.
    static bool Take(TextFrame& frame, std::size_t index) {
        const std::uint64_t bit = std::uint64_t{1} << index;
        if ((frame.seen & bit) != 0) {
            return false;
        }
        frame.seen |= bit;
        frame.next = static_cast<std::uint32_t>(index + 1);
        frame.field = static_cast<char*>(frame.target) + frame.offsets[index];
        frame.sink = frame.sinks[index];
        return true;
    }

    Target Next(TextFrame* in) {
        if (in == nullptr) {
            // The document's one value; the scanner refuses another after it.
            return {root_, rootSink_, rootConverters_, false};
        }
        TextFrame& frame = *in;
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

    bool Open(TextFrame* in, TextSink::Opened (*TextSink::*open)(void*, TextRecordHandler&,
                                                                 const FieldConverters&)) {
        const Target target = Next(in);
        if (target.skipping) {
            in->depth += empty_ ? 0 : 1;
            return true;
        }
        // Never past the room made: a frame open must not move.
        if (!empty_ && frames_.size() == frames_.capacity()) {
            return false;
        }
        const TextSink::Opened opened =
            target.sink == nullptr ? TextSink::Opened::Skip
                                   : (target.sink->*open)(target.field, *this, *target.converters);
        switch (opened) {
            case TextSink::Opened::Pushed:
                topRead_ = topRead_ || in == nullptr;
                return true;
            case TextSink::Opened::Skip: {
                Push().depth = 1;
                return true;
            }
            case TextSink::Opened::Fail:
                break;
        }
        return false;
    }

    // A record's member given `{}` or `[]`: read by its sink's own way for it, given up on, or
    // left to the general way (the sink has none, or the value stands in no record).
    enum class Empty { Read, Refused, General };
    [[gnu::always_inline]] static Empty EmptyMember(
        TextFrame* in, bool (*TextSink::*empty)(void*, const FieldConverters&)) {
        if (in == nullptr || in->kind != TextFrame::Kind::Record) {
            return Empty::General;
        }
        const TextSink* const sink = in->sink;
        if (sink == nullptr) {
            // A member no field reads: skipped.
            return Empty::Read;
        }
        if (sink->*empty == nullptr) {
            return Empty::General;
        }
        void* const field = in->field;
        in->field = nullptr;
        in->sink = nullptr;
        return (sink->*empty)(field, *in->converters) ? Empty::Read : Empty::Refused;
    }

    [[gnu::noinline]] bool OpenEmpty(TextFrame* in,
                                     TextSink::Opened (*TextSink::*open)(void*, TextRecordHandler&,
                                                                         const FieldConverters&)) {
        empty_ = true;
        const bool opened = Open(in, open);
        empty_ = false;
        return opened;
    }

    bool Scalar(TextFrame* in, const boost::json::value& json) {
        const Target target = Next(in);
        if (target.skipping || target.sink == nullptr) {
            return true;
        }
        return target.sink->scalar(target.field, json, *target.converters);
    }

    void* root_;
    const TextSink* rootSink_;
    const FieldConverters* rootConverters_;
    std::vector<TextFrame> frames_;
    TextFrame unpushed_;
    // Made with parentheses: braces would make arrays of one.
    boost::json::value string_ = boost::json::value(boost::json::string_kind);
    boost::json::value int64_ = boost::json::value(std::int64_t{0});
    boost::json::value uint64_ = boost::json::value(std::uint64_t{0});
    boost::json::value double_ = boost::json::value(0.0);
    boost::json::value bool_ = boost::json::value(false);
    boost::json::value null_;
    bool topRead_ = false;
    bool empty_ = false;  // the container being opened is empty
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
// The empty counterparts of NoContainer and SkipContainer.
inline bool NoEmpty(void*, const FieldConverters&) {
    return false;
}
inline bool KeepOnEmpty(void*, const FieldConverters&) {
    return true;
}

template <class T>
constexpr bool TextScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                            std::is_same_v<T, std::string>;

template <class T>
bool ScalarInto(void* field, const boost::json::value& json, const FieldConverters& converters) {
    ReadInto(json, *static_cast<T*>(field), converters);
    return true;
}

// The converter ReadInteger calls for an integer of I's width and sign, as a member of a set
// (FieldConverters or its AsItStands).
template <class I, class Set>
constexpr auto IntegerConverter() {
    if constexpr (std::is_signed_v<I>) {
        if constexpr (sizeof(I) == 1) {
            return &Set::readInt8;
        } else if constexpr (sizeof(I) == 2) {
            return &Set::readInt16;
        } else if constexpr (sizeof(I) == 4) {
            return &Set::readInt32;
        } else {
            static_assert(sizeof(I) == 8);
            return &Set::readInt64;
        }
    } else {
        if constexpr (sizeof(I) == 1) {
            return &Set::readUint8;
        } else if constexpr (sizeof(I) == 2) {
            return &Set::readUint16;
        } else if constexpr (sizeof(I) == 4) {
            return &Set::readUint32;
        } else {
            static_assert(sizeof(I) == 8);
            return &Set::readUint64;
        }
    }
}

// An integer field (or an enum, by its underlying integer) given an integer its converter takes
// as it stands: one in the field's range.
template <class T>
bool IntegerAsItStands(void* field, std::int64_t value, const FieldConverters& converters) {
    using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                          std::type_identity<T>>::type;
    constexpr auto kConverter = IntegerConverter<I, FieldConverters>();
    constexpr auto kAsItStands = IntegerConverter<I, FieldConverters::AsItStands>();
    if (converters.*kConverter != converters.asItStands.*kAsItStands) {
        return false;
    }
    if constexpr (std::is_signed_v<I>) {
        if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max()) {
            return false;
        }
    } else {
        if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<I>::max()) {
            return false;
        }
    }
    *static_cast<T*>(field) = static_cast<T>(static_cast<I>(value));
    return true;
}

inline bool StringAsItStands(void* field, std::string_view value,
                             const FieldConverters& converters) {
    if (converters.readString != converters.asItStands.readString) {
        return false;
    }
    static_cast<std::string*>(field)->assign(value);
    return true;
}

template <class T>
constexpr auto kIntegerAsItStands = [] {
    if constexpr ((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) {
        return &IntegerAsItStands<T>;
    } else {
        return static_cast<bool (*)(void*, std::int64_t, const FieldConverters&)>(nullptr);
    }
}();

// The names of T's members, in their order.
template <class T>
inline constexpr auto kMemberNames = [] {
    std::array<std::string_view, boost::mp11::mp_size<Members<T>>::value> names{};
    std::size_t at = 0;
    boost::mp11::mp_for_each<Members<T>>([&](auto member) { names[at++] = member.name; });
    return names;
}();

// T's members' keys as KeyText has them, one after another.
template <class T>
inline constexpr std::size_t kKeyTextBytes = [] {
    std::size_t bytes = 0;
    for (const std::string_view name : kMemberNames<T>) {
        bytes += KeyTextRoom(name.size() + 3);
    }
    return bytes;
}();
template <class T>
inline constexpr std::array<char, kKeyTextBytes<T>> kKeyTextBuffer = [] {
    std::array<char, kKeyTextBytes<T>> text{};
    std::size_t at = 0;
    for (const std::string_view name : kMemberNames<T>) {
        const std::size_t start = at;
        text[at++] = '"';
        for (const char c : name) {
            text[at++] = c;
        }
        text[at++] = '"';
        text[at++] = ':';
        at = start + KeyTextRoom(name.size() + 3);
    }
    return text;
}();
template <class T>
inline constexpr std::array<KeyText, kMemberNames<T>.size()> kKeyTexts = [] {
    std::array<KeyText, kMemberNames<T>.size()> keys{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::size_t size = kMemberNames<T>[i].size() + 3;
        const std::uint32_t bytes = size >= kKeyBlock ? ~std::uint32_t{0}
                                                      : (std::uint32_t{1} << size) - 1;
        keys[i] = KeyText{kKeyTextBuffer<T>.data() + at, size, bytes};
        at += KeyTextRoom(size);
    }
    return keys;
}();

// The index of the member named `key` among T's, past the last for none: each compared in turn
// with a length and a name known when compiling, a run of length tests and, on the one that
// matches, a few loads; no call.
template <class T, std::size_t... At>
std::size_t MemberAmong(std::string_view key, std::index_sequence<At...>) {
    std::size_t found = sizeof...(At);
    const auto match = [&]<std::size_t Index>(std::integral_constant<std::size_t, Index>) {
        constexpr std::string_view kName = kMemberNames<T>[Index];
        if (key.size() != kName.size() ||
            std::memcmp(key.data(), kName.data(), kName.size()) != 0) {
            return false;
        }
        found = Index;
        return true;
    };
    (match(std::integral_constant<std::size_t, At>{}) || ...);
    return found;
}

template <class T>
std::size_t MemberOf(std::string_view key) {
    return MemberAmong<T>(key, std::make_index_sequence<kMemberNames<T>.size()>{});
}

// Where each of T's members lies in a T, and what reads it. The places are found in the first
// record read, once: they are the same in every T.
template <class T>
struct MemberPlaces {
    static constexpr std::size_t kCount = kMemberNames<T>.size();
    std::array<std::ptrdiff_t, kCount> offsets{};
    std::array<const TextSink*, kCount> sinks{};

    static const MemberPlaces& In(T& record) {
        static const MemberPlaces places = [&record] {
            MemberPlaces found;
            std::size_t at = 0;
            boost::mp11::mp_for_each<Members<T>>([&](auto member) {
                auto& field = record.*member.pointer;
                found.offsets[at] = reinterpret_cast<const char*>(&field) -
                                    reinterpret_cast<const char*>(&record);
                found.sinks[at] = &SinkOf<std::remove_reference_t<decltype(field)>>();
                ++at;
            });
            return found;
        }();
        return places;
    }
};

// A record's object read as it stands, or given up on, as RecordObject does; `{}` leaves the
// record as it was.
template <class T>
constexpr bool kRecordReadsAsText = !BaseWithOwnConverters<T>() && UniqueMemberNames<T>() &&
                                    boost::mp11::mp_size<Members<T>>::value <= 64;
template <class T>
bool EmptyRecord(void*, const FieldConverters&) {
    return kRecordReadsAsText<T>;
}

template <class T>
TextSink::Opened RecordObject(void* field, TextRecordHandler& handler,
                              const FieldConverters& given) {
    if constexpr (!kRecordReadsAsText<T>) {
        return TextSink::Opened::Fail;
    } else {
        const MemberPlaces<T>& places = MemberPlaces<T>::In(*static_cast<T*>(field));
        TextFrame& frame = handler.Push();
        frame.kind = TextFrame::Kind::Record;
        frame.target = field;
        frame.converters = &ConvertersOf<T>(given);
        frame.find = &MemberOf<T>;
        frame.keys = kKeyTexts<T>.data();
        frame.keyCount = kKeyTexts<T>.size();
        frame.offsets = places.offsets.data();
        frame.sinks = places.sinks.data();
        return TextSink::Opened::Pushed;
    }
}

template <class T>
void* AppendTo(void* list) {
    return &static_cast<T*>(list)->emplace_back();
}

// The expected elements' room, with an eighth more for rows somewhat longer than the first. Never
// more than a few times the rest of the text's bytes: a short first element before long ones,
// which outside text may hold on purpose, must not make room far past what the text can fill.
template <class T>
void ExpectInList(void* list, std::size_t elementBytes, std::size_t restBytes) {
    T& elements = *static_cast<T*>(list);
    constexpr std::size_t kRoomPerTextByte = 4;
    const std::size_t expected = restBytes / elementBytes;
    const std::size_t most = kRoomPerTextByte * restBytes / sizeof(typename T::value_type) + 1;
    elements.reserve(elements.size() + std::min(expected + expected / 8, most));
}
// A first element much shorter than the rest made room for more than came: where over a quarter
// is left unused, the list is made again at its size.
template <class T>
void FitList(void* list) {
    T& elements = *static_cast<T*>(list);
    if (elements.capacity() - elements.size() > elements.size() / 4) {
        elements.shrink_to_fit();
    }
}

// `[]`: the list emptied, as ListArray and its end leave it.
template <class T>
bool EmptyList(void* field, const FieldConverters&) {
    if constexpr (std::is_same_v<typename T::value_type, bool>) {
        return false;
    } else {
        static_cast<T*>(field)->clear();
        return true;
    }
}

template <class T>
TextSink::Opened ListArray(void* field, TextRecordHandler& handler,
                           const FieldConverters& converters) {
    using Element = typename T::value_type;
    if constexpr (std::is_same_v<Element, bool>) {
        return TextSink::Opened::Fail;
    } else {
        static_cast<T*>(field)->clear();
        TextFrame& frame = handler.Push();
        frame.kind = TextFrame::Kind::List;
        frame.target = field;
        frame.converters = &converters;
        frame.append = &AppendTo<T>;
        frame.expect = &ExpectInList<T>;
        frame.fit = &FitList<T>;
        frame.sink = &SinkOf<Element>();
        if constexpr (Described<Element>) {
            // A row of another kind is then left out, which is left to the tree reader.
            static constexpr TextSink kObjectsOnly{&NoScalar,      &RecordObject<Element>,
                                                   &NoContainer,   nullptr,
                                                   nullptr,        &EmptyRecord<Element>,
                                                   &NoEmpty};
            if (converters.skipRowsOfOtherKind) {
                frame.sink = &kObjectsOnly;
            }
        }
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
// `{}` or `[]` given to a JSON value field: kept as one.
template <bool Object>
bool EmptyJsonValue(void* field, const FieldConverters&) {
    boost::json::value& out = *static_cast<boost::json::value*>(field);
    if constexpr (Object) {
        out.emplace_object();
    } else {
        out.emplace_array();
    }
    return true;
}

template <bool Object>
TextSink::Opened EmptyJson(void* field, TextRecordHandler& handler,
                           const FieldConverters& converters) {
    EmptyJsonValue<Object>(field, converters);
    static constexpr TextSink kNothingInside{&NoScalar, &NoContainer, &NoContainer, nullptr,
                                             nullptr,   &NoEmpty,     &NoEmpty};
    TextFrame& frame = handler.Push();
    frame.kind = TextFrame::Kind::List;
    frame.target = field;
    frame.converters = &converters;
    frame.append = &Itself;
    frame.sink = &kNothingInside;
    return TextSink::Opened::Pushed;
}

template <class T>
const TextSink& SinkOf() {
    if constexpr (std::is_same_v<T, boost::json::value>) {
        static constexpr TextSink sink{&JsonScalar,         &EmptyJson<true>, &EmptyJson<false>,
                                       nullptr,             nullptr,          &EmptyJsonValue<true>,
                                       &EmptyJsonValue<false>};
        return sink;
    } else if constexpr (TextScalar<T>) {
        static constexpr TextSink sink{&ScalarInto<T>,
                                       &NoContainer,
                                       &NoContainer,
                                       kIntegerAsItStands<T>,
                                       std::is_same_v<T, std::string> ? &StringAsItStands : nullptr,
                                       &NoEmpty,
                                       &NoEmpty};
        return sink;
    } else if constexpr (IsOptional<T>::value) {
        static constexpr TextSink sink{&OptionalScalar<T>,
                                       &OptionalContainer<T, &TextSink::object>,
                                       &OptionalContainer<T, &TextSink::array>,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr};
        return sink;
    } else if constexpr (IsVector<T>::value) {
        static constexpr TextSink sink{&KeepOnScalar, &SkipContainer, &ListArray<T>, nullptr,
                                       nullptr,       &KeepOnEmpty,   &EmptyList<T>};
        return sink;
    } else if constexpr (Described<T> && !StringKeyedMap<T>) {
        static constexpr TextSink sink{&KeepOnScalar, &RecordObject<T>, &SkipContainer, nullptr,
                                       nullptr,       &EmptyRecord<T>,  &KeepOnEmpty};
        return sink;
    } else {
        // Maps, JSON objects and arrays: left to the tree reader.
        static constexpr TextSink sink{&NoScalar, &NoContainer, &NoContainer, nullptr,
                                       nullptr,   &NoEmpty,     &NoEmpty};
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
