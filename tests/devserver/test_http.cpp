/*
 * Drives a devserver::Server over real loopback connections and checks both what clients receive
 * and what the server records about their requests. The fixture gives each test a new temporary
 * folder and server; tests add routes or archives first, then call Start() and send requests to
 * the port it returns. Fetch takes a port for each request, while an HttpClient is reused where
 * the state of the connection matters. Handlers can run while the test thread is busy, so data
 * shared with them goes through a mutex or a promise. Teardown stops the server before deleting
 * the folder it serves.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <atomic>
#include <boost/json.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "devserver/server.h"
#include "sync_client.h"

namespace fs = std::filesystem;
using devserver::HttpRequest;
using devserver::HttpResponse;
using devtest::Fetch;

namespace {

// Sets a content type other than the JSON default and leaves the status at its default, which the
// routing cases expect to be 200. A plain-text reply therefore came from a handler and not from
// the server's own error answers.
HttpResponse TextAnswer(std::string body) {
    HttpResponse response;
    response.body = std::move(body);
    response.content_type = "text/plain";
    return response;
}

// Binary mode keeps the byte count equal to the size on disk, which the HEAD test compares with
// Content-Length. A file that can't be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Everything lives under root_, but just its content subfolder is mounted, so a test can place
// files beside it that no request under /content may reach.
class HttpServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so it needs a writable buffer; pattern names the
        // real folder only after the call.
        std::string pattern = (fs::temp_directory_path() / "devserver-http-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "content" / "tables");
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a request can read them.
        std::ofstream(root_ / "content" / "tables" / "wear.json") << R"({"wear":[1,2,3]})";
        std::ofstream(root_ / "content" / "version.txt") << "1.0.7";
        // Sits one level above the mounted folder, as the target of the parent-step cases that
        // must answer 404.
        std::ofstream(root_ / "secret.txt") << "not for clients";
        server_.ServeFolder("/content", root_ / "content");
    }
    void TearDown() override {
        server_.Stop();
        fs::remove_all(root_);
    }
    // Uses EXPECT because gtest's ASSERT macros return without a value and don't compile in a
    // function that returns one. The port is read after starting, since a stopped server reports
    // 0.
    uint16_t Start() {
        EXPECT_TRUE(server_.Start());
        return server_.Port();
    }

    fs::path root_;
    devserver::Server server_;
};

// The registrations overlap on purpose: an exact route must beat a prefix, the longer prefix must
// beat the shorter, and each method is matched separately.
TEST_F(HttpServerTest, RoutesByMethodAndPath) {
    server_.Route("GET", "/api/items", [](const HttpRequest&) { return TextAnswer("list"); });
    server_.Route("POST", "/api/items",
                  [](const HttpRequest& r) { return TextAnswer("add " + r.body); });
    server_.Route("DELETE", "/api/items", [](const HttpRequest&) { return TextAnswer("clear"); });
    // Registered before the longer prefix, so /api/items/42 shows that length decides and not
    // order. The trailing slash matters too: /api alone doesn't match and gets 404.
    server_.RoutePrefix("GET", "/api/",
                        [](const HttpRequest& r) { return TextAnswer("api " + r.path); });
    server_.RoutePrefix("GET", "/api/items/", [](const HttpRequest& r) {
        // "/api/items/" is 11 characters long, so /api/items/42 leaves "42" and /api/items/../x
        // leaves "../x".
        return TextAnswer("item " + r.path.substr(11));
    });
    server_.RoutePrefix("PUT", "/api/items/", [](const HttpRequest&) { return TextAnswer("put"); });
    // A later registration replaces the earlier one.
    server_.Route("GET", "/api/items", [](const HttpRequest&) { return TextAnswer("list v2"); });
    // A route wins over a folder under the same path.
    server_.Route("GET", "/content/version.txt",
                  [](const HttpRequest&) { return TextAnswer("routed"); });
    const uint16_t port = Start();

    struct Case {
        std::string method, target;
        int status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"GET", "/api/items", 200, "list v2"},
        {"POST", "/api/items", 200, "add shoes"},
        {"DELETE", "/api/items", 200, "clear"},
        {"GET", "/api/items/42?x=1", 200, "item 42"},
        {"PUT", "/api/items/42", 200, "put"},
        {"GET", "/api/other", 200, "api /api/other"},
        {"GET", "/content/version.txt", 200, "routed"},
        {"GET", "/api", 404, ""},
        {"GET", "/api/items/../x", 200, "item ../x"},  // routes see the path as sent
    };
    for (const auto& c : cases) {
        const auto reply = Fetch(port, c.method, c.target, c.method == "POST" ? "shoes" : "");
        ASSERT_FALSE(reply.error) << c.method << ' ' << c.target << ": " << reply.error.message();
        EXPECT_EQ(reply.status, c.status) << c.method << ' ' << c.target;
        // Only handler answers are compared here; the 404 case has a JSON body, whose form
        // FailuresAnswerWithJsonBodies checks.
        if (c.status == 200) {
            EXPECT_EQ(reply.body, c.body) << c.method << ' ' << c.target;
            EXPECT_EQ(reply.Header("content-type"), "text/plain");
        }
    }
}

// Compares the request the handler was given with the copy in Received(), after two requests on
// one connection.
TEST_F(HttpServerTest, HandlersAndTheRecordSeeTheSameDecodedRequest) {
    std::mutex seen_mutex;
    std::vector<HttpRequest> seen;
    // The lambda holds references to locals that die before TearDown stops the server. That works
    // because the only /echo request has been answered by then; a request still running at the end
    // of the test would touch dead objects.
    server_.Route("POST", "/echo", [&](const HttpRequest& request) {
        std::lock_guard lock(seen_mutex);
        seen.push_back(request);
        HttpResponse response;
        response.status = 201;
        response.body = R"({"ok":true})";
        response.headers = {{"X-Trace", "a"}, {"X-Trace", "b"}};
        return response;
    });
    const uint16_t port = Start();

    devtest::HttpClient client(port);
    const auto first = client.Send("GET", "/nowhere?x=1");
    // Covers the decoding rules at once: %C3%BC is the two UTF-8 bytes of one letter, + is a
    // space, and "empty=" and "flag" both become empty values.
    const auto second = client.Send("POST", "/echo?name=J%C3%BCrgen+K&empty=&flag", "{\"a\":1}",
                                    {{"X-Custom", "One"}, {"x-custom", "Two"}});
    ASSERT_FALSE(second.error) << second.error.message();
    EXPECT_EQ(first.status, 404);
    EXPECT_EQ(second.status, 201);
    // The handler set no content type, so this is the default of HttpResponse.
    EXPECT_EQ(second.Header("content-type"), "application/json");
    EXPECT_EQ(second.Header("server"), "runway-devserver");

    const auto received = server_.Received();
    // The unrouted request counts as well: recording doesn't depend on finding a handler.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].target, "/nowhere?x=1");
    const HttpRequest& echo = received[1];
    EXPECT_EQ(echo.method, "POST");
    // The target stays exactly as sent, whereas path loses the query and query holds decoded
    // values.
    EXPECT_EQ(echo.target, "/echo?name=J%C3%BCrgen+K&empty=&flag");
    EXPECT_EQ(echo.path, "/echo");
    EXPECT_EQ(echo.query, (std::map<std::string, std::string>{
                              {"name", "J\xC3\xBCrgen K"}, {"empty", ""}, {"flag", ""}}));
    // Header names are stored in lower case, so X-Custom and x-custom share a key and their values
    // are joined in the order sent.
    EXPECT_EQ(echo.headers.at("x-custom"), "One, Two");
    // The body {"a":1} is 7 bytes.
    EXPECT_EQ(echo.headers.at("content-length"), "7");
    EXPECT_EQ(echo.body, "{\"a\":1}");
    std::lock_guard lock(seen_mutex);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].query, echo.query);
    EXPECT_EQ(seen[0].headers, echo.headers);

    // Clearing empties the record but doesn't stop recording, so the next request becomes entry 0.
    server_.ClearReceived();
    EXPECT_TRUE(server_.Received().empty());
    client.Send("GET", "/after");
    ASSERT_EQ(server_.Received().size(), 1u);
    EXPECT_EQ(server_.Received()[0].path, "/after");
}

TEST_F(HttpServerTest, FailuresAnswerWithJsonBodies) {
    server_.Route("GET", "/boom",
                  [](const HttpRequest&) -> HttpResponse { throw std::runtime_error("exploded"); });
    // An int doesn't derive from std::exception, so a handler that catches only that type would
    // miss it; the client must still get a 500.
    server_.Route("GET", "/boom-odd", [](const HttpRequest&) -> HttpResponse { throw 7; });
    server_.Route("POST", "/only-post", [](const HttpRequest&) { return TextAnswer("ok"); });
    const uint16_t port = Start();

    struct Case {
        std::string method, target;
        int status;
        std::string error;
    };
    // A missing file and a path that leaves the folder give the same 404, with the dots plain or
    // encoded. A path that exists but not for the method used gives 405.
    const std::vector<Case> cases = {
        {"GET", "/no/such/path", 404, "not found"},
        {"GET", "/content/tables/missing.json", 404, "not found"},
        {"GET", "/content/../secret.txt", 404, "not found"},
        {"GET", "/content/%2e%2e/secret.txt", 404, "not found"},
        {"GET", "/boom", 500, "handler failed"},
        {"GET", "/boom-odd", 500, "handler failed"},
        {"GET", "/only-post", 405, "method not allowed"},
        {"POST", "/content/version.txt", 405, "method not allowed"},
    };
    devtest::HttpClient client(port);  // a failure must not cost the connection
    for (const auto& c : cases) {
        const auto reply = client.Send(c.method, c.target);
        ASSERT_FALSE(reply.error) << c.target << ": " << reply.error.message();
        EXPECT_EQ(reply.status, c.status) << c.target;
        EXPECT_EQ(reply.Header("content-type"), "application/json") << c.target;
        // With an error_code, parse reports malformed JSON instead of throwing, so the assertion
        // can print the body.
        boost::system::error_code parse_error;
        const auto body = boost::json::parse(reply.body, parse_error);
        ASSERT_FALSE(parse_error) << reply.body;
        EXPECT_EQ(body.at("error"), c.error.c_str()) << c.target;
        // The error repeats the path undecoded, so %2e%2e stays as sent. No target here has a
        // query: find returns npos and substr yields the whole string.
        EXPECT_EQ(body.at("path"), c.target.substr(0, c.target.find('?')).c_str());
    }
    EXPECT_EQ(client.Send("GET", "/only-post").Header("allow"), "POST");
}

// HEAD must announce the length GET would send while sending no body, both for files and for
// routes that were registered for GET only.
TEST_F(HttpServerTest, ServesFilesAndHeadAnswersTheirLength) {
    server_.Route("GET", "/motd", [](const HttpRequest&) { return TextAnswer("hello there"); });
    const uint16_t port = Start();
    const std::string wear = ReadFile(root_ / "content" / "tables" / "wear.json");

    devtest::HttpClient client(port);
    const auto get = client.Send("GET", "/content/tables/wear.json");
    EXPECT_EQ(get.status, 200);
    EXPECT_EQ(get.body, wear);
    EXPECT_EQ(get.Header("content-type"), "application/json");

    const auto head = client.Send("HEAD", "/content/tables/wear.json");
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.Header("content-length"), std::to_string(wear.size()));
    EXPECT_TRUE(head.body.empty());

    // HEAD on a GET route: its headers, without its body.
    const auto head_route = client.Send("HEAD", "/motd");
    EXPECT_EQ(head_route.status, 200);
    EXPECT_EQ(head_route.Header("content-length"), "11");
    // The connection is still in step after the bodiless answers.
    EXPECT_EQ(client.Send("GET", "/content/version.txt").body, "1.0.7");
}

// Without a length the body must go out in chunks, and the client must still put the same 5000
// bytes together.
TEST_F(HttpServerTest, OmitContentLengthSendsChunked) {
    server_.Route("GET", "/stream", [](const HttpRequest&) {
        HttpResponse response = TextAnswer(std::string(5000, 'z'));
        response.omit_content_length = true;
        return response;
    });
    const uint16_t port = Start();

    const auto get = Fetch(port, "GET", "/stream");
    ASSERT_FALSE(get.error) << get.error.message();
    EXPECT_TRUE(get.chunked);
    EXPECT_EQ(get.headers.count("content-length"), 0u);
    EXPECT_EQ(get.body, std::string(5000, 'z'));

    // HEAD has to leave the length out as well, or its headers would differ from those of GET.
    const auto head = Fetch(port, "HEAD", "/stream");
    ASSERT_FALSE(head.error) << head.error.message();
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.headers.count("content-length"), 0u);
}

TEST_F(HttpServerTest, DelayedAnswerDoesNotHoldUpOtherConnections) {
    // Also the time /fast has to finish in: if it took longer, the slow answer could already be
    // there and the check below would fail.
    constexpr int kDelayMs = 600;
    // A promise can be set only once, so /slow may be requested just once in this test.
    std::promise<void> slow_arrived;
    server_.Route("GET", "/slow", [&](const HttpRequest&) {
        // Signals from inside the handler, before the delay begins, so the test knows the slow
        // request is in hand but unanswered.
        slow_arrived.set_value();
        HttpResponse response = TextAnswer("late");
        response.delay_ms = kDelayMs;
        return response;
    });
    server_.Route("GET", "/fast", [](const HttpRequest&) { return TextAnswer("quick"); });
    const uint16_t port = Start();

    // Taken before the slow request is sent, so the measured time includes the whole delay and the
    // lower bound holds on a slow machine too.
    const auto began = std::chrono::steady_clock::now();
    // Needs launch::async: a deferred task would not run until get(), and the wait for
    // slow_arrived would never end.
    auto slow = std::async(std::launch::async, [port] { return Fetch(port, "GET", "/slow"); });
    slow_arrived.get_future().wait();
    const auto fast = Fetch(port, "GET", "/fast");
    EXPECT_EQ(fast.body, "quick");
    // Were the delay a blocking wait, the slow answer would have gone out before this one.
    EXPECT_EQ(slow.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    const auto late = slow.get();
    EXPECT_EQ(late.body, "late");
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(kDelayMs));
}

TEST_F(HttpServerTest, DropConnectionClosesWithoutAnAnswer) {
    server_.Route("GET", "/vanish", [](const HttpRequest&) {
        HttpResponse response;
        response.drop_connection = true;
        return response;
    });
    const uint16_t port = Start();

    const auto reply = Fetch(port, "GET", "/vanish");
    // The client ends with an error and its status is still 0, because no status line ever
    // arrived.
    EXPECT_TRUE(reply.error);
    EXPECT_EQ(reply.status, 0);
    ASSERT_EQ(server_.Received().size(), 1u) << "recorded even though never answered";
}

// The first request leaves the connection open for the second; after "Connection: close" the
// answer still arrives in full before the server closes.
TEST_F(HttpServerTest, ConnectionCloseIsHonoured) {
    server_.Route("GET", "/bye", [](const HttpRequest&) { return TextAnswer("bye"); });
    const uint16_t port = Start();

    devtest::HttpClient client(port);
    EXPECT_EQ(client.Send("GET", "/bye").body, "bye");
    EXPECT_EQ(client.Send("GET", "/bye", "", {{"Connection", "close"}}).body, "bye");
    EXPECT_TRUE(client.ServerClosed());
}

TEST_F(HttpServerTest, ServesAPasswordProtectedArchiveOfAFolder) {
    // A different folder from content/tables and outside the mount, so its files are reachable
    // only through the archive.
    fs::create_directories(root_ / "tables" / "story");
    std::ofstream(root_ / "tables" / "wear.json") << R"({"wear":[1,2,3]})";
    std::ofstream(root_ / "tables" / "story" / "chapter.json") << R"({"chapter":9})";
    server_.ServeZipArchive("/content/tables.zip", root_ / "tables", "s3cret");
    // Registering a missing folder neither throws nor keeps the server from starting; the failure
    // shows as a 500 when the archive is requested.
    server_.ServeZipArchive("/content/broken.zip", root_ / "no-such-folder", "s3cret");
    const uint16_t port = Start();

    devtest::HttpClient client(port);
    const auto get = client.Send("GET", "/content/tables.zip");
    ASSERT_EQ(get.status, 200);
    EXPECT_EQ(get.Header("content-type"), "application/zip");
    EXPECT_EQ(client.Send("HEAD", "/content/tables.zip").Header("content-length"),
              std::to_string(get.body.size()));
    EXPECT_EQ(client.Send("GET", "/content/broken.zip").status, 500);

    // Read it back with libzip itself, so the test does not trust our own reader.
    const fs::path copy = root_ / "downloaded.zip";
    std::ofstream(copy, std::ios::binary) << get.body;
    int open_error = 0;
    zip_t* archive = zip_open(copy.c_str(), ZIP_RDONLY, &open_error);
    ASSERT_NE(archive, nullptr) << open_error;
    // Just the two files count: the story subfolder has no entry of its own and appears only in
    // its file's name.
    ASSERT_EQ(zip_get_num_entries(archive, 0), 2);
    // Gives nullopt if the entry can't be opened with this password or can't be read to its end,
    // so a wrong password and a damaged entry look alike.
    auto read_entry = [&](const char* name, const char* password) -> std::optional<std::string> {
        zip_file_t* file = zip_fopen_encrypted(archive, name, 0, password);
        if (!file) {
            return std::nullopt;
        }
        std::string bytes;
        char chunk[256];
        zip_int64_t got = 0;
        // zip_fread returns 0 at the end and a negative value on failure. Both end the loop, so
        // got has to be checked afterwards.
        while ((got = zip_fread(file, chunk, sizeof chunk)) > 0) {
            bytes.append(chunk, static_cast<size_t>(got));
        }
        const bool intact = got == 0 && zip_fclose(file) == 0;
        return intact ? std::optional<std::string>(bytes) : std::nullopt;
    };
    EXPECT_EQ(read_entry("wear.json", "s3cret"), R"({"wear":[1,2,3]})");
    EXPECT_EQ(read_entry("story/chapter.json", "s3cret"), R"({"chapter":9})");
    EXPECT_EQ(read_entry("wear.json", "wrong"), std::nullopt);
    EXPECT_EQ(read_entry("wear.json", nullptr), std::nullopt) << "entries must be encrypted";
    zip_close(archive);
}

// Stops the server with two connections open, one idle after an answer and one waiting for a
// delayed answer.
TEST_F(HttpServerTest, StopEndsOpenConnectionsAndTheServerCanStartAgain) {
    server_.Route("GET", "/ping", [](const HttpRequest&) { return TextAnswer("pong"); });
    server_.Route("GET", "/never", [](const HttpRequest&) {
        HttpResponse response = TextAnswer("too late");
        // Far longer than the test should take, so the waiting request ends because of Stop() and
        // not because its answer came due.
        response.delay_ms = 60'000;
        return response;
    });
    const uint16_t port = Start();
    EXPECT_EQ(server_.BaseUrl(), "http://127.0.0.1:" + std::to_string(port));

    devtest::HttpClient idle(port);
    EXPECT_EQ(idle.Send("GET", "/ping").body, "pong");
    auto waiting = std::async(std::launch::async, [port] { return Fetch(port, "GET", "/never"); });
    // /ping is the first record and /never the second. Stopping earlier could end the connection
    // before the server had taken the request, and no delayed answer would be pending.
    while (server_.Received().size() < 2) {
        std::this_thread::yield();
    }
    server_.Stop();
    EXPECT_FALSE(server_.Running());
    EXPECT_EQ(server_.Port(), 0);
    EXPECT_TRUE(waiting.get().error) << "a pending delayed answer is abandoned, not sent";
    EXPECT_TRUE(idle.ServerClosed());

    // Routes survive the stop, but the port may change, so it is asked for again below.
    ASSERT_TRUE(server_.Start());
    EXPECT_EQ(Fetch(server_.Port(), "GET", "/ping").body, "pong");
    // The three are /ping, /never and the /ping after the restart.
    EXPECT_EQ(server_.Received().size(), 3u) << "the record outlives a restart";
}

// A host that isn't loopback can be given to the constructor; it is Start() that refuses it and
// leaves the server not running.
TEST(ServerStart, RefusesAnythingButLoopbackAndBusyPorts) {
    for (const std::string host : {"0.0.0.0", "192.0.2.1", "example.com", ""}) {
        devserver::Server server({host, 0});
        EXPECT_FALSE(server.Start()) << host;
        EXPECT_FALSE(server.Running()) << host;
    }
    // Port 0 lets the system choose a free port, which the second server then asks for by number
    // to get a certain clash.
    devserver::Server first({"localhost", 0});
    ASSERT_TRUE(first.Start());
    devserver::Server second({"127.0.0.1", first.Port()});
    EXPECT_FALSE(second.Start());
    EXPECT_TRUE(first.Start()) << "starting a running server is harmless";
}

}  // namespace
