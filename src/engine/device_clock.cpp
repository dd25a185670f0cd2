/*
 * Answers each clock reading from one mutex-guarded optional override when it is set, and from the
 * system clock and time zone otherwise. Local readings are built on the UTC ones: the instant is
 * taken first, then shifted by the offset that holds for it.
 */
#include "engine/device_clock.h"

#include <time.h>

#include <mutex>
#include <optional>

namespace engine {
namespace {

struct Override {
    DeviceClock::TimePoint utc;
    std::chrono::minutes offset;
};

struct ClockState {
    std::mutex mutex;
    std::optional<Override> override;
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::chrono::minutes SystemOffsetAt(DeviceClock::TimePoint utc) {
    const time_t seconds = std::chrono::system_clock::to_time_t(utc);
    struct tm local {};
    // localtime_r reads TZ each call only after tzset; without it a changed TZ would be missed.
    tzset();
    if (localtime_r(&seconds, &local) == nullptr) {
        return std::chrono::minutes(0);
    }
    // tm_gmtoff is in seconds, positive east of UTC, with daylight saving included: 19800 becomes
    // 330 minutes, so 12:00 UTC reads as 17:30.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace

DeviceClock::TimePoint DeviceClock::NowUtc() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.override ? state.override->utc : std::chrono::system_clock::now();
}

DeviceClock::TimePoint DeviceClock::NowLocal() {
    // NowUtc has released the mutex by the time ToLocal takes it; std::mutex must not be locked
    // twice by one thread.
    return ToLocal(NowUtc());
}

std::chrono::minutes DeviceClock::UtcOffset() {
    // One reading serves both sides of the subtraction, so no time elapsed between two readings
    // leaks into the offset.
    const TimePoint now = NowUtc();
    return std::chrono::duration_cast<std::chrono::minutes>(ToLocal(now) - now);
}

DeviceClock::TimePoint DeviceClock::ToLocal(TimePoint utc) {
    {
        ClockState& state = State();
        std::lock_guard lock(state.mutex);
        if (state.override) {
            // The fixed offset applies to whatever instant is passed, not just the frozen one.
            return utc + state.override->offset;
        }
    }
    return utc + SystemOffsetAt(utc);
}

void DeviceClock::SetOverride(TimePoint utc, std::chrono::minutes utcOffset) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.override = Override{utc, utcOffset};
}

void DeviceClock::AdvanceOverride(std::chrono::system_clock::duration by) {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.override) {
        // A negative step moves the clock back; the offset stays as set.
        state.override->utc += by;
    }
}

void DeviceClock::ClearOverride() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    state.override.reset();
}

bool DeviceClock::HasOverride() {
    ClockState& state = State();
    std::lock_guard lock(state.mutex);
    return state.override.has_value();
}

}  // namespace engine
