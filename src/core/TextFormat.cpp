/*
 * Turns numbers, booleans and texts into display text and fills numbered placeholders such as
 * {0,8:N2} in a format string. Format finds each placeholder and hands its argument to ToString,
 * which chooses the plain form, a standard one-letter format or a custom pattern. Formatted
 * numbers pass through Digits, a decimal string with an exponent, so that scaling and rounding
 * work on decimal digits and not in binary arithmetic. The formatters round a Digits value first,
 * then write its magnitude, and decide on the minus sign from the rounded value. Input that cannot
 * be read is logged and written as it stands or in plain form.
 */
#include "core/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/crypto.h"
#include "engine/log.h"

namespace {

constexpr std::string_view kTag = "TextFormat";
// The widest a placeholder may pad its text. The formats come from the downloaded language
// table, so a damaged one must not be able to ask for gigabytes of blanks; no label is wider.
constexpr int kMaxAlignment = 500;

// A number as decimal digits: value = 0.d1d2d3… × 10^exponent. No leading or trailing zeros are
// kept in `digits`; zero is an empty digit string.
struct Digits {
    std::string digits;
    int exponent = 0;
    bool negative = false;

    // Holds only for trimmed digits: a string of "0" would not count as zero. Code that changes
    // the digits therefore calls Trim before the next test.
    bool IsZero() const { return digits.empty(); }
};

// Each leading zero removed lowers the exponent by one, while trailing zeros leave it alone.
// "0050" with exponent 4 becomes "5" with exponent 2, still 50. The negative flag survives even
// for zero, so writers must test for zero before they put a sign.
void Trim(Digits& number) {
    std::size_t lead = 0;
    while (lead < number.digits.size() && number.digits[lead] == '0') {
        ++lead;
    }
    number.digits.erase(0, lead);
    number.exponent -= static_cast<int>(lead);
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.exponent = 0;
    }
}

Digits FromUnsigned(std::uint64_t magnitude, bool negative) {
    Digits number;
    // The exponent equals the digit count before trimming: 1200 becomes "12" with exponent 4, that
    // is 0.12 × 10^4. For 0 the single "0" is trimmed away.
    number.digits = std::to_string(magnitude);
    number.exponent = static_cast<int>(number.digits.size());
    number.negative = negative;
    Trim(number);
    return number;
}

Digits FromSigned(std::int64_t value) {
    // Negates in unsigned arithmetic, because the lowest int64 has no positive counterpart and
    // negating it as signed would overflow. For -5, inverting the bits and adding 1 gives 5.
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    return FromUnsigned(magnitude, value < 0);
}

// The exact decimal digits of a finite binary value, to 40 significant digits: enough that a
// half-way test on them never disagrees with the exact value at any position a format reaches.
Digits FromDouble(double value) {
    Digits number;
    // signbit also marks -0.0 as negative; WithSign later drops the sign of a zero.
    number.negative = std::signbit(value);
    if (value == 0.0) {
        return number;
    }
    char buffer[80];
    // One digit before the point and 39 after it make the 40 digits. With the point, the exponent
    // and the terminator the text stays far below 80 characters.
    std::snprintf(buffer, sizeof buffer, "%.39e", std::fabs(value));
    const std::string_view text(buffer);
    const std::size_t e = text.find('e');
    number.digits.push_back(text[0]);
    // Starts at index 2 to step over the leading digit and the point.
    number.digits.append(text.substr(2, e - 2));
    int exponent = 0;
    // from_chars accepts a leading minus but not a plus, so a plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    // The printed form has one digit before the point, Digits has none, hence the 1 added: 1234.5
    // prints as 1.2345e+03 and gets exponent 4.
    number.exponent = exponent + 1;
    Trim(number);
    return number;
}

