#include "engine/json_record_text.h"

#include <boost/json/basic_parser_impl.hpp>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/ascii.h"
#include "engine/json_plain_run.h"

namespace engine::detail {
namespace {

constexpr std::size_t kMaxDepth = kMaxTextDepth;

// The one number of a text, as the tree parser reads it: for the numbers the scanner does not
// read itself (fractions, exponents, long or unusual integers), so that every number reads to
// the same kind and the same bits as in the tree.
class NumberReader {
public:
    static constexpr std::size_t max_object_size = 0;
    static constexpr std::size_t max_array_size = 0;
    static constexpr std::size_t max_key_size = 0;
    static constexpr std::size_t max_string_size = 0;

    enum class Kind { None, Int64, Uint64, Double };
    Kind kind = Kind::None;
    std::int64_t int64 = 0;
    std::uint64_t uint64 = 0;
    double real = 0;

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }
    bool on_number_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_int64(std::int64_t value, std::string_view, boost::system::error_code&) {
        kind = Kind::Int64;
        int64 = value;
        return true;
    }
    bool on_uint64(std::uint64_t value, std::string_view, boost::system::error_code&) {
        kind = Kind::Uint64;
        uint64 = value;
        return true;
    }
    bool on_double(double value, std::string_view, boost::system::error_code&) {
        kind = Kind::Double;
        real = value;
        return true;
    }
    // Anything but a number: the scanner handed over a token that is none.
    bool on_object_begin(boost::system::error_code& ec) { return No(ec); }
    bool on_object_end(std::size_t, boost::system::error_code& ec) { return No(ec); }
    bool on_array_begin(boost::system::error_code& ec) { return No(ec); }
    bool on_array_end(std::size_t, boost::system::error_code& ec) { return No(ec); }
    bool on_key_part(std::string_view, std::size_t, boost::system::error_code& ec) {
        return No(ec);
    }
    bool on_key(std::string_view, std::size_t, boost::system::error_code& ec) { return No(ec); }
    bool on_string_part(std::string_view, std::size_t, boost::system::error_code& ec) {
        return No(ec);
    }
    bool on_string(std::string_view, std::size_t, boost::system::error_code& ec) { return No(ec); }
    bool on_bool(bool, boost::system::error_code& ec) { return No(ec); }
    bool on_null(boost::system::error_code& ec) { return No(ec); }
    bool on_comment_part(std::string_view, boost::system::error_code& ec) { return No(ec); }
    bool on_comment(std::string_view, boost::system::error_code& ec) { return No(ec); }

private:
    static bool No(boost::system::error_code& ec) {
        ec = boost::json::error::exception;
        return false;
    }
};

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The answers are long runs of short keys, small numbers and "Y"/"N": the scanner reads those
// in place, in one pass, and hands the rare rest (escapes, fractions) to slower paths.
class Scanner {
public:
    Scanner(std::string_view text, TextRecordHandler& handler)
        : at_(text.data()), end_(text.data() + text.size()), handler_(handler) {}

    bool Document() {
        SkipSpace();
        if (!Value(0, nullptr)) {
            return false;
        }
        SkipSpace();
        return at_ == end_;
    }

private:
    void SkipSpace() { SkipJsonSpace(at_, end_); }

    // Read where it stands, in the loop of the object or array that holds it: only a container
    // costs a call, most values being scalars.
    [[gnu::always_inline]] bool Value(std::size_t depth, TextFrame* in) {
        if (at_ == end_) {
            return false;
        }
        switch (*at_) {
            // An empty object or array, written closed at once, is read where it stands: an
            // answer's records send most of their lists empty. One deeper than the tree parser
            // allows is refused as the general way refuses it.
            case '{':
                if (end_ - at_ >= 2 && at_[1] == '}') {
                    at_ += 2;
                    return depth + 1 <= kMaxDepth && handler_.EmptyObject(in);
                }
                return Object(depth + 1, in);
            case '[':
                if (end_ - at_ >= 2 && at_[1] == ']') {
                    at_ += 2;
                    return depth + 1 <= kMaxDepth && handler_.EmptyArray(in);
                }
                return Array(depth + 1, in);
            case '"': {
                std::string_view text;
                return String(text) && handler_.String(in, text);
            }
            case 't':
                return Literal("true") && handler_.Bool(in, true);
            case 'f':
                return Literal("false") && handler_.Bool(in, false);
            case 'n':
                return Literal("null") && handler_.Null(in);
            default:
                return Number(in);
        }
    }

