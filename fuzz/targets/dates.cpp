// The date parsers and the calendar arithmetic behind them. A reading in the server's exact form
// writes back as the same text; any reading the general parser takes writes and reads back as
// itself; the lenient parsers give the smallest value for what they cannot read; arithmetic
// with any number stays inside the range.
//
// The input is the text to parse; its first eight bytes are also a number of seconds to add and
// its last two a month count.

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "fuzz_target.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

void CheckInRange(const DateTime& time, const char* promise) {
    Require(time >= DateTime::MinValue() && time <= DateTime::MaxValue(), promise);
}

}  // namespace

void SetUpDates() {
    SetUpWorld();
}

void OneDates(Bytes input) {
    const std::string_view text = Text(input);

    if (const std::optional<DateTime> exact = DateTime::ParseExact(text)) {
        Require(exact->ToString() == text, "an exact reading writes back as the same text");
        Require(DateTime::TryParse(text) == exact, "the general parser reads the exact form too");
    }
    const std::optional<DateTime> general = DateTime::TryParse(text);
    if (general) {
        CheckInRange(*general, "a reading lies inside the range");
        const std::optional<DateTime> toTheSecond =
            DateTime::FromParts(general->Year(), general->Month(), general->Day(),
                                general->Hour(), general->Minute(), general->Second());
        Require(toTheSecond.has_value() && DateTime::ParseExact(general->ToString()) == toTheSecond,
                "the server's form keeps the reading to the second");
        const long long fraction = (*general - *toTheSecond).count();
        Require(fraction >= 0 && fraction < 1000000, "a fraction is less than a second");
        char digits[8];
        std::snprintf(digits, sizeof digits, "%06lld", fraction);
        Require(DateTime::TryParse(general->ToString() + "." + digits) == general,
                "a reading writes and reads as itself, to the microsecond");
    }
    Require(DateTime::ParseTolerant(text) == general.value_or(DateTime::MinValue()),
            "the tolerant parser gives the reading or the smallest value");
    Require(DateTime::ParseStrict(text) == general.value_or(DateTime::MinValue()),
            "the strict parser gives the reading or the smallest value");

    std::uint64_t bits = 0;
    std::memcpy(&bits, input.data(), std::min(input.size(), sizeof bits));
    double seconds = 0.0;
    std::memcpy(&seconds, &bits, sizeof seconds);
    std::int16_t months = 0;
    if (input.size() >= 2) {
        std::memcpy(&months, input.data() + input.size() - 2, sizeof months);
    }
    const DateTime from = general.value_or(DateTime::FromParts(2024, 2, 29, 23, 59, 59).value());
    if (!std::isnan(seconds)) {
        CheckInRange(from.AddSeconds(seconds), "adding seconds stays inside the range");
        CheckInRange(from.AddDays(seconds), "adding days stays inside the range");
    }
    const DateTime moved = from.AddMonths(months);
    CheckInRange(moved, "adding months stays inside the range");
    // Past the range's end the step stops at the end itself, whatever its day.
    Require(moved == DateTime::MaxValue() || moved == DateTime::MinValue() ||
                moved.Day() <= from.Day(),
            "a month step never moves to a later day of the month");
    CheckInRange(from.StartOfWeek(), "the week's start lies inside the range");
    // A format of the input's own: any text is a format, and writing one never fails.
    Require(from.ToString(text).size() <= 8 * text.size() + 8, "a format writes a bounded text");
}

}  // namespace fuzz
