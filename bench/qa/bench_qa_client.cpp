// The bulk QA client's own cost per request: a request sent through qatools::Send from a
// worker's routine (its body written, its answer parsed and checked, its time recorded), beside
// a bare engine web request for the same answer stepped by the same frame loop. Both keep their
// connection alive; the stand-in runs as its own process (the devserver program beside this one).

#ifdef RUNWAY_QA_TOOLS

#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "goal.h"
#include "runway/content_dir.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/web_request.h"
#include "qatools/QaClient.h"
#include "ratio.h"

namespace {

namespace fs = std::filesystem;

// The stand-in server process, started once for the whole run.
class QaStandIn {
public:
    static QaStandIn& Get() {
        static QaStandIn instance;
        return instance;
    }
    uint16_t Port() const { return port_; }

private:
    QaStandIn() {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "devserver";
        std::string pattern = (fs::temp_directory_path() / "runway-bench-qa-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        folder_ = pattern;
        const std::string portFile = (folder_ / "port").string();
        pid_ = fork();
        if (pid_ == 0) {
            const std::string content = RUNWAY_CONTENT_DIR;
            execl(program.c_str(), program.c_str(), "--port", "0", "--content", content.c_str(),
                  "--port-file", portFile.c_str(), "--qa", static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 200 && port_ == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::ifstream in(portFile);
            int port = 0;
            if (in >> port) {
                port_ = static_cast<uint16_t>(port);
            }
        }
    }
    ~QaStandIn() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    pid_t pid_ = -1;
    uint16_t port_ = 0;
    fs::path folder_;
};

class Holder : public engine::Component {};

void RatioQaClient(benchmark::State& state) {
    const uint16_t port = QaStandIn::Get().Port();
    if (port == 0) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    engine::Engine engine;
    engine::Log::SetEnabled(false);
    Holder* holder = engine::GameObject::Create("QA")->AddComponent<Holder>();
    qatools::LatencyBook book;
    bench::MeasureRatio(
        state, bench::RatioOf::Time,
        [&] {
            qatools::QaAnswer answer;
            bool done = false;
            auto worker = [&]() -> engine::Routine {
                // Made before the co_await, as the client's own routines make theirs.
                qatools::QaCall call{
                    .method = engine::WebRequest::Method::Get, .base = base, .path = "/v1/status"};
                qatools::SendOptions options{
                    .policy = qatools::RetryPolicy::Once(), .book = &book,
                    .accept = [](const qatools::QaAnswer& a) { return a.Arrived(); }};
                co_await qatools::Send(std::move(call), answer, options);
                done = true;
            };
            holder->StartRoutine(worker());
            while (!done) {
                engine.Step();
            }
            return answer.Arrived();
        },
        [&] {
            auto request = engine::WebRequest::Get(base + "/v1/status");
            request->Send();
            while (!request->IsDone()) {
                engine.Step();
            }
            return request->Status() == 200;
        });
}

const auto* registered = benchmark::RegisterBenchmark("Ratio/QaClient", RatioQaClient)
                             ->UseManualTime()
                             ->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("Ratio/QaClient", "ratio", AtMost, 1.2);

}  // namespace

#endif