// Keeps the digits down to `position` places after the decimal point (negative: before it),
// rounding half away from zero.
void RoundAtPlace(Digits& number, int position) {
    if (number.IsZero()) {
        return;
    }
    // The number of leading digits that survive. For 1234.5 (digits "12345", exponent 4) at
    // position 0 it is 4, the fifth digit '5' rounds up, and the result is 1235.
    const int keep = number.exponent + position;
    if (keep >= static_cast<int>(number.digits.size())) {
        return;
    }
    // The first digit lies at least two places beyond the last one kept, so the value is below
    // half a unit there and becomes zero: 0.004 at one decimal has keep = -2 + 1 = -1.
    if (keep < 0) {
        number.digits.clear();
        Trim(number);
        return;
    }
    // Read before the resize cuts this digit off. With keep = 0 it is the first digit: 0.06 at one
    // decimal keeps nothing, rounds up and becomes 0.1 through the carry branch below.
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
            number.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // Every kept digit was a 9, or none was kept, so the carry needs a new leading 1 and one
        // more integer place. 9.96 at one decimal turns "99" into "100" with exponent 2, which is
        // 10.
        if (i < 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        } else {
            ++number.digits[static_cast<std::size_t>(i)];
        }
    }
    Trim(number);
}

void RoundToSignificant(Digits& number, int significant) {
    if (!number.IsZero()) {
        // Subtracting the exponent makes RoundAtPlace keep exactly `significant` digits: 123456
        // has exponent 6, so three digits mean position -3.
        RoundAtPlace(number, significant - number.exponent);
    }
}

// Returns an empty string, not "0", for magnitudes below 1; each caller decides whether a zero is
// written. Zeros lost in trimming come back here: "12" with exponent 4 gives "1200". Digits after
// the point are cut without rounding, so round first.
std::string IntegerPart(const Digits& number) {
    if (number.exponent <= 0) {
        return {};
    }
    std::string part = number.digits.substr(
        0, std::min(number.digits.size(), static_cast<std::size_t>(number.exponent)));
    part.append(static_cast<std::size_t>(number.exponent) - part.size(), '0');
    return part;
}

// The first `count` digits after the decimal point, zero-filled.
std::string FractionPart(const Digits& number, int count) {
    std::string part;
    for (int i = 0; i < count; ++i) {
        // Negative while the value still has zeros right after the point. 0.05 is "5" with
        // exponent -1, so the first place has index -1 and gives '0', the second has index 0 and
        // gives '5'.
        const int index = number.exponent + i;
        part.push_back(index >= 0 && index < static_cast<int>(number.digits.size())
                           ? number.digits[static_cast<std::size_t>(index)]
                           : '0');
    }
    return part;
}

std::string Group(const std::string& integer, const NumberLocale& locale) {
    // At least 1 for both sizes, so the remainder below never divides by zero.
    const std::size_t primary = static_cast<std::size_t>(std::max(1, locale.groupSize));
    const std::size_t secondary = static_cast<std::size_t>(std::max(1, locale.secondaryGroupSize));
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t left = n - i;  // digits from here to the point
        // The group nearest the point has the primary size, those further left the secondary size.
        // With sizes 3 and 2, 1234567 gets separators where 5 and 3 digits are left: 12,34,567.
        // Testing left >= primary first keeps the unsigned subtraction from wrapping.
        if (i > 0 && left >= primary && (left - primary) % secondary == 0) {
            out += locale.groupSeparator;
        }
        out.push_back(integer[i]);
    }
    return out;
}

// Writes the magnitude only; the sign is the caller's part. The number must already be rounded to
// `decimals`, because further digits are simply not written.
std::string Fixed(const Digits& number, int decimals, bool grouped, const NumberLocale& locale) {
    // Built whole rather than assigned over the empty part: the assignment trips GCC 12's
    // overflow warnings in optimised builds.
    const std::string part = IntegerPart(number);
    const std::string integer = part.empty() ? std::string(1, '0') : part;
    std::string out = grouped ? Group(integer, locale) : integer;
    if (decimals > 0) {
        out += locale.decimalSeparator;
        out += FractionPart(number, decimals);
    }
    return out;
}

