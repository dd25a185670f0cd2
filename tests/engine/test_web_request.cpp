#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "devserver/server.h"
#include "engine/dispatch.h"
#include "engine/engine.h"
#include "engine/io_loop.h"
#include "engine/io_loop_internal.h"
#include "engine/log.h"
#include "engine/workers.h"
#include "engine/web_request.h"
#include "support/engine_harness.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace fs = std::filesystem;
using asio::ip::tcp;
using engine::WebRequest;
using namespace std::chrono_literals;
using State = WebRequest::State;

std::string Pattern(size_t size) {
    std::string bytes(size, '\0');
    std::mt19937 random(11);
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A port on which nothing listens: bound once, then released.
uint16_t ClosedPort() {
    asio::io_context context;
    tcp::acceptor acceptor(context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

// A server of our own on its own thread, for answers the stand-in server will not give: a
// truncated body, or TLS. Each connection gets `serve`.
class RawServer {
public:
    using Serve = std::function<asio::awaitable<void>(tcp::socket)>;

    explicit RawServer(Serve serve)
        : acceptor_(context_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        asio::co_spawn(context_, Accept(std::move(serve)), asio::detached);
        thread_ = std::thread([this] { context_.run(); });
    }
    ~RawServer() {
        context_.stop();
        thread_.join();
    }
    uint16_t Port() const { return acceptor_.local_endpoint().port(); }

private:
    asio::awaitable<void> Accept(Serve serve) {
        for (;;) {
            tcp::socket socket = co_await acceptor_.async_accept(asio::use_awaitable);
            asio::co_spawn(context_, serve(std::move(socket)), asio::detached);
        }
    }

    asio::io_context context_;
    tcp::acceptor acceptor_;
    std::thread thread_;
};

// A raw server's read of the next request on its connection; false when the client closed it or
// sent something else.
asio::awaitable<bool> NextRequest(tcp::socket& socket, beast::flat_buffer& buffer) {
    http::request<http::string_body> request;
    beast::error_code ec;
    co_await http::async_read(socket, buffer, request,
                              asio::redirect_error(asio::use_awaitable, ec));
    co_return !ec;
}

// A self-signed certificate for "localhost", made fresh for the test.
struct SelfSigned {
    SelfSigned() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name,
                                                  "DNS:localhost,IP:127.0.0.1");
        X509_add_ext(cert, san, -1);
        X509_EXTENSION_free(san);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
};

class WebRequestTest : public support::EngineTest {
protected:
    // The server answers from its own thread, so waits are on real time.
    bool RunUntil(const std::function<bool()>& done, support::Patience patience = 5s) {
        return support::RunUntil(engine, done, patience);
    }
    void RunFor(std::chrono::milliseconds span) {
        RunUntil([] { return false; }, span);
    }

    WebRequestTest() {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            std::lock_guard lock(logMutex_);
            logLines_.emplace_back(line);
        });
        RunFor(5ms);  // leftovers of an earlier test end before this one starts
        server_.Route("GET", "/hello", [](const devserver::HttpRequest&) {
            devserver::HttpResponse answer;
            answer.body = "hello, client";
            answer.content_type = "text/plain";
            answer.headers = {{"X-Answer", "42"}, {"X-Answer", "43"}};
            return answer;
        });
        server_.Route("GET", "/slow", [](const devserver::HttpRequest&) {
            devserver::HttpResponse answer;
            answer.body = "late";
            answer.delay_ms = 3000;
            return answer;
        });
        server_.Route("GET", "/blob", [](const devserver::HttpRequest&) {
            devserver::HttpResponse answer;
            answer.body = Pattern(kBlobSize);
            answer.content_type = "application/octet-stream";
            return answer;
        });
        server_.Route("GET", "/chunked", [](const devserver::HttpRequest&) {
            devserver::HttpResponse answer;
            answer.body = Pattern(kBlobSize);
            answer.omit_content_length = true;
            return answer;
        });
        EXPECT_TRUE(server_.Start());
    }
    ~WebRequestTest() override {
        server_.Stop();
        engine::Log::SetSink(nullptr);
    }

    std::string Url(const std::string& target) const { return server_.BaseUrl() + target; }

    // Sends `request`, counting its callbacks, and runs frames until it is done.
    int SendAndWait(const std::shared_ptr<WebRequest>& request,
                    std::chrono::milliseconds limit = 5s) {
        auto calls = std::make_shared<int>(0);
        request->SetCallback([calls](WebRequest&) { ++*calls; });
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }, limit))
            << request->GetUrl() << " is still " << WebRequest::StateName(request->GetState());
        RunFor(5ms);  // a second end would show here
        return *calls;
    }

    std::vector<fs::path> FilesIn(const fs::path& folder) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    static constexpr size_t kBlobSize = 300 * 1024;
    devserver::Server server_;
    support::TempFolder dir_{"downloads"};
    std::mutex logMutex_;
    std::vector<std::string> logLines_;
};

TEST_F(WebRequestTest, GetDeliversStatusHeadersAndBodyAndSendsItsHeaders) {
    auto request = WebRequest::Get(Url("/hello?name=" + engine::UrlEncode("Mia & Zoë 100%")));
    request->SetHeader("X-Session", "first");
    request->SetHeader("x-session", "abc123");  // replaces, whatever the case
    ASSERT_EQ(SendAndWait(request), 1);

    ASSERT_EQ(request->GetState(), State::Finished) << request->ErrorText();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->StatusText(), "OK");
    EXPECT_EQ(request->Body(), "hello, client");
    EXPECT_EQ(request->ResponseHeader("x-answer"), "42, 43");
    EXPECT_EQ(request->ResponseHeader("Content-Type"), "text/plain");
    EXPECT_FALSE(request->ResponseHeader("X-Missing"));
    EXPECT_EQ(request->DownloadedBytes(), 13u);
    EXPECT_EQ(request->TotalBytes(), 13u);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);

    const auto received = server_.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].path, "/hello");
    EXPECT_EQ(received[0].query.at("name"), "Mia & Zoë 100%");
    EXPECT_EQ(received[0].headers.at("x-session"), "abc123");
    EXPECT_EQ(received[0].headers.at("host"), "127.0.0.1:" + std::to_string(server_.Port()));
    // Kept alive by default: HTTP/1.1 needs no header for it.
    EXPECT_EQ(received[0].headers.count("connection"), 0u);
}

