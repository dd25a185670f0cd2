#include "support/run_until.h"

#include <stdexcept>
#include <thread>

namespace support {

bool RunUntil(engine::Engine& engine, const std::function<bool()>& done, Patience patience,
              double frameSeconds) {
    if (engine.GetManualClock() == nullptr) {
        throw std::logic_error("RunUntil drives an engine on a manual clock");
    }
    const bool realTime = patience.realTime.count() > 0;
    const auto deadline = std::chrono::steady_clock::now() + patience.realTime;
    double clockLeft = patience.clockSeconds;
    while (!done()) {
        if (realTime ? std::chrono::steady_clock::now() > deadline : clockLeft <= 0.0) {
            return false;
        }
        engine.RunFrames(1, frameSeconds);
        clockLeft -= frameSeconds;
        if (realTime) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    return true;
}

}  // namespace support