    [[gnu::noinline]] bool Object(std::size_t depth, TextFrame* in) {
        if (depth > kMaxDepth) {
            return false;
        }
        ++at_;
        SkipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return handler_.EmptyObject(in);
        }
        if (!handler_.ObjectBegin(in)) {
            return false;
        }
        TextFrame& frame = *handler_.Top();
        for (;;) {
            if (at_ == end_ || *at_ != '"') {
                return false;
            }
            if (const Expected expected = ExpectedKey(frame); expected == Expected::Refused) {
                return false;
            } else if (expected == Expected::Missed) {
                std::string_view key;
                if (!String(key) || !TextRecordHandler::Key(frame, key)) {
                    return false;
                }
                SkipSpace();
                if (at_ == end_ || *at_ != ':') {
                    return false;
                }
                ++at_;
            }
            SkipSpace();
            if (!Value(depth, &frame)) {
                return false;
            }
            if (const JsonNext next = AfterMember('}'); next != JsonNext::More) {
                return next == JsonNext::Closed && handler_.End();
            }
        }
    }

    [[gnu::noinline]] bool Array(std::size_t depth, TextFrame* in) {
        if (depth > kMaxDepth) {
            return false;
        }
        ++at_;
        SkipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return handler_.EmptyArray(in);
        }
        if (!handler_.ArrayBegin(in)) {
            return false;
        }
        TextFrame& frame = *handler_.Top();
        // The document's own list ends with its text: the bytes its first element took, comma
        // and blanks included, tell how many the rest likely holds. A table's rows are alike.
        const char* const first = at_;
        bool counted = in != nullptr;
        for (;;) {
            if (!Value(depth, &frame)) {
                return false;
            }
            if (const JsonNext next = AfterMember(']'); next != JsonNext::More) {
                return next == JsonNext::Closed && handler_.End();
            }
            if (!counted) {
                counted = true;
                TextRecordHandler::ExpectMore(frame, static_cast<std::size_t>(at_ - first),
                                              static_cast<std::size_t>(end_ - at_));
            }
        }
    }

    // The key the handler expects next, tested where it stands with its quotes and colon: taken
    // (the text moved past the colon), refused by the handler, or not what the text holds, which
    // is then scanned as any key is. A key written with escapes or spaces is scanned.
    enum class Expected { Taken, Refused, Missed };
    Expected ExpectedKey(TextFrame& frame) {
        std::size_t count = 0;
        const KeyText* const keys = TextRecordHandler::ExpectedKeys(frame, count);
        for (std::size_t ahead = 0; ahead < count; ++ahead) {
            if (Holds(keys[ahead])) {
                at_ += keys[ahead].size;
                return TextRecordHandler::ExpectedKeyFound(frame, ahead) ? Expected::Taken
                                                                         : Expected::Refused;
            }
        }
        return Expected::Missed;
    }

    // Whether the text at `at_` begins with the key's bytes. A key of a block or less, where the
    // text has a block's room, is compared as the whole block at once, its bytes past the key's
    // length masked off: one test, whatever the key's length, as keys run to a dozen bytes and
    // more and vary from one to the next.
    bool Holds(const KeyText& key) const {
        const auto left = static_cast<std::size_t>(end_ - at_);
#if defined(__SSE2__)
        static_assert(kKeyBlock == 32);
        if (key.size <= kKeyBlock && left >= kKeyBlock) {
            const auto load = [](const char* at) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            };
            const auto same = [&](std::size_t at) {
                return static_cast<std::uint32_t>(
                    _mm_movemask_epi8(_mm_cmpeq_epi8(load(at_ + at), load(key.text + at))));
            };
            // Most keys fit the first half: the second is compared only for a longer one.
            std::uint32_t equal = same(0);
            if (key.size > 16) {
                equal |= same(16) << 16;
            }
            return (equal & key.bytes) == key.bytes;
        }