// Empty for NaN, the infinities, texts and booleans, which have no digits to format; the callers
// then choose a fallback.
std::optional<Digits> NumberOf(const FormatArg& value) {
    switch (value.GetKind()) {
        case FormatArg::Kind::Signed:
            return FromSigned(value.Signed());
        case FormatArg::Kind::Unsigned:
            return FromUnsigned(value.Unsigned(), false);
        case FormatArg::Kind::Single:
        case FormatArg::Kind::Double:
            if (!std::isfinite(value.Floating())) {
                return std::nullopt;
            }
            return FromDouble(value.Floating());
        default:
            return std::nullopt;
    }
}

bool IsInteger(const FormatArg& value) {
    return value.GetKind() == FormatArg::Kind::Signed ||
           value.GetKind() == FormatArg::Kind::Unsigned;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";  // ∞
}

// The plain form: integers in full, floating values in the shortest text that reads back as the
// same value, in exponent form only for very large or very small magnitudes.
std::string PlainText(const FormatArg& value) {
    switch (value.GetKind()) {
        case FormatArg::Kind::Signed:
            return std::to_string(value.Signed());
        case FormatArg::Kind::Unsigned:
            return std::to_string(value.Unsigned());
        case FormatArg::Kind::Bool:
            return value.Unsigned() != 0 ? "True" : "False";
        case FormatArg::Kind::Text:
            return value.Text();
        case FormatArg::Kind::Single:
        case FormatArg::Kind::Double:
            break;
    }
    const double floating = value.Floating();
    if (!std::isfinite(floating)) {
        return NonFinite(floating);
    }
    char buffer[64];
    std::to_chars_result result{};
    // A single is converted back to float so that the shortest digits are those of a float: 0.1f
    // gives 0.1, not the longer expansion of its double value.
    if (value.GetKind() == FormatArg::Kind::Single) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(floating),
                               std::chars_format::general);
    } else {
        result =
            std::to_chars(buffer, buffer + sizeof buffer, floating, std::chars_format::general);
    }
    std::string shortest(buffer, result.ptr);
    // Rebuild from the shortest digits, so the choice between fixed and exponent form is ours.
    Digits number;
    number.negative = std::signbit(floating) && floating != 0.0;
    {
        std::string digits;
        int exponent = 0;
        bool seenPoint = false;
        // Counts the digits before the point; together with the printed exponent it gives the
        // Digits exponent. "1.5e+20" yields digits "15" and 1 + 20 = 21.
        int pointAt = 0;
        std::size_t i = shortest[0] == '-' ? 1 : 0;
        for (; i < shortest.size() && shortest[i] != 'e'; ++i) {
            if (shortest[i] == '.') {
                seenPoint = true;
                continue;
            }
            digits.push_back(shortest[i]);
            if (!seenPoint) {
                ++pointAt;
            }
        }
        // Reaching 'e' before the end means the text has an exponent; otherwise `exponent` stays
        // 0.
        if (i < shortest.size()) {
            std::from_chars(shortest.data() + i + 1 + (shortest[i + 1] == '+' ? 1 : 0),
                            shortest.data() + shortest.size(), exponent);
        }
        number.digits = digits;
        number.exponent = pointAt + exponent;
        Trim(number);
    }
    if (number.IsZero()) {
        return "0";
    }
    std::string out = number.negative ? "-" : "";
    // The exponent here is one above the printed one. 1e14 has exponent 15 and is written in full,
    // 1e15 becomes "1E+15"; 0.0001 has exponent -3 and stays fixed, 0.00001 becomes "1E-05".
    if (number.exponent > 15 || number.exponent < -3) {
        out += number.digits.substr(0, 1);
        if (number.digits.size() > 1) {
            out += ".";
            out += number.digits.substr(1);
        }
        const int e = number.exponent - 1;
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        out += exp;
        return out;
    }
    // Just enough decimals for all digits: 12.345 has five digits and exponent 2, so three. For
    // 1200 the difference is 2 - 4, which the maximum turns into 0.
    const int fraction = std::max(0, static_cast<int>(number.digits.size()) - number.exponent);
    // A default locale, as in Invariant, so the plain form does not follow the caller's
    // separators.
    NumberLocale plain;
    out += Fixed(number, fraction, false, plain);
    return out;
}

