// The bulk QA client's own cost per request: a request sent through qatools::Send from a
// worker's routine (its body written, its answer parsed and checked, its time recorded), beside
// a bare engine web request for the same answer stepped by the same frame loop. Both keep their
// connection alive; the stand-in runs as its own process (the devserver program beside this one).

#ifdef RUNWAY_QA_TOOLS

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_content.h"
#include "stand_in_process.h"
#include "goal.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/web_request.h"
#include "qatools/QaClient.h"
#include "ratio.h"

namespace {


// The stand-in server process, answering the testers' requests, started once for the whole run.
bench::StandInProcess& QaStandIn() {
    static bench::StandInProcess server("qa", bench::Players::InMemory, {"--qa"});
    return server;
}

class Holder : public engine::Component {};

void RatioQaClient(benchmark::State& state) {
    const uint16_t port = QaStandIn().Port();
    if (port == 0) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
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