#endif
        return left >= key.size && std::memcmp(at_, key.text, key.size) == 0;
    }

    JsonNext AfterMember(char close) { return AfterJsonMember(at_, end_, close); }
    bool Literal(std::string_view word) { return TakeJsonWord(at_, end_, word); }

    // A string, at its opening quote: viewed in the text, or, with escapes, in the scanner's
    // buffer, valid until the next string.
    bool String(std::string_view& out) {
        ++at_;
        const char* const begin = at_;
        while (at_ != end_) {
            at_ = PlainRun(at_, end_);
            if (at_ == end_) {
                break;
            }
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                out = std::string_view(begin, static_cast<std::size_t>(at_ - begin));
                ++at_;
                return true;
            }
            if (c == '\\') {
                unescaped_.assign(begin, at_);
                return Escaped(out);
            }
            if (c < 0x20) {
                return false;
            }
            if (c < 0x80) {
                ++at_;
            } else if (!Utf8()) {
                return false;
            }
        }
        return false;
    }

    // The rest of a string from its first backslash, into the buffer: the plain runs between
    // escapes are copied whole, as a list written into a text ("[\"a\", \"b\"]") is mostly
    // such runs.
    bool Escaped(std::string_view& out) {
        while (at_ != end_) {
            if (const char* const run = PlainRun(at_, end_); run != at_) {
                unescaped_.append(at_, run);
                at_ = run;
                continue;
            }
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                out = unescaped_;
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c >= 0x80) {
                const char* const sequence = at_;
                if (!Utf8()) {
                    return false;
                }
                unescaped_.append(sequence, at_);
                continue;
            }
            if (c != '\\') {
                unescaped_.push_back(static_cast<char>(c));
                ++at_;
                continue;
            }
            if (++at_ == end_) {
                return false;
            }
            switch (*at_++) {
                case '"':
                    unescaped_.push_back('"');
                    break;
                case '\\':
                    unescaped_.push_back('\\');
                    break;
                case '/':
                    unescaped_.push_back('/');
                    break;
                case 'b':
                    unescaped_.push_back('\b');
                    break;
                case 'f':
                    unescaped_.push_back('\f');
                    break;
                case 'n':
                    unescaped_.push_back('\n');
                    break;
                case 'r':
                    unescaped_.push_back('\r');
                    break;
                case 't':
                    unescaped_.push_back('\t');
                    break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!Hex4(code)) {
                        return false;
                    }
                    if (code >= 0xDC00 && code <= 0xDFFF) {
                        return false;  // a trailing half alone
                    }
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        std::uint32_t low = 0;
                        if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') {
                            return false;  // a leading half alone
                        }
                        at_ += 2;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                            return false;
                        }
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(unescaped_, code);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }

    bool Hex4(std::uint32_t& code) {
        if (end_ - at_ < 4) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            const int digit = Ascii::HexDigit(at_[i]);
            if (digit < 0) {
                return false;
            }
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        at_ += 4;
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes, at its first byte.
    bool Utf8() {
        const std::size_t size = Utf8SequenceSize(at_, end_);
        at_ += size;
        return size != 0;
    }

    [[gnu::always_inline]] bool Number(TextFrame* in) {
        std::int64_t value = 0;
        if (const char* const stop = PlainIntegerEnd(at_, end_, value)) {
            at_ = stop;
            return handler_.Int64(in, value);
        }
        return OtherNumber(in);
    }

    // A number the tree parser reads, its token from here.
    [[gnu::noinline]] bool OtherNumber(TextFrame* in) {
        const char* const begin = at_;
        const char* stop = begin;
        while (stop != end_ && ((*stop >= '0' && *stop <= '9') || *stop == '-' || *stop == '+' ||
                                *stop == '.' || *stop == 'e' || *stop == 'E')) {
            ++stop;
        }
        if (stop == begin) {
            return false;
        }
        at_ = stop;
        return ParsedNumber(std::string_view(begin, static_cast<std::size_t>(stop - begin)), in);
    }

    bool ParsedNumber(std::string_view token, TextFrame* in) {
        boost::json::basic_parser<NumberReader> parser{boost::json::parse_options{}};
        boost::system::error_code error;
        const std::size_t used = parser.write_some(false, token.data(), token.size(), error);
        if (error || used != token.size() || !parser.done()) {
            return false;
        }
        const NumberReader& number = parser.handler();
        switch (number.kind) {
            case NumberReader::Kind::Int64:
                return handler_.Int64(in, number.int64);
            case NumberReader::Kind::Uint64:
                return handler_.Uint64(in, number.uint64);
            case NumberReader::Kind::Double:
                return handler_.Double(in, number.real);
            case NumberReader::Kind::None:
                break;
        }
        return false;
    }

    const char* at_;
    const char* const end_;
    TextRecordHandler& handler_;
    std::string unescaped_;
};

}  // namespace

bool ScanRecordText(std::string_view text, TextRecordHandler& handler) {
    return Scanner(text, handler).Document();
}

std::size_t Utf8SequenceSize(const char* at, const char* end) {
    const auto byte = [at](std::ptrdiff_t i) { return static_cast<unsigned char>(at[i]); };
    const auto tail = [&](std::ptrdiff_t i) { return (byte(i) & 0xC0) == 0x80; };
    const std::ptrdiff_t left = end - at;
    const unsigned char first = byte(0);
    std::ptrdiff_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        size = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        size = 3;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        size = 4;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (left < size || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::ptrdiff_t i = 2; i < size; ++i) {
        if (!tail(i)) {
            return 0;
        }
    }
    return static_cast<std::size_t>(size);
}

const char* PlainStringEnd(const char* at, const char* end) {
    while (at != end) {
        at = PlainRun(at, end);
        if (at == end) {
            break;
        }
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"') {
            return at;
        }
        if (c < 0x80) {
            return nullptr;  // an escape or a control character
        }
        const std::size_t size = Utf8SequenceSize(at, end);
        if (size == 0) {
            return nullptr;
        }
        at += size;
    }
    return nullptr;
}

}  // namespace engine::detail
