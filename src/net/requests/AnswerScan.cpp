#include "net/requests/AnswerScan.h"

#include <bit>
#include <boost/json/basic_parser_impl.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "core/TolerantConverters.h"
#include "engine/json_plain_run.h"
#include "engine/short_text.h"

namespace requests {

std::optional<int> EnvelopeCode(const boost::json::value& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (value.is_int64()) {
        const std::int64_t number = value.get_int64();
        if (number < kMin || number > kMax) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_uint64()) {
        const std::uint64_t number = value.get_uint64();
        if (number > static_cast<std::uint64_t>(kMax)) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_double()) {
        // Checked before the cast: converting a double outside the int range is undefined.
        const double number = value.get_double();
        if (!std::isfinite(number) || std::trunc(number) != number || number < kMin ||
            number > kMax) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_string()) {
        return EnvelopeCodeText(value.get_string());
    }
    return std::nullopt;
}

std::optional<int> EnvelopeCodeText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
        return parsed;
    }
    return std::nullopt;
}

boost::json::value ScannedValue::Value() const {
    switch (kind) {
        case boost::json::kind::int64:
            return boost::json::value(int64);
        case boost::json::kind::uint64:
            return boost::json::value(uint64);
        case boost::json::kind::double_:
            return boost::json::value(number);
        case boost::json::kind::bool_:
            return boost::json::value(flag);
        case boost::json::kind::string:
            return boost::json::value(boost::json::string_kind);
        default:
            return boost::json::value();
    }
}

std::optional<std::string> ScannedValue::TakeScalarText() const {
    if (is != Is::Scalar) {
        return std::nullopt;
    }
    if (kind == boost::json::kind::string) {
        return std::string(text);
    }
    return JsonScalarText(Value());
}

std::string_view ScannedValue::ScalarText(std::string& room) const {
    if (is != Is::Scalar) {
        return {};
    }
    if (kind == boost::json::kind::string) {
        return text;
    }
    room = JsonScalarText(Value()).value_or("");
    return room;
}

namespace {

using Mask = ScanPlan::Mask;

// Whether a key is the one a path asks for, most keys being under 24 bytes: three words at most,
// where memcmp would be a call for each key held against each path.
[[gnu::always_inline]] inline bool SameKey(std::string_view want, std::string_view key) {
    const std::size_t size = key.size();
    if (want.size() != size) {
        return false;
    }
    if (size < 8 || size > 24) {
        return engine::SameShortText(want.data(), key.data(), size);
    }
    const auto load8 = [](const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    const char* a = want.data();
    const char* b = key.data();
    // The first word, the last and, past sixteen bytes, the one after the first: they overlap
    // where the key is shorter.
    const std::size_t middle = size > 16 ? 8 : 0;
    return ((load8(a) ^ load8(b)) | (load8(a + size - 8) ^ load8(b + size - 8)) |
            (load8(a + middle) ^ load8(b + middle))) == 0;
}

constexpr ScanPath kCodePath{"code"};

}  // namespace

ScanPlan::ScanPlan(std::span<const ScanPath> paths)
    : size_(std::min(paths.size(), kMostScanPaths)) {
    const auto add = [this](std::size_t p, const ScanPath& path) {
        if (path.size == 0) {
            return;
        }
        all_ |= Mask{1} << p;
        for (std::size_t level = 0; level < path.size; ++level) {
            const std::string_view text = path.keys[level];
            std::array<Key, kMostScanPaths + 1>& keys = levels_[level];
            std::uint8_t& count = counts_[level];
            std::size_t at = 0;
            while (at < count && !engine::SameShortText(keys[at].text, text)) {
                ++at;
            }
            if (at == count) {
                Key& key = keys[count++];
                key.text = text;
                key.plain = std::all_of(text.begin(), text.end(), [](char c) {
                    return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
                });
            }
            keys[at].paths |= Mask{1} << p;
            if (level + 1 == path.size) {
                keys[at].ends |= Mask{1} << p;
            }
        }
    };
    add(0, kCodePath);
    for (std::size_t i = 0; i < size_; ++i) {
        add(i + 1, paths[i]);
    }
}

namespace {

// The paths of `mask` a key read names, and those of them ending at it.
struct Hit {
    Mask paths = 0;
    Mask ends = 0;
};

// The paths of one scan and where their values go.
class ScanTargets {
public:
    ScanTargets(const ScanPlan& plan, std::span<ScannedValue> values) : plan_(plan) {
        const std::size_t used = std::min(plan.Size(), values.size());
        values_[0] = &code_;
        for (std::size_t i = 0; i < used; ++i) {
            values_[i + 1] = &values[i];
        }
        // Paths with no room for their value are not read.
        all_ = plan.All() & ((Mask{2} << used) - 1);
    }
    ScanTargets(const ScanTargets&) = delete;
    ScanTargets& operator=(const ScanTargets&) = delete;

