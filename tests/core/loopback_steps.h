#pragma once
// Steps shared by the tests that drive the client against the stand-in server over loopback: the
// answers arrive on the server's own thread, so a test runs frames until what it waits for is
// there, with a real-time limit.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "devserver/server.h"
#include "engine/engine.h"

namespace loopback {

// Runs frames until `done`; false when `limit` of real time passes first.
inline bool RunFramesUntil(engine::Engine& engine, const std::function<bool()>& done,
                           std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// How many requests the server received whose target starts with `path`.
inline size_t CountReceived(const devserver::Server& server, const std::string& path) {
    size_t count = 0;
    for (const auto& request : server.Received()) {
        count += request.target.rfind(path, 0) == 0 ? 1 : 0;
    }
    return count;
}

inline bool AnyLineHas(const std::vector<std::string>& lines, std::string_view fragment) {
    for (const auto& line : lines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace loopback
