#pragma once
// The stand-in game server: an HTTP and WebSocket server on loopback that tests start in-process
// and the devserver executable runs for the client.
//
// Contract:
// - It listens on a loopback address only; any other host is refused by Start.
// - Everything network-facing runs on one thread of its own with one event loop: route handlers
//   and WebSocket callbacks run there, one at a time, never under a lock of the server. A handler
//   must not call Stop (it would wait for itself); every other method is safe from any thread.
// - Routes, folders and WebSocket routes may be added before or after Start. Adding the same
//   method and path (or prefix) again replaces the handler.
// - A request is answered by the first of: an upgrade to a WebSocket route (longest prefix), an
//   exact route, a prefix route (longest prefix), a zip archive, a served folder (longest prefix).
//   HEAD falls back to the GET handler and sends its headers without the body. A path that matches
//   only under other methods answers 405; an unknown path answers 404; a handler that throws
//   answers 500. Error answers carry a small JSON body {"error": ..., "path": ...}.
// - Every request is recorded, WebSocket upgrades included, before its handler runs, so by the
//   time a client has its answer the record holds the request (and the handler's rejection,
//   HttpRequest::rejection, when it refused it).
// - Connections are kept alive as HTTP/1.1 asks. Stop closes every connection and waits for the
//   thread; it is final for what was open, and Start may be called again afterwards.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "devserver/http_types.h"
#include "devserver/ws_session.h"

namespace devserver {

class Server {
public:
    struct Options {
        std::string host = "127.0.0.1";  // a loopback address ("localhost" means 127.0.0.1)
        uint16_t port = 0;               // 0 picks a free port
    };

    Server();  // the default Options (a default argument cannot name them inside the class)
    explicit Server(Options options);
    ~Server();  // stops, then removes the server's temporary folder
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    void Route(std::string method, std::string path, HttpHandler handler);
    void RoutePrefix(std::string method, std::string prefix, HttpHandler handler);
    void WebSocket(std::string path_prefix, WsHandlers handlers);  // e.g. "/ws/"

    // Serves the files under `folder` below `url_prefix` to GET and HEAD (HEAD answers the file's
    // Content-Length). A prefix without a trailing '/' gets one.
    void ServeFolder(std::string url_prefix, std::filesystem::path folder);

    // Puts a filter before every HTTP answer (replacing an earlier one; an empty one removes
    // it). WebSocket upgrades do not pass through it.
    void SetAnswerFilter(AnswerFilter filter);

    // Serves, at exactly `url_path`, a zip archive of every file under `folder`, encrypted with
    // `password`. The archive is built when the server starts (at once if it is already running)
    // inside a temporary folder the server owns. An archive that cannot be built answers 500.
    // `rewrite`, when given, is handed each file's name and text and gives the text archived.
    void ServeZipArchive(std::string url_path, std::filesystem::path folder, std::string password,
                         ArchiveRewrite rewrite = {});

    // Binds, listens and starts the server's thread; returns once connections can be made.
    // False (with a log line) when the host is not loopback or the port cannot be bound. Calling
    // it while running does nothing and returns true.
    bool Start();
    void Stop();  // idempotent
    bool Running() const;

    uint16_t Port() const;        // the bound port while running, else 0
    std::string BaseUrl() const;  // "http://127.0.0.1:<port>"

    std::vector<HttpRequest> Received() const;  // every request so far, in arrival order
    void ClearReceived();

    // Sessions whose upgrade was accepted and which have not ended yet. A session counts from
    // the moment its upgrade is accepted, so a client whose handshake has completed is counted.
    size_t WsConnectionCount() const;
    // Waits until the count equals `count` (the server notices a peer's close a little after the
    // peer sends it). False if it did not within `timeout`.
    bool WaitForWsConnectionCount(size_t count, std::chrono::milliseconds timeout) const;
    // Queues `text` on every open session whose path starts with `path_prefix`. Returns once it
    // is queued on each, so a later Send from the same thread goes out after it.
    void WsBroadcast(const std::string& path_prefix, const std::string& text);
    // Queues `text` on the one session with this Id(); false if it has ended. The safe way to
    // push to a particular peer from outside the server's callbacks.
    bool WsSend(std::uint64_t session_id, const std::string& text);
    // Drops every WebSocket connection at once, without a close frame (as a network loss would).
    // Their on_close callbacks have run when this returns.
    void WsDropAll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
