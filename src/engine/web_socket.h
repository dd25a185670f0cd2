#pragma once
// A WebSocket client (ws:// and wss://) on the engine's I/O loop, for text messages.
//
// Contract:
// - Events reach the callbacks on the main thread, through `Dispatcher`, during the drain of the
//   frame in which they happened; never inside the call that caused them (not even a failure to
//   parse the address in `Open`).
// - Per `Open`, exactly one of two courses:
//   - on_open(false, error): the connection or the upgrade failed, and nothing follows;
//   - on_open(true, ""), then on_message(text) for each text message in arrival order (binary
//     messages are dropped), then exactly one on_close(code, reason).
//   The close comes whichever side ends the connection: `Close()`, the server's close frame, or a
//   dropped connection (code 1006 and a reason saying what happened).
// - `GetState()` moves with the deliveries, not ahead of them: Connecting from `Open` until
//   on_open is delivered; then Open; Closing from `Close()` on; Closed once on_close (or a failed
//   on_open) has been delivered, and before the first `Open`.
// - `Send` queues one text message and returns true only while the state is Open; messages go out
//   in order, one write at a time.
// - Destroying the client ends its connection (with a close frame when open, bounded by a few
//   seconds; otherwise the socket is just closed) and no callback runs after that.
// - A Closed client may be opened again; in any other state `Open` refuses.
// - TLS verifies the peer against the system's certificate store and checks the host name unless
//   `SetVerifyPeer(false)`; the host name is always sent (SNI).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebSocketClient {
public:
    // The numbers are the ones the game reports for a socket's state.
    enum class State { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using OpenCallback = std::function<void(bool ok, const std::string& error)>;
    using MessageCallback = std::function<void(const std::string& text)>;
    using CloseCallback = std::function<void(int code, const std::string& reason)>;

    WebSocketClient();
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void SetOnOpen(OpenCallback callback) { onOpen_ = std::move(callback); }
    void SetOnMessage(MessageCallback callback) { onMessage_ = std::move(callback); }
    void SetOnClose(CloseCallback callback) { onClose_ = std::move(callback); }
    // Seconds for resolving, connecting, the TLS handshake and the upgrade together; zero or less
    // means no limit. Default 30. Read by the next `Open`.
    void SetConnectTimeout(double seconds) { connectTimeout_ = seconds; }
    void SetVerifyPeer(bool verify) { verifyPeer_ = verify; }

    // Starts connecting, with `headers` added to the upgrade request. False, with a log line and
    // nothing delivered, when the client is not Closed; otherwise true and the outcome arrives
    // through on_open.
    bool Open(const std::string& url, const Headers& headers = {});
    bool Send(std::string text);
    // Starts the closing handshake with `code`; on_close follows. While connecting it gives up the
    // attempt instead (on_open(false, ...) follows). Does nothing when already closing or closed.
    void Close(int code = 1000, std::string reason = "");

    State GetState() const { return state_; }

    // How many clients the game is waiting on for their next delivery: connecting, or open with a
    // message sent and nothing received since, for up to a few seconds of real time after the
    // send (a server need not answer every message). For a loop that decides whether the time
    // between two frames is worth waiting on the network, as `RequestActivity::InFlight` is for
    // requests. Main thread only.
    static std::size_t Awaited();

    // The connection machinery; public only so the implementation can name it.
    class Session;

private:
    friend class Session;

    OpenCallback onOpen_;
    MessageCallback onMessage_;
    CloseCallback onClose_;
    double connectTimeout_ = 30.0;
    bool verifyPeer_ = true;
    State state_ = State::Closed;
    // When the oldest message sent since the last one received went out (steady seconds), or
    // below zero when nothing is awaited.
    double sentAt_ = -1.0;
    std::shared_ptr<Session> session_;
};

}  // namespace engine