TEST_F(WebRequestTest, MethodsCarryTheirBodies) {
    server_.RoutePrefix("POST", "/echo",
                        [](const devserver::HttpRequest&) { return devserver::HttpResponse{}; });
    server_.RoutePrefix("PUT", "/echo",
                        [](const devserver::HttpRequest&) { return devserver::HttpResponse{}; });
    server_.RoutePrefix("DELETE", "/echo",
                        [](const devserver::HttpRequest&) { return devserver::HttpResponse{}; });
    server_.RoutePrefix("GET", "/echo",
                        [](const devserver::HttpRequest&) { return devserver::HttpResponse{}; });
    struct Case {
        WebRequest::Method method;
        const char* name;
        std::string body;
    };
    const std::vector<Case> cases = {
        {WebRequest::Method::Post, "POST", R"({"session":"s1","n":1})"},
        {WebRequest::Method::Put, "PUT", std::string(100 * 1024, 'p')},
        // More than a socket takes at once: what the first send leaves goes out after it.
        {WebRequest::Method::Put, "PUT", Pattern(8 << 20)},
        {WebRequest::Method::Delete, "DELETE", ""},
        {WebRequest::Method::Get, "GET", R"({"session":"s2"})"},  // a GET may carry a body
        {WebRequest::Method::Post, "POST", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server_.ClearReceived();
        auto request = WebRequest::Create(c.method, Url("/echo/item"));
        request->SetHeader("Content-Type", "application/json; charset=UTF-8");
        request->SetBody(c.body);
        // Eight megabytes through the sanitized build take seconds on a loaded machine.
        ASSERT_EQ(SendAndWait(request, 30s), 1);
        EXPECT_EQ(request->GetState(), State::Finished) << request->ErrorText();
        const auto received = server_.Received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, c.name);
        EXPECT_STREQ(WebRequest::MethodName(c.method), c.name);
        EXPECT_EQ(received[0].body, c.body);
        EXPECT_EQ(received[0].headers.at("content-type"), "application/json; charset=UTF-8");
    }
}

TEST_F(WebRequestTest, ErrorStatusesAndEmptyAnswersAreFinished) {
    server_.Route("GET", "/broken", [](const devserver::HttpRequest&) -> devserver::HttpResponse {
        throw std::runtime_error("handler failed");
    });
    server_.Route("GET", "/teapot", [](const devserver::HttpRequest&) {
        devserver::HttpResponse answer;
        answer.status = 418;
        answer.body = "short and stout";
        return answer;
    });
    server_.Route("GET", "/empty", [](const devserver::HttpRequest&) {
        devserver::HttpResponse answer;
        answer.content_type.clear();
        return answer;
    });
    server_.Route("GET", "/nothing", [](const devserver::HttpRequest&) {
        devserver::HttpResponse answer;
        answer.status = 204;
        return answer;
    });
    struct Case {
        std::string target;
        int status;
        bool emptyBody;
    };
    for (const Case& c :
         {Case{"/no/such/page", 404, false}, Case{"/broken", 500, false},
          Case{"/teapot", 418, false}, Case{"/empty", 200, true}, Case{"/nothing", 204, true}}) {
        SCOPED_TRACE(c.target);
        auto request = WebRequest::Get(Url(c.target));
        ASSERT_EQ(SendAndWait(request), 1);
        EXPECT_EQ(request->GetState(), State::Finished) << request->ErrorText();
        EXPECT_EQ(request->Status(), c.status);
        EXPECT_EQ(request->Body().empty(), c.emptyBody) << request->Body();
    }
}

TEST_F(WebRequestTest, FailuresAreErrorsWithTheirReason) {
    struct Case {
        std::string url;
        std::string fragment;
    };
    server_.Route("GET", "/hangup", [](const devserver::HttpRequest&) {
        devserver::HttpResponse answer;
        answer.drop_connection = true;
        return answer;
    });
    const std::vector<Case> cases = {
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", "refused"},
        {Url("/hangup"), "closed before a complete answer"},
        {"ftp://127.0.0.1/file", "not an http or https address"},
        {"http://127.0.0.1:99999/", "not an http or https address"},
        {"not a url", "not an http or https address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        ASSERT_EQ(SendAndWait(request), 1);
        EXPECT_EQ(request->GetState(), State::Error);
        EXPECT_NE(request->ErrorText().find(c.fragment), std::string::npos) << request->ErrorText();
        EXPECT_EQ(request->Status(), 0);
    }
}

TEST_F(WebRequestTest, EndsAreNeverDeliveredInsideTheCallThatCausedThem) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    for (const std::string& url : {std::string("bad://address"), refused, Url("/hello")}) {
        SCOPED_TRACE(url);
        int calls = 0;
        auto request = WebRequest::Get(url);
        request->SetCallback([&](WebRequest& done) {
            ++calls;
            EXPECT_TRUE(done.IsDone());
        });
        request->Send();
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(request->GetState(), State::InProgress);
        EXPECT_FALSE(request->IsDone());
        request->Send();  // a second send changes nothing
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
        RunFor(20ms);
        EXPECT_EQ(calls, 1);
    }

    // Abort() is a cause too: its end comes later, once.
    int calls = 0;
    auto slow = WebRequest::Get(Url("/slow"));
    slow->SetCallback([&](WebRequest&) { ++calls; });
    slow->Send();
    ASSERT_TRUE(RunUntil([&] { return server_.Received().size() == 2; }));
    slow->Abort();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(slow->GetState(), State::InProgress);
    ASSERT_TRUE(RunUntil([&] { return slow->IsDone(); }));
    slow->Abort();  // the end is final
    RunFor(20ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(slow->GetState(), State::Aborted);
    EXPECT_EQ(slow->Body(), "");
}

TEST_F(WebRequestTest, AbortAfterTheEndChangesNothing) {
    auto request = WebRequest::Get(Url("/hello"));
    ASSERT_EQ(SendAndWait(request), 1);
    request->Abort();
    RunFor(10ms);
    EXPECT_EQ(request->GetState(), State::Finished);
    EXPECT_EQ(request->Body(), "hello, client");
}

TEST_F(WebRequestTest, TotalTimeOutEndsAStalledAnswer) {
    auto request = WebRequest::Get(Url("/slow"));
    request->SetTimeout(0.2);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(SendAndWait(request), 1);
    EXPECT_EQ(request->GetState(), State::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
    EXPECT_NE(request->ErrorText().find("0.2 s"), std::string::npos) << request->ErrorText();
    EXPECT_EQ(request->Status(), 0);
}

// The time-out has no timer of its own: a wait between frames that would sleep past it ends at
// it, and the request ends there rather than at the wait's end or the answer's.
TEST_F(WebRequestTest, TotalTimeOutEndsALongerWaitBetweenFrames) {
    // On a kept connection the request leaves from Send().
    ASSERT_EQ(SendAndWait(WebRequest::Get(Url("/hello"))), 1);
    auto request = WebRequest::Get(Url("/slow"));
    request->SetTimeout(0.2);
    int calls = 0;
    request->SetCallback([&calls](WebRequest&) { ++calls; });
    request->Send();
    const auto start = std::chrono::steady_clock::now();
    // Other handlers may run first on a loaded machine (the write's own end, when the socket
    // took the request only in part): the waits go on until one runs the request's end. Had a
    // wait slept its whole 2 s, or to the answer at 3 s, the request would end too late.
    engine.Step();
    while (!request->IsDone() && std::chrono::steady_clock::now() - start < 2500ms) {
        engine::IoLoop::Get().Wait(2.0);
        engine.Step();
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 150ms);
    EXPECT_LT(waited, 1500ms);
    ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->GetState(), State::TimedOut) << request->ErrorText();
    RunFor(5ms);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, ConnectTimeOutWhenTheServerNeverAccepts) {
    // A listener with a full backlog that never accepts: the kernel drops further SYNs, so the
    // next connect hangs. Loopback only.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers.push_back(filler);
    }
    std::this_thread::sleep_for(50ms);

    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    // Equal time-outs, as the game sets them, still read as a connect time-out.
    for (double total : {5.0, 0.25}) {
        SCOPED_TRACE(total);
        auto request = WebRequest::Get(url);
        request->SetConnectTimeout(0.25);
        request->SetTimeout(total);
        ASSERT_EQ(SendAndWait(request), 1);
        EXPECT_EQ(request->GetState(), State::ConnectionTimedOut) << request->ErrorText();
    }
    for (int filler : fillers) {
        ::close(filler);
    }
    ::close(listener);
}