    // Every path, from the top object.
    Mask All() const { return all_; }
    ScannedValue& ValueAt(std::size_t p) { return *values_[p]; }
    ScannedValue& Code() { return code_; }
    std::span<const ScanPlan::Key> KeysAt(std::size_t level) const { return plan_.KeysAt(level); }

    // The paths of `mask` whose key at `level` is `key`; `next` is left after the key found.
    Hit Matching(Mask mask, std::size_t level, std::string_view key, std::size_t& next) const {
        const std::span<const ScanPlan::Key> keys = plan_.KeysAt(level);
        for (std::size_t at = 0; at < keys.size(); ++at) {
            // The keys of a level differ from each other, so one at most is the key read.
            if ((keys[at].paths & mask) != 0 && SameKey(keys[at].text, key)) {
                next = at + 1;
                return {keys[at].paths & mask, keys[at].ends & mask};
            }
        }
        return {};
    }

private:
    const ScanPlan& plan_;
    std::array<ScannedValue*, kMostScanPaths + 1> values_{};
    Mask all_ = 0;
    ScannedValue code_;
};

// Follows the parse with the paths still matching at each open object. Nothing is kept but the
// values at the paths: the rest of the text is only checked, as the tree's parse checks it.
class ScanHandler {
public:
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    explicit ScanHandler(ScanTargets& targets) : targets_(targets) {}

    bool TopIsObject() const { return topObject_; }

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }
    bool on_object_begin(boost::system::error_code&) {
        Open(true);
        return true;
    }
    bool on_object_end(std::size_t, boost::system::error_code&) {
        --depth_;
        return true;
    }
    bool on_array_begin(boost::system::error_code&) {
        Open(false);
        return true;
    }
    bool on_array_end(std::size_t, boost::system::error_code&) {
        --depth_;
        return true;
    }
    bool on_key_part(std::string_view part, std::size_t, boost::system::error_code&) {
        if (FrameMask() != 0) {
            partial_.append(part);
        }
        return true;
    }
    bool on_key(std::string_view part, std::size_t, boost::system::error_code&) {
        const Mask mask = FrameMask();
        if (mask == 0) {
            return true;
        }
        const std::string_view key = partial_.empty() ? part : partial_.append(part);
        std::size_t next = 0;
        const Hit hit = targets_.Matching(mask, depth_ - 1, key, next);
        pending_ = hit.paths;
        pendingEnds_ = hit.ends;
        partial_.clear();
        return true;
    }
    bool on_string_part(std::string_view part, std::size_t, boost::system::error_code&) {
        if (pending_ != 0) {
            partial_.append(part);
        }
        return true;
    }
    bool on_string(std::string_view part, std::size_t, boost::system::error_code&) {
        if (pending_ != 0) {
            // The parser's bytes are its own (unescaped, or gathered from parts): kept.
            const std::string_view text = partial_.empty() ? part : partial_.append(part);
            Scalar([text](ScannedValue& found) {
                found.kind = boost::json::kind::string;
                found.kept.assign(text);
                found.text = found.kept;
            });
            partial_.clear();
        }
        return true;
    }
    bool on_number_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_int64(std::int64_t value, std::string_view, boost::system::error_code&) {
        return Scalar([value](ScannedValue& found) {
            found.kind = boost::json::kind::int64;
            found.int64 = value;
        });
    }
    bool on_uint64(std::uint64_t value, std::string_view, boost::system::error_code&) {
        return Scalar([value](ScannedValue& found) {
            found.kind = boost::json::kind::uint64;
            found.uint64 = value;
        });
    }
    bool on_double(double value, std::string_view, boost::system::error_code&) {
        return Scalar([value](ScannedValue& found) {
            found.kind = boost::json::kind::double_;
            found.number = value;
        });
    }
    bool on_bool(bool value, boost::system::error_code&) {
        return Scalar([value](ScannedValue& found) {
            found.kind = boost::json::kind::bool_;
            found.flag = value;
        });
    }
    bool on_null(boost::system::error_code&) {
        return Scalar([](ScannedValue& found) { found.kind = boost::json::kind::null; });
    }
    bool on_comment_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_comment(std::string_view, boost::system::error_code&) { return true; }

private:
    // Deeper than the longest path nothing matches, so only that many levels are followed.
    static constexpr std::size_t kFollowed = ScanPath::kMostKeys;

