#pragma once
// The engine's network event loop: one process-wide Asio io_context behind a small facade, so the
// game never includes Asio. Every socket, timer and resolver of the engine (web requests,
// WebSockets) lives on it.
//
// Contract:
// - The loop is only ever polled, never run: `Poll()` runs the handlers that are ready right now
//   and returns at once, so a frame never blocks on the network. The engine's frame calls it once,
//   just before `Dispatcher::Drain()`; tests drive it the same way.
// - Poll from the main thread only. Every I/O completion handler therefore runs on the main
//   thread, inside `Poll()`, and may touch engine state without a lock.
// - A work guard keeps the loop from ever counting as out of work, and `Poll()` restarts it if it
//   was stopped all the same, so polling stays safe after the loop has run dry.
// - A handler that throws is caught and logged; the other ready handlers still run in the same
//   poll.
// - The loop lives until the process ends. It is never destroyed, because handlers queued at exit
//   may belong to objects with static lifetime that would otherwise outlive it.

#include <cstddef>

namespace engine {

namespace detail {
struct IoLoopAccess;
}

class IoLoop {
public:
    static IoLoop& Get();

    // Runs every handler that is ready; returns how many ran.
    size_t Poll();

    // For the time between two frames, instead of sleeping through it: waits up to `seconds`
    // for a handler to become ready, then runs every ready one as Poll() does; returns how many
    // ran. What runs here only moves sockets and timers along: a web request's end still reaches
    // the game through the dispatcher, in the next frame, as it would have from that frame's
    // Poll(). Main thread only, like Poll().
    size_t Wait(double seconds);

    IoLoop(const IoLoop&) = delete;
    IoLoop& operator=(const IoLoop&) = delete;

private:
    friend struct detail::IoLoopAccess;
    IoLoop();
    ~IoLoop();

    struct Impl;
    Impl* impl_;
};

}  // namespace engine