TEST_F(WebRequestTest, OwnerGoneOrHandleDroppedMeansNoCallback) {
    // The owner dies while the server is still thinking.
    bool alive = true;
    int calls = 0;
    auto owned = WebRequest::Get(Url("/slow"));
    owned->SetOwner([&] { return alive; });
    owned->SetCallback([&](WebRequest&) { ++calls; });
    owned->Send();
    ASSERT_TRUE(RunUntil([&] { return server_.Received().size() == 1; }));
    alive = false;
    owned->Abort();  // even an abort is silent for a gone owner
    ASSERT_TRUE(RunUntil([&] { return owned->IsDone(); }));
    EXPECT_EQ(owned->GetState(), State::Aborted);
    EXPECT_EQ(calls, 0);

    // The owner dies after the answer is in but before it is delivered.
    auto quick = WebRequest::Get(Url("/hello"));
    bool quickAlive = true;
    quick->SetOwner([&] { return quickAlive; });
    quick->SetCallback([&](WebRequest&) { ++calls; });
    quick->Send();
    // Poll without draining, so the end is queued but not yet delivered.
    for (int i = 0; i < 5000 && engine::Dispatcher::Pending() == 0; ++i) {
        engine::IoLoop::Get().Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_GT(engine::Dispatcher::Pending(), 0u);
    quickAlive = false;
    ASSERT_TRUE(RunUntil([&] { return quick->IsDone(); }));
    EXPECT_EQ(quick->GetState(), State::Aborted);
    EXPECT_EQ(quick->Body(), "");
    EXPECT_EQ(calls, 0);

    // The handle goes away mid-download: no callback, and no partial file stays behind.
    server_.Route("GET", "/slowblob", [](const devserver::HttpRequest&) {
        devserver::HttpResponse answer;
        answer.body = Pattern(kBlobSize);
        answer.delay_ms = 100;
        return answer;
    });
    auto dropped = WebRequest::Get(Url("/slowblob"));
    dropped->SetDownloadFile(dir_ / "dropped.bin");
    dropped->SetCallback([&](WebRequest&) { ++calls; });
    dropped->Send();
    ASSERT_TRUE(RunUntil([&] { return server_.Received().size() == 3; }));
    dropped.reset();
    RunFor(300ms);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(FilesIn(dir_).empty());
}

TEST_F(WebRequestTest, ACallbackMayHoldTheOnlyReference) {
    std::weak_ptr<WebRequest> watch;
    std::string body;
    {
        auto request = WebRequest::Get(Url("/hello"));
        watch = request;
        request->SetCallback([request, &body](WebRequest& done) { body = done.Body(); });
        request->Send();
    }
    ASSERT_TRUE(RunUntil([&] { return !body.empty(); }));
    EXPECT_EQ(body, "hello, client");
    EXPECT_TRUE(watch.expired());
}

TEST_F(WebRequestTest, DownloadStreamsIntoTheFile) {
    for (const char* target : {"/blob", "/chunked"}) {
        SCOPED_TRACE(target);
        const fs::path folder = dir_ / std::string(target).substr(1);
        const fs::path file = folder / "nested" / "data.bin";
        auto request = WebRequest::Get(Url(target));
        request->SetDownloadFile(file);
        ASSERT_EQ(SendAndWait(request), 1);
        ASSERT_EQ(request->GetState(), State::Finished) << request->ErrorText();
        EXPECT_EQ(ReadFile(file), Pattern(kBlobSize));
        EXPECT_TRUE(request->Body().empty());
        EXPECT_EQ(request->DownloadedBytes(), kBlobSize);
        if (std::string(target) == "/blob") {
            EXPECT_EQ(request->TotalBytes(), kBlobSize);
            EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);
        } else {
            EXPECT_FALSE(request->TotalBytes());
            EXPECT_FLOAT_EQ(request->DownloadProgress(), -1.0f);
        }
        EXPECT_EQ(FilesIn(folder), std::vector<fs::path>{file});  // no part file left
    }
}

