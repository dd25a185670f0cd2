/*
 * Turns durations and money amounts into display text, keeping no state between calls. The
 * largest-unit text and its step number both come from UnitAndCount in the same precision, so they
 * change together; ConvertToTime and maskMoney stand apart from it.
 */
#include "core/UtilityFunc.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/LocalizedText.h"
#include "core/TextFormat.h"

namespace {

// The largest non-zero unit of a time (4 days, 3 hours, 2 minutes, 1 seconds; 0 none) and its
// count. One template for both precisions: every step is done in T.
template <class T>
std::pair<int, long long> UnitAndCount(T seconds) {
    // Zero, negative values and NaN all fail this test and give {0, 0}.
    if (seconds > T(0)) {
        const T days = std::floor(seconds / T(86400));
        const T hours = std::floor((seconds - days * T(86400)) / T(3600));
        const T rest = seconds - days * T(86400) - hours * T(3600);
        const T minutes = std::floor(rest / T(60));
        const T secs = std::floor(std::fmod(rest, T(60)));
        // Units are tried from the largest down, and the first count of at least 1 wins. For 7384
        // seconds, days is 0 and hours is 2, so the result is {3, 2}; the 3 minutes and 4 seconds
        // left are dropped. For 0.5 every count is 0 and the loop falls through.
        for (const auto& [unit, count] : {std::pair{4, days}, std::pair{3, hours},
                                          std::pair{2, minutes}, std::pair{1, secs}}) {
            if (count >= T(1)) {
                return {unit, static_cast<long long>(count)};
            }
        }
    }
    return {0, 0};
}

template <class T>
std::string LargestUnit(T seconds) {
    // Indexed by unit, so the order must match UnitAndCount: 1 (seconds) is common_schedule7 and 4
    // (days) is common_schedule4. Entry 0 is not looked up, as unit 0 returns earlier.
    static constexpr const char* kKeys[] = {"", "common_schedule7", "common_schedule6",
                                            "common_schedule5", "common_schedule4"};
    const auto [unit, count] = UnitAndCount(seconds);
    if (unit == 0) {
        return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}:{3:D2}", {0, 0, 0, 0});
    }
    return TextFormat::Format(LocalizedText::Get(kKeys[unit]), {count});
}

// A count past any time's (4e11 days of seconds) keeps the units apart.
constexpr std::int64_t kUnitStride = std::int64_t{1} << 40;

template <class T>
std::int64_t LargestUnitStep(T seconds) {
    const auto [unit, count] = UnitAndCount(seconds);
    // 2 hours gives 3 * 2^40 + 2, which cannot equal 2 minutes at 2 * 2^40 + 2.
    return unit * kUnitStride + count;
}

}  // namespace

std::string UtilityFunc::ConvertToTimeDDHHMMSS(float seconds) {
    return LargestUnit(seconds);
}

std::string UtilityFunc::ConvertToTimeDDHHMMSS(double seconds) {
    return LargestUnit(seconds);
}

std::int64_t UtilityFunc::ConvertToTimeDDHHMMSSStep(float seconds) {
    return LargestUnitStep(seconds);
}

std::int64_t UtilityFunc::ConvertToTimeDDHHMMSSStep(double seconds) {
    return LargestUnitStep(seconds);
}

std::string UtilityFunc::ConvertToTime(float seconds) {
    // Written as a negated comparison so that NaN also ends here, before the casts to integer.
    if (!(seconds > 0.0f)) {
        return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", {0, 0, 0});
    }
    // Hours do not wrap at 24: 90000 seconds gives "25:00:00".
    const float hours = std::floor(seconds / 3600.0f);
    const float minutes = std::floor(std::fmod(seconds, 3600.0f) / 60.0f);
    const float secs = std::floor(std::fmod(seconds, 60.0f));
    return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}",
                              {static_cast<long long>(hours), static_cast<long long>(minutes),
                               static_cast<long long>(secs)});
}

std::string UtilityFunc::maskMoney(std::int64_t money) {
    // '#' marks an optional digit, so zero gets its text here instead of from the pattern.
    if (money == 0) {
        return "0";
    }
    return TextFormat::ToString(money, "#,###");
}
