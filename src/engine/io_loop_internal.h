#pragma once
// For the engine's own sources only: the Asio objects behind `IoLoop`. The game must not include
// this header (it pulls in Asio and OpenSSL).

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

namespace engine::detail {

// The io_context that `IoLoop::Poll()` polls. Create sockets and timers on it.
boost::asio::io_context& IoContext();

// Client TLS contexts shared by every connection: one verifies peers against the system's
// certificate store, the other accepts any certificate (for a test host). Both are made on first
// use and live as long as the loop. Main thread only.
boost::asio::ssl::context& ClientTlsContext(bool verifyPeer);

}  // namespace engine::detail
