/*
 * Drives WebSocketClient against real servers on the loopback address: a devserver for plain ws
 * and a small TLS echo server for wss. The servers work on their own threads, while the client
 * moves forward as the test thread runs engine frames, so each test starts something, runs frames
 * until a condition holds and then checks what was reported. A Recorder turns the client's
 * callbacks into an ordered list of strings, which makes a missing, repeated or misplaced callback
 * show up in a plain comparison. Where a second callback would be wrong, the test runs on for some
 * milliseconds to give it time to appear.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devserver/server.h"
#include "engine/dispatch.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/web_socket.h"
#include "support/engine_harness.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using engine::WebSocketClient;
using namespace std::chrono_literals;
using State = WebSocketClient::State;

// Binding to port 0 lets the kernel pick a free port. The number is read before the acceptor is
// destroyed on return, so nothing listens there afterwards and a connect is refused.
uint16_t ClosedPort() {
    asio::io_context context;
    tcp::acceptor acceptor(context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

// Everything a client reported, in order, as "open:ok", "open:fail:<error>", "msg:<text>",
// "close:<code>:<reason>".
struct Recorder {
    // The callbacks capture `this`, so a recorder must stay where it was built, and no frames may
    // run for the client once its recorder is gone unless the callbacks were replaced.
    explicit Recorder(WebSocketClient& client) {
        client.SetOnOpen([this](bool ok, const std::string& error) {
            events.push_back(ok ? "open:ok" : "open:fail:" + error);
        });
        client.SetOnMessage([this](const std::string& text) { events.push_back("msg:" + text); });
        client.SetOnClose([this](int code, const std::string& reason) {
            events.push_back("close:" + std::to_string(code) + ":" + reason);
        });
    }
    // rfind with position 0 can match only at the start, so this is a "starts with" test:
    // "close:1000" finds "close:1000:leaving the chat" but nothing that merely contains it.
    bool Has(const std::string& prefix) const {
        for (const auto& event : events) {
            if (event.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> events;
};

class WebSocketTest : public support::EngineTest {
protected:
    // The server answers from its own thread, so waits are on real time.
    bool RunUntil(const std::function<bool()>& done, support::Patience patience = 5s) {
        return support::RunUntil(engine, done, patience);
    }
    void RunFor(std::chrono::milliseconds span) {
        // The condition never holds, so this lasts the whole span, and the false that comes back
        // is expected and dropped.
        RunUntil([] { return false; }, span);
    }

    WebSocketTest() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        RunFor(5ms);
        devserver::WsHandlers chat;
        // A false here reaches the client as HTTP 403, which the failed-open cases count on. The
        // name is looked up in lower case although the clients send `X-Session`.
        chat.accept = [](const devserver::HttpRequest& handshake) {
            const auto session = handshake.headers.find("x-session");
            return session != handshake.headers.end() && session->second == "token-1";
        };
        chat.on_message = [this](devserver::WsSession& session, const std::string& text) {
            {
                // This handler runs on the server's thread while the test reads the list through
                // ServerGot. The lock is let go before the session is called, so it is held for
                // the append alone.
                std::lock_guard lock(mutex_);
                serverGot_.push_back(text);
            }
            // "bye" is the tests' way to make the server close first; it is recorded but gets no
            // echo.
            if (text == "bye") {
                session.Close();
                return;
            }
            session.Send("echo:" + text);
        };
        // The route is a prefix: ChatUrl's "/ws/0/1" falls under it, while "/nowhere" gets HTTP
        // 404.
        server_.WebSocket("/ws/", chat);
        EXPECT_TRUE(server_.Start());
    }
    ~WebSocketTest() override {
        // server_ is declared before mutex_ and serverGot_, so it would be destroyed after them.
        // Stopping it here ends the message handler's work while both still exist. A test may have
        // stopped the server already, so this can be a second stop.
        server_.Stop();
        engine::Log::SetSink(nullptr);
    }

    std::string ChatUrl() const {
        // The port is asked for on each call, so the address stays right if the server is started
        // again on another one.
        return "ws://127.0.0.1:" + std::to_string(server_.Port()) + "/ws/0/1";
    }

    // Opens `client` on the chat route and runs frames until the open is delivered.
    void OpenChat(WebSocketClient& client, const Recorder& recorder) {
        // A failed ASSERT leaves only this helper: gtest marks the test as failed, but the caller
        // carries on. The list must be empty on entry, because the wait below ends at the first
        // event, whether that is a success or a failure.
        ASSERT_TRUE(client.Open(ChatUrl(), {{"X-Session", "token-1"}}));
        ASSERT_TRUE(RunUntil([&] { return !recorder.events.empty(); }));
        ASSERT_EQ(recorder.events.front(), "open:ok");
        ASSERT_EQ(client.GetState(), State::Open);
    }

    std::vector<std::string> ServerGot() {
        // Returns a copy made under the lock, so the caller can compare it while the server's
        // thread goes on appending.
        std::lock_guard lock(mutex_);
        return serverGot_;
    }

    devserver::Server server_;
    std::mutex mutex_;
    std::vector<std::string> serverGot_;
};

TEST_F(WebSocketTest, OpensWithHeadersAndExchangesMessagesInOrder) {
    WebSocketClient client;
    Recorder recorder(client);
    EXPECT_FALSE(client.Send("too early"));
    ASSERT_TRUE(client.Open(ChatUrl(), {{"X-Session", "token-1"}}));
    EXPECT_EQ(client.GetState(), State::Connecting);
    EXPECT_FALSE(client.Send("still too early"));
    EXPECT_FALSE(client.Open(ChatUrl()));  // one connection at a time
    // Open only starts the attempt. Its result comes through the callback once frames run, even if
    // it is already settled.
    EXPECT_TRUE(recorder.events.empty());
    ASSERT_TRUE(RunUntil([&] { return !recorder.events.empty(); }));
    ASSERT_EQ(recorder.events, std::vector<std::string>{"open:ok"});
    EXPECT_EQ(client.GetState(), State::Open);
    EXPECT_EQ(server_.Received().back().headers.at("x-session"), "token-1");

    // Sent back to back: the later ones queue behind the write in flight.
    const std::string big(200 * 1024, 'z');
    for (const std::string& text : {std::string("one"), big, std::string("three")}) {
        EXPECT_TRUE(client.Send(text));
    }
    EXPECT_EQ(recorder.events.size(), 1u);  // nothing arrives inside Send
    // Four events are the open and three echoes. Their order shows that the queue keeps "three"
    // behind the 204800 bytes sent before it.
    ASSERT_TRUE(RunUntil([&] { return recorder.events.size() == 4; }));
    EXPECT_EQ(recorder.events[1], "msg:echo:one");
    EXPECT_EQ(recorder.events[2], "msg:echo:" + big);
    EXPECT_EQ(recorder.events[3], "msg:echo:three");

    // Sent only after all echoes are in, so it can be nothing but the fifth event. The shorter
    // path "/ws/0" still reaches the client connected at "/ws/0/1".
    server_.WsBroadcast("/ws/0", "notice for all");
    ASSERT_TRUE(RunUntil([&] { return recorder.events.size() == 5; }));
    EXPECT_EQ(recorder.events[4], "msg:notice for all");
    EXPECT_EQ(ServerGot(), (std::vector<std::string>{"one", big, "three"}));
}

TEST_F(WebSocketTest, FailedOpensReportOnceAndNothingElse) {
    // `fragment` is a part of the error text that has to appear; the wording around it is left
    // free.
    struct Case {
        std::string url;
        WebSocketClient::Headers headers;
        std::string fragment;
    };
    const std::vector<Case> cases = {
        {ChatUrl(), {{"X-Session", "wrong"}}, "refused the upgrade with HTTP 403"},
        {ChatUrl(), {}, "refused the upgrade with HTTP 403"},
        {"ws://127.0.0.1:" + std::to_string(server_.Port()) + "/nowhere",
         {{"X-Session", "t"}},
         "refused the upgrade with HTTP 404"},
        {"ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/ws/0/1", {}, "refused"},
        {"http://127.0.0.1/ws/0/1", {}, "not a ws or wss address"},
        {"garbage", {}, "not a ws or wss address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        WebSocketClient client;
        Recorder recorder(client);
        // Open returns true even for "garbage": a bad address is reported through the open
        // callback like a refused connection, so a caller has one place to handle failure.
        ASSERT_TRUE(client.Open(c.url, c.headers));
        EXPECT_TRUE(recorder.events.empty());
        ASSERT_TRUE(RunUntil([&] { return !recorder.events.empty(); }));
        // The first event has arrived; these 20 ms give a wrong second one, such as a close after
        // the failed open, time to show.
        RunFor(20ms);
        ASSERT_EQ(recorder.events.size(), 1u);
        EXPECT_TRUE(recorder.Has("open:fail:")) << recorder.events[0];
        EXPECT_NE(recorder.events[0].find(c.fragment), std::string::npos) << recorder.events[0];
        EXPECT_EQ(client.GetState(), State::Closed);
    }
    EXPECT_EQ(server_.WsConnectionCount(), 0u);
}

TEST_F(WebSocketTest, ClientCloseEndsWithOneCloseAndAllowsAReopen) {
    WebSocketClient client;
    Recorder recorder(client);
    OpenChat(client, recorder);
    ASSERT_TRUE(server_.WaitForWsConnectionCount(1, 2s));

    client.Close(1000, "leaving the chat");
    // The state changes within the call, while the close itself is reported later from a frame.
    // Until then the list holds just "open:ok".
    EXPECT_EQ(client.GetState(), State::Closing);
    EXPECT_FALSE(client.Send("after close"));
    client.Close();  // already closing: nothing more
    EXPECT_EQ(recorder.events.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return client.GetState() == State::Closed; }));
    RunFor(20ms);
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_TRUE(recorder.Has("close:1000")) << recorder.events[1];
    EXPECT_TRUE(server_.WaitForWsConnectionCount(0, 2s));

    // OpenChat waits for the list to be non-empty and checks its front, so the old "open:ok" would
    // satisfy it before the new connection was made.
    recorder.events.clear();
    OpenChat(client, recorder);
    EXPECT_TRUE(client.Send("again"));
    ASSERT_TRUE(RunUntil([&] { return recorder.events.size() == 2; }));
    EXPECT_EQ(recorder.events[1], "msg:echo:again");
}

TEST_F(WebSocketTest, ServerSideEndsAreCloses) {
    struct Case {
        const char* name;
        std::function<void(WebSocketClient&)> end;
        std::string expected;
    };
    // 1006 is the WebSocket code for a connection that ended without a close frame. For a stopping
    // server the code is left open, and "close:" accepts any.
    const std::vector<Case> cases = {
        {"server closes", [](WebSocketClient& client) { client.Send("bye"); }, "close:1000"},
        {"connection dropped", [this](WebSocketClient&) { server_.WsDropAll(); }, "close:1006"},
        {"server stops", [this](WebSocketClient&) { server_.Stop(); }, "close:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that stops the server leaves it down for whichever comes next, so further cases
        // can follow "server stops".
        if (!server_.Running()) {
            ASSERT_TRUE(server_.Start());
        }
        WebSocketClient client;
        Recorder recorder(client);
        OpenChat(client, recorder);
        // The client may see its open before the server has counted the connection, and WsDropAll
        // could then find nothing to drop.
        ASSERT_TRUE(server_.WaitForWsConnectionCount(1, 2s));
        c.end(client);
        ASSERT_TRUE(RunUntil([&] { return client.GetState() == State::Closed; }));
        RunFor(20ms);
        ASSERT_EQ(recorder.events.size(), 2u);
        EXPECT_TRUE(recorder.Has(c.expected)) << recorder.events[1];
        EXPECT_FALSE(client.Send("into the void"));
    }
}

TEST_F(WebSocketTest, DestroyingTheClientClosesSilently) {
    // Shared with the callbacks by value, so the list outlives the client, and a callback that
    // came late would still write to a live list and be noticed.
    auto recorderEvents = std::make_shared<std::vector<std::string>>();
    {
        WebSocketClient client;
        Recorder recorder(client);
        OpenChat(client, recorder);
        ASSERT_TRUE(server_.WaitForWsConnectionCount(1, 2s));
        // Message and close callbacks are moved off the recorder, which dies with this scope, and
        // onto the shared list.
        client.SetOnMessage(
            [recorderEvents](const std::string& text) { recorderEvents->push_back(text); });
        client.SetOnClose(
            [recorderEvents](int, const std::string&) { recorderEvents->push_back("close"); });
        // Something is in flight both ways when the client goes.
        client.Send("ping");
        server_.WsBroadcast("/ws/", "incoming");
        // Time for the echo and the broadcast to cross the loopback. Poll then takes them off the
        // socket without running a frame, which leaves them waiting in the queue when the client
        // is destroyed.
        std::this_thread::sleep_for(20ms);
        engine::IoLoop::Get().Poll();  // arrived, queued for delivery, not yet delivered
    }
    RunFor(50ms);
    EXPECT_TRUE(recorderEvents->empty());
    EXPECT_TRUE(server_.WaitForWsConnectionCount(0, 2s));

    // Destroyed while still connecting.
    {
        WebSocketClient connecting;
        Recorder recorder(connecting);
        ASSERT_TRUE(connecting.Open(ChatUrl(), {{"X-Session", "token-1"}}));
        engine.RunFrames(1);
    }
    // The count is 0 before a connection gets through as well, so frames are run first; waiting
    // for 0 at once would prove nothing.
    RunFor(50ms);
    EXPECT_TRUE(server_.WaitForWsConnectionCount(0, 2s));
}

TEST_F(WebSocketTest, CloseWhileConnectingIsAFailedOpen) {
    // Closed at once, and closed after the handshake completed on the wire but before the open
    // was delivered: either way the open fails and no close follows.
    for (bool handshakeDone : {false, true}) {
        SCOPED_TRACE(handshakeDone);
        WebSocketClient client;
        Recorder recorder(client);
        ASSERT_TRUE(client.Open(ChatUrl(), {{"X-Session", "token-1"}}));
        if (handshakeDone) {
            // Polls the io loop directly instead of running frames, so the finished handshake is
            // queued in the dispatcher but not delivered. It gives up after 2000 rounds of at
            // least 1 ms each. The queue must be empty at the start, or an unrelated entry would
            // end the wait.
            for (int i = 0; i < 2000 && engine::Dispatcher::Pending() == 0; ++i) {
                engine::IoLoop::Get().Poll();
                std::this_thread::sleep_for(1ms);
            }
            ASSERT_GT(engine::Dispatcher::Pending(), 0u);
        }
        client.Close();
        EXPECT_EQ(client.GetState(), State::Closing);
        EXPECT_TRUE(recorder.events.empty());
        ASSERT_TRUE(RunUntil([&] { return client.GetState() == State::Closed; }));
        RunFor(50ms);
        ASSERT_EQ(recorder.events.size(), 1u);
        // The text is the same in both rounds: even a handshake that succeeded counts as a failed
        // open if Close comes before delivery.
        EXPECT_EQ(recorder.events[0], "open:fail:closed before the connection opened");
        EXPECT_TRUE(server_.WaitForWsConnectionCount(0, 2s));
    }
}

TEST_F(WebSocketTest, ConnectTimeOutIsAFailedOpen) {
    // A listener with a full backlog that never accepts: the kernel drops further SYNs.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Zeroed, so sin_port is 0 and bind picks a free port. getsockname writes the real port back
    // into `address`, which the fillers and the client's URL then use.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<int> fillers;
    // Three connects are more than a backlog of 0 can hold on Linux. They are non-blocking because
    // a blocking connect would hang once the queue is full, and they stay open until the end to
    // keep it full.
    for (int i = 0; i < 3; ++i) {
        fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(fillers.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // Lets the fillers' handshakes settle, so the queue is full before the client tries.
    std::this_thread::sleep_for(50ms);

    WebSocketClient client;
    // Given in seconds; the error text below reports the same span as 200 ms.
    client.SetConnectTimeout(0.2);
    Recorder recorder(client);
    ASSERT_TRUE(client.Open("ws://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ws"));
    ASSERT_TRUE(RunUntil([&] { return !recorder.events.empty(); }));
    EXPECT_EQ(recorder.events,
              std::vector<std::string>{"open:fail:connecting took longer than 200 ms"});
    EXPECT_EQ(client.GetState(), State::Closed);
    for (int filler : fillers) {
        ::close(filler);
    }
    ::close(listener);
}

// ---- wss against a local TLS echo server with a certificate made for the test ----

struct SelfSigned {
    // Builds a P-256 key and a certificate for "localhost" that is its own issuer, so no trusted
    // root stands behind it and a verifying client has to refuse it.
    SelfSigned() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        // X.509 versions count from zero, so 2 means version 3.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Offsets in seconds from now: valid from an hour ago to an hour ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        // Signing comes last because the signature covers the fields set above; a later change
        // would make it invalid.
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        // The certificate and the TLS context hold their own references to what they were given,
        // so both objects made here are still released here.
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
};

// One thread runs everything after construction, so the coroutines need no locks. The member order
// matters: tls_ is declared before context_, so it is still there when context_ is destroyed along
// with any coroutine suspended in it.
class TlsEchoServer {
public:
    TlsEchoServer()
        : tls_(asio::ssl::context::tls_server),
          acceptor_(context_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        SSL_CTX_use_certificate(tls_.native_handle(), identity_.cert);
        SSL_CTX_use_PrivateKey(tls_.native_handle(), identity_.key);
        // Spawned before the thread starts, so run() finds work and does not return at once.
        asio::co_spawn(context_, Accept(), asio::detached);
        thread_ = std::thread([this] { context_.run(); });
    }
    ~TlsEchoServer() {
        // Accept always waits for another connection, so run() would never end by itself and
        // join() would hang without this stop.
        context_.stop();
        thread_.join();
    }
    uint16_t Port() const { return acceptor_.local_endpoint().port(); }

private:
    asio::awaitable<void> Accept() {
        for (;;) {
            tcp::socket socket = co_await acceptor_.async_accept(asio::use_awaitable);
            // Each connection gets its own coroutine, so one stuck in its handshake does not hold
            // up the next accept.
            asio::co_spawn(context_, Echo(std::move(socket)), asio::detached);
        }
    }

    // The socket is taken by value and lives in the coroutine's frame; a reference to Accept's
    // local would dangle once that loop moved on.
    asio::awaitable<void> Echo(tcp::socket socket) {
        websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws(std::move(socket), tls_);
        try {
            // The layers open from the inside out: next_layer() is the TLS stream, and the
            // WebSocket upgrade is read through it only after its handshake.
            co_await ws.next_layer().async_handshake(asio::ssl::stream_base::server,
                                                     asio::use_awaitable);
            co_await ws.async_accept(asio::use_awaitable);
            for (;;) {
                // A new buffer for each message, because async_read appends and an old message
                // would be echoed again in front of the new one.
                beast::flat_buffer buffer;
                co_await ws.async_read(buffer, asio::use_awaitable);
                ws.text(true);
                // asio::buffer only points at the temporary string, which lives until the whole
                // co_await expression ends and so outlasts the write.
                co_await ws.async_write(
                    asio::buffer("secure:" + beast::buffers_to_string(buffer.data())),
                    asio::use_awaitable);
            }
        } catch (const std::exception&) {
            // the client went away or refused the certificate
        }
    }

    SelfSigned identity_;
    asio::ssl::context tls_;
    asio::io_context context_;
    tcp::acceptor acceptor_;
    std::thread thread_;
};

TEST_F(WebSocketTest, SecureSocketVerifiesThePeerUnlessToldNotTo) {
    TlsEchoServer secure;
    // Uses the name in the certificate, so that the missing trust in its issuer is what remains to
    // be refused.
    const std::string url = "wss://localhost:" + std::to_string(secure.Port()) + "/chat";

    WebSocketClient trusting;
    trusting.SetVerifyPeer(false);
    Recorder recorder(trusting);
    ASSERT_TRUE(trusting.Open(url));
    ASSERT_TRUE(RunUntil([&] { return !recorder.events.empty(); }));
    ASSERT_EQ(recorder.events[0], "open:ok");
    EXPECT_TRUE(trusting.Send("hi"));
    ASSERT_TRUE(RunUntil([&] { return recorder.events.size() == 2; }));
    EXPECT_EQ(recorder.events[1], "msg:secure:hi");
    trusting.Close();
    ASSERT_TRUE(RunUntil([&] { return trusting.GetState() == State::Closed; }));

    // SetVerifyPeer is not called on this one, so it also shows that checking the peer is the
    // default.
    WebSocketClient verifying;
    Recorder refused(verifying);
    ASSERT_TRUE(verifying.Open(url));
    ASSERT_TRUE(RunUntil([&] { return !refused.events.empty(); }));
    EXPECT_TRUE(refused.Has("open:fail:TLS handshake")) << refused.events[0];
    EXPECT_NE(refused.events[0].find("certificate verify failed"), std::string::npos)
        << refused.events[0];
}

}  // namespace
