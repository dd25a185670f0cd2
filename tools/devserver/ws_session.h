#pragma once
// The server's side of a WebSocket connection, and the callbacks a WebSocket route installs.
//
// Contract:
// - Every callback runs on the server's thread, one at a time, never under a lock of the server.
// - `accept` sees the upgrade request (already in the request record). Returning false answers
//   `refuse_status` and closes the connection; the session never exists and no other callback runs.
// - `on_open` fires once the handshake has completed. After it, `on_message` fires for every
//   message in arrival order, and `on_close` fires exactly once, whichever side ended the
//   connection (the peer, Close(), Server::WsDropAll, Server::Stop). A session whose handshake
//   fails gets neither on_open nor on_close.
// - The WsSession& passed to a callback belongs to the server and stays valid until on_close
//   returns. Outside the callbacks, keep its Id() and push through Server::WsSend instead.
// - A callback that throws is logged; the session is then closed with code 1011.

#include <cstdint>
#include <functional>
#include <string>

#include "devserver/http_types.h"

namespace devserver {

struct WsSession {
    virtual ~WsSession() = default;

    // Queues a text message; messages go out in the order queued. Text queued before the
    // handshake completes waits for it; text queued after the end is dropped. Send and Close are
    // safe from any thread while the reference is valid.
    virtual void Send(std::string text) = 0;
    // Sends whatever is queued, then a normal close frame.
    virtual void Close() = 0;

    virtual const std::string& Path() const = 0;       // the upgrade request's path
    virtual const HttpRequest& Handshake() const = 0;  // the upgrade request, headers and all
    virtual std::uint64_t Id() const = 0;              // unique for the server's lifetime
};

struct WsHandlers {
    std::function<bool(const HttpRequest& handshake)> accept;  // empty accepts every upgrade
    std::function<void(WsSession&)> on_open;
    std::function<void(WsSession&, const std::string& text)> on_message;
    std::function<void(WsSession&)> on_close;
    int refuse_status = 403;  // what a refused upgrade answers (401 and 403 are the useful ones)
};

}  // namespace devserver
