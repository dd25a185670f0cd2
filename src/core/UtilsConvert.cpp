// Tolerant number parsing, flags, names, codes and colours.

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Utils.h"
#include "engine/ascii.h"

namespace {

// Turns loosely formed text into numbers, flags and colours, and maps ids and kinds to codes or
// reward types. The number functions are thin wrappers: each passes its type and message to
// Convert, which settles empty and missing text, runs ParseInteger or ParseFloating, and logs when
// the parser returns nothing. The parsers themselves never log. Colours follow the same pattern,
// with a negative channel as the sign of failure and white as the fallback. Nothing here keeps
// state between calls, and failures come back as ordinary values.
constexpr std::string_view kTag = "Utils";
constexpr std::string_view kWrongType = "잘못된 타입";

// The range from tab to carriage return covers codes 9 to 13, including line feed. Multi-byte
// blanks such as U+3000 do not count.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The result views the caller's characters, so it lives no longer than they do. Text made of
// blanks alone becomes empty.
std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// An integer in the whole range of T: blanks around, one leading sign, then digits only.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = TrimWhite(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches blanks alone and a lone sign. A blank after the sign, as in "- 5", is refused
    // further on because from_chars skips none.
    if (text.empty()) {
        return std::nullopt;
    }
    // Every width is read as 64 bits first and range-checked afterwards, so "300" for an unsigned
    // byte is seen as 300 and refused, not wrapped to 44. The unsigned target also makes
    // from_chars reject a second minus, as in "+-5".
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Requiring the end to be reached refuses trailing characters: "12a" stops after 12 and fails
    // as a whole.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (negative) {
        if constexpr (std::is_signed_v<T>) {
            // The negative side reaches one further than the positive: for a signed byte the limit
            // is 127 + 1, so "-128" passes and "-129" does not.
            const std::uint64_t limit =
                static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (magnitude > limit) {
                return std::nullopt;
            }
            // Subtracting one before negating keeps the lowest value representable: 128 becomes
            // 127, then -127, then -128. Negating 2^63 directly would not fit in int64. For "-0"
            // the unsigned subtraction wraps, the cast gives -1, and the result is 0.
            return static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
        } else {
            // "-0" is zero in every integer type.
            if (magnitude != 0) {
                return std::nullopt;
            }
            return T{0};
        }
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
        return std::nullopt;
    }
    return static_cast<T>(magnitude);
}

// A decimal number: blanks around, a leading sign, thousands separators before the point, an
// exponent, "Infinity" and "NaN".
template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    text = TrimWhite(text);
    // A copy is needed because from_chars knows no thousands separators and reads one unbroken run
    // of characters.
    std::string cleaned;
    cleaned.reserve(text.size());
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool seenDigit = false;
    bool inInteger = true;
    for (const char c : text) {
        // Commas are dropped after the first digit and before a point or exponent, without
        // checking groups of three: "1,234.5" becomes "1234.5" and "1,2" becomes 12. Elsewhere the
        // comma is kept, so ",5" and "1.5,0" fail to parse.
        if (c == ',' && inInteger && seenDigit) {
            continue;
        }
        if (c == '.' || c == 'e' || c == 'E') {
            inInteger = false;
        }
        seenDigit = seenDigit || (c >= '0' && c <= '9');
        cleaned.push_back(c);
    }
    // The sign was already taken off, and from_chars accepts a minus of its own; without this
    // check "--5" would read as 5.
    if (cleaned.empty() || cleaned.front() == '+' || cleaned.front() == '-') {
        return std::nullopt;
    }
    T value{};
    const char* first = cleaned.data();
    const char* last = first + cleaned.size();
    auto [end, error] = std::from_chars(first, last, value);
    // Checked before the range error because from_chars still reports where the number ended when
    // the value does not fit, so trailing characters are refused in that case too.
    if (end != last) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // Too small for the type reads as zero, as a decimal reading would round it; too large
        // is no number of the type.
        double wide = 0.0;
        // from_chars leaves the value untouched when out of range and does not say which way.
        // Reading a float's text again as double tells them apart: "1e-50" narrows to 0, while
        // "1e39" exceeds the largest float and is refused.
        const auto [wideEnd, wideError] = std::from_chars(first, last, wide);
        if (wideError != std::errc() || wideEnd != last ||
            std::fabs(wide) > static_cast<double>(std::numeric_limits<T>::max())) {
            return std::nullopt;
        }
        value = static_cast<T>(wide);
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    // The sign is applied last, so "-0" gives negative zero and "-Infinity" works like "Infinity".
    return negative ? -value : value;
}

