#include "support/run_until.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/work_under_way.h"

namespace support {

bool RunUntil(engine::Engine& engine, const std::function<bool()>& done, Patience patience,
              double frameSeconds) {
    if (engine.GetManualClock() == nullptr) {
        throw std::logic_error("RunUntil drives an engine on a manual clock");
    }
    const bool realTime = patience.realTime.count() > 0;
    const auto deadline = std::chrono::steady_clock::now() + patience.realTime;
    double clockLeft = patience.clockSeconds;
    auto frameStart = std::chrono::steady_clock::now();
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (realTime ? now > deadline : clockLeft <= 0.0) {
            return false;
        }
        double step = frameSeconds;
        if (patience.paced) {
            step = std::clamp(std::chrono::duration<double>(now - frameStart).count(), 1e-4,
                              frameSeconds);
            frameStart = now;
        }
        engine.RunFrames(1, step);
        clockLeft -= step;
        if (!patience.paced) {
            // An answer, a worker's result or a write comes in real time: until it has, the next
            // frame waits for it (a frame's time at most), as the runner's do. An optimised build
            // steps thousands of frames a second, and its clock would otherwise run a request's
            // time-out out before a loaded machine has answered it.
            engine::WaitForWork(frameSeconds);
        }
        if (realTime) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    return true;
}

}  // namespace support