// Expects the number after rounding, so a negative value that rounds to zero loses its minus:
// -0.001 with two decimals is "0.00".
std::string WithSign(const Digits& number, std::string body) {
    return number.negative && !number.IsZero() ? "-" + body : body;
}

std::string Currency(Digits number, int decimals, const NumberLocale& locale) {
    RoundAtPlace(number, decimals);
    const std::string amount = Fixed(number, decimals, true, locale);
    std::string body;
    switch (locale.currencyPattern) {
        case 1:
            body = amount + locale.currencySymbol;
            break;
        case 2:
            body = locale.currencySymbol + " " + amount;
            break;
        case 3:
            body = amount + " " + locale.currencySymbol;
            break;
        default:
            body = locale.currencySymbol + amount;
            break;
    }
    // The minus goes in front of the whole body, symbol included: -5 with the symbol "$" in the
    // default pattern gives "-$5.00".
    return WithSign(number, body);
}

std::string Percent(Digits number, int decimals, const NumberLocale& locale) {
    // Raising the exponent by 2 multiplies by 100 exactly, and it precedes the rounding: 0.12345
    // becomes 12.345 and then 12.3 at one decimal. Zero must keep exponent 0, or IntegerPart would
    // fill it up to "00".
    if (!number.IsZero()) {
        number.exponent += 2;
    }
    RoundAtPlace(number, decimals);
    const std::string amount = Fixed(number, decimals, true, locale);
    switch (locale.percentPattern) {
        case 1:
            return WithSign(number, amount + locale.percentSymbol);
        case 2:
            return WithSign(number, locale.percentSymbol + amount);
        default:
            return WithSign(number, amount + " " + locale.percentSymbol);
    }
}

std::string Exponent(Digits number, int decimals, bool upper) {
    // One digit stands before the point, hence decimals + 1. Rounding may raise the exponent, so
    // that is read only afterwards: 9996 with two decimals becomes 1.00E+004.
    RoundToSignificant(number, decimals + 1);
    std::string mantissa = number.IsZero() ? "0" : number.digits.substr(0, 1);
    if (decimals > 0) {
        mantissa += ".";
        for (int i = 1; i <= decimals; ++i) {
            // Trim may have removed trailing zeros, so missing digits are filled in again up to
            // `decimals`.
            mantissa.push_back(i < static_cast<int>(number.digits.size())
                                   ? number.digits[static_cast<std::size_t>(i)]
                                   : '0');
        }
    }
    const int e = number.IsZero() ? 0 : number.exponent - 1;
    char exp[16];
    std::snprintf(exp, sizeof exp, "%c%c%03d", upper ? 'E' : 'e', e < 0 ? '-' : '+', std::abs(e));
    return WithSign(number, mantissa + exp);
}

std::string Hex(const FormatArg& value, int minDigits, bool upper) {
    std::uint64_t bits = value.GetKind() == FormatArg::Kind::Signed
                             ? static_cast<std::uint64_t>(value.Signed())
                             : value.Unsigned();
    // A negative value was widened to 64 bits with its sign; the mask cuts it back to its own
    // width, so a 4-byte -1 gives FFFFFFFF. Eight-byte values skip this because a shift by 64 is
    // undefined.
    if (value.Bytes() < 8) {
        bits &= (std::uint64_t{1} << (value.Bytes() * 8)) - 1;
    }
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, upper ? "%llX" : "%llx",
                  static_cast<unsigned long long>(bits));
    std::string out(buffer);
    if (static_cast<int>(out.size()) < minDigits) {
        out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
    }
    return out;
}

// A standard format: one letter and an optional precision of up to two digits.
bool IsStandardFormat(std::string_view format, char& letter, int& precision) {
    // Any single letter, alone or with one or two digits, counts as standard, so an unknown letter
    // ends in the warning of Standard. "N2" passes; "0.0" starts with no letter and becomes a
    // custom pattern.
    if (format.empty() || format.size() > 3) {
        return false;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
        return false;
    }
    // -1 stands for no precision given; Standard then takes the default of the letter.
    precision = -1;
    if (format.size() > 1) {
        int value = 0;
        for (std::size_t i = 1; i < format.size(); ++i) {
            if (format[i] < '0' || format[i] > '9') {
                return false;
            }
            value = value * 10 + (format[i] - '0');
        }
        precision = value;
    }
    letter = c;
    return true;
}

