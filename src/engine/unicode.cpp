/*
 * Puts ICU behind functions that take and return standard types. Text enters as UTF-8 or UTF-16
 * views and is converted through icu::UnicodeString or handed to ICU directly as bytes. Locale
 * tags go through one parser, which feeds both the comparison and the number conventions. ICU
 * reports failure through a status argument, and each locale function turns that into a fallback
 * or an empty result, so callers see no ICU error. The case map and the collators are static and
 * live across calls, and nothing locks the collator map.
 */
#include "engine/unicode.h"

#include <algorithm>
#include <map>
#include <memory>

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>
#include <unicode/ucasemap.h>
#include <unicode/utf8.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

namespace engine::Unicode {
namespace {

// The size is passed with the pointer because a view need not end in a null. ICU counts in
// int32_t, so the text must be shorter than 2 GiB.
icu::UnicodeString FromUtf8(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// BCP 47 separates subtags with hyphens, so "en_IN" is rewritten to "en-IN" before parsing. A tag
// that does not parse gives the root locale.
icu::Locale LocaleOf(std::string_view tag) {
    std::string bcp47(tag);
    std::replace(bcp47.begin(), bcp47.end(), '_', '-');
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(bcp47, status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

// ICU answers every tag, falling back to its parents and finally the root; a tag with no data of
// its own must read as unknown, not as the root's conventions. Some data is kept under the tag
// with its script ("zh-TW" under zh_Hant_TW).
bool HasOwnData(const icu::Locale& locale) {
    // The expansion works in place, so it is done on a copy and `locale` keeps the name it was
    // asked with. If the expansion fails, only that name is looked up.
    icu::Locale full = locale;
    UErrorCode status = U_ZERO_ERROR;
    full.addLikelySubtags(status);
    const std::string_view name = locale.getName();
    const std::string_view fullName = U_SUCCESS(status) ? full.getName() : name;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    return std::any_of(available, available + count, [&](const icu::Locale& known) {
        return name == known.getName() || fullName == known.getName();
    });
}

bool IsSpace(UChar c) {
    return c == u' ' || c == 0x00A0 || c == 0x202F;
}

struct Placement {
    bool symbolFirst = true;
    bool spaced = false;
};

// Where `symbol` stands in the positive part of a pattern ("¤#,##0.00", "#,##0 %").
Placement PlacementIn(const icu::UnicodeString& pattern, UChar symbol) {
    // Only the part before the semicolon counts. In "#,##0.00 ¤;(#,##0.00 ¤)" the digits of the
    // negative part would move lastDigit past the symbol, and the space before it would be missed.
    int32_t end = pattern.indexOf(u';');
    if (end < 0) {
        end = pattern.length();
    }
    const icu::UnicodeString positive(pattern, 0, end);
    const int32_t at = positive.indexOf(symbol);
    int32_t firstDigit = -1;
    int32_t lastDigit = -1;
    for (int32_t i = 0; i < positive.length(); ++i) {
        const UChar c = positive.charAt(i);
        if (c == u'#' || c == u'0' || c == u',' || c == u'.') {
            if (firstDigit < 0) {
                firstDigit = i;
            }
            lastDigit = i;
        }
    }
    Placement placement;
    // Without the symbol or any digit there is nothing to measure, and the defaults stand: symbol
    // first, no space.
    if (at < 0 || firstDigit < 0) {
        return placement;
    }
    placement.symbolFirst = at < firstDigit;
    // Only the character next to the symbol, on the side of the number, is tested. "¤#,##0.00" has
    // at 0 and firstDigit 1, so nothing lies between; "#,##0 %" has lastDigit 4 and at 6, and the
    // space at 5 counts.
    placement.spaced = placement.symbolFirst ? at + 1 < firstDigit && IsSpace(positive[at + 1])
                                             : lastDigit + 1 < at && IsSpace(positive[at - 1]);
    return placement;
}

// Takes ownership of `format`. A null or a format of another class gives null, and the latter is
// deleted here. The release comes before the new owner is made, so that two owners never delete
// one object.
std::unique_ptr<icu::DecimalFormat> DecimalFormatOf(icu::NumberFormat* format) {
    std::unique_ptr<icu::NumberFormat> owned(format);
    if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(owned.get())) {
        owned.release();
        return std::unique_ptr<icu::DecimalFormat>(decimal);
    }
    return nullptr;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    const icu::UnicodeString text = FromUtf8(utf8);
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

std::string FromUtf16(std::u16string_view utf16) {
    return ToUtf8(icu::UnicodeString(utf16.data(), static_cast<int32_t>(utf16.size())));
}

std::string LowerWithoutSpaces(std::string_view utf8) {
    // Opened once: every search maps thousands of names, and opening a case map is the dearest
    // step of the mapping.
    static const std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> caseMap = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<UCaseMap, decltype(&ucasemap_close)>(
            ucasemap_open("", U_FOLD_CASE_DEFAULT, &status), &ucasemap_close);
    }();
    // Lower case can be longer in UTF-8: "İ" grows from two bytes to three. Half as much again
    // plus four usually saves the second attempt.
    std::string lower(utf8.size() + utf8.size() / 2 + 4, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A fresh status for each attempt: ICU functions return at once when handed a failure, so
        // a kept overflow would stop the retry.
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucasemap_utf8ToLower(
            caseMap.get(), lower.data(), static_cast<int32_t>(lower.size()), utf8.data(),
            static_cast<int32_t>(utf8.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            // On overflow ICU still returns the full length needed, so the second attempt fits.
            lower.resize(static_cast<std::size_t>(length));
            continue;
        }
        if (U_FAILURE(status)) {
            // When the mapping fails the text keeps its case, but ill-formed bytes are still
            // replaced and spaces still removed.
            lower = FromUtf16(ToUtf16(utf8));
        } else {
            lower.resize(static_cast<std::size_t>(length));
        }
        break;
    }
    std::string kept;
    kept.reserve(lower.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(lower.data());
    const auto size = static_cast<int32_t>(lower.size());
    for (int32_t at = 0; at < size;) {
        const int32_t start = at;
        UChar32 codePoint = 0;
        // Moves `at` past one code point; `start` remembers where its bytes began. Tabs and line
        // breaks are control characters, not space separators, so they are kept.
        U8_NEXT(bytes, at, size, codePoint);
        if (codePoint < 0) {
            kept += "\xEF\xBF\xBD";
        } else if (u_charType(codePoint) != U_SPACE_SEPARATOR) {
            kept.append(lower, static_cast<std::size_t>(start), static_cast<std::size_t>(at - start));
        }
    }
    return kept;
}

std::size_t Utf16Length(std::string_view utf8) {
    return static_cast<std::size_t>(FromUtf8(utf8).length());
}

bool IsEmoji(char32_t codePoint) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_EMOJI);
}

bool IsEmojiModifier(char32_t codePoint) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_EMOJI_MODIFIER);
}

bool IsRegionalIndicator(char32_t codePoint) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_REGIONAL_INDICATOR);
}

