#pragma once
// Numbered-placeholder formatting and number formats, the way the game's texts are written:
// "{0}", "{1:D2}", "{0:n2} bytes", "{0,-8}", "{{" for a brace; number formats "N0", "F2", "P1",
// "C", "D2", "X4", "E3" and custom patterns "0", "00", ".00", "0.##", "#,##0", "#,###", "0%" (with
// "pos;neg;zero" sections, quoted literals and "\" escapes).
//
// Rounding: a number is rounded half away from zero at the last digit shown (2.5 → "3",
// 0.125 → "0.13"). Custom patterns first cut a float to 7 significant digits and a double to 15,
// so 999.999f with ".00" gives "1000.00": the reading a player expects, not the binary value's.
// A value that rounds to zero loses its minus sign.
//
// Failures are results: a placeholder whose index has no argument, one wider than 500 characters
// ("{0,2000000000}"), or a brace left open, is copied into the text as it stands and one warning
// line is logged; an unknown standard format letter formats the value as if no format were
// given, also with a warning. Nothing throws.
//
// Separators and symbols come from a NumberLocale; the default is the invariant one ("," groups,
// "." decimals, "¤" for currency), so texts do not change with the device's language.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

struct NumberLocale {
    std::string name;                         // "en-US"; empty for the invariant locale
    std::string region;                       // "US"
    std::string currencyCode;                 // ISO 4217, "USD"
    std::string currencySymbol = "\xC2\xA4";  // ¤
    int currencyDecimals = 2;
    // 0 "$n", 1 "n$", 2 "$ n", 3 "n $"; the negative form puts "-" in front of the whole.
    int currencyPattern = 0;
    std::string groupSeparator = ",";
    // Digits in the group next to the point, and in each group further left (3 and 2 in India).
    int groupSize = 3;
    int secondaryGroupSize = 3;
    std::string decimalSeparator = ".";
    std::string percentSymbol = "%";
    // 0 "n %", 1 "n%", 2 "%n".
    int percentPattern = 0;

    static const NumberLocale& Invariant();
};

// One argument of a format: numbers keep their kind and width, enums write their name when they
// are described (else their number), bools write "True" or "False".
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Single, Double, Text, Bool };

    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool> && std::is_signed_v<T>)
        FormatArg(T value)  // NOLINT: implicit by design, format arguments are written inline
        : kind_(Kind::Signed), signed_(value), bytes_(sizeof(T)) {}
    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool> && std::is_unsigned_v<T>)
        FormatArg(T value)  // NOLINT
        : kind_(Kind::Unsigned), unsigned_(value), bytes_(sizeof(T)) {}
    template <class T>
    requires std::is_enum_v<T> FormatArg(T value) {  // NOLINT
        using Underlying = std::underlying_type_t<T>;
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            const char* name = boost::describe::enum_to_string(value, nullptr);
            if (name != nullptr) {
                kind_ = Kind::Text;
                text_ = name;
                return;
            }
        }
        *this = FormatArg(static_cast<Underlying>(value));
    }
    FormatArg(bool value) : kind_(Kind::Bool), unsigned_(value ? 1 : 0) {}       // NOLINT
    FormatArg(float value) : kind_(Kind::Single), double_(value) {}              // NOLINT
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}             // NOLINT
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}         // NOLINT
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}       // NOLINT
    FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}  // NOLINT

    Kind GetKind() const { return kind_; }
    std::int64_t Signed() const { return signed_; }
    std::uint64_t Unsigned() const { return unsigned_; }
    double Floating() const { return double_; }
    const std::string& Text() const { return text_; }
    // Width in bytes of an integer argument (for "X" of a negative number).
    int Bytes() const { return bytes_; }

private:
    Kind kind_ = Kind::Text;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double double_ = 0.0;
    std::string text_;
    int bytes_ = 8;
};

class TextFormat {
public:
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args,
                              const NumberLocale& locale = NumberLocale::Invariant());
    static std::string Format(std::string_view format, std::span<const FormatArg> args,
                              const NumberLocale& locale = NumberLocale::Invariant());

    // One value written with a format string ("N0", "0.##"); an empty format is the plain form.
    static std::string ToString(const FormatArg& value, std::string_view format = {},
                                const NumberLocale& locale = NumberLocale::Invariant());
};