    // The paths matching the open object: none in an array, or deeper than any path goes.
    Mask FrameMask() const { return depth_ > 0 && depth_ <= kFollowed ? frames_[depth_ - 1] : 0; }

    // The paths whose last key was the one just read, and those going through it.
    template <class Each>
    void ForPending(Each&& each) {
        const Mask here = pending_;
        pending_ = 0;
        if (here == 0) {
            return;
        }
        for (Mask left = here; left != 0; left &= left - 1) {
            const auto p = static_cast<std::size_t>(std::countr_zero(left));
            each(p, (pendingEnds_ >> p & 1) != 0);
        }
    }

    template <class Set>
    bool Scalar(Set&& set) {
        ForPending([&](std::size_t p, bool last) {
            ScannedValue& found = targets_.ValueAt(p);
            found.is = last ? ScannedValue::Is::Scalar : ScannedValue::Is::Other;
            if (last) {
                set(found);
            }
        });
        return true;
    }

    void Open(bool object) {
        Mask inside = 0;
        if (depth_ == 0) {
            // The document's one value: only an object is an envelope.
            topObject_ = object;
            inside = object ? targets_.All() : 0;
        } else {
            ForPending([&](std::size_t p, bool last) {
                ScannedValue& found = targets_.ValueAt(p);
                if (last || !object) {
                    found.is = ScannedValue::Is::Other;
                    return;
                }
                // A key given again replaces what its first object held.
                found.is = ScannedValue::Is::Absent;
                inside |= Mask{1} << p;
            });
        }
        if (depth_ < kFollowed) {
            frames_[depth_] = object ? inside : 0;
        }
        ++depth_;
    }

    ScanTargets& targets_;
    std::array<Mask, kFollowed> frames_{};
    std::size_t depth_ = 0;
    Mask pending_ = 0;
    Mask pendingEnds_ = 0;  // those of pending_ whose last key it was
    bool topObject_ = false;
    std::string partial_;  // a key or string given in parts
};

using engine::detail::JsonNext;

// The answers the server sends mostly keep to a plain part of JSON: objects and arrays of
// strings with no escape (their other bytes well-formed UTF-8), integers of up to 18 digits,
// true, false and null, with JSON's whitespace between. Such a text is read here in one pass
// that goes down only into the members a path names, and only checks the rest as the parser
// would, for a fraction of what the parser's events cost. Anything else (an escape, a fraction
// or an exponent, a longer or a negative zero number, a malformed byte, a deep nesting, any
// error) gives up, and the parser reads the whole text from the start: what this reads is only
// ever what the parser would read the same way.
class PlainScan {
public:
    PlainScan(std::string_view text, ScanTargets& targets)
        : at_(text.data()), end_(text.data() + text.size()), targets_(targets) {}

    // True when the whole text is one plain object, its values at the paths read.
    bool Document() {
        SkipSpace();
        if (at_ == end_ || *at_ != '{' || !Object(1, targets_.All(), 0)) {
            return false;
        }
        SkipSpace();
        return at_ == end_;
    }

private:
    // Well inside the parser's depth limit, so no text this reads could be refused for it.
    static constexpr int kDeepest = 16;

    // A scalar as read, before it is given to the paths that end at it.
    struct Scalar {
        boost::json::kind kind = boost::json::kind::null;
        std::int64_t int64 = 0;
        bool flag = false;
        std::string_view text;
    };

    void SkipSpace() { engine::detail::SkipJsonSpace(at_, end_); }
    // `at_` moved to the next token; false at the end of the text. The usual text has no space
    // between its tokens, which one test tells.
    [[gnu::always_inline]] bool Token() {
        if (at_ == end_) {
            return false;
        }
        if (static_cast<unsigned char>(*at_) <= ' ') {
            SkipSpace();
            return at_ != end_;
        }
        return true;
    }
    // What follows a member of an object or an element of an array, as the record readers read
    // it; after a comma the next token must be there, since the readers here start on it.
    [[gnu::always_inline]] JsonNext AfterMember(char close) {
        const JsonNext next = engine::detail::AfterJsonMember(at_, end_, close);
        return next == JsonNext::More && at_ == end_ ? JsonNext::Bad : next;
    }
    bool Word(std::string_view word) { return engine::detail::TakeJsonWord(at_, end_, word); }

