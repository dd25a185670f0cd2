#pragma once
// When the player last made a style page, as the settings store keeps it under
// "DiaryLastStyleCreateTime": the server time in ticks (tenths of a microsecond since the
// earliest date) as decimal text. A second style page waits 600 seconds of server time.

#include <cstdint>
#include <string>

#include "core/DateTime.h"

namespace StyleCreateTime {

inline constexpr const char* kKey = "DiaryLastStyleCreateTime";
inline constexpr double kCooldownSeconds = 600.0;

std::string ToTicks(const DateTime& when);
// The same ticks as a number, for a per-second check that should make no text.
std::int64_t TicksOf(const DateTime& when);
// The earliest date for an empty or unreadable text.
DateTime FromTicks(const std::string& text);
// Whether 600 seconds have passed on the server clock since the stored time (a missing one is
// the earliest date).
bool CooldownOver();

}  // namespace StyleCreateTime
