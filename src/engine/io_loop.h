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
// - With nothing pending (no socket or timer operation under way, no handler queued) `Poll()`
//   returns without a system call: most frames have no network work, and asking the kernel
//   every frame cost a busy frame a good share of its time. Only `Wait()` holds the loop open
//   while it is idle, so that it sleeps rather than spins. A loop that ran dry counts as stopped
//   and `Poll()` restarts it, so polling stays safe after the loop has run dry.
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
    // (to the microsecond, not rounded to the millisecond an epoll time-out counts in) until a
    // handler is ready, runs it, and returns how many ran: 1, or 0 when the time ran out or
    // Wake() ended the wait. The other handlers that became ready with it run in the next Poll(),
    // which the frame after the wait makes anyway. What runs here only moves sockets and timers
    // along: a web request's end still reaches the game through the dispatcher, in the next
    // frame, as it would have from that frame's Poll(). Main thread only, like Poll().
    size_t Wait(double seconds);

    // Ends a Wait() under way, or makes the next one return at once: for a worker whose result
    // the frame is waiting for (the dispatcher wakes the loop for every call posted from another
    // thread). Safe from any thread.
    void Wake();

    // The loop's own turns (the wait's timer, a wake) are counted by neither Poll() nor Wait().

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
