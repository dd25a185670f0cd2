#pragma once
// A cache of wait objects for routines, shared by every page and slot that waits.
//
// waitForSeconds keys its waits by whole milliseconds (seconds × 1,000, truncated), so 0.5 and
// 0.5004 share one wait of 0.5 seconds and 0.0004 gives a wait of zero length. The engine
// resumes routines once per frame after every component's update, which is where the original's
// end-of-frame and fixed-step waits resumed too, so both shared waits are one frame long.
// Main thread only.

#include <unordered_map>

#include "engine/routine.h"

class YieldReturnManager {
public:
    static const engine::WaitForSeconds& waitForSeconds(float seconds);
    static const engine::NextFrame& waitForEndOfFrame();
    static const engine::NextFrame& waitForFixedUpdate();

    // How many distinct waits of a length have been made (diagnostics and tests).
    static size_t CachedCount();

private:
    static std::unordered_map<int, engine::WaitForSeconds>& TimeYielders();
};