std::string Standard(const FormatArg& value, char letter, int precision,
                     const NumberLocale& locale) {
    const std::optional<Digits> number = NumberOf(value);
    if (!number) {
        if (value.GetKind() == FormatArg::Kind::Single ||
            value.GetKind() == FormatArg::Kind::Double) {
            return NonFinite(value.Floating());
        }
        return PlainText(value);
    }
    const bool upper = letter >= 'A' && letter <= 'Z';
    switch (letter) {
        case 'D':
        case 'd': {
            if (!IsInteger(value)) {
                break;
            }
            // The precision is a least digit count here. -7 with D3 gives "7", is padded to "007"
            // and only then gets its sign: "-007". Zero has no integer digits, hence the explicit
            // "0".
            std::string digits = IntegerPart(*number);
            if (digits.empty()) {
                digits = "0";
            }
            if (static_cast<int>(digits.size()) < precision) {
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            }
            return WithSign(*number, digits);
        }
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            const int decimals = precision < 0 ? 2 : precision;
            // Rounded in a copy so that WithSign judges the same rounded value that Fixed writes.
            Digits rounded = *number;
            RoundAtPlace(rounded, decimals);
            return WithSign(rounded,
                            Fixed(rounded, decimals, letter == 'N' || letter == 'n', locale));
        }
        case 'C':
        case 'c':
            return Currency(*number, precision < 0 ? locale.currencyDecimals : precision, locale);
        case 'P':
        case 'p':
            return Percent(*number, precision < 0 ? 2 : precision, locale);
        case 'E':
        case 'e':
            return Exponent(*number, precision < 0 ? 6 : precision, upper);
        case 'X':
        case 'x':
            if (IsInteger(value)) {
                return Hex(value, precision, upper);
            }
            break;
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            return PlainText(value);
        default:
            break;
    }
    // Reached by unknown letters and by D or X on a floating value, which leave the switch through
    // a break.
    engine::Log::Warning(kTag, "format \"" + std::string(1, letter) +
                                   "\" does not apply to this value; written plain");
    return PlainText(value);
}

// ---- custom patterns ----

std::vector<std::string_view> SplitSections(std::string_view format) {
    // The views point into `format`, which has to outlive them. A semicolon inside quotes or after
    // a backslash does not split.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is added even when empty, so there is always at least one, and "0;" gives
    // "0" and an empty second section.
    sections.push_back(format.substr(start));
    return sections;
}

// What a section asks for, gathered before any digit is written. "#,##0.0#" has 4 integer
// placeholders with the first zero at index 3, 2 fraction placeholders of which 1 is required, and
// grouping.
struct PatternShape {
    int integerPlaceholders = 0;
    int integerZerosFrom = -1;  // index among integer placeholders of the first '0'
    int fractionPlaceholders = 0;
    int fractionZeros = 0;  // placeholders up to and including the last '0'
    bool hasPoint = false;
    bool grouping = false;
    int scaleThousands = 0;
    int percent = 0;
};