int Compare(std::string_view a, std::string_view b, std::string_view locale) {
    // A collator is costly to open and a sort asks thousands of times with one locale.
    static std::map<std::string, std::unique_ptr<icu::Collator>, std::less<>> collators;
    // The key is the tag as given, so "en-IN" and "en_IN" each open a collator. The transparent
    // comparator lets a view be looked up without making a string.
    auto found = collators.find(locale);
    if (found == collators.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(
            icu::Collator::createInstance(LocaleOf(locale), status));
        if (U_FAILURE(status)) {
            // Cleared first, or the second creation would fail on the old error.
            status = U_ZERO_ERROR;
            collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        }
        // A null collator is stored too, so a failed locale is not tried again and its texts
        // compare by their bytes.
        found = collators.emplace(std::string(locale), std::move(collator)).first;
    }
    const icu::Collator* collator = found->second.get();
    if (collator == nullptr) {
        return a.compare(b);
    }
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) {
        return a.compare(b);
    }
    return static_cast<int>(result);
}

std::optional<NumberConventions> NumberConventionsOf(std::string_view tag) {
    const icu::Locale locale = LocaleOf(tag);
    if (locale.isBogus() || !HasOwnData(locale)) {
        return std::nullopt;
    }
    // One status runs through the next four calls; after a failure the later ones do nothing, so a
    // single check covers them all.
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    auto plain = DecimalFormatOf(icu::NumberFormat::createInstance(locale, status));
    auto currency = DecimalFormatOf(icu::NumberFormat::createCurrencyInstance(locale, status));
    auto percent = DecimalFormatOf(icu::NumberFormat::createPercentInstance(locale, status));
    if (U_FAILURE(status) || !plain || !currency || !percent) {
        return std::nullopt;
    }

    NumberConventions out;
    // The region is the one written in the tag, not a likely one: "ko" leaves it empty, and with
    // it the currency code, while the decimals stay 2.
    out.region = locale.getCountry();
    if (!out.region.empty()) {
        // Three letters and the terminating null that the digits lookup relies on.
        UChar code[4] = {};
        // Its own status, so a region without a currency loses only the code and not the whole
        // result.
        UErrorCode codeStatus = U_ZERO_ERROR;
        const int32_t length = ucurr_forLocale(locale.getName(), code, 4, &codeStatus);
        if (U_SUCCESS(codeStatus) && length == 3) {
            out.currencyCode = ToUtf8(icu::UnicodeString(code, length));
            UErrorCode digitsStatus = U_ZERO_ERROR;
            const int32_t digits = ucurr_getDefaultFractionDigits(code, &digitsStatus);
            if (U_SUCCESS(digitsStatus)) {
                out.currencyDecimals = digits;
            }
        }
    }
    out.currencySymbol = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
    out.groupSeparator =
        ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    out.decimalSeparator =
        ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    out.percentSymbol = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kPercentSymbol));

    icu::UnicodeString pattern;
    // Patterns hold the placeholder ¤ rather than the locale's own symbol, so that is what is
    // searched for. toPattern overwrites `pattern`, which lets the percent call reuse it.
    const Placement money = PlacementIn(currency->toPattern(pattern), 0x00A4);
    out.currencySymbolFirst = money.symbolFirst;
    out.currencySymbolSpaced = money.spaced;
    const Placement share = PlacementIn(percent->toPattern(pattern), u'%');
    out.percentSymbolFirst = share.symbolFirst;
    out.percentSymbolSpaced = share.spaced;

    const int32_t primary = plain->getGroupingSize();
    const int32_t secondary = plain->getSecondaryGroupingSize();
    out.groupSize = primary > 0 ? primary : 3;
    // A secondary size of zero or less means that all groups are alike, so it copies groupSize,
    // which must be set first.
    out.secondaryGroupSize = secondary > 0 ? secondary : out.groupSize;
    return out;
}

}  // namespace engine::Unicode
