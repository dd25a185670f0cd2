#pragma once
// The one way a test waits: step frames on the engine's manual clock until something holds.

#include <chrono>
#include <functional>

#include "engine/engine.h"

namespace support {

// How long a wait may go on before it gives up.
struct Patience {
    // Real time, for answers that come from another thread (the stand-in server): each frame
    // then also gives that thread a moment.
    template <class Rep, class Period>
    Patience(std::chrono::duration<Rep, Period> span)  // NOLINT: a span reads as real time
        : realTime(std::chrono::duration_cast<std::chrono::milliseconds>(span)) {}
    // Time on the manual clock, for waits that only the frames move.
    static Patience Clock(double seconds) {
        Patience patience(std::chrono::milliseconds(0));
        patience.clockSeconds = seconds;
        return patience;
    }
    // Real time, with the manual clock kept from running ahead of it: each frame moves the clock
    // by the real time it took, up to a frame's. For waits whose client time-outs must mean what
    // they say in real time (a slow server under load), where frames that take less than their
    // time would let a time-out fire on an answer that is only slow.
    template <class Rep, class Period>
    static Patience Paced(std::chrono::duration<Rep, Period> span) {
        Patience patience(span);
        patience.paced = true;
        return patience;
    }

    std::chrono::milliseconds realTime;
    double clockSeconds = 0.0;
    bool paced = false;
};

// Steps frames of `frameSeconds` on the manual clock until `done` holds (checked before each
// frame); false when patience runs out first. The client's own time-outs run on that clock in
// both kinds of wait.
bool RunUntil(engine::Engine& engine, const std::function<bool()>& done,
              Patience patience = Patience::Clock(30.0), double frameSeconds = 1.0 / 60.0);

}  // namespace support