// Skips quoted and escaped characters by the same rules as ApplySection. If the two disagreed, the
// placeholders counted here would not match those filled there.
PatternShape ShapeOf(std::string_view section) {
    PatternShape shape;
    char quote = 0;
    // Commas after the last integer placeholder: they scale when the point or the end follows,
    // they group when another integer placeholder follows.
    int trailingCommas = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
            continue;
        }
        switch (c) {
            case '\'':
            case '"':
                quote = c;
                break;
            case '\\':
                ++i;
                break;
            case '0':
            case '#':
                if (shape.hasPoint) {
                    ++shape.fractionPlaceholders;
                    if (c == '0') {
                        shape.fractionZeros = shape.fractionPlaceholders;
                    }
                    break;
                }
                if (trailingCommas > 0) {
                    shape.grouping = true;
                    trailingCommas = 0;
                }
                // Only the first zero matters: every integer placeholder from it on is required,
                // so "0##" asks for three digits just like "000".
                if (c == '0' && shape.integerZerosFrom < 0) {
                    shape.integerZerosFrom = shape.integerPlaceholders;
                }
                ++shape.integerPlaceholders;
                break;
            case ',':
                if (!shape.hasPoint && shape.integerPlaceholders > 0) {
                    ++trailingCommas;
                }
                break;
            case '.':
                if (!shape.hasPoint) {
                    shape.hasPoint = true;
                    // Commas directly before the point divide by a thousand each: "0,.0" writes
                    // 1234 as 1.2.
                    shape.scaleThousands = trailingCommas;
                    trailingCommas = 0;
                }
                break;
            case '%':
                ++shape.percent;
                break;
            default:
                break;
        }
    }
    // Without a point the commas at the end scale instead: "0,," writes 12000000 as 12.
    if (!shape.hasPoint) {
        shape.scaleThousands = trailingCommas;
    }
    return shape;
}

// The integer and fraction digits of a number for a section's shape, the number scaled by its per
// cent signs and trailing commas and rounded to its placeholders, the digits padded to its zeros.
void SectionDigits(const PatternShape& shape, Digits& number, std::string& integer,
                   std::string& fraction) {
    if (!number.IsZero()) {
        // Scaling only moves the exponent, 2 places up per per cent sign and 3 down per comma. It
        // comes before the rounding, so the placeholders apply to the scaled value.
        number.exponent += 2 * shape.percent - 3 * shape.scaleThousands;
    }
    RoundAtPlace(number, shape.fractionPlaceholders);
    integer = IntegerPart(number);
    const int minInteger =
        shape.integerZerosFrom < 0 ? 0 : shape.integerPlaceholders - shape.integerZerosFrom;
    if (static_cast<int>(integer.size()) < minInteger) {
        integer.insert(0, static_cast<std::size_t>(minInteger) - integer.size(), '0');
    }
    fraction = FractionPart(number, shape.fractionPlaceholders);
    // Drops zeros at optional places only. For "0.0#", 1.5 has the fraction "50" and keeps "5",
    // while 1 has "00" and keeps the required "0".
    while (static_cast<int>(fraction.size()) > shape.fractionZeros && !fraction.empty() &&
           fraction.back() == '0') {
        fraction.pop_back();
    }
}

// Where a section's digit placeholders have got to, and what they write.
struct PlaceholderWalk {
    // These are references, so the shape and the strings must outlive the walk; ApplySection keeps
    // them as locals beside it.
    const PatternShape& shape;
    const std::string& integer;
    const std::string& fraction;
    const std::string& groupedInteger;
    int integerSeen = 0;
    int fractionSeen = 0;
    bool afterPoint = false;

    // Integer digits beyond the placeholders go out at the first one; grouped digits go out
    // whole there, since separators fall between digits, not where the pattern has commas.
    void Put(std::string& out) {
        if (afterPoint) {
            // Past the digits that SectionDigits kept, an optional placeholder writes nothing.
            if (fractionSeen < static_cast<int>(fraction.size())) {
                out.push_back(fraction[static_cast<std::size_t>(fractionSeen)]);
            }
            ++fractionSeen;
        } else if (shape.grouping) {
            if (integerSeen == 0) {
                out += groupedInteger;
            }
            ++integerSeen;
        } else {
            // Placeholders left, this one included. Digits align to the right: "00" with 1234
            // writes "123" at the first and "4" at the second, while "####" with 12 writes nothing
            // until two are left.
            const int remaining = shape.integerPlaceholders - integerSeen;
            const int size = static_cast<int>(integer.size());
            if (integerSeen == 0 && size > remaining) {
                out += integer.substr(0, static_cast<std::size_t>(size - remaining + 1));
            } else if (size >= remaining) {
                out.push_back(integer[static_cast<std::size_t>(size - remaining)]);
            }
            ++integerSeen;
        }
    }
};