TEST_F(WebRequestTest, ProgressMovesWhileTheAnswerStreamsIn) {
    // Sends half the body, then waits for the test's word before sending the rest.
    const std::string body = Pattern(4000);
    std::weak_ptr<asio::steady_timer> gate;  // the server's coroutine owns the timer
    std::mutex gateMutex;
    RawServer halting([&](tcp::socket socket) -> asio::awaitable<void> {
        std::string request;
        co_await asio::async_read_until(socket, asio::dynamic_buffer(request), "\r\n\r\n",
                                        asio::use_awaitable);
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n";
        co_await asio::async_write(socket, asio::buffer(head + body.substr(0, 1000)),
                                   asio::use_awaitable);
        auto wait = std::make_shared<asio::steady_timer>(socket.get_executor(),
                                                         asio::steady_timer::time_point::max());
        {
            std::lock_guard lock(gateMutex);
            gate = wait;
        }
        boost::system::error_code ignored;
        co_await wait->async_wait(asio::redirect_error(asio::use_awaitable, ignored));
        co_await asio::async_write(socket, asio::buffer(body.substr(1000)), asio::use_awaitable);
    });

    const fs::path file = dir_ / "streamed.bin";
    auto request =
        WebRequest::Get("http://127.0.0.1:" + std::to_string(halting.Port()) + "/stream");
    request->SetDownloadFile(file);
    request->Send();
    ASSERT_TRUE(RunUntil([&] { return request->DownloadedBytes() == 1000; }));
    EXPECT_EQ(request->GetState(), State::InProgress);
    EXPECT_EQ(request->TotalBytes(), 4000u);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.25f);
    EXPECT_FALSE(fs::exists(file));  // only the part file exists so far

    // The server may still be between its write and its wait.
    std::shared_ptr<asio::steady_timer> open;
    for (int i = 0; i < 2000 && !open; ++i) {
        std::this_thread::sleep_for(1ms);
        std::lock_guard lock(gateMutex);
        open = gate.lock();
    }
    ASSERT_TRUE(open);
    asio::post(open->get_executor(), [open] { open->cancel(); });
    ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
    ASSERT_EQ(request->GetState(), State::Finished) << request->ErrorText();
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);
    EXPECT_EQ(ReadFile(file), body);
}

TEST_F(WebRequestTest, AnswerHeadReadsAsTheServerMeantIt) {
    // A status line without its reason, values padded with spaces and tabs, a name in its own
    // case and a field given twice: the head reads as its message would have stored it.
    RawServer raw([](tcp::socket socket) -> asio::awaitable<void> {
        std::string request;
        co_await asio::async_read_until(socket, asio::dynamic_buffer(request), "\r\n\r\n",
                                        asio::use_awaitable);
        const std::string answer =
            "HTTP/1.1 201 \r\nX-Padded: \t spaced out \t\r\nx-twice: a\r\nX-TWICE:b \r\n"
            "Content-Length: 5\r\nConnection: close\r\n\r\nnoted";
        co_await asio::async_write(socket, asio::buffer(answer), asio::use_awaitable);
    });
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(raw.Port()) + "/note");
    ASSERT_EQ(SendAndWait(request), 1);
    ASSERT_EQ(request->GetState(), State::Finished) << request->ErrorText();
    EXPECT_EQ(request->Status(), 201);
    EXPECT_EQ(request->StatusText(), "Created");
    EXPECT_EQ(request->Body(), "noted");
    EXPECT_EQ(request->ResponseHeader("x-padded"), "spaced out");
    EXPECT_EQ(request->ResponseHeader("X-Twice"), "a, b");
    const WebRequest::Headers expected = {{"X-Padded", "spaced out"},
                                          {"x-twice", "a"},
                                          {"X-TWICE", "b"},
                                          {"Content-Length", "5"},
                                          {"Connection", "close"}};
    EXPECT_EQ(request->ResponseHeaders(), expected);
}

TEST_F(WebRequestTest, FailedDownloadLeavesNoFileAndKeepsTheOldOne) {
    // Promises 1000 bytes, sends 10, hangs up.
    RawServer truncating([](tcp::socket socket) -> asio::awaitable<void> {
        std::string request;
        co_await asio::async_read_until(socket, asio::dynamic_buffer(request), "\r\n\r\n",
                                        asio::use_awaitable);
        const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n0123456789";
        co_await asio::async_write(socket, asio::buffer(answer), asio::use_awaitable);
    });
    server_.Route("GET", "/hangup", [](const devserver::HttpRequest&) {
        devserver::HttpResponse answer;
        answer.drop_connection = true;
        return answer;
    });
    struct Case {
        std::string url;
        State state;
        int status;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1:" + std::to_string(truncating.Port()) + "/data", State::Error, 0},
        {Url("/hangup"), State::Error, 0},
        {Url("/missing.bin"), State::Finished, 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const fs::path file = dir_ / "table.zip";
        {
            std::ofstream old(file, std::ios::binary | std::ios::trunc);
            old << "the old archive";
        }
        auto request = WebRequest::Get(c.url);
        request->SetDownloadFile(file);
        ASSERT_EQ(SendAndWait(request), 1);
        EXPECT_EQ(request->GetState(), c.state) << request->ErrorText();
        EXPECT_EQ(request->Status(), c.status);
        EXPECT_EQ(ReadFile(file), "the old archive");
        EXPECT_EQ(FilesIn(dir_), std::vector<fs::path>{file});
        if (c.status == 404) {
            EXPECT_NE(request->Body().find("error"), std::string::npos) << request->Body();
        }
    }
}

TEST_F(WebRequestTest, HeadReadsContentLengthWhenTheServerSendsOne) {
    struct Case {
        const char* target;
        std::optional<std::string> length;
    };
    for (const Case& c : {Case{"/blob", std::to_string(kBlobSize)}, Case{"/chunked", {}}}) {
        SCOPED_TRACE(c.target);
        auto request = WebRequest::Head(Url(c.target));
        ASSERT_EQ(SendAndWait(request), 1);
        ASSERT_EQ(request->GetState(), State::Finished) << request->ErrorText();
        EXPECT_EQ(request->Status(), 200);
        EXPECT_EQ(request->ResponseHeader("Content-Length"), c.length);
        EXPECT_TRUE(request->Body().empty());
        EXPECT_EQ(server_.Received().back().method, "HEAD");
    }
}

TEST_F(WebRequestTest, HttpsVerifiesThePeerUnlessToldNotTo) {
    SelfSigned identity;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_use_certificate(tls.native_handle(), identity.cert);
    SSL_CTX_use_PrivateKey(tls.native_handle(), identity.key);
    static std::mutex sniMutex;
    static std::string sniSeen;
    SSL_CTX_set_tlsext_servername_callback(
        tls.native_handle(), +[](SSL* ssl, int*, void*) {
            const char* name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name);
            std::lock_guard lock(sniMutex);
            sniSeen = name != nullptr ? name : "";
            return SSL_TLSEXT_ERR_OK;
        });
    RawServer secure([&tls](tcp::socket socket) -> asio::awaitable<void> {
        beast::ssl_stream<beast::tcp_stream> stream(std::move(socket), tls);
        try {
            co_await stream.async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
            beast::flat_buffer buffer;
            http::request<http::string_body> request;
            co_await http::async_read(stream, buffer, request, asio::use_awaitable);
            http::response<http::string_body> answer{http::status::ok, 11};
            answer.body() = "secure hello from " + std::string(request.target());
            answer.prepare_payload();
            co_await http::async_write(stream, answer, asio::use_awaitable);
        } catch (const std::exception&) {
            // a client that rejects the certificate ends here
        }
    });
    const std::string url = "https://localhost:" + std::to_string(secure.Port()) + "/check";

    auto trusting = WebRequest::Get(url);
    trusting->SetVerifyPeer(false);
    ASSERT_EQ(SendAndWait(trusting), 1);
    ASSERT_EQ(trusting->GetState(), State::Finished) << trusting->ErrorText();
    EXPECT_EQ(trusting->Body(), "secure hello from /check");
    {
        std::lock_guard lock(sniMutex);
        EXPECT_EQ(sniSeen, "localhost");
    }

    auto verifying = WebRequest::Get(url);
    ASSERT_EQ(SendAndWait(verifying), 1);
    EXPECT_EQ(verifying->GetState(), State::Error);
    EXPECT_NE(verifying->ErrorText().find("TLS handshake"), std::string::npos)
        << verifying->ErrorText();
    EXPECT_NE(verifying->ErrorText().find("certificate verify failed"), std::string::npos)
        << verifying->ErrorText();
}

