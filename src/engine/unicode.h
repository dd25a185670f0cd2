#pragma once
// Unicode text and locale conventions, answered from ICU's data so the client follows the
// current Unicode and CLDR releases instead of tables copied by hand: UTF-16 lengths and
// conversion, the emoji properties of a code point, culture-aware comparison and the number and
// currency conventions of a locale. ICU stays behind this header; callers see standard types.
//
// Locales are BCP 47 tags ("ko-KR", "en-IN", "zh-TW"); "_" separators are accepted too.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Unicode {

// Ill-formed UTF-8 becomes U+FFFD, one per maximal ill-formed subsequence (Unicode's recommended
// practice), so a damaged text still has a length.
std::u16string ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string FromUtf16(std::u16string_view utf16);
// The length the phone platforms count: a character outside the Basic Multilingual Plane is two.
std::size_t Utf16Length(std::string_view utf8);

// The text in lower case by the root locale's case mapping (the same in every language, so a
// search typed in one finds the same names in all), with every space separator (U+0020, U+3000,
// the no-break spaces) removed: how a typed search and a name are compared. Ill-formed bytes
// become U+FFFD.
std::string LowerWithoutSpaces(std::string_view utf8);

// Emoji=Yes: every code point that can be an emoji, text-style ones (©, ‼) and the keycap bases
// (0-9, #, *) included.
bool IsEmoji(char32_t codePoint);
// The five skin tones.
bool IsEmojiModifier(char32_t codePoint);
// The 26 letters of which pairs make flags.
bool IsRegionalIndicator(char32_t codePoint);

// Negative, zero or positive as `a` sorts before, with or after `b` in the collation of
// `locale`; a locale ICU does not know falls back to the root collation, which sorts every
// script sensibly. Case and accents still tell texts apart (tertiary strength); canonically
// equivalent texts compare equal. The collator of each locale is opened once and kept for the
// run; main thread only.
int Compare(std::string_view a, std::string_view b, std::string_view locale);

// How a locale writes numbers and prices. Separators and symbols are UTF-8 as the locale has them
// (the French group separator is U+202F, the Swiss one U+2019).
struct NumberConventions {
    std::string region;          // "IN"; empty when the tag names none
    std::string currencyCode;    // ISO 4217 of the region, "INR"; empty without a region
    std::string currencySymbol;  // "₹"
    int currencyDecimals = 2;
    bool currencySymbolFirst = true;    // "₹1,234" rather than "1.234 €"
    bool currencySymbolSpaced = false;  // a space between the symbol and the number
    std::string groupSeparator;
    std::string decimalSeparator;
    // Digits in the group next to the decimal point, and in every group further left: 3 and 2
    // for the Indian "12,34,567".
    int groupSize = 3;
    int secondaryGroupSize = 3;
    std::string percentSymbol;
    bool percentSymbolFirst = false;
    bool percentSymbolSpaced = false;
};

// Nothing for a tag ICU has no data for (it would otherwise answer with the root locale's).
std::optional<NumberConventions> NumberConventionsOf(std::string_view locale);

}  // namespace engine::Unicode