std::string ApplySection(std::string_view section, Digits number, bool writeSign,
                         const NumberLocale& locale) {
    const PatternShape shape = ShapeOf(section);
    std::string integer;
    std::string fraction;
    SectionDigits(shape, number, integer, fraction);

    std::string out;
    // Tested after SectionDigits has rounded the number, so a value that this section shows as
    // zero gets no minus.
    if (writeSign && number.negative && !number.IsZero()) {
        out += "-";
    }
    // Grouped after the zero padding, so padded zeros get separators too.
    const std::string groupedInteger = shape.grouping ? Group(integer, locale) : "";
    PlaceholderWalk walk{shape, integer, fraction, groupedInteger};
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else {
                out.push_back(c);
            }
            continue;
        }
        switch (c) {
            case '\'':
            case '"':
                quote = c;
                break;
            case '\\':
                // A backslash at the very end has nothing to escape and writes nothing.
                if (i + 1 < section.size()) {
                    out.push_back(section[++i]);
                }
                break;
            case '0':
            case '#':
                walk.Put(out);
                break;
            case '.':
                if (!walk.afterPoint) {
                    walk.afterPoint = true;
                    // Without integer placeholders the integer digits stand at the point.
                    if (shape.integerPlaceholders == 0) {
                        out += integer;
                    }
                    // The separator depends on the digits left, not on the pattern: "0.#" writes 3
                    // as "3" without a dangling point.
                    if (!fraction.empty()) {
                        out += locale.decimalSeparator;
                    }
                } else {
                    out.push_back(c);
                }
                break;
            // ShapeOf has already turned the commas into grouping or scaling, so none is written
            // here.
            case ',':
                break;
            case '%':
                out += locale.percentSymbol;
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

std::string Custom(const FormatArg& value, std::string_view format, const NumberLocale& locale) {
    std::optional<Digits> number = NumberOf(value);
    if (!number) {
        return PlainText(value);
    }
    // Cuts off digits that come from binary storage before the pattern rounds. The double 2.675
    // lies slightly below that value; 15 digits restore it, so "0.00" gives 2.68, whereas F2
    // rounds the stored value to 2.67.
    if (value.GetKind() == FormatArg::Kind::Single) {
        RoundToSignificant(*number, 7);
    } else if (value.GetKind() == FormatArg::Kind::Double) {
        RoundToSignificant(*number, 15);
    }
    const std::vector<std::string_view> sections = SplitSections(format);
    if (sections.size() == 1) {
        return ApplySection(sections[0], *number, true, locale);
    }
    // With sections the sign belongs to the section chosen; the zero test is on the value as
    // the first section would round it.
    Digits asFirst = *number;
    const PatternShape firstShape = ShapeOf(sections[0]);
    if (!asFirst.IsZero()) {
        asFirst.exponent += 2 * firstShape.percent - 3 * firstShape.scaleThousands;
    }
    RoundAtPlace(asFirst, firstShape.fractionPlaceholders);
    // A third section takes whatever the first would show as zero, negative values included:
    // -0.001 with "0.0;(0.0);none" gives "none". With two sections such a value falls through to
    // the first, without a sign.
    if (asFirst.IsZero() && sections.size() >= 3) {
        // Passes the unscaled number, not asFirst, because ApplySection applies the scaling of its
        // own section.
        return ApplySection(sections[2], *number, false, locale);
    }
    if (number->negative && !asFirst.IsZero()) {
        // An empty second section hands negatives back to the first, which must then write the
        // minus itself. Otherwise the second section expresses the sign on its own: "0;(0)" writes
        // -5 as (5).
        if (sections[1].empty()) {
            return ApplySection(sections[0], *number, true, locale);
        }
        return ApplySection(sections[1], *number, false, locale);
    }
    return ApplySection(sections[0], *number, false, locale);
}

// The width counts code points, not bytes, so accented or Asian letters count once each. A
// positive alignment puts the blanks in front: "42" at 5 gets three before it, at -5 three after
// it. Longer text is never cut.
std::string Pad(std::string text, int alignment) {
    const int width = std::abs(alignment);
    const int length = static_cast<int>(engine::Utf8::CountCodePoints(text));
    if (length >= width) {
        return text;
    }
    const std::string padding(static_cast<std::size_t>(width - length), ' ');
    return alignment > 0 ? padding + text : text + padding;
}

}  // namespace

