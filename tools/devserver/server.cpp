/*
 * Runs a loopback listener and its event loop on one background thread, and hands routing,
 * recording and session bookkeeping to ServerCore. Start builds the archives, binds, queues the
 * first accept and then launches the thread; each accepted socket becomes an HttpConnection that
 * the core tracks. Work on WebSocket sessions asked for from another thread is posted to the loop
 * and waited for, because the session registry has no lock of its own. Stop posts the closing,
 * lets the loop run dry within a grace time and joins, after which Start can build a fresh
 * Runtime.
 */
#include "devserver/server.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "devserver/http_connection.h"
#include "devserver/server_core.h"
#include "devserver/ws_connection.h"
#include "engine/log.h"

namespace devserver {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

constexpr std::string_view kTag = "devserver";
// How long Stop lets closed connections finish their last handlers before abandoning them.
constexpr auto kStopGrace = std::chrono::seconds(5);

std::optional<asio::ip::address> LoopbackAddress(const std::string& host) {
    if (host == "localhost") {
        return asio::ip::make_address_v4("127.0.0.1");
    }
    boost::system::error_code error;
    const auto address = asio::ip::make_address(host, error);
    if (error || !address.is_loopback()) {
        return std::nullopt;
    }
    return address;
}

}  // namespace

// Members are destroyed in reverse order, so `runtime`, with any connections still queued in it,
// goes before the `core` those connections were given.
struct Server::Impl {
    // Everything that exists only while running. Destroying it closes the acceptor, then the
    // event loop, and with the loop whatever handlers (and connections) were still queued.
    struct Runtime {
        asio::io_context io{1};
        // Keeps io.run() from returning while nothing is pending; Stop releases it to let the loop
        // end.
        asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
        tcp::acceptor acceptor{io};
        // std::thread has no timed join, so the thread fulfils this promise as its last step and
        // Stop waits on the future with a limit.
        std::promise<void> done;
        std::future<void> finished = done.get_future();
        std::thread thread;
    };

    // Reads `options.host` because `given` has already been moved from. An IPv6 address needs
    // brackets in front of a port: "::1" becomes "[::1]". A host that is not loopback is kept as
    // given, and Start refuses it later.
    explicit Impl(Options given) : options(std::move(given)) {
        const auto address = LoopbackAddress(options.host);
        url_host = !address           ? options.host
                   : address->is_v6() ? "[" + address->to_string() + "]"
                                      : address->to_string();
    }

    // Keeps one accept pending at a time: the handler queues the next one as its last step, after
    // a failed accept too.
    void Accept(Runtime& runtime) {
        runtime.acceptor.async_accept([this, &runtime](boost::system::error_code error,
                                                       tcp::socket socket) {
            // Closing the acceptor completes the pending accept with an error. Testing for that
            // first ends the chain without a warning and without queueing another accept.
            if (!runtime.acceptor.is_open()) {
                return;
            }
            if (error) {
                engine::Log::Warning(kTag, "accept failed: " + error.message());
            } else {
                auto connection = std::make_shared<detail::HttpConnection>(std::move(socket), core);
                core.Track(connection);
                connection->Run();
            }
            Accept(runtime);
        });
    }

    static void RunLoop(asio::io_context& io) {
        // A handler's exception must not end the server's thread with the loop half run.
        for (;;) {
            try {
                // After an exception run() may be entered again without a restart, and handlers
                // still queued are kept. A normal return means the loop is out of work or was
                // stopped.
                io.run();
                return;
            } catch (const std::exception& error) {
                engine::Log::Error(kTag, std::string("event loop: ") + error.what());
            }
        }
    }

    // Runs `call` on the server's thread and waits for it; inline when already there.
    template <class Call>
    void RunOnServerThread(Call call) {
        // Posting from the loop's own thread and then waiting would block forever. The inline path
        // also skips `lifecycle`, so a callback can still broadcast while Stop holds that lock.
        if (std::this_thread::get_id() == io_thread.load()) {
            call();
            return;
        }
        // Held until the call has run, so Stop cannot destroy the runtime between the post and the
        // wait. While stopped, the call is skipped.
        std::lock_guard lock(lifecycle);
        if (!runtime) {
            return;
        }
        std::promise<void> ran;
        asio::post(runtime->io, [&] {
            call();
            ran.set_value();
        });
        ran.get_future().wait();
    }

    Options options;
    detail::ServerCore core;
    std::string url_host;  // the address as it goes into a URL; fixed at construction
    std::mutex lifecycle;  // held by Start, Stop and calls that wait on the server's thread
    std::unique_ptr<Runtime> runtime;
    // A default id matches no running thread, so outside a run each caller counts as foreign.
    std::atomic<std::thread::id> io_thread{};
    // Doubles as the running flag: 0 means stopped.
    std::atomic<uint16_t> port{0};
};

Server::Server() : Server(Options{}) {}

