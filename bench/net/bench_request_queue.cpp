// Requests per second through NetworkManager's one-at-a-time queue against the stand-in server on
// loopback, beside the engine's web request alone and a bare Beast client sending the same
// request in sequence. BM_RequestQueue and BM_EngineWebRequest keep their connection alive (the
// engine's default); BM_BareBeastClient opens a connection per request.
//
// Ratio/RequestQueue sets the queue beside a bare Beast client that keeps one connection for
// all its requests: what is left is the queue's own cost per request (the engine's frame, the
// envelope, the handler, the callback) and whatever the engine's reuse costs.
//
// The stand-in runs as its own process (the devserver program beside this one, with the sample
// content), as it does for the client in scripts/run.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_content.h"
#include "stand_in_process.h"
#include "goal.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/web_request.h"
#include "net/NetworkManager.h"
#include "ratio.h"

namespace {

namespace fs = std::filesystem;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;

// The stand-in server process, started once for the whole run.
bench::StandInProcess& Server() {
    static bench::StandInProcess server("stand-in-port");
    return server;
}

void BM_RequestQueue(benchmark::State& state) {
    bench::StandInProcess& server = Server();
    if (!server.Running()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    std::string data = (fs::temp_directory_path() / "runway-bench-client-data-XXXXXX").string();
    if (mkdtemp(data.data()) == nullptr) {
        state.SkipWithError("no temporary folder for the client's data");
        return;
    }
    {
        engine::Engine engine;  // a fresh install, configured below
        engine::Log::SetEnabled(false);
        // The page rows hold the block the request layer puts over the screen while it waits.
        bench::RegisterGameContent();
        engine::DataFolder::Set(data);
        engine::BuildConfig::Set("server_api", "http://127.0.0.1:" + std::to_string(server.Port()));
        NetworkManager& network = NetworkManager::Instance();
        network.InitServer(eServer::LIVE);
        for (auto _ : state) {
            bool answered = false;
            network.RequestServerState([&answered](const ParameterArray&) { answered = true; });
            while (!answered) {
                engine.Step();
            }
        }
    }
    std::error_code ignored;
    fs::remove_all(data, ignored);
    state.counters["req/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RequestQueue)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The engine's web request alone, stepped by the same frame loop: what is left between this and
// BM_RequestQueue is the queue itself.
void BM_EngineWebRequest(benchmark::State& state) {
    bench::StandInProcess& server = Server();
    if (!server.Running()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/v1/status";
    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
    engine::Log::SetEnabled(false);
    for (auto _ : state) {
        std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
        request->Send();
        while (!request->IsDone()) {
            engine.Step();
        }
        benchmark::DoNotOptimize(request->Body().size());
    }
    state.counters["req/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineWebRequest)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BareBeastClient(benchmark::State& state) {
    bench::StandInProcess& server = Server();
    if (!server.Running()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    boost::asio::io_context io;
    const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), server.Port());
    for (auto _ : state) {
        boost::beast::tcp_stream stream(io);
        stream.connect(endpoint);
        http::request<http::string_body> request(http::verb::get, "/v1/status", 11);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::connection, "close");
        http::write(stream, request);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        benchmark::DoNotOptimize(response.body().size());
        boost::beast::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    }
    state.counters["req/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareBeastClient)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A bare client on one kept connection, sending what the queue sends for the server state.
class KeptConnection {
public:
    explicit KeptConnection(uint16_t port) : stream_(io_) {
        stream_.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
        stream_.socket().set_option(tcp::no_delay(true));
        request_ = {http::verb::get, "/v1/status", 11};
        request_.set(http::field::host, "127.0.0.1:" + std::to_string(port));
        request_.set(http::field::user_agent, "Runway");
        request_.set(http::field::cache_control, "no-cache");
        // The queue sends its empty parameters as the JSON "null", announced by its length:
        // the same bytes, so that the stand-in does the same work for both.
        request_.body() = "null";
        request_.prepare_payload();
    }
    bool Ask() {
        boost::beast::error_code error;
        http::write(stream_, request_, error);
        http::response<http::string_body> response;
        if (!error) {
            http::read(stream_, buffer_, response, error);
        }
        benchmark::DoNotOptimize(response.body().data());
        return !error && response.result() == http::status::ok && response.keep_alive();
    }

private:
    boost::asio::io_context io_;
    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
};

void RatioRequestQueue(benchmark::State& state) {
    bench::StandInProcess& server = Server();
    if (!server.Running()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    const fs::path data =
        fs::temp_directory_path() / ("runway-bench-queue-data-" + std::to_string(getpid()));
    constexpr int kRequests = 20;
    constexpr double kFrameSeconds = 1.0 / 60.0;
    {
        // Settings after the engine, which may start from a fresh install.
        engine::Engine engine;
        engine::Log::SetEnabled(false);
        // The page rows hold the block the request layer puts over the screen while it waits.
        bench::RegisterGameContent();
        engine::DataFolder::Set(data);
        engine::BuildConfig::Set("server_api",
                                 "http://127.0.0.1:" + std::to_string(server.Port()));
        NetworkManager& network = NetworkManager::Instance();
        network.InitServer(eServer::LIVE);
        KeptConnection bare(server.Port());
        bench::MeasureRatio(
            state, bench::RatioOf::Time,
            [&] {
                int answered = 0;
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                for (int i = 0; i < kRequests; ++i) {
                    network.RequestServerState([&answered](const ParameterArray&) { ++answered; });
                    // An error answer drops the callback: the deadline ends the wait then.
                    // Between frames the loop waits on the sockets, as the bare client waits in
                    // its read, rather than spinning against the stand-in for the same cores.
                    while (answered == i && std::chrono::steady_clock::now() < deadline) {
                        engine::IoLoop::Get().Wait(kFrameSeconds);
                        engine.Step();
                    }
                }
                return answered == kRequests;
            },
            [&] {
                for (int i = 0; i < kRequests; ++i) {
                    if (!bare.Ask()) {
                        return false;
                    }
                }
                return true;
            },
            "a request went unanswered");
    }
    engine::BuildConfig::Clear();
    engine::DataFolder::Reset();
    std::error_code ignored;
    fs::remove_all(data, ignored);
    state.counters["requests"] = kRequests;
}
const auto* const kRatioRequestQueue =
    benchmark::RegisterBenchmark("Ratio/RequestQueue", RatioRequestQueue)
        ->UseManualTime()
        // Beside a busy machine a round trip now and then waits a whole time slice for a core,
        // several times what it costs, on one side or the other at random: two seconds of
        // requests a repetition, so that those waits average out rather than decide the figure.
        ->MinTime(2.0)
        ->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("Ratio/RequestQueue", "ratio", AtMost, 1.1);

}  // namespace
