#include "engine/json_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <boost/json/serializer.hpp>
#include <new>

#include "engine/log.h"

namespace engine {
namespace {

template <class T>
T StrictNumber(const boost::json::value& json, T current) {
    if (!json.is_number()) {
        return current;
    }
    // to_number refuses what does not fit, and a double that is not a whole number for an
    // integer field, rather than wrapping or truncating it.
    boost::json::error_code ec;
    const T value = json.to_number<T>(ec);
    return ec ? current : value;
}

}  // namespace

std::int8_t FieldConverters::StrictInt8(const boost::json::value& json, std::int8_t current) {
    return StrictNumber(json, current);
}
std::uint8_t FieldConverters::StrictUint8(const boost::json::value& json, std::uint8_t current) {
    return StrictNumber(json, current);
}
std::int16_t FieldConverters::StrictInt16(const boost::json::value& json, std::int16_t current) {
    return StrictNumber(json, current);
}
std::uint16_t FieldConverters::StrictUint16(const boost::json::value& json, std::uint16_t current) {
    return StrictNumber(json, current);
}
std::int32_t FieldConverters::StrictInt32(const boost::json::value& json, std::int32_t current) {
    return StrictNumber(json, current);
}
std::uint32_t FieldConverters::StrictUint32(const boost::json::value& json, std::uint32_t current) {
    return StrictNumber(json, current);
}
std::int64_t FieldConverters::StrictInt64(const boost::json::value& json, std::int64_t current) {
    return StrictNumber(json, current);
}
std::uint64_t FieldConverters::StrictUint64(const boost::json::value& json, std::uint64_t current) {
    return StrictNumber(json, current);
}
float FieldConverters::StrictFloat(const boost::json::value& json, float current) {
    // A number past a float's range would be read as an infinity, which no JSON writes back.
    const double wide = StrictNumber(json, static_cast<double>(current));
    if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max()) {
        return current;
    }
    return static_cast<float>(wide);
}
double FieldConverters::StrictDouble(const boost::json::value& json, double current) {
    return StrictNumber(json, current);
}
bool FieldConverters::StrictBool(const boost::json::value& json, bool current) {
    return json.is_bool() ? json.get_bool() : current;
}
std::string FieldConverters::StrictString(const boost::json::value& json,
                                          const std::string& current) {
    return json.is_string() ? std::string(json.get_string()) : current;
}

const FieldConverters& DefaultConverters() {
    static const FieldConverters converters;
    return converters;
}

namespace detail {

double FloatForJson(float value) {
    // Widening 0.1f gives 0.100000001490116...; going through the float's shortest decimal gives
    // the double that prints as 0.1 and still narrows back to the same float.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    double widened = value;
    if (written.ec == std::errc()) {
        std::from_chars(text, written.ptr, widened);
    }
    return widened;
}

void TextOut::Grow(std::size_t bytes) {
    // At least doubled, so texts grown a piece at a time copy what they hold a few times only.
    text_.resize(std::max({used_ + bytes, 2 * text_.size(), std::size_t{256}}));
}

namespace {

// Which bytes a JSON string cannot hold as they stand: the control characters, '"' and '\'.
constexpr std::array<bool, 256> MakeEscaped() {
    std::array<bool, 256> escaped{};
    for (std::size_t c = 0; c < 0x20; ++c) {
        escaped[c] = true;
    }
    escaped['"'] = true;
    escaped['\\'] = true;
    return escaped;
}
constexpr std::array<bool, 256> kEscaped = MakeEscaped();

// Copies the bytes from `from` to `at` up to the first that needs an escape, or to `end`, and
// moves both past them. Eight bytes are looked at as one word, and copied as one when none of
// them needs an escape: texts are mostly runs that need none.
void CopyPlain(const char*& from, const char* end, char*& at) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        constexpr std::uint64_t kHigh = 0x8080808080808080ull;
        while (end - from >= 8) {
            std::uint64_t word;
            std::memcpy(&word, from, 8);
            // A byte's high bit set below 0x20, or where it equals '"' or '\'; a borrow can only
            // mark bytes above a marked one, so the lowest mark is exact.
            const std::uint64_t quote = word ^ (kOnes * '"');
            const std::uint64_t backslash = word ^ (kOnes * '\\');
            const std::uint64_t marks =
                ((word - kOnes * 0x20) | (quote - kOnes) | (backslash - kOnes)) & ~word & kHigh;
            // The whole word fits: the room holds the text as it stands.
            std::memcpy(at, &word, 8);
            if (marks != 0) {
                const int plain = std::countr_zero(marks) >> 3;
                from += plain;
                at += plain;
                return;
            }
            from += 8;
            at += 8;
        }
    }
    while (from != end && !kEscaped[static_cast<unsigned char>(*from)]) {
        *at++ = *from++;
    }
}

}  // namespace