    // A value no path goes into, at `depth` open containers, `at_` at its first byte: only
    // checked.
    bool Skip(int depth) {
        switch (*at_) {
            case '{':
                return depth < kDeepest && Object(depth + 1, 0, 0);
            case '[':
                return depth < kDeepest && Array(depth + 1);
            case '"': {
                std::string_view text;
                return String(text);
            }
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default: {
                std::int64_t value = 0;
                return Number(value);
            }
        }
    }

    // An object at `depth` open containers, its keys held at `level` against the paths of
    // `mask`.
    bool Object(int depth, Mask mask, std::size_t level) {
        ++at_;
        if (!Token()) {
            return false;
        }
        if (*at_ == '}') {
            ++at_;
            return true;
        }
        // The key of this level expected next: the server writes them in the order the paths
        // ask them.
        std::size_t next = 0;
        for (;;) {
            if (*at_ != '"') {
                return false;
            }
            Hit hit;
            if (mask == 0 || !KeyAhead(mask, level, next, hit)) {
                std::string_view key;
                if (!String(key)) {
                    return false;
                }
                if (mask != 0) {
                    hit = targets_.Matching(mask, level, key, next);
                }
            }
            if (!Token() || *at_ != ':') {
                return false;
            }
            ++at_;
            if (!Token() || !(hit.paths == 0 ? Skip(depth) : Member(depth, hit, level))) {
                return false;
            }
            if (const JsonNext after = AfterMember('}'); after != JsonNext::More) {
                return after == JsonNext::Closed;
            }
        }
    }

    // Whether the key at `at_` (its opening quote) is the expected one, `next` of `level`, read
    // and moved past if so: its bytes and then the closing quote. Only for a key as a JSON text
    // reads it, with nothing in it that a string's reading would stop at.
    bool KeyAhead(Mask mask, std::size_t level, std::size_t& next, Hit& hit) {
        const std::span<const ScanPlan::Key> keys = targets_.KeysAt(level);
        if (next >= keys.size()) {
            return false;
        }
        const ScanPlan::Key& key = keys[next];
        const std::size_t size = key.text.size();
        if ((key.paths & mask) == 0 || !key.plain ||
            static_cast<std::size_t>(end_ - at_) <= size + 1 || at_[size + 1] != '"' ||
            !SameKey(key.text, std::string_view(at_ + 1, size))) {
            return false;
        }
        at_ += size + 2;
        ++next;
        hit = {key.paths & mask, key.ends & mask};
        return true;
    }

    bool Array(int depth) {
        ++at_;
        if (!Token()) {
            return false;
        }
        if (*at_ == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            if (!Skip(depth)) {
                return false;
            }
            if (const JsonNext next = AfterMember(']'); next != JsonNext::More) {
                return next == JsonNext::Closed;
            }
        }
    }

    // The paths of `paths` given Other.
    void MarkOther(Mask paths) {
        for (Mask left = paths; left != 0; left &= left - 1) {
            targets_.ValueAt(static_cast<std::size_t>(std::countr_zero(left))).is =
                ScannedValue::Is::Other;
        }
    }

    // The value of a key that the paths of `hit` name, `at_` at its first byte: read for those
    // ending at it, gone into for those going on through an object, and Other for the rest.
    bool Member(int depth, Hit hit, std::size_t level) {
        const char first = *at_;
        if (first == '{' || first == '[') {
            const Mask inside = first == '{' ? hit.paths & ~hit.ends : 0;
            MarkOther(hit.paths & ~inside);
            // A key given again replaces what its first object held. A value not written yet
            // is absent already.
            for (Mask left = inside & written_; left != 0; left &= left - 1) {
                targets_.ValueAt(static_cast<std::size_t>(std::countr_zero(left))).is =
                    ScannedValue::Is::Absent;
            }
            written_ |= hit.paths & ~inside;
            if (depth >= kDeepest) {
                return false;
            }
            return first == '{' ? Object(depth + 1, inside, level + 1) : Array(depth + 1);
        }
        Scalar read;
        if (!ReadScalar(read)) {
            return false;
        }
        for (Mask left = hit.ends; left != 0; left &= left - 1) {
            ScannedValue& found =
                targets_.ValueAt(static_cast<std::size_t>(std::countr_zero(left)));
            found.is = ScannedValue::Is::Scalar;
            found.kind = read.kind;
            found.int64 = read.int64;
            found.flag = read.flag;
            found.text = read.text;
        }
        MarkOther(hit.paths & ~hit.ends);
        written_ |= hit.paths;
        return true;
    }

