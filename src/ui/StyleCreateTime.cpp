/*
 * Converts between dates and tick text, and measures the cooldown from the stored text against the
 * server clock.
 */
#include "ui/StyleCreateTime.h"

#include <charconv>
#include <chrono>
#include <cstdint>

#include "core/TimeManager.h"
#include "engine/settings_store.h"

namespace StyleCreateTime {

std::int64_t TicksOf(const DateTime& when) {
    const auto since = when.ToTimePoint() - DateTime::MinValue().ToTimePoint();
    // Two thousand years of nanoseconds overflow 64 bits; microseconds do not.
    return std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

std::string ToTicks(const DateTime& when) {
    return std::to_string(TicksOf(when));
}

DateTime FromTicks(const std::string& text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be one non-negative number: "12x" stops before the end and is rejected
    // like an empty text.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0) {
        return DateTime::MinValue();
    }
    return DateTime::MinValue().Add(DateTime::Duration(ticks / 10));
}

bool CooldownOver() {
    const DateTime last = FromTicks(engine::Settings::GetString(kKey));
    const DateTime now = TimeManager::Instance().presentServerTime();
    // Exactly 600 seconds is enough. A stored time ahead of the server clock gives a negative
    // difference, so the wait goes on.
    return DateTime::TotalSeconds(now - last) >= kCooldownSeconds;
}

}  // namespace StyleCreateTime
