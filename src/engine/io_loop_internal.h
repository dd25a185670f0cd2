#pragma once
// For the engine's own sources only: the Asio objects behind `IoLoop`. The game must not include
// this header (it pulls in Asio and OpenSSL).

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>
#include <memory>
#include <optional>

namespace engine::detail {

// The io_context that `IoLoop::Poll()` polls. Create sockets and timers on it.
boost::asio::io_context& IoContext();

// Client TLS contexts shared by every connection: one verifies peers against the system's
// certificate store, the other accepts any certificate (for a test host). Both are made on first
// use and live as long as the loop. Main thread only.
boost::asio::ssl::context& ClientTlsContext(bool verifyPeer);

// Something that ends at a moment of the clock (a web request's total time-out). The loop reads
// the clock against the earliest of them at each Poll() and ends each Wait() by then, instead of
// each keeping a timer of its own: arming and cancelling a timer costs the kernel a call per
// request, and every request ends long before its time-out. `Expired()` runs inside Poll() or
// Wait(), like a timer's handler, after the other handlers that were ready; the deadline is
// removed before it runs. Main thread only.
class Deadline {
public:
    virtual void Expired() = 0;

protected:
    ~Deadline() = default;
};

// A read that waits for a socket to become readable without an asio operation of its own. Asio
// tries a socket at once when a read starts, which just after a request went out finds nothing
// (the answer is a round trip away) and costs a system call; and when that try does find the
// answer, the poll that runs its handler asks the kernel once more afterwards. An awaited read
// costs neither: the loop's Wait(), which sleeps in asio's own wait on every socket, tries the
// awaited sockets itself whenever that wait wakes, and a Poll() hands them to asio first, since
// only asio's poll of the kernel hears of a socket there. Main thread only.
class AwaitedRead {
public:
    // Tries the socket without blocking; true when the wait is over (something came, the
    // request ended or failed), false to go on waiting.
    virtual bool TryRead() = 0;
    // Starts the read on asio instead, as it would have been started without the wait.
    virtual void ReadThroughAsio() = 0;
    // Sleeps in the socket's own read for its receive time-out at most (kReadSleep): the answer
    // is then read by the system call that waited for it, where asio's wait and a read after it
    // take two, and a busy machine makes each of them wait its turn for a core. True when the
    // wait is over (as TryRead), false when the time-out ran out with nothing come, none when
    // the socket cannot sleep so (asio has made it non-blocking for an operation of its own).
    // Nothing but the socket ends the sleep: the loop asks only while nothing else is under way.
    virtual std::optional<bool> SleepInRead() = 0;

protected:
    ~AwaitedRead() = default;
};

// A plain connection's socket is left blocking, with this receive time-out, for SleepInRead.
// The kernel counts a time-out in whole ticks, rounding it up, and sleeps to the last of them:
// at 100, 250, 300 or 1000 ticks a second this one lasts up to kReadSleepAtMost, so the loop
// sleeps in a read only while at least that much of its wait is left, and is never late for its
// end.
inline constexpr std::chrono::milliseconds kReadSleep{8};
inline constexpr std::chrono::milliseconds kReadSleepAtMost{10};

// False, and nothing is kept, while a handler of the loop runs: a poll or wait is under way,
// which would not come back to the socket before it ends. The read then goes through asio.
bool AwaitRead(std::shared_ptr<AwaitedRead> read);

// A deadline already added moves to `when`.
void AddDeadline(Deadline& deadline, std::chrono::steady_clock::time_point when);
// Nothing happens for one that is not there (expired or never added).
void RemoveDeadline(Deadline& deadline);

}  // namespace engine::detail