// Built on first use and then shared; the reference stays valid after the call, so it can be kept.
const NumberLocale& NumberLocale::Invariant() {
    static const NumberLocale invariant;
    return invariant;
}

std::string TextFormat::ToString(const FormatArg& value, std::string_view format,
                                 const NumberLocale& locale) {
    // Texts and booleans ignore their format; only numbers get past this test.
    if (format.empty() || value.GetKind() == FormatArg::Kind::Text ||
        value.GetKind() == FormatArg::Kind::Bool) {
        return PlainText(value);
    }
    char letter = 0;
    int precision = -1;
    if (IsStandardFormat(format, letter, precision)) {
        return Standard(value, letter, precision, locale);
    }
    return Custom(value, format, locale);
}

std::string TextFormat::Format(std::string_view format, std::initializer_list<FormatArg> args,
                               const NumberLocale& locale) {
    // The span refers to the list's own array, which lives until the call has finished.
    return Format(format, std::span<const FormatArg>(args.begin(), args.size()), locale);
}

std::string TextFormat::Format(std::string_view format, std::span<const FormatArg> args,
                               const NumberLocale& locale) {
    // Not reserved ahead: most texts are short counts and times, whose placeholders are longer
    // than what fills them, and which fit in the string itself without a heap block.
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            // "}}" is a brace; a lone one is copied as it stands.
            out.push_back('}');
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // The first closing brace ends the placeholder, so an item's own format cannot contain
        // one.
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            engine::Log::Warning(kTag, "unclosed placeholder in \"" + std::string(format) + "\"");
            out.append(format.substr(i));
            break;
        }
        const std::string_view item = format.substr(i + 1, close - i - 1);
        // The colon is looked for first and the comma only in the part before it, so commas in a
        // pattern are not taken for a width: {0,-8:#,##0} splits into index 0, width -8 and
        // "#,##0".
        const std::size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view itemFormat =
            colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        const std::size_t comma = head.find(',');
        const std::string_view indexText = head.substr(0, comma);
        // A number too large for int leaves this at -1, which is rejected below as having no
        // argument.
        int index = -1;
        int alignment = 0;
        // from_chars must consume the whole text: "1x", "0 " and an empty index all count as
        // unreadable.
        bool readable =
            !indexText.empty() &&
            std::from_chars(indexText.data(), indexText.data() + indexText.size(), index).ptr ==
                indexText.data() + indexText.size();
        if (readable && comma != std::string_view::npos) {
            std::string_view alignText = head.substr(comma + 1);
            // from_chars does not skip blanks, so those before the width are removed here.
            while (!alignText.empty() && alignText.front() == ' ') {
                alignText.remove_prefix(1);
            }
            readable =
                !alignText.empty() &&
                std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment)
                        .ptr == alignText.data() + alignText.size();
        }
        if (readable && (alignment > kMaxAlignment || alignment < -kMaxAlignment)) {
            engine::Log::Warning(kTag, "placeholder {" + std::string(item) +
                                           "} is wider than " + std::to_string(kMaxAlignment) +
                                           " in \"" + std::string(format) + "\"");
            // The placeholder is copied with its braces and the rest is still filled in, so one
            // bad item does not lose the text.
            out.append(format.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        if (!readable || index < 0 || static_cast<std::size_t>(index) >= args.size()) {
            engine::Log::Warning(kTag, "placeholder {" + std::string(item) +
                                           "} has no argument in \"" + std::string(format) + "\"");
            out.append(format.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string text = ToString(args[static_cast<std::size_t>(index)], itemFormat, locale);
        out += alignment != 0 ? Pad(std::move(text), alignment) : text;
        i = close + 1;
    }
    return out;
}
