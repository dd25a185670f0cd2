/*
 * Runs the server's WebSocket side against real clients over loopback: handshakes, echoes, sends
 * to one session or to a path prefix, and the ways a connection can end. The fixture mounts two
 * sets of handlers, one that accepts a known header and one that refuses everybody, and its
 * callbacks note what they see in a shared, locked record. A test drives a client, reads a reply
 * to know that the server has got that far, and then compares the record. Where the client starts
 * the close there is no reply to read, so the test waits on the server's connection count instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/server.h"
#include "sync_client.h"

using devserver::HttpRequest;
using devserver::WsSession;
using devtest::WsClient;
namespace websocket = boost::beast::websocket;

namespace {

// The longest a test waits for the server to notice a closed connection. It is a limit for failing
// cases; the wait ends as soon as the count is reached.
constexpr auto kWait = std::chrono::seconds(5);

// What the server's thread saw, read by the test under the same lock.
struct Events {
    std::mutex mutex;
    std::vector<std::string> opened;  // paths
    std::vector<std::string> closed;  // paths
    std::vector<std::string> messages;
    std::vector<std::uint64_t> ids;  // in opening order

    // The getters return copies made under the lock, so a test can compare a list while callbacks
    // go on adding to the original.
    std::vector<std::string> Closed() {
        std::lock_guard lock(mutex);
        return closed;
    }
    std::vector<std::string> Opened() {
        std::lock_guard lock(mutex);
        return opened;
    }
    std::vector<std::uint64_t> Ids() {
        std::lock_guard lock(mutex);
        return ids;
    }
};

class WebSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        devserver::WsHandlers chat;
        chat.accept = [](const HttpRequest& handshake) {
            // The key is lower case although the client sends "X-Token", since the server hands
            // header names over in lower case. A lookup by the sent spelling would find nothing
            // and refuse everyone.
            const auto token = handshake.headers.find("x-token");
            return token != handshake.headers.end() && token->second == "good";
        };
        chat.on_open = [this](WsSession& session) {
            {
                // The path and id are recorded before the welcome is sent. A test that has read
                // the welcome can therefore read Opened() and Ids() without waiting. The inner
                // block releases the lock before Send().
                std::lock_guard lock(events_.mutex);
                events_.opened.push_back(session.Path());
                events_.ids.push_back(session.Id());
            }
            // at() throws if the query has no user, so a target meant to open must carry one;
            // Connect() adds it.
            session.Send("welcome " + session.Handshake().query.at("user"));
        };
        chat.on_message = [this](WsSession& session, const std::string& text) {
            {
                std::lock_guard lock(events_.mutex);
                events_.messages.push_back(text);
            }
            // Two texts are commands and the rest are echoed. "close-me" queues a last message and
            // then closes, which shows whether queued text still goes out; "throw" leaves the
            // callback by an exception.
            if (text == "close-me") {
                session.Send("closing");
                session.Close();
            } else if (text == "throw") {
                throw std::runtime_error("bad message");
            } else {
                session.Send("echo:" + text);
            }
        };
        chat.on_close = [this](WsSession& session) {
            std::lock_guard lock(events_.mutex);
            events_.closed.push_back(session.Path());
        };
        server_.WebSocket("/ws/", chat);

        devserver::WsHandlers strict;
        strict.accept = [](const HttpRequest&) { return false; };
        // Differs from the 403 expected of the first handlers, so the status tells which set
        // refused.
        strict.refuse_status = 401;
        // This prefix also lies under "/ws/". A good token on /ws/strict/room must still get 401,
        // which shows that the more specific handlers are the ones asked.
        server_.WebSocket("/ws/strict/", strict);

        // The port is read after Start(), once the server is listening.
        ASSERT_TRUE(server_.Start());
        port_ = server_.Port();
    }

    // The path must come without a query of its own, since "?user=" is appended as it stands.
    WsClient Connect(const std::string& path, const std::string& user) {
        return WsClient(port_, path + "?user=" + user, {{"X-Token", "good"}});
    }

    Events events_;
    devserver::Server server_;  // declared after the events its callbacks write
    uint16_t port_ = 0;
};

TEST_F(WebSocketTest, OpensWithTheCheckedHeaderAndEchoes) {
    WsClient client = Connect("/ws/chat", "ann");
    ASSERT_TRUE(client.Open()) << client.Error().message();
    EXPECT_EQ(client.HandshakeStatus(), 101);
    EXPECT_EQ(server_.WsConnectionCount(), 1u) << "counted once the handshake is done";
    EXPECT_EQ(client.Read(), "welcome ann");
    ASSERT_TRUE(client.Send("hi"));
    EXPECT_EQ(client.Read(), "echo:hi");
    ASSERT_TRUE(client.Send("again"));
    EXPECT_EQ(client.Read(), "echo:again");

    EXPECT_EQ(events_.Opened(), (std::vector<std::string>{"/ws/chat"}));
    const auto received = server_.Received();
    ASSERT_EQ(received.size(), 1u) << "the upgrade is recorded like any request";
    EXPECT_EQ(received[0].path, "/ws/chat");
    EXPECT_EQ(received[0].headers.at("x-token"), "good");
    EXPECT_EQ(received[0].headers.at("upgrade"), "websocket");
}

TEST_F(WebSocketTest, RefusedUpgradesAnswerTheirStatus) {
    struct Case {
        std::string target;
        std::vector<std::pair<std::string, std::string>> headers;
        int status;
    };
    // In turn: no header, so the lookup finds nothing; a wrong value; a good value on the path
    // that refuses everybody; and a path under neither prefix, which is a plain 404.
    const std::vector<Case> cases = {
        {"/ws/chat?user=eve", {}, 403},
        {"/ws/chat?user=eve", {{"X-Token", "bad"}}, 403},
        {"/ws/strict/room?user=ann", {{"X-Token", "good"}}, 401},
        {"/elsewhere", {{"X-Token", "good"}}, 404},
    };
    for (const auto& c : cases) {
        WsClient client(port_, c.target, c.headers);
        EXPECT_FALSE(client.Open()) << c.target;
        EXPECT_EQ(client.HandshakeStatus(), c.status) << c.target;
    }
    EXPECT_EQ(server_.WsConnectionCount(), 0u);
    EXPECT_TRUE(events_.Opened().empty());
    // Refused upgrades are recorded too, the 404 among them: four cases, four requests.
    EXPECT_EQ(server_.Received().size(), cases.size());
}

TEST_F(WebSocketTest, BroadcastReachesOnlyTheMatchingPaths) {
    WsClient a = Connect("/ws/chat/a", "a");
    WsClient b = Connect("/ws/chat/b", "b");
    WsClient news = Connect("/ws/news", "n");
    ASSERT_TRUE(a.Open() && b.Open() && news.Open());
    EXPECT_EQ(server_.WsConnectionCount(), 3u);
    for (WsClient* client : {&a, &b, &news}) {
        // The welcome has to be taken off first, or the next Read() would return it in place of
        // the broadcast.
        ASSERT_TRUE(client->Read().has_value());  // the welcome
    }

    server_.WsBroadcast("/ws/chat/", "flash");
    EXPECT_EQ(a.Read(), "flash");
    EXPECT_EQ(b.Read(), "flash");
    // The broadcast was queued before this message was even sent, so had it reached this
    // client it would come first.
    ASSERT_TRUE(news.Send("ping"));
    EXPECT_EQ(news.Read(), "echo:ping");
}

TEST_F(WebSocketTest, WsSendReachesOnlyTheSessionNamed) {
    WsClient first = Connect("/ws/chat", "a");
    WsClient second = Connect("/ws/chat", "b");
    ASSERT_TRUE(first.Open() && second.Open());
    // Reading both welcomes proves that both ids are recorded. The first client is connected
    // before the second, so ids[0] belongs to it.
    ASSERT_TRUE(first.Read() && second.Read());
    const auto ids = events_.Ids();
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_NE(ids[0], ids[1]);

    EXPECT_TRUE(server_.WsSend(ids[0], "direct"));
    EXPECT_EQ(first.Read(), "direct");
    ASSERT_TRUE(second.Send("ping"));
    EXPECT_EQ(second.Read(), "echo:ping");

    first.Close();
    // The server learns of the close on its own thread. Without this wait, the id could still name
    // a live session and WsSend() could return true.
    ASSERT_TRUE(server_.WaitForWsConnectionCount(1, kWait));
    EXPECT_FALSE(server_.WsSend(ids[0], "too late"));
}

TEST_F(WebSocketTest, DropAllEndsEverySessionWithoutACloseFrame) {
    WsClient a = Connect("/ws/chat", "a");
    WsClient b = Connect("/ws/other", "b");
    ASSERT_TRUE(a.Open() && b.Open());
    ASSERT_TRUE(a.Read() && b.Read());

    server_.WsDropAll();
    // Read without waiting, because WsDropAll() must have finished its work when it returns.
    EXPECT_EQ(server_.WsConnectionCount(), 0u);
    EXPECT_EQ(events_.Closed().size(), 2u) << "on_close has run by the time WsDropAll returns";
    for (WsClient* client : {&a, &b}) {
        EXPECT_EQ(client->Read(), std::nullopt);
        EXPECT_NE(client->Error(), websocket::error::closed) << "a drop, not a clean close";
    }
}

TEST_F(WebSocketTest, EitherSideCanCloseCleanly) {
    WsClient leaving = Connect("/ws/chat/1", "a");
    WsClient closed = Connect("/ws/chat/2", "b");
    ASSERT_TRUE(leaving.Open() && closed.Open());
    ASSERT_TRUE(leaving.Read() && closed.Read());

    // The server's Close sends what it queued first, then a normal close frame.
    ASSERT_TRUE(closed.Send("close-me"));
    EXPECT_EQ(closed.Read(), "closing");
    EXPECT_EQ(closed.Read(), std::nullopt);
    EXPECT_EQ(closed.Error(), websocket::error::closed);
    EXPECT_EQ(closed.CloseReason().code, websocket::close_code::normal);

    leaving.Close();
    EXPECT_TRUE(server_.WaitForWsConnectionCount(0, kWait));
    auto ended = events_.Closed();
    // One session is ended by the server and the other by its client, so the test does not rely on
    // the order in which on_close ran.
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (std::vector<std::string>{"/ws/chat/1", "/ws/chat/2"}));
}

TEST_F(WebSocketTest, ThrowingCallbackClosesAsAnInternalError) {
    WsClient client = Connect("/ws/chat", "a");
    ASSERT_TRUE(client.Open());
    ASSERT_TRUE(client.Read());
    ASSERT_TRUE(client.Send("throw"));
    // The exception leaves on_message before an echo is sent, so the client's next read finds the
    // close and no text.
    EXPECT_EQ(client.Read(), std::nullopt);
    EXPECT_EQ(client.CloseReason().code, websocket::close_code::internal_error);
    EXPECT_TRUE(server_.WaitForWsConnectionCount(0, kWait));
}

TEST_F(WebSocketTest, StopEndsOpenSessions) {
    WsClient client = Connect("/ws/chat", "a");
    ASSERT_TRUE(client.Open());
    ASSERT_TRUE(client.Read());
    server_.Stop();
    EXPECT_EQ(server_.WsConnectionCount(), 0u);
    // on_close must have run before Stop() returns, as nothing here waits for it.
    EXPECT_EQ(events_.Closed(), (std::vector<std::string>{"/ws/chat"}));
    EXPECT_EQ(client.Read(), std::nullopt);
}

}  // namespace