TEST(IoLoopTest, PollRunsWhatIsReadyAndSurvivesStopsAndThrows) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    auto& loop = engine::IoLoop::Get();
    auto& context = engine::detail::IoContext();
    while (loop.Poll() > 0) {
    }
    // Idle: Asio answers from its count of pending work, without asking the kernel, and the loop
    // counts as stopped until a poll restarts it.
    EXPECT_EQ(loop.Poll(), 0u);
    EXPECT_TRUE(context.stopped());

    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) {
        asio::post(context, [&ran, i] { ran.push_back(i); });
    }
    EXPECT_EQ(loop.Poll(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));

    context.stop();
    asio::post(context, [&ran] { ran.push_back(3); });
    asio::post(context, [] { throw std::runtime_error("handler bug"); });
    asio::post(context, [&ran] { ran.push_back(4); });
    EXPECT_EQ(loop.Poll(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(loop.Poll(), 0u);
    engine::Log::SetSink(nullptr);
}

// Waiting on the loop between frames moves a request along, but its end still comes in a frame.
TEST_F(WebRequestTest, WaitingBetweenFramesLeavesTheEndToTheNextFrame) {
    auto& loop = engine::IoLoop::Get();
    int calls = 0;
    auto request = WebRequest::Get(Url("/hello"));
    request->SetCallback([&calls](WebRequest&) { ++calls; });
    request->Send();
    int waits = 0;
    while (loop.Wait(0.3) > 0 && ++waits < 1000) {
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(request->IsDone());
    engine.RunFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->GetState(), State::Finished);
    EXPECT_EQ(request->Body(), "hello, client");

    asio::post(engine::detail::IoContext(), [] { throw std::runtime_error("handler bug"); });
    EXPECT_EQ(loop.Wait(1.0), 1u);  // the throw is logged and costs only itself
    EXPECT_EQ(loop.Wait(0.0), 0u);
}

TEST(UrlTest, ParsesTheParts) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        uint16_t port;
        const char* target;
        const char* hostHeader;
    };
    const Case cases[] = {
        {"http://example.test", "http", "example.test", 80, "/", "example.test"},
        {"HTTPS://Example.Test:8443/a/b?x=1&y=2#frag", "https", "example.test", 8443,
         "/a/b?x=1&y=2", "example.test:8443"},
        {"ws://127.0.0.1:9000/ws/0/1", "ws", "127.0.0.1", 9000, "/ws/0/1", "127.0.0.1:9000"},
        {"wss://chat.test?room=2", "wss", "chat.test", 443, "/?room=2", "chat.test"},
        {"http://[::1]:8080/v1/status", "http", "::1", 8080, "/v1/status", "[::1]:8080"},
        {"https://host.test:443/", "https", "host.test", 443, "/", "host.test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = engine::Url::Parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->scheme, c.scheme);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->Target(), c.target);
        EXPECT_EQ(url->HostHeader(), c.hostHeader);
    }
    for (const char* bad : {"", "example.test/path", "mailto://x", "http://", "http://:80/",
                            "http://host:0/", "http://host:65536/", "http://host:12ab/",
                            "http://host:/", "http://user:pw@host/", "http://[::1/"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::Url::Parse(bad));
    }
}

// Requests to one server one after another, each with its own path, query and fragment, and one
// to another server between them: each goes where its own address says, and as it says it.
TEST_F(WebRequestTest, EachRequestGoesWhereItsOwnAddressSays) {
    RawServer echo([](tcp::socket socket) -> asio::awaitable<void> {
        beast::flat_buffer buffer;
        for (;;) {
            http::request<http::string_body> request;
            beast::error_code ec;
            co_await http::async_read(socket, buffer, request,
                                      asio::redirect_error(asio::use_awaitable, ec));
            if (ec) {
                co_return;
            }
            http::response<http::string_body> answer{http::status::ok, 11};
            answer.body() = std::string(request.target()) + " " +
                            std::string(request[http::field::host]);
            answer.prepare_payload();
            co_await http::async_write(socket, answer,
                                       asio::redirect_error(asio::use_awaitable, ec));
            if (ec) {
                co_return;
            }
        }
    });
    const std::string port = std::to_string(echo.Port());
    const std::string base = "http://127.0.0.1:" + port;
    const std::string host = " 127.0.0.1:" + port;
    const std::pair<std::string, std::string> cases[] = {
        {base + "/a?x=1#f", "/a?x=1"}, {base, "/"},       {base + "?q=2", "/?q=2"},
        {base + "#only", "/"},         {base + "/b/c", "/b/c"}, {Url("/hello"), ""},
        {base + "/d", "/d"},           {base + "/e?", "/e"},    {base + "?#f", "/"},
    };
    for (const auto& [address, target] : cases) {
        SCOPED_TRACE(address);
        auto request = WebRequest::Get(address);
        ASSERT_EQ(SendAndWait(request), 1);
        ASSERT_EQ(request->GetState(), State::Finished) << request->ErrorText();
        EXPECT_EQ(request->Body(), target.empty() ? "hello, client" : target + host);
    }
    // The same digits and one more are another port, here none there is.
    auto beyond = WebRequest::Get(base + "0/x");
    ASSERT_EQ(SendAndWait(beyond), 1);
    EXPECT_EQ(beyond->GetState(), State::Error);
}

