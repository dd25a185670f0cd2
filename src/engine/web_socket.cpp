/*
 * Runs WebSocket connections over asynchronous Boost.Beast streams and hands their events to a
 * client object through posted calls. The client keeps the visible state and callbacks; a shared
 * session owns the socket, timer and buffers, and stays alive as long as a queued handler or
 * posted delivery holds it. An attempt goes through lookup, connect, an optional TLS handshake and
 * the upgrade, after which a read loop and a one-at-a-time write queue run side by side. Each
 * ending passes through one finished flag, so the first outcome wins and later handlers fall
 * silent. Client state changes to Open or Closed when the posted delivery runs, which can be after
 * the transport itself has changed.
 */
#include "engine/web_socket.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/dispatch.h"
#include "engine/io_loop_internal.h"
#include "engine/log.h"
#include "engine/web_request.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

namespace {

constexpr const char* kTag = "WebSocket";
// The protocol reserves this code for a connection lost without a close frame; it is reported
// locally and does not travel in a frame.
constexpr int kAbnormalClose = 1006;
// How long a closing handshake may take before the socket is simply closed.
constexpr auto kCloseGrace = std::chrono::seconds(5);
// How long a message sent counts as waiting for an answer when none comes.
constexpr double kAnswerPatienceSeconds = 5.0;

// Uses the monotonic clock, so a change of the system's wall time cannot stretch or cut short the
// wait measured from `sentAt_`.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Every live client, for `Awaited`. Main thread only.
std::vector<const WebSocketClient*>& LiveClients() {
    // Built on first use, so a client constructed during static initialisation of another source
    // still finds a ready list.
    static std::vector<const WebSocketClient*> clients;
    return clients;
}

}  // namespace

// The connection behind a client. It outlives the client while its handlers are queued on the
// I/O loop and points back at the client until it is detached or has delivered its last event.
// Everything here runs on the main thread.
class WebSocketClient::Session : public std::enable_shared_from_this<Session> {
public:
    explicit Session(WebSocketClient& client) : client_(&client), timer_(detail::IoContext()) {}
    virtual ~Session() = default;

    virtual void Start(const Url&, const Headers&, double) {}
    virtual void Send(std::string) {}
    // From the client's Close(): a close handshake once open, giving up while connecting.
    virtual void Close(int, std::string) {}
    // The client is going away: no more deliveries; wind the connection down quietly.
    virtual void Detach() {
        // Clearing the pointer stops deliveries already posted, since `Target` then yields null;
        // setting the flag makes the I/O handlers still to come return early.
        client_ = nullptr;
        finished_ = true;
    }

    // The attempt ends before opening.
    void FailOpen(std::string error) {
        // Several causes can race, such as the connect time-out and a failing lookup. Only the
        // first one is reported.
        if (finished_) {
            return;
        }
        // The flag goes up before the cancel and the close, because the operations they abort
        // complete later with an error and must find the session finished.
        finished_ = true;
        timer_.cancel();
        Shut();
        if (client_ != nullptr) {
            Log::Warning(kTag, "open failed: " + error);
        }
        // Posting keeps the callback out of the caller's stack, even when `Open` fails on the
        // address itself. The captured pointer keeps the session alive until the delivery has run.
        Dispatcher::Post([self = shared_from_this(), error = std::move(error)]() mutable {
            self->DeliverOpen(false, std::move(error));
        });
    }

protected:
    // Closes the transport at once.
    virtual void Shut() {}

    void PostOpened() {
        Dispatcher::Post([self = shared_from_this()] { self->DeliverOpen(true, ""); });
    }

    void PostMessage(std::string text) {
        Dispatcher::Post(
            [self = shared_from_this(), text = std::move(text)] { self->DeliverMessage(text); });
    }

    // The connection has ended after opening.
    void EndOpen(int code, std::string reason) {
        // The grace timer, the read, the write and the close can each report the end; whichever
        // comes first sets the code and reason.
        if (finished_) {
            return;
        }
        finished_ = true;
        timer_.cancel();
        Shut();
        Dispatcher::Post([self = shared_from_this(), code, reason = std::move(reason)]() mutable {
            self->DeliverClose(code, std::move(reason));
        });
    }