Server::Server(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() {
    Stop();
}

void Server::Route(std::string method, std::string path, HttpHandler handler) {
    impl_->core.AddRoute(std::move(method), std::move(path), std::move(handler));
}

void Server::RoutePrefix(std::string method, std::string prefix, HttpHandler handler) {
    impl_->core.AddPrefixRoute(std::move(method), std::move(prefix), std::move(handler));
}

void Server::WebSocket(std::string path_prefix, WsHandlers handlers) {
    impl_->core.AddWebSocket(std::move(path_prefix), std::move(handlers));
}

void Server::SetAnswerFilter(AnswerFilter filter) {
    impl_->core.SetAnswerFilter(std::move(filter));
}

void Server::ServeFolder(std::string url_prefix, std::filesystem::path folder) {
    impl_->core.AddFolder(std::move(url_prefix), std::move(folder));
}

void Server::ServeZipArchive(std::string url_path, std::filesystem::path folder,
                             std::string password, ArchiveRewrite rewrite) {
    impl_->core.AddArchive(std::move(url_path), std::move(folder), std::move(password),
                           std::move(rewrite));
    // On a running server this builds, on the calling thread, the archives not tried yet;
    // otherwise Start builds them.
    if (Running()) {
        impl_->core.BuildArchives(true);
    }
}

bool Server::Start() {
    Impl& impl = *impl_;
    std::lock_guard lock(impl.lifecycle);
    if (impl.runtime) {
        return true;
    }
    const auto address = LoopbackAddress(impl.options.host);
    if (!address) {
        engine::Log::Error(kTag, "refusing to listen on " + impl.options.host +
                                     ": only loopback addresses are served");
        return false;
    }
    // Rebuilds every archive, so a restart picks up changed files. A failed build does not stop
    // the start; that URL then answers 500.
    impl.core.BuildArchives(false);

    auto runtime = std::make_unique<Impl::Runtime>();
    const tcp::endpoint endpoint(*address, impl.options.port);
    boost::system::error_code error;
    runtime->acceptor.open(endpoint.protocol(), error);
    if (!error) {
        // Must come before bind to have effect. It lets a restart take the same fixed port while
        // old connections linger in TIME_WAIT.
        runtime->acceptor.set_option(asio::socket_base::reuse_address(true), error);
    }
    if (!error) {
        runtime->acceptor.bind(endpoint, error);
    }
    if (!error) {
        // From here the system queues incoming connections, so a client can connect as soon as
        // Start returns, even if the thread has not run yet.
        runtime->acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        engine::Log::Error(kTag, "cannot listen on " + impl.options.host + ":" +
                                     std::to_string(impl.options.port) + ": " + error.message());
        return false;
    }
    // With port 0 the system chooses, so the real number is read back from the socket.
    impl.port = runtime->acceptor.local_endpoint().port();
    // Queued before the thread exists, so nothing else touches the acceptor yet.
    impl.Accept(*runtime);
    // The raw pointer stays valid when the unique_ptr is moved into `impl` below. The thread
    // stores its own id before running the loop, so no handler sees a stale one.
    runtime->thread = std::thread([&impl, raw = runtime.get()] {
        impl.io_thread = std::this_thread::get_id();
        Impl::RunLoop(raw->io);
        raw->done.set_value();
    });
    impl.runtime = std::move(runtime);
    return true;
}

void Server::Stop() {
    Impl& impl = *impl_;
    std::lock_guard lock(impl.lifecycle);
    if (!impl.runtime) {
        return;
    }
    Impl::Runtime& runtime = *impl.runtime;
    // The acceptor and the connections belong to the loop's thread, so they are closed there.
    asio::post(runtime.io, [&impl, &runtime] {
        boost::system::error_code ignored;
        runtime.acceptor.close(ignored);
        impl.core.CloseAll();
    });
    // With the guard gone the loop ends by itself once the closed sockets' handlers have run,
    // which is what lets every session's on_close fire.
    runtime.work.reset();
    if (runtime.finished.wait_for(kStopGrace) != std::future_status::ready) {
        engine::Log::Warning(kTag, "connections still busy at stop; abandoning them");
        // Makes run() return without starting further handlers; the join below still waits for one
        // that is in progress.
        runtime.io.stop();
    }
    runtime.thread.join();
    // Cleared after the join because the system may reuse a thread id, and a later thread with the
    // same id would wrongly take the inline path.
    impl.io_thread = std::thread::id();
    impl.port = 0;
    impl.runtime.reset();
}

bool Server::Running() const {
    return impl_->port.load() != 0;
}

uint16_t Server::Port() const {
    return impl_->port.load();
}

std::string Server::BaseUrl() const {
    return "http://" + impl_->url_host + ":" + std::to_string(impl_->port.load());
}

std::vector<HttpRequest> Server::Received() const {
    return impl_->core.Received();
}

void Server::ClearReceived() {
    impl_->core.ClearReceived();
}

size_t Server::WsConnectionCount() const {
    return impl_->core.WsCount();
}

bool Server::WaitForWsConnectionCount(size_t count, std::chrono::milliseconds timeout) const {
    return impl_->core.WaitForWsCount(count, timeout);
}

void Server::WsBroadcast(const std::string& path_prefix, const std::string& text) {
    impl_->RunOnServerThread([&] {
        for (const auto& session : impl_->core.WsSessions(path_prefix)) {
            session->Queue(text);
        }
    });
}

bool Server::WsSend(std::uint64_t session_id, const std::string& text) {
    bool found = false;
    // `found` is written on the loop's thread; waiting for the call to finish makes it safe to
    // read here. It stays false when the id is unknown or the server is stopped.
    impl_->RunOnServerThread([&] {
        if (auto session = impl_->core.FindWs(session_id)) {
            session->Queue(text);
            found = true;
        }
    });
    return found;
}

void Server::WsDropAll() {
    impl_->RunOnServerThread([&] {
        // The empty prefix matches every path. The returned list holds strong references, so
        // sessions may leave the registry during the walk.
        for (const auto& session : impl_->core.WsSessions("")) {
            session->Drop();
        }
    });
}

}  // namespace devserver