void AppendJsonString(TextOut& out, std::string_view text) {
    // boost::json's escapes: the two-letter forms where JSON has them, \u00XX (lower-case hex)
    // for the other control characters, everything else (UTF-8 included) as it stands.
    static constexpr char kHex[] = "0123456789abcdef";
    const char* from = text.data();
    const char* const end = from + text.size();
    // Room for the text as it stands and its quotes; each escape makes room again for the rest.
    char* at = out.Room(text.size() + 2);
    *at++ = '"';
    while (true) {
        CopyPlain(from, end, at);
        if (from == end) {
            break;
        }
        out.Wrote(at);
        constexpr std::size_t kLongestEscape = 6;
        at = out.Room(kLongestEscape + static_cast<std::size_t>(end - from - 1) + 1);
        const auto c = static_cast<unsigned char>(*from);
        *at++ = '\\';
        switch (c) {
            case '"':
                *at++ = '"';
                break;
            case '\\':
                *at++ = '\\';
                break;
            case '\b':
                *at++ = 'b';
                break;
            case '\t':
                *at++ = 't';
                break;
            case '\n':
                *at++ = 'n';
                break;
            case '\f':
                *at++ = 'f';
                break;
            case '\r':
                *at++ = 'r';
                break;
            default:
                *at++ = 'u';
                *at++ = '0';
                *at++ = '0';
                *at++ = kHex[c >> 4];
                *at++ = kHex[c & 15];
        }
        ++from;
    }
    *at++ = '"';
    out.Wrote(at);
}

void AppendJsonDouble(TextOut& out, double value) {
    // Through boost::json's own serializer, so the digits (and the spelling of infinities) are
    // its own; a double is short enough to come out in one read.
    const boost::json::value json(value);
    // Made once per thread: a serializer costs more to make than a number to write.
    thread_local boost::json::serializer serializer;
    serializer.reset(&json);
    constexpr std::size_t kLongest = 64;
    char* at = out.Room(kLongest);
    out.Wrote(at + serializer.read(at, kLongest).size());
}

void AppendJsonValue(TextOut& out, const boost::json::value& value) {
    out.Put(boost::json::serialize(value));
}

}  // namespace detail

// ---- JsonParser ----

// Serves the arena once the buffer is used up, and adds up how much that was, so the next parse
// can start with a buffer big enough for it.
class JsonParser::Upstream final : public boost::json::memory_resource {
public:
    std::size_t Used() const { return used_; }
    void Reset() { used_ = 0; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        used_ += bytes;
        return ::operator new(bytes, std::align_val_t(alignment));
    }
    void do_deallocate(void* pointer, std::size_t, std::size_t alignment) override {
        ::operator delete(pointer, std::align_val_t(alignment));
    }
    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::size_t used_ = 0;
};

namespace {

boost::json::parse_options OptionsFor(JsonParser::Texts texts) {
    boost::json::parse_options options;
    options.allow_invalid_utf8 = texts == JsonParser::Texts::ValidUtf8;
    return options;
}

}  // namespace

JsonParser::JsonParser(std::size_t initialBufferBytes, Texts texts)
    : buffer_(new unsigned char[std::max<std::size_t>(initialBufferBytes, 1024)]),
      bufferBytes_(std::max<std::size_t>(initialBufferBytes, 1024)),
      upstream_(std::make_unique<Upstream>()),
      parser_(boost::json::storage_ptr(), OptionsFor(texts)) {}

JsonParser::~JsonParser() {
    // The value and the parser hold memory of the arena: release them while it still exists.
    value_.reset();
    parser_.reset();
}

const boost::json::value* JsonParser::Parse(std::string_view text, std::string* error) {
    value_.reset();
    parser_.reset();
    arena_.reset();
    if (upstream_->Used() > 0) {
        // Grow in whole 64 KiB steps to what the last text spilled; never shrink, since the
        // same tables come back on every load.
        constexpr std::size_t kStep = 64 * 1024;
        bufferBytes_ = (bufferBytes_ + upstream_->Used() + kStep - 1) / kStep * kStep;
        buffer_.reset(new unsigned char[bufferBytes_]);
    }
    upstream_->Reset();
    arena_.emplace(buffer_.get(), bufferBytes_, upstream_.get());
    parser_.reset(boost::json::storage_ptr(&*arena_));

    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::size_t skipped = 0;
    if (text.starts_with(kByteOrderMark)) {
        skipped = kByteOrderMark.size();
        text.remove_prefix(skipped);
    }
    boost::json::error_code ec;
    const std::size_t consumed = parser_.write(text.data(), text.size(), ec);
    if (ec) {
        parser_.reset();
        std::string message = "JSON parse failed at byte " + std::to_string(consumed + skipped) +
                              " of " + std::to_string(text.size() + skipped) + ": " + ec.message();
        Log::Warning("Json", message);
        if (error != nullptr) {
            *error = std::move(message);
        }
        return nullptr;
    }
    value_.emplace(parser_.release());
    return &*value_;
}

}  // namespace engine