    WebSocketClient* client_;
    // Set by a failed open, an ending or a detach, and never cleared: a session serves one
    // attempt. Deliveries posted earlier still run as long as `client_` is set.
    bool finished_ = false;
    // True as soon as the upgrade completes, which is earlier than the client's Open state: that
    // waits for the posted delivery.
    bool opened_ = false;
    // Close() came while the client still read Connecting: the open is reported as failed even
    // if the handshake completed in the meantime.
    bool abandoned_ = false;
    asio::steady_timer timer_;

private:
    // Besides a detached client, this rejects one that now holds another session, so a leftover
    // delivery cannot reach a newer connection.
    WebSocketClient* Target() const {
        return (client_ != nullptr && client_->session_.get() == this) ? client_ : nullptr;
    }

    // Releases the client's hold on this session; `this` lives on in the posted call's capture.
    void Release(WebSocketClient& client) {
        // The client is fully reset before any callback runs, so a callback may call `Open` on it
        // straight away.
        client.state_ = State::Closed;
        client.sentAt_ = -1.0;
        client.session_.reset();
        client_ = nullptr;
    }

    void DeliverOpen(bool ok, std::string error) {
        WebSocketClient* client = Target();
        if (client == nullptr) {
            return;
        }
        // Say the upgrade completes and its delivery is queued, then the client calls `Close`
        // while still reading Connecting. The queued success becomes a failure here, and `Release`
        // clears the pointer, so the close that follows finds no target and stays silent.
        if (ok && abandoned_) {
            ok = false;
            error = "closed before the connection opened";
        }
        if (ok) {
            if (client->state_ == State::Connecting) {
                client->state_ = State::Open;
            }
        } else {
            Release(*client);
        }
        // A copy: the callback may destroy the client, and with it the stored function.
        OpenCallback callback = client->onOpen_;
        if (callback) {
            callback(ok, error);
        }
    }

    void DeliverMessage(const std::string& text) {
        WebSocketClient* client = Target();
        if (client == nullptr || abandoned_) {
            return;
        }
        // One received text settles the wait for everything sent before it, however many messages
        // that was.
        client->sentAt_ = -1.0;
        // Copied for the same reason as the open callback: the call may destroy the client or
        // replace its handler. Nothing of the client is touched afterwards.
        MessageCallback callback = client->onMessage_;
        if (callback) {
            callback(text);
        }
    }

    void DeliverClose(int code, std::string reason) {
        WebSocketClient* client = Target();
        if (client == nullptr) {
            return;
        }
        Release(*client);
        if (abandoned_) {
            return;  // the failed open was the end
        }
        CloseCallback callback = client->onClose_;
        if (callback) {
            callback(code, reason);
        }
    }

    // Lets the client set the protected `abandoned_` from its own `Close`.
    friend class WebSocketClient;
};

namespace {

using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// The same connection logic for plain and TLS streams, which differ only in how the stream is
// built and in the handshake after connecting. Every handler captures `Self()`, so the session
// cannot die under a pending operation.
template <class Ws>
class WsSession final : public WebSocketClient::Session {
public:
    // The stream is built from the parameter, not from `verifyPeer_`: that member is declared
    // after `ws_` and is not yet initialised at this point.
    WsSession(WebSocketClient& client, bool verifyPeer)
        : Session(client),
          resolver_(detail::IoContext()),
          ws_(MakeStream(verifyPeer)),
          verifyPeer_(verifyPeer) {}

