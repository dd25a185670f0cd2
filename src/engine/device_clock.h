#pragma once
// The device's wall clock, which several features read instead of the server clock (local
// notification fire times, capture file names, local dates).
//
// Local time is given as a shifted time point: `NowLocal()` is `NowUtc()` plus the local UTC
// offset, so its calendar fields read as if it were UTC are the local date and time (floor it to
// days, or split it with std::chrono::hh_mm_ss, to get the local day and hour). It is a reading,
// not an instant: never compare or subtract it with a UTC time point.
//
// Tests freeze the clock with SetOverride; the frozen clock moves only through AdvanceOverride.
// Without an override the offset is the system time zone's at the instant asked about (so it
// follows daylight saving). Safe to call from any thread.

#include <chrono>

namespace engine {

class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint NowUtc();
    static TimePoint NowLocal();
    // The local offset from UTC now.
    static std::chrono::minutes UtcOffset();
    // The local reading of the instant `utc`, with the offset that applies at that instant.
    static TimePoint ToLocal(TimePoint utc);

    // Freezes the clock at `utc` with a fixed local offset.
    static void SetOverride(TimePoint utc, std::chrono::minutes utcOffset);
    // Moves a frozen clock; does nothing without an override.
    static void AdvanceOverride(std::chrono::system_clock::duration by);
    static void ClearOverride();
    static bool HasOverride();
};

}  // namespace engine