// Shared frame of the number functions. Only a truly empty text is silent: blanks alone reach the
// parser, fail there and are logged. A missing text logs the message with nothing after it.
// Callers cannot tell a failure from a real zero by the result.
template <class T, class Parse>
T Convert(Utils::OptionalText text, std::string_view message, Parse parse) {
    if (text && text->empty()) {
        return T{};
    }
    if (text) {
        if (const std::optional<T> value = parse(*text)) {
            return *value;
        }
    }
    engine::Log::Error(kTag, std::string(message) + std::string(text.value_or("")));
    return T{};
}

template <class T>
T ConvertInteger(Utils::OptionalText text, std::string_view message) {
    return Convert<T>(text, message, [](std::string_view t) { return ParseInteger<T>(t); });
}

template <class T>
T ConvertFloating(Utils::OptionalText text, std::string_view message) {
    return Convert<T>(text, message, [](std::string_view t) { return ParseFloating<T>(t); });
}

// Folds ASCII letters only and does not trim; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// One byte from two digits, or -1 when either is no digit: "FA" gives 15 * 16 + 10 = 250. Callers
// rely on the negative value to spot bad input.
int HexPair(char high, char low) {
    const int h = engine::Ascii::HexDigit(high);
    const int l = engine::Ascii::HexDigit(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Dividing by 255, not 256, makes a full channel exactly 1.
float Channel(int value) {
    return static_cast<float>(value) / 255.0f;
}

}  // namespace

namespace Utils {

int IntConvert(OptionalText text) {
    return ConvertInteger<int>(text, "IntConvert Fail > _str  = ");
}

std::uint64_t UInt64Convert(OptionalText text) {
    return ConvertInteger<std::uint64_t>(text, "UInt64Convert Fail > _str =");
}

float FloatConvert(OptionalText text) {
    return ConvertFloating<float>(text, "FloatConvert Fail > _str  = ");
}

bool BoolConvert(OptionalText text) {
    // A failure and a read "False" both return false; only the error line differs.
    return Convert<bool>(
        text, "BoolConvert Fail > _str  = ", [](std::string_view t) -> std::optional<bool> {
            t = TrimWhite(t);
            if (EqualsIgnoreCase(t, "true")) {
                return true;
            }
            if (EqualsIgnoreCase(t, "false")) {
                return false;
            }
            return std::nullopt;
        });
}

std::uint8_t ByteConvert(OptionalText text) {
    return ConvertInteger<std::uint8_t>(text, "ByteConvert Fail > _str =");
}

std::int8_t SbyteConvert(OptionalText text) {
    // The signed byte shares the unsigned one's message.
    return ConvertInteger<std::int8_t>(text, "ByteConvert Fail > _str =");
}

std::uint16_t UshortConvert(OptionalText text) {
    return ConvertInteger<std::uint16_t>(text, "UshortConvert Fail > _str =");
}

std::int16_t ShortConvert(OptionalText text) {
    return ConvertInteger<std::int16_t>(text, "ShortConvert Fail > _str =");
}

std::uint32_t UIntConvert(OptionalText text) {
    return ConvertInteger<std::uint32_t>(text, "UIntConvert Fail > _str =");
}

std::int64_t Int64Convert(OptionalText text) {
    return ConvertInteger<std::int64_t>(text, "Int64Convert Fail > _str =");
}

double DoubleConvert(OptionalText text) {
    return ConvertFloating<double>(text, "DoubleConvert Fail > _str  = ");
}

// No trimming and no logging here, unlike the number functions: " y", a missing text and any other
// letter are quietly false.
bool ConvertYN(OptionalText text) {
    return text && EqualsIgnoreCase(*text, "y");
}

bool ConvertSF(OptionalText text) {
    return text && EqualsIgnoreCase(*text, "s");
}

std::string GetAttributeRank(int rank) {
    static constexpr std::array<std::string_view, 7> kRanks = {"SSS", "SS", "S", "A",
                                                               "B",   "C",  "D"};
    // Ranks count from 1 and the array from 0, so the bounds are checked before the subtraction: 1
    // picks index 0, 7 picks index 6, while 0 and 8 give "E".
    if (rank < 1 || rank > static_cast<int>(kRanks.size())) {
        return "E";
    }
    return std::string(kRanks[static_cast<std::size_t>(rank - 1)]);
}

std::string GetAttributeName(int attributeId) {
    // The position is the mapping: id 1 is the first key and id 10 the last, so reordering entries
    // changes what existing ids mean.
    static constexpr std::array<std::string_view, 10> kNames = {
        "common_attribe_girlish", "common_attribe_mature", "common_attribe_casual",
        "common_attribe_formal",  "common_attribe_warm",   "common_attribe_cool",
        "common_attribe_cute",    "common_attribe_sexy",   "common_attribe_manish",
        "common_attribe_feminine"};
    if (attributeId < 1 || attributeId > static_cast<int>(kNames.size())) {
        return "None";
    }
    return std::string(kNames[static_cast<std::size_t>(attributeId - 1)]);
}

std::string CountryIdToCode(eCorvenaCountry country) {
    switch (country) {
        case eCorvenaCountry::Kor:
            return "KR";
        case eCorvenaCountry::Tha:
            return "TH";
        case eCorvenaCountry::Ukr:
            return "UA";
        case eCorvenaCountry::Chn:
            return "CN";
        case eCorvenaCountry::Hun:
            return "HU";
        case eCorvenaCountry::Usa:
            return "US";
        default:
            return {};
    }
}

std::string CountryIdToCode(int countryId) {
    return CountryIdToCode(CountryIdToEnum(countryId));
}

// The cast does not check that the id names a country; CountryIdToCode sends unlisted values to
// its default branch and returns the empty text.
eCorvenaCountry CountryIdToEnum(int countryId) {
    return static_cast<eCorvenaCountry>(countryId);
}

engine::Color HexToColor(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#') {
        digits.remove_prefix(1);
    }
    // Starting at 255 gives opaque alpha to the forms without one, since the loops below fill just
    // the channels present.
    std::array<int, 4> channels = {255, 255, 255, 255};
    bool readable = true;
    if (digits.size() == 3 || digits.size() == 4) {
        for (std::size_t i = 0; i < digits.size() && readable; ++i) {
            const int value = engine::Ascii::HexDigit(digits[i]);
            readable = value >= 0;
            // Multiplying by 17 doubles the digit, as the short notation means: "F" is 15 * 17 =
            // 255 and "8" is 136, the same as "88". A bad digit stores a negative channel, but the
            // cleared flag returns white before it is used.
            channels[i] = value * 17;
        }
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (std::size_t i = 0; i < digits.size() / 2 && readable; ++i) {
            const int value = HexPair(digits[2 * i], digits[2 * i + 1]);
            readable = value >= 0;
            channels[i] = value;
        }
    } else {
        readable = false;
    }
    if (!readable) {
        engine::Log::Error(kTag, "wrong value : " + std::string(text));
        return kWhite;
    }
    return {Channel(channels[0]), Channel(channels[1]), Channel(channels[2]), Channel(channels[3])};
}

engine::Color HexCodeToColor(std::string_view text) {
    // The length is tested before each indexing, so short text yields -1 without reading past its
    // end. A leading "#" is not skipped and would be taken as the first digit.
    const int red = text.size() >= 6 ? HexPair(text[0], text[1]) : -1;
    const int green = text.size() >= 6 ? HexPair(text[2], text[3]) : -1;
    const int blue = text.size() >= 6 ? HexPair(text[4], text[5]) : -1;
    if (red < 0 || green < 0 || blue < 0) {
        engine::Log::Error(kTag, "HexCodeToColor wrong value : " + std::string(text));
        return kWhite;
    }
    return {Channel(red), Channel(green), Channel(blue), 1.0f};
}

eRewardType ConvertWealthTypeToRewardType(eWealthType type) {
    switch (type) {
        case eWealthType::inapp_sapphire:
            return eRewardType::InappSapphire;
        // Free and total sapphire share one reward kind, so the mapping cannot be reversed.
        case eWealthType::free_sapphire:
        case eWealthType::total_sapphire:
            return eRewardType::FreeSapphire;
        case eWealthType::coin:
            return eRewardType::Coin;
        case eWealthType::princess_coin:
            return eRewardType::PrincessCoin;
        case eWealthType::heart:
            return eRewardType::Heart;
        case eWealthType::upcycle_coin:
            return eRewardType::UpcycleCoin;
        case eWealthType::honor_coin:
            return eRewardType::HonorCoin;
        default:
            engine::Log::Error(kTag, kWrongType);
            return eRewardType::none;
    }
}

eRewardType ConvertClubCraftMatTypeToRewardType(eClubCraftMaterialType type) {
    switch (type) {
        case eClubCraftMaterialType::sapphire:
            return eRewardType::FreeSapphire;
        case eClubCraftMaterialType::honorCoin:
            return eRewardType::HonorCoin;
        case eClubCraftMaterialType::princessCoin:
            return eRewardType::PrincessCoin;
        case eClubCraftMaterialType::upcycleCoin:
            return eRewardType::UpcycleCoin;
        case eClubCraftMaterialType::coin:
            return eRewardType::Coin;
        case eClubCraftMaterialType::wear:
            return eRewardType::Wear;
        case eClubCraftMaterialType::item:
            return eRewardType::Item;
        default:
            engine::Log::Error(kTag, kWrongType);
            // The failure value here is max, whereas the wealth conversion returns none; a caller
            // using both must test for each.
            return eRewardType::max;
    }
}

}  // namespace Utils