    void Start(const Url& url, const WebSocketClient::Headers& headers,
               double connectTimeout) override {
        // Address and headers are copied because the later steps read them long after this call
        // has returned.
        url_ = url;
        headers_ = headers;
        connectTimeout = std::min(connectTimeout, 1e6);  // keeps the duration and text in range
        if (connectTimeout > 0) {
            timer_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(connectTimeout)));
            // One timer spans all steps up to the upgrade. Cancelling cannot recall a handler
            // already queued with success, hence the extra look at `opened_`.
            timer_.async_wait([self = Self(), connectTimeout](beast::error_code ec) {
                if (!ec && !self->opened_) {
                    // A limit of 2.5 seconds reads "2500 ms". At the cap of 1e6 seconds the
                    // product is 1,000,000,000, which still fits an int.
                    self->FailOpen("connecting took longer than " +
                                   std::to_string(static_cast<int>(connectTimeout * 1000)) + " ms");
                }
            });
        }
        resolver_.async_resolve(
            url_.host, std::to_string(url_.port),
            [self = Self()](beast::error_code ec, tcp::resolver::results_type results) {
                self->OnResolved(ec, std::move(results));
            });
    }

    void Send(std::string text) override {
        // The client can still read Open after the transport has ended, until the close is
        // delivered; a text sent in that gap is dropped here.
        if (finished_ || !opened_ || closing_) {
            return;
        }
        // The write refers to the string inside the queue without copying it. Appending to a deque
        // leaves references to its elements valid, so this is allowed while a write is in flight.
        queue_.push_back(std::move(text));
        // Beast permits one outstanding write per stream; when one is running, its completion
        // handler picks up this text.
        if (!writing_) {
            WriteNext();
        }
    }

    void Close(int code, std::string reason) override {
        if (finished_) {
            return;
        }
        if (!opened_) {
            FailOpen("closed before the connection opened");
            return;
        }
        StartClose(code, std::move(reason));
    }

    void Detach() override {
        // Must be read before the base call, which sets `finished_` and would make every session
        // look as if it were not open.
        const bool wasOpen = opened_ && !finished_;
        Session::Detach();
        if (wasOpen && !closing_) {
            // A polite close frame, bounded by the grace timer; nobody hears the outcome.
            StartClose(1000, "");
        } else if (!closing_) {
            // Nothing is left to time: a connect time-out left waiting would keep the session
            // and its socket's buffers alive, and the loop busy, until it ran out.
            timer_.cancel();
            Shut();
        }
    }

