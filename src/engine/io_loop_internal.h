#pragma once
// For the engine's own sources only: the Asio objects behind `IoLoop`. The game must not include
// this header (it pulls in Asio and OpenSSL).

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>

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

// A deadline already added moves to `when`.
void AddDeadline(Deadline& deadline, std::chrono::steady_clock::time_point when);
// Nothing happens for one that is not there (expired or never added).
void RemoveDeadline(Deadline& deadline);

}  // namespace engine::detail