TEST(UrlTest, EncodesAllButUnreservedCharacters) {
    EXPECT_EQ(engine::UrlEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(engine::UrlEncode("a b&c=d/e?f+g%"), "a%20b%26c%3Dd%2Fe%3Ff%2Bg%25");
    EXPECT_EQ(engine::UrlEncode("ë한"), "%C3%AB%ED%95%9C");
    EXPECT_EQ(engine::UrlEncode(""), "");
    EXPECT_EQ(engine::UrlEncode("1,2,3"), "1%2C2%2C3");
    EXPECT_EQ(engine::UrlEncode("1,2,3 & 4", {.keepCommas = true}), "1,2,3%20%26%204");
}

}  // namespace

namespace {

TEST_F(WebRequestTest, ATreeObjectCanOwnARequest) {
    engine::GameObject* page = engine::GameObject::Create("UIPage");
    int calls = 0;
    auto request = WebRequest::Get(Url("/slow"));
    request->SetOwner(engine::Ref<engine::GameObject>(page));
    request->SetCallback([&](WebRequest&) { ++calls; });
    request->Send();
    engine::Destroy(page);
    engine.RunFrames(1);  // the page is gone at the end of this frame
    ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->GetState(), State::Aborted);
    EXPECT_EQ(calls, 0);
}

// Restores the process-wide default whatever a test does with it.
class KeepAliveTest : public WebRequestTest {
protected:
    ~KeepAliveTest() override { WebRequest::SetDefaultKeepAlive(true); }

    std::shared_ptr<WebRequest> Finished(const std::string& target,
                                         std::optional<bool> keepAlive = std::nullopt) {
        auto request = WebRequest::Get(Url(target));
        if (keepAlive) {
            request->SetKeepAlive(*keepAlive);
        }
        EXPECT_EQ(SendAndWait(request), 1);
        EXPECT_EQ(request->GetState(), State::Finished) << request->ErrorText();
        return request;
    }

    std::vector<std::uint64_t> Connections() const {
        std::vector<std::uint64_t> ids;
        for (const devserver::HttpRequest& request : server_.Received()) {
            ids.push_back(request.connection);
        }
        return ids;
    }
};

TEST_F(KeepAliveTest, TheDefaultAndEachRequestDecideWhetherTheConnectionIsReused) {
    Finished("/hello");
    Finished("/hello");
    Finished("/blob");  // a long answer read in pieces leaves the connection as reusable
    Finished("/hello", false);
    Finished("/hello");  // the refused one did not take the kept connection either
    WebRequest::SetDefaultKeepAlive(false);
    Finished("/hello");
    Finished("/hello", true);
    Finished("/hello", true);

    const std::vector<std::uint64_t> ids = Connections();
    ASSERT_EQ(ids.size(), 8u);
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_EQ(ids[2], ids[0]);
    EXPECT_NE(ids[3], ids[0]);
    EXPECT_EQ(ids[4], ids[0]);
    EXPECT_NE(ids[5], ids[0]);
    EXPECT_NE(ids[5], ids[3]);
    EXPECT_EQ(ids[6], ids[0]);  // an explicit choice outweighs the default
    EXPECT_EQ(ids[7], ids[0]);
    const auto received = server_.Received();
    EXPECT_EQ(received[3].headers.at("connection"), "close");
    EXPECT_EQ(received[5].headers.at("connection"), "close");
    EXPECT_EQ(received[6].headers.count("connection"), 0u);
}

TEST_F(KeepAliveTest, ACallersConnectionHeaderOutweighsBoth) {
    Finished("/hello");
    auto closing = WebRequest::Get(Url("/hello"));
    closing->SetHeader("Connection", "close");
    ASSERT_EQ(SendAndWait(closing), 1);
    Finished("/hello");
    const std::vector<std::uint64_t> ids = Connections();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_NE(ids[1], ids[0]);
    EXPECT_EQ(ids[2], ids[0]);
}

// The server hangs up on the second request that reaches it, which arrives on the kept
// connection: the request goes again on a new one, and the caller sees one plain answer.
TEST_F(KeepAliveTest, AKeptConnectionTheServerClosedIsReplacedOnce) {
    auto calls = std::make_shared<std::atomic<int>>(0);
    server_.Route("POST", "/once", [calls](const devserver::HttpRequest& request) {
        devserver::HttpResponse answer;
        answer.drop_connection = ++*calls == 2;
        answer.body = "got " + request.body;
        return answer;
    });
    auto first = WebRequest::Post(Url("/once"), "a", "text/plain");
    ASSERT_EQ(SendAndWait(first), 1);
    auto second = WebRequest::Post(Url("/once"), "b", "text/plain");
    ASSERT_EQ(SendAndWait(second), 1);
    ASSERT_EQ(second->GetState(), State::Finished) << second->ErrorText();
    EXPECT_EQ(second->Body(), "got b");

    const auto received = server_.Received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].connection, received[0].connection);
    EXPECT_NE(received[2].connection, received[0].connection);
    EXPECT_EQ(received[2].body, "b");
}

