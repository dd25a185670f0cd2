#include "core/UtilityFunc.h"

#include <cmath>

#include "core/LocalizedText.h"
#include "core/TextFormat.h"

namespace {

std::string Text(const char* key) {
    return LocalizedText::Get(key);
}

// One template for both precisions: every step is done in T.
template <class T>
std::string LargestUnit(T seconds) {
    if (seconds > T(0)) {
        const T days = std::floor(seconds / T(86400));
        const T hours = std::floor((seconds - days * T(86400)) / T(3600));
        const T rest = seconds - days * T(86400) - hours * T(3600);
        const T minutes = std::floor(rest / T(60));
        const T secs = std::floor(std::fmod(rest, T(60)));
        if (days >= T(1)) {
            return TextFormat::Format(Text("common_schedule4"), {static_cast<long long>(days)});
        }
        if (hours >= T(1)) {
            return TextFormat::Format(Text("common_schedule5"), {static_cast<long long>(hours)});
        }
        if (minutes >= T(1)) {
            return TextFormat::Format(Text("common_schedule6"), {static_cast<long long>(minutes)});
        }
        if (secs >= T(1)) {
            return TextFormat::Format(Text("common_schedule7"), {static_cast<long long>(secs)});
        }
    }
    return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}:{3:D2}", {0, 0, 0, 0});
}

}  // namespace

std::string UtilityFunc::ConvertToTimeDDHHMMSS(float seconds) {
    return LargestUnit(seconds);
}

std::string UtilityFunc::ConvertToTimeDDHHMMSS(double seconds) {
    return LargestUnit(seconds);
}

std::string UtilityFunc::ConvertToTime(float seconds) {
    if (!(seconds > 0.0f)) {
        return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", {0, 0, 0});
    }
    const float hours = std::floor(seconds / 3600.0f);
    const float minutes = std::floor(std::fmod(seconds, 3600.0f) / 60.0f);
    const float secs = std::floor(std::fmod(seconds, 60.0f));
    return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}",
                              {static_cast<long long>(hours), static_cast<long long>(minutes),
                               static_cast<long long>(secs)});
}

std::string UtilityFunc::maskMoney(std::int64_t money) {
    if (money == 0) {
        return "0";
    }
    return TextFormat::ToString(money, "#,###");
}