protected:
    // Aborts whatever step is pending: the cancel covers the lookup, the close covers operations
    // on the socket. Repeating it does no harm, and errors are dropped because the connection is
    // being given up anyway.
    void Shut() override {
        resolver_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

private:
    static Ws MakeStream(bool verifyPeer) {
        // The branch is chosen at compile time because only the TLS stream's constructor takes a
        // context.
        if constexpr (std::is_same_v<Ws, TlsWs>) {
            return Ws(detail::IoContext(), detail::ClientTlsContext(verifyPeer));
        } else {
            (void)verifyPeer;
            return Ws(detail::IoContext());
        }
    }

    // Works only once a shared pointer owns the object, which is why the first asynchronous step
    // sits in `Start` and not in the constructor.
    std::shared_ptr<WsSession> Self() {
        return std::static_pointer_cast<WsSession>(shared_from_this());
    }

    std::string Where() const { return url_.host + ":" + std::to_string(url_.port); }

    void OnResolved(beast::error_code ec, tcp::resolver::results_type results) {
        if (finished_) {
            return;
        }
        if (ec) {
            FailOpen("DNS lookup of " + url_.host + " failed: " + ec.message());
            return;
        }
        beast::get_lowest_layer(ws_).async_connect(
            results,
            [self = Self()](beast::error_code ec, const tcp::endpoint&) { self->OnConnected(ec); });
    }

    void OnConnected(beast::error_code ec) {
        if (finished_) {
            return;
        }
        if (ec) {
            FailOpen("cannot connect to " + Where() + ": " + ec.message());
            return;
        }
        if constexpr (std::is_same_v<Ws, TlsWs>) {
            auto& tls = ws_.next_layer();
            beast::error_code parseError;
            asio::ip::make_address(url_.host, parseError);
            // The server name extension carries host names, not IP literals. A parse error means
            // the host is a name, so only then is it set, and it has to be set before the
            // handshake sends it.
            if (parseError && !SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str())) {
                FailOpen("TLS: cannot set the server name for " + url_.host);
                return;
            }
            if (verifyPeer_) {
                tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
            }
            tls.async_handshake(asio::ssl::stream_base::client,
                                [self = Self()](beast::error_code ec) {
                                    if (self->finished_) {
                                        return;
                                    }
                                    if (ec) {
                                        self->FailOpen("TLS handshake with " + self->Where() +
                                                       " failed: " + ec.message());
                                        return;
                                    }
                                    self->Upgrade();
                                });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // The decorator owns a copy of the headers. `set` replaces a field of the same name, so
        // the caller can override the user agent, and the last of several equal names wins.
        ws_.set_option(websocket::stream_base::decorator(
            [headers = headers_](websocket::request_type& request) {
                request.set(beast::http::field::user_agent, "Runway");
                for (const auto& [name, value] : headers) {
                    request.set(name, value);
                }
            }));
        ws_.async_handshake(response_, url_.HostHeader(), url_.Target(),
                            [self = Self()](beast::error_code ec) { self->OnUpgraded(ec); });
    }

    void OnUpgraded(beast::error_code ec) {
        if (finished_) {
            return;
        }
        if (ec == websocket::error::upgrade_declined) {
            FailOpen("the server refused the upgrade with HTTP " +
                     std::to_string(response_.result_int()));
            return;
        }
        if (ec) {
            FailOpen("the upgrade with " + Where() + " failed: " + ec.message());
            return;
        }
        // Ends the connect limit and frees the timer, which `StartClose` uses again for the
        // closing grace.
        timer_.cancel();
        opened_ = true;
        ws_.text(true);
        // Posted before the first read starts, so the open is queued ahead of any message.
        PostOpened();
        ReadNext();
    }

    void ReadNext() {
        ws_.async_read(buffer_,
                       [self = Self()](beast::error_code ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (finished_) {
            return;
        }
        if (ec) {
            // While closing, the close's own completion says how it ended.
            if (!closing_ || ec == websocket::error::closed) {
                Ended(ec);
            }
            return;
        }
        if (ws_.got_text()) {
            PostMessage(beast::buffers_to_string(buffer_.data()));
        } else {
            Log::Debug(kTag, "binary message from " + Where() + " dropped");
        }
        // Empties the buffer so that the next message does not get appended to this one.
        buffer_.consume(buffer_.size());
        ReadNext();
    }

    // Needs a non-empty queue and no write in progress. The front text stays in place until its
    // write completes, because the stream reads from it.
    void WriteNext() {
        writing_ = true;
        ws_.async_write(asio::buffer(queue_.front()),
                        [self = Self()](beast::error_code ec, size_t) {
                            self->writing_ = false;
                            if (self->finished_) {
                                return;
                            }
                            if (ec) {
                                if (!self->closing_) {
                                    self->Ended(ec);
                                }
                                return;
                            }
                            self->queue_.pop_front();
                            // Once closing has begun, the texts still queued are not sent.
                            if (!self->queue_.empty() && !self->closing_) {
                                self->WriteNext();
                            }
                        });
    }

    // Expects an open connection that is not yet closing. It also serves a detached session, where
    // `finished_` is already set and the handlers only tidy up.
    void StartClose(int code, std::string reason) {
        closing_ = true;
        closeCode_ = code;
        timer_.expires_after(kCloseGrace);
        timer_.async_wait([self = Self()](beast::error_code ec) {
            if (!ec) {
                // Called explicitly because `EndOpen` returns at once for a detached session and
                // would leave its socket open.
                self->Shut();
                self->EndOpen(self->closeCode_, "the server did not answer the close");
            }
        });
        // The frame holds at most 123 bytes of reason.
        if (reason.size() > websocket::reason_string::static_capacity) {
            // A reason of 200 bytes is cut to its first 123; assigning more than the fixed-size
            // string holds would throw.
            reason.resize(websocket::reason_string::static_capacity);
        }
        websocket::close_reason why;
        why.code = static_cast<std::uint16_t>(code);
        why.reason.assign(reason.data(), reason.size());
        ws_.async_close(why, [self = Self()](beast::error_code ec) {
            // Reached when the client is gone or the end was already reported. Without the cancel,
            // the grace timer's handler would hold the session until it ran out.
            if (self->finished_) {
                self->timer_.cancel();
                self->Shut();
                return;
            }
            if (ec && ec != websocket::error::closed) {
                self->Ended(ec);
                return;
            }
            self->Ended(websocket::error::closed);
        });
    }

    // The connection is over, for the reason `ec` gives.
    void Ended(beast::error_code ec) {
        if (finished_) {
            return;
        }
        if (ec == websocket::error::closed) {
            const websocket::close_reason& why = ws_.reason();
            // A server close carrying 1001 is reported as 1001. A close frame without a code falls
            // back to the code given to `StartClose`, or to 1000 if the server closed first.
            const int code =
                why.code != websocket::close_code::none ? static_cast<int>(why.code) : closeCode_;
            EndOpen(code, std::string(why.reason.c_str()));
            return;
        }
        EndOpen(kAbnormalClose, "connection to " + Where() + " lost: " + ec.message());
    }

    Url url_;
    WebSocketClient::Headers headers_;
    tcp::resolver resolver_;
    Ws ws_;
    bool verifyPeer_;
    // Filled in by the handshake, which keeps a reference to it, so it has to live as long as the
    // session.
    websocket::response_type response_;
    beast::flat_buffer buffer_;
    std::deque<std::string> queue_;
    bool writing_ = false;
    bool closing_ = false;
    int closeCode_ = 1000;
};

}  // namespace

WebSocketClient::WebSocketClient() { LiveClients().push_back(this); }

WebSocketClient::~WebSocketClient() {
    std::vector<const WebSocketClient*>& clients = LiveClients();
    // The search always succeeds: each constructor adds its client once, and copying is deleted.
    clients.erase(std::find(clients.begin(), clients.end(), this));
    if (session_) {
        session_->Detach();
    }
}

std::size_t WebSocketClient::Awaited() {
    const double now = SteadySeconds();
    std::size_t awaited = 0;
    for (const WebSocketClient* client : LiveClients()) {
        // With a message sent at 100.0, the client counts at 103.0 but no longer at 105.0. A
        // client that is closing is not counted.
        const bool answerDue = client->state_ == State::Open && client->sentAt_ >= 0.0 &&
                               now - client->sentAt_ < kAnswerPatienceSeconds;
        awaited += client->state_ == State::Connecting || answerDue ? 1 : 0;
    }
    return awaited;
}

bool WebSocketClient::Open(const std::string& url, const Headers& headers) {
    if (state_ != State::Closed) {
        Log::Error(kTag, "Open(" + url + ") refused: a connection is still " +
                             (state_ == State::Closing ? "closing" : "open"));
        return false;
    }
    state_ = State::Connecting;
    const std::optional<Url> parsed = Url::Parse(url);
    if (!parsed || (parsed->scheme != "ws" && parsed->scheme != "wss")) {
        // The base session has no transport and serves only to send the failure along the usual
        // posted path. The call therefore returns true, as the outcome arrives through the
        // callback.
        session_ = std::make_shared<Session>(*this);
        session_->FailOpen("not a ws or wss address: \"" + url + "\"");
        return true;
    }
    if (parsed->Secure()) {
        session_ = std::make_shared<WsSession<TlsWs>>(*this, verifyPeer_);
    } else {
        session_ = std::make_shared<WsSession<PlainWs>>(*this, verifyPeer_);
    }
    session_->Start(*parsed, headers, connectTimeout_);
    return true;
}

bool WebSocketClient::Send(std::string text) {
    if (state_ != State::Open || !session_) {
        return false;
    }
    session_->Send(std::move(text));
    // Keeps the time of the oldest unanswered send: after sends at 10.0 and 12.0 the wait still
    // lapses at 15.0, so steady sending does not prolong it.
    if (sentAt_ < 0.0) {
        sentAt_ = SteadySeconds();
    }
    return true;
}

void WebSocketClient::Close(int code, std::string reason) {
    if (!session_ || state_ == State::Closing || state_ == State::Closed) {
        return;
    }
    if (state_ == State::Connecting) {
        // Has to be noted while the state still says Connecting, since the session itself may
        // already be open with its success waiting in the queue.
        session_->abandoned_ = true;
    }
    state_ = State::Closing;
    session_->Close(code, std::move(reason));
}

}  // namespace engine