// As the runner plays: sent in a frame, the answer waited for on the sockets between frames and
// handed over in the next. Over a kept connection the wait reads the answer itself; the ends must
// be those of frames that only poll: answers whole, a kept connection the server closed replaced,
// a request whose owner went meanwhile dropped, and a wait that times out on a silent server.
TEST_F(KeepAliveTest, AnswersWaitedForBetweenFramesEndAsPolledOnes) {
    auto& loop = engine::IoLoop::Get();
    auto calls = std::make_shared<std::atomic<int>>(0);
    server_.Route("POST", "/once", [calls](const devserver::HttpRequest& request) {
        devserver::HttpResponse answer;
        answer.drop_connection = ++*calls == 3;
        answer.body = "got " + request.body;
        return answer;
    });
    const auto sendAndWaitBetweenFrames = [&](const std::shared_ptr<WebRequest>& request,
                                              const std::function<void()>& afterSend = {}) {
        int delivered = 0;
        request->SetCallback([&delivered](WebRequest&) { ++delivered; });
        engine.RunFrames(1);
        request->Send();
        if (afterSend) {
            afterSend();
        }
        for (int frames = 0; !request->IsDone() && frames < 600; ++frames) {
            loop.Wait(1.0 / 60.0);
            engine.RunFrames(1);
        }
        return delivered;
    };
    for (const char* body : {"a", "b", "c", "d"}) {
        auto request = WebRequest::Post(Url("/once"), body, "text/plain");
        ASSERT_EQ(sendAndWaitBetweenFrames(request), 1) << body;
        ASSERT_EQ(request->GetState(), State::Finished) << request->ErrorText();
        EXPECT_EQ(request->Body(), std::string("got ") + body);
    }
    const auto received = server_.Received();
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[1].connection, received[0].connection);
    EXPECT_EQ(received[2].connection, received[0].connection) << "dropped on its answer";
    EXPECT_NE(received[3].connection, received[0].connection);
    EXPECT_EQ(received[3].body, "c") << "the unanswered one went again";
    EXPECT_EQ(received[4].connection, received[3].connection);

    // Its owner gone while its answer is awaited: no callback, and the connection is not kept
    // with the answer unread on it.
    engine::GameObject* page = engine::GameObject::Create("Page");
    auto dropped = WebRequest::Get(Url("/slow"));
    dropped->SetOwner(engine::Ref<engine::GameObject>(page));
    EXPECT_EQ(sendAndWaitBetweenFrames(dropped, [page] { engine::Destroy(page); }), 0);
    EXPECT_EQ(dropped->GetState(), State::Aborted);
    Finished("/hello");

    auto stalled = WebRequest::Get(Url("/slow"));
    stalled->SetTimeout(0.2);
    EXPECT_EQ(sendAndWaitBetweenFrames(stalled), 1);
    EXPECT_EQ(stalled->GetState(), State::TimedOut);
    Finished("/hello");
}

// Once only: a new connection that fails the same way is the request's end, and a request that
// was already being answered is never sent again.
// While an answer is awaited on a plain connection, a wait between frames may sleep in the
// socket's own read: it still lasts as long as it was asked to when nothing comes, and it still
// ends at once when a worker posts, as a wait on every socket would.
TEST_F(KeepAliveTest, AWaitWithAnAnswerAwaitedEndsOnTimeAndForAWorker) {
    // On a kept connection the request leaves from Send(), and its answer is awaited.
    ASSERT_EQ(SendAndWait(WebRequest::Get(Url("/hello"))), 1);
    auto& loop = engine::IoLoop::Get();
    const auto waitedFor = [&loop](double seconds) {
        const auto start = std::chrono::steady_clock::now();
        const size_t ran = loop.Wait(seconds);
        return std::make_pair(ran, std::chrono::steady_clock::now() - start);
    };

    auto slow = WebRequest::Get(Url("/slow"));  // answers after 3 s
    const std::size_t heard = server_.Received().size();
    slow->Send();
    // On a loaded machine the request's write can end after Send() returns, and its completion is
    // a handler like any other: the quiet wait starts once the server holds the request and a
    // frame has taken that completion up.
    ASSERT_TRUE(RunUntil([&] { return server_.Received().size() > heard; }));
    engine.RunFrames(1);
    const auto [ranQuiet, quiet] = waitedFor(0.1);
    EXPECT_EQ(ranQuiet, 0u);
    EXPECT_GE(quiet, 95ms) << "a sleep in the read ended the wait early";
    EXPECT_LT(quiet, 1000ms);

    auto posted = std::make_shared<std::atomic<bool>>(false);
    engine::Workers::Run([posted] {
        std::this_thread::sleep_for(50ms);
        engine::Dispatcher::Post([posted] { *posted = true; });
    });
    const auto [ranWoken, woken] = waitedFor(2.0);
    EXPECT_EQ(ranWoken, 0u) << "a wake runs none of the game's handlers";
    EXPECT_LT(woken, 1500ms) << "the worker's post did not end the wait";
    ASSERT_TRUE(RunUntil([&posted] { return posted->load(); }));
    EXPECT_FALSE(slow->IsDone());
    slow->Abort();
    ASSERT_TRUE(RunUntil([&slow] { return slow->IsDone(); }));
    Finished("/hello");
}

TEST_F(KeepAliveTest, OnlyAnUnansweredRequestOnAKeptConnectionGoesAgain) {
    server_.Route("GET", "/hangup", [](const devserver::HttpRequest&) {
        devserver::HttpResponse answer;
        answer.drop_connection = true;
        return answer;
    });
    Finished("/hello");
    auto dropped = WebRequest::Get(Url("/hangup"));
    ASSERT_EQ(SendAndWait(dropped), 1);
    EXPECT_EQ(dropped->GetState(), State::Error);
    EXPECT_NE(dropped->ErrorText().find("closed before a complete answer"), std::string::npos);
    std::vector<std::uint64_t> ids = Connections();
    ASSERT_EQ(ids.size(), 3u);  // the kept connection, then one new one
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_NE(ids[2], ids[0]);

    // Cut in the middle of its body: part of the answer came, so it is not sent again.
    RawServer raw([](tcp::socket socket) -> asio::awaitable<void> {
        beast::flat_buffer buffer;
        for (int answered = 0;; ++answered) {
            if (!co_await NextRequest(socket, buffer)) {
                co_return;
            }
            beast::error_code ec;
            const std::string answer =
                answered == 0 ? "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"
                              : "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ncut";
            co_await asio::async_write(socket, asio::buffer(answer),
                                       asio::redirect_error(asio::use_awaitable, ec));
            if (answered > 0) {
                socket.close();
                co_return;
            }
        }
    });
    const std::string base = "http://127.0.0.1:" + std::to_string(raw.Port());
    auto whole = WebRequest::Get(base + "/a");
    ASSERT_EQ(SendAndWait(whole), 1);
    ASSERT_EQ(whole->GetState(), State::Finished) << whole->ErrorText();
    auto cut = WebRequest::Get(base + "/b");
    ASSERT_EQ(SendAndWait(cut), 1);
    EXPECT_EQ(cut->GetState(), State::Error);
    EXPECT_NE(cut->ErrorText().find("partial message"), std::string::npos)
        << cut->ErrorText();
}