    bool ReadScalar(Scalar& read) {
        switch (*at_) {
            case '"':
                read.kind = boost::json::kind::string;
                return String(read.text);
            case 't':
                read.kind = boost::json::kind::bool_;
                read.flag = true;
                return Word("true");
            case 'f':
                read.kind = boost::json::kind::bool_;
                return Word("false");
            case 'n':
                return Word("null");
            default:
                read.kind = boost::json::kind::int64;
                return Number(read.int64);
        }
    }

    // A string from its opening quote: its text, with no escape or control byte in it and its
    // other bytes well-formed UTF-8 (an escape is left to the parser).
    bool String(std::string_view& text) {
        const char* const start = ++at_;
        const char* close = engine::detail::PlainRun(start, end_);
        if (close == end_ || *close != '"') {
            close = engine::detail::PlainStringEnd(close, end_);
            if (close == nullptr) {
                return false;
            }
        }
        text = std::string_view(start, static_cast<std::size_t>(close - start));
        at_ = close + 1;
        return true;
    }

    // An integer as the parser gives it, an int64; any other number is the parser's.
    bool Number(std::int64_t& value) {
        const char* const stop = engine::detail::PlainIntegerEnd(at_, end_, value);
        if (stop == nullptr) {
            return false;
        }
        at_ = stop;
        return true;
    }

    const char* at_;
    const char* const end_;
    ScanTargets& targets_;
    Mask written_ = 0;  // the paths whose value this reading has set
};

ScannedAnswer Finished(bool object, ScannedValue& code) {
    ScannedAnswer answer;
    answer.object = object;
    if (!answer.object) {
        return answer;
    }
    if (code.is != ScannedValue::Is::Scalar) {
        return answer;
    }
    if (code.kind == boost::json::kind::int64) {
        // The usual code, read without making its value.
        if (code.int64 >= std::numeric_limits<int>::min() &&
            code.int64 <= std::numeric_limits<int>::max()) {
            answer.code = static_cast<int>(code.int64);
        }
        return answer;
    }
    answer.code = code.kind == boost::json::kind::string ? EnvelopeCodeText(code.text)
                                                         : EnvelopeCode(code.Value());
    return answer;
}

}  // namespace

std::optional<ScannedAnswer> ScanPlainAnswer(std::string_view text, const ScanPlan& plan,
                                             std::span<ScannedValue> values) {
    ScanTargets targets(plan, values);
    if (!PlainScan(text, targets).Document()) {
        return std::nullopt;
    }
    return Finished(true, targets.Code());
}

std::optional<ScannedAnswer> ScanPlainAnswer(std::string_view text, std::span<const ScanPath> paths,
                                             std::span<ScannedValue> values) {
    return ScanPlainAnswer(text, ScanPlan(paths), values);
}

ScannedAnswer ScanAnswer(std::string_view text, const ScanPlan& plan,
                         std::span<ScannedValue> values) {
    if (std::optional<ScannedAnswer> plain = ScanPlainAnswer(text, plan, values)) {
        return *plain;
    }
    // The plain reading gave up part of the way: what it found is forgotten, and the parser
    // reads the text afresh.
    for (ScannedValue& value : values.first(std::min(plan.Size(), values.size()))) {
        value.is = ScannedValue::Is::Absent;
        value.kind = boost::json::kind::null;
        value.int64 = 0;
        value.uint64 = 0;
        value.number = 0.0;
        value.flag = false;
        value.text = {};
    }
    ScanTargets targets(plan, values);
    boost::json::basic_parser<ScanHandler> parser(boost::json::parse_options{}, targets);
    boost::system::error_code error;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
    if (error || used != text.size() || !parser.done()) {
        return ScannedAnswer{};
    }
    return Finished(parser.handler().TopIsObject(), targets.Code());
}

ScannedAnswer ScanAnswer(std::string_view text, std::span<const ScanPath> paths,
                         std::span<ScannedValue> values) {
    return ScanAnswer(text, ScanPlan(paths), values);
}

}  // namespace requests
