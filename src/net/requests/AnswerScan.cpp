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

std::optional<std::string> ScannedValue::TakeScalarText() {
    if (is != Is::Scalar) {
        return std::nullopt;
    }
    if (kind == boost::json::kind::string) {
        return std::move(text);
    }
    return JsonScalarText(Value());
}

namespace {

using Mask = std::uint32_t;  // one bit per path; the envelope's code is the first
static_assert(kMostScanPaths + 1 <= 32);

// Follows the parse with the paths still matching at each open object. Nothing is kept but the
// values at the paths: the rest of the text is only checked, as the tree's parse checks it.
class ScanHandler {
public:
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    ScanHandler(std::span<const ScanPath> paths, std::span<ScannedValue> values)
        : userValues_(values) {
        paths_[0] = &kCodePath;
        for (std::size_t i = 0; i < paths.size() && i < kMostScanPaths; ++i) {
            paths_[i + 1] = &paths[i];
            if (paths[i].size > 0) {
                all_ |= Mask{1} << (i + 1);
            }
        }
    }

    bool TopIsObject() const { return topObject_; }
    ScannedValue& Code() { return code_; }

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
        const std::size_t level = depth_ - 1;
        pending_ = 0;
        for (Mask left = mask; left != 0; left &= left - 1) {
            const auto p = static_cast<std::size_t>(std::countr_zero(left));
            const std::string_view want = PathAt(p).keys[level];
            if (want.size() == key.size() &&
                engine::SameShortText(want.data(), key.data(), key.size())) {
                pending_ |= Mask{1} << p;
            }
        }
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
            const std::string_view text = partial_.empty() ? part : partial_.append(part);
            Scalar([text](ScannedValue& found) {
                found.kind = boost::json::kind::string;
                found.text.assign(text);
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

    static constexpr ScanPath kCodePath{"code"};
    const ScanPath& PathAt(std::size_t p) const { return *paths_[p]; }
    ScannedValue& ValueAt(std::size_t p) { return p == 0 ? code_ : userValues_[p - 1]; }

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
        const std::size_t level = depth_ - 1;
        for (Mask left = here; left != 0; left &= left - 1) {
            const auto p = static_cast<std::size_t>(std::countr_zero(left));
            each(p, PathAt(p).size == level + 1);
        }
    }

    template <class Set>
    bool Scalar(Set&& set) {
        ForPending([&](std::size_t p, bool last) {
            ScannedValue& found = ValueAt(p);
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
            inside = object ? (all_ | Mask{1}) : 0;
        } else {
            ForPending([&](std::size_t p, bool last) {
                ScannedValue& found = ValueAt(p);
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

    // The envelope's code first, then the caller's paths: a key is held against them all.
    std::array<const ScanPath*, kMostScanPaths + 1> paths_{};
    std::span<ScannedValue> userValues_;
    Mask all_ = 0;
    ScannedValue code_;
    std::array<Mask, kFollowed> frames_{};
    std::size_t depth_ = 0;
    Mask pending_ = 0;
    bool topObject_ = false;
    std::string partial_;  // a key or string given in parts
};

using engine::detail::JsonNext;

// The answers the server sends mostly keep to a plain part of JSON: objects and arrays of
// strings with no escape (their other bytes well-formed UTF-8), integers of up to 18 digits,
// true, false and null, with JSON's whitespace between. Such a text is read here in one pass,
// its events handed to the handler as the parser hands them, for less than the parser's general
// machinery costs. Anything else (an escape, a fraction or an exponent, a longer or a negative
// zero number, a malformed byte, a deep nesting, any error) gives up, and the parser reads the
// whole text from the start: what this reads is only ever what the parser would read the same
// way.
class PlainText {
public:
    PlainText(std::string_view text, ScanHandler& handler)
        : at_(text.data()), end_(text.data() + text.size()), handler_(handler) {}

    // True when the whole text is one plain object, read into the handler.
    bool Document() {
        SkipSpace();
        if (at_ == end_ || *at_ != '{' || !Value(0)) {
            return false;
        }
        SkipSpace();
        return at_ == end_;
    }

private:
    // Well inside the parser's depth limit, so no text this reads could be refused for it.
    static constexpr int kDeepest = 16;

    void SkipSpace() { engine::detail::SkipJsonSpace(at_, end_); }

    bool Value(int depth) {
        if (at_ == end_) {
            return false;
        }
        switch (*at_) {
            case '{':
                return depth < kDeepest && Object(depth + 1);
            case '[':
                return depth < kDeepest && Array(depth + 1);
            case '"': {
                std::string_view text;
                return String(text) && handler_.on_string(text, text.size(), error_);
            }
            case 't':
                return Word("true") && handler_.on_bool(true, error_);
            case 'f':
                return Word("false") && handler_.on_bool(false, error_);
            case 'n':
                return Word("null") && handler_.on_null(error_);
            default:
                return Number();
        }
    }

    JsonNext AfterMember(char close) {
        return engine::detail::AfterJsonMember(at_, end_, close);
    }

    bool Object(int depth) {
        ++at_;
        handler_.on_object_begin(error_);
        SkipSpace();
        std::size_t size = 0;
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return handler_.on_object_end(size, error_);
        }
        for (;;) {
            std::string_view key;
            if (at_ == end_ || *at_ != '"' || !String(key)) {
                return false;
            }
            handler_.on_key(key, key.size(), error_);
            SkipSpace();
            if (at_ == end_ || *at_ != ':') {
                return false;
            }
            ++at_;
            SkipSpace();
            if (!Value(depth)) {
                return false;
            }
            ++size;
            if (const JsonNext next = AfterMember('}'); next != JsonNext::More) {
                return next == JsonNext::Closed && handler_.on_object_end(size, error_);
            }
        }
    }

    bool Array(int depth) {
        ++at_;
        handler_.on_array_begin(error_);
        SkipSpace();
        std::size_t size = 0;
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return handler_.on_array_end(size, error_);
        }
        for (;;) {
            if (!Value(depth)) {
                return false;
            }
            ++size;
            if (const JsonNext next = AfterMember(']'); next != JsonNext::More) {
                return next == JsonNext::Closed && handler_.on_array_end(size, error_);
            }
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

    bool Word(std::string_view word) { return engine::detail::TakeJsonWord(at_, end_, word); }

    // An integer as the parser gives it, an int64; any other number is the parser's.
    bool Number() {
        std::int64_t value = 0;
        const char* const stop = engine::detail::PlainIntegerEnd(at_, end_, value);
        if (stop == nullptr) {
            return false;
        }
        at_ = stop;
        return handler_.on_int64(value, {}, error_);
    }

    const char* at_;
    const char* const end_;
    ScanHandler& handler_;
    boost::system::error_code error_;
};

ScannedAnswer Finished(ScanHandler& handler) {
    ScannedAnswer answer;
    answer.object = handler.TopIsObject();
    if (!answer.object) {
        return answer;
    }
    ScannedValue& code = handler.Code();
    if (code.is == ScannedValue::Is::Scalar) {
        answer.code = code.kind == boost::json::kind::string ? EnvelopeCodeText(code.text)
                                                             : EnvelopeCode(code.Value());
    }
    return answer;
}

}  // namespace

std::optional<ScannedAnswer> ScanPlainAnswer(std::string_view text, std::span<const ScanPath> paths,
                                             std::span<ScannedValue> values) {
    if (values.size() < paths.size()) {
        paths = paths.first(values.size());
    }
    ScanHandler handler(paths, values);
    if (!PlainText(text, handler).Document()) {
        return std::nullopt;
    }
    return Finished(handler);
}

ScannedAnswer ScanAnswer(std::string_view text, std::span<const ScanPath> paths,
                         std::span<ScannedValue> values) {
    if (values.size() < paths.size()) {
        paths = paths.first(values.size());
    }
    if (std::optional<ScannedAnswer> plain = ScanPlainAnswer(text, paths, values)) {
        return *plain;
    }
    // The plain reading gave up part of the way: what it found is forgotten, and the parser
    // reads the text afresh.
    for (ScannedValue& value : values.first(paths.size())) {
        value = ScannedValue{};
    }
    boost::json::basic_parser<ScanHandler> parser(boost::json::parse_options{}, paths, values);
    boost::system::error_code error;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
    if (error || used != text.size() || !parser.done()) {
        return ScannedAnswer{};
    }
    return Finished(parser.handler());
}

}  // namespace requests