// The header of an answer on a kept connection comes as the server sends it: in pieces a read
// apart, whole with its body, cut off or past the header's limit.
TEST_F(KeepAliveTest, AnAnswersHeaderIsReadHoweverItArrives) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;  // written apart, a few milliseconds between them
        bool close;                       // the server closes after the pieces
        State state;
        const char* found;  // in the body when finished, in the error text otherwise
    };
    const std::string huge = "X-Filler: " + std::string(70 * 1024, 'f') + "\r\n";
    const std::vector<Case> cases = {
        {"in pieces",
         {"HTTP/1.1 200 OK\r\nContent-Le", "ngth: 5\r\nX-A: 1\r", "\n\r\nhel", "lo"},
         false,
         State::Finished,
         "hello"},
        {"whole", {"HTTP/1.1 200 OK\r\nX-A: 1\r\nContent-Length: 2\r\n\r\nok"}, false, State::Finished,
         "ok"},
        {"cut in the header", {"HTTP/1.1 200 OK\r\nContent-Len"}, true, State::Error,
         "partial message"},
        {"past the limit", {"HTTP/1.1 200 OK\r\n" + huge + "\r\n"}, false, State::Error,
         "header limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer raw([&c](tcp::socket socket) -> asio::awaitable<void> {
            beast::flat_buffer buffer;
            for (int answered = 0; answered < 2; ++answered) {
                if (!co_await NextRequest(socket, buffer)) {
                    co_return;
                }
                beast::error_code ec;
                // The first answer is a plain one, so that the second goes on a kept connection.
                const std::vector<std::string> pieces =
                    answered == 0 ? std::vector<std::string>{"HTTP/1.1 200 OK\r\n"
                                                             "Content-Length: 2\r\n\r\nhi"}
                                  : c.pieces;
                for (const std::string& piece : pieces) {
                    co_await asio::async_write(socket, asio::buffer(piece),
                                               asio::redirect_error(asio::use_awaitable, ec));
                    asio::steady_timer pause(socket.get_executor(), 5ms);
                    co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, ec));
                }
                if (answered > 0 && c.close) {
                    socket.close();
                    co_return;
                }
            }
            // Held open until the test's requests are done with it.
            asio::steady_timer linger(socket.get_executor(), 2s);
            beast::error_code ignored;
            co_await linger.async_wait(asio::redirect_error(asio::use_awaitable, ignored));
        });
        const std::string base = "http://127.0.0.1:" + std::to_string(raw.Port());
        auto first = WebRequest::Get(base + "/first");
        ASSERT_EQ(SendAndWait(first), 1);
        ASSERT_EQ(first->GetState(), State::Finished) << first->ErrorText();
        auto second = WebRequest::Get(base + "/second");
        ASSERT_EQ(SendAndWait(second), 1);
        EXPECT_EQ(second->GetState(), c.state) << second->ErrorText();
        if (c.state == State::Finished) {
            EXPECT_EQ(second->Body(), c.found);
            EXPECT_EQ(second->ResponseHeader("X-A"), "1");
        } else {
            EXPECT_NE(second->ErrorText().find(c.found), std::string::npos)
                << second->ErrorText();
        }
    }
}

// A renewed request reads as a new one whatever the last one in its room was: more fields, a body
// read by Beast's parser, a failure, a header of the caller's.
TEST_F(KeepAliveTest, ARenewedRequestReadsAsANewOne) {
    auto request = WebRequest::Get(Url("/hello"));
    const WebRequest* room = request.get();
    // Not yet sent, or held by another: not renewed, and left as it was.
    EXPECT_NE(WebRequest::Renew(request, WebRequest::Method::Get, Url("/blob")).get(), room);
    ASSERT_EQ(SendAndWait(request), 1);
    {
        const std::shared_ptr<WebRequest> held = request;
        EXPECT_NE(WebRequest::Renew(request, WebRequest::Method::Get, Url("/blob")).get(), room);
        EXPECT_EQ(request.get(), room);
        EXPECT_EQ(request->Body(), "hello, client");
    }
    struct Case {
        std::string url;
        State state;
        std::string body;
        bool answerHeader;  // X-Answer, which only /hello sends
    };
    const std::vector<Case> cases = {
        {Url("/chunked"), State::Finished, Pattern(kBlobSize), false},
        {Url("/hello"), State::Finished, "hello, client", true},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", State::Error, "", false},
        {Url("/no/such/page?session=a"), State::Finished, "", false},
        {Url("/hello"), State::Finished, "hello, client", true},
    };
    size_t sent = server_.Received().size();
    bool sessionHeader = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::shared_ptr<WebRequest> renewed = WebRequest::Renew(request, WebRequest::Method::Get, c.url);
        ASSERT_EQ(renewed.get(), room);
        EXPECT_EQ(renewed->GetState(), State::NotSent);
        EXPECT_EQ(renewed->GetUrl(), c.url);
        EXPECT_TRUE(renewed->ResponseHeaders().empty());
        EXPECT_TRUE(renewed->Body().empty());
        EXPECT_EQ(renewed->DownloadedBytes(), 0u);
        if (sessionHeader) {
            renewed->SetHeader("X-Session", "abc123");
        }
        ASSERT_EQ(SendAndWait(renewed), 1);
        EXPECT_EQ(renewed->GetState(), c.state) << renewed->ErrorText();
        if (c.state == State::Finished) {
            if (!c.body.empty()) {
                EXPECT_EQ(renewed->Body(), c.body);
            }
            EXPECT_EQ(renewed->DownloadedBytes(), renewed->Body().size());
            EXPECT_EQ(renewed->ResponseHeader("X-Answer").has_value(), c.answerHeader);
            EXPECT_EQ(renewed->ResponseHeader("X-Answer").value_or(""),
                      c.answerHeader ? "42, 43" : "");
            const auto received = server_.Received();
            ASSERT_EQ(received.size(), sent + 1);
            EXPECT_EQ(received.back().headers.count("x-session"), sessionHeader ? 1u : 0u);
            sent = received.size();
        } else {
            EXPECT_EQ(renewed->Status(), 0);
            EXPECT_TRUE(renewed->ResponseHeaders().empty());
        }
        sessionHeader = !sessionHeader;
        request = std::move(renewed);
    }
}

// A server that was stopped closed its connections; the pool notices before sending.
TEST_F(KeepAliveTest, AServerRestartedOnItsPortIsReachedAgain) {
    Finished("/hello");
    const uint16_t port = server_.Port();
    server_.Stop();
    devserver::Server again(devserver::Server::Options{"127.0.0.1", port});
    again.Route("GET", "/hello", [](const devserver::HttpRequest&) {
        devserver::HttpResponse answer;
        answer.body = "hello again";
        return answer;
    });
    ASSERT_TRUE(again.Start());
    RunFor(20ms);  // the old server's close reaches the client
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/hello");
    ASSERT_EQ(SendAndWait(request), 1);
    ASSERT_EQ(request->GetState(), State::Finished) << request->ErrorText();
    EXPECT_EQ(request->Body(), "hello again");
    EXPECT_EQ(again.Received().size(), 1u);
}

}  // namespace
