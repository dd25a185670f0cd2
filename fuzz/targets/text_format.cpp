// The text formatter, fed any format: the downloaded language table holds the formats, so a
// damaged table reaches it. Nothing throws, the text it builds stays in proportion to the format
// (no placeholder may ask for gigabytes), and a format without braces is its own text.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "fuzz_target.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

// Every kind of argument, at the ends of its range where it has them.
const std::vector<FormatArg>& Arguments() {
    static const std::vector<FormatArg> arguments = {
        FormatArg(7),
        FormatArg(std::numeric_limits<std::int64_t>::min()),
        FormatArg(std::numeric_limits<std::uint64_t>::max()),
        FormatArg(0.125f),
        FormatArg(-1.0e300),
        FormatArg(std::numeric_limits<double>::quiet_NaN()),
        FormatArg(std::numeric_limits<float>::infinity()),
        FormatArg("n\xC3\xA4me"),
        FormatArg(true),
        FormatArg(std::int8_t{-128}),
    };
    return arguments;
}

NumberLocale Korean() {
    NumberLocale locale;
    locale.name = "ko-KR";
    locale.currencySymbol = "\xE2\x82\xA9";
    locale.currencyDecimals = 0;
    return locale;
}

}  // namespace

void SetUpTextFormat() {
    SetUpWorld();
}

void OneTextFormat(Bytes input) {
    const std::string_view format = Text(input);
    static const NumberLocale korean = Korean();
    for (const NumberLocale* locale : {&NumberLocale::Invariant(), &korean}) {
        std::string text;
        try {
            text = TextFormat::Format(format, Arguments(), *locale);
        } catch (...) {
            Require(false, "formatting never throws");
        }
        // The widest a placeholder may make its text is a few hundred characters, beside what a
        // custom pattern spells out itself.
        Require(text.size() <= 64 + 400 * format.size(), "the text stays in proportion");
        if (format.find_first_of("{}") == std::string_view::npos) {
            Require(text == format, "a format without braces is its own text");
        }
    }
}

}  // namespace fuzz
