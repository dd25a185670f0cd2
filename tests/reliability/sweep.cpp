#include "reliability/sweep.h"

#include <memory>
#include <utility>

#include "core/GameManager.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "reliability/failure_watch.h"
#include "reliability/road_checks.h"
#include "reliability/road_player.h"

namespace reliability {
namespace {

using namespace std::chrono_literals;

// One run of the client on the data folder: an engine of its own, as a start of the app is.
struct ClientRun {
    ClientRun(const devserver::Server& server, const std::filesystem::path& data, Road road)
        : engine(std::make_unique<engine::ManualClock>()),
          errors(std::make_shared<Lines>()),
          player(engine, road) {
        // A new engine is a fresh install: its build settings too.
        support::PointClientAt(server);
        engine::DataFolder::Set(data);
        engine::Log::SetEnabled(false);
        // The sink shares ownership of the list, so a line logged after this run is gone still has
        // somewhere to go.
        engine::Log::SetSink([errors = errors](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) {
                errors->emplace_back(line);
            }
        });
        player.StartClient();
    }
    // The quit sends the logout, so whoever wants the road's own requests must read them before
    // this runs.
    ~ClientRun() {
        engine.SendApplicationQuit();
        engine::Settings::Save();
    }
    // Errors that only an exception escaping game code writes: the engine caught it.
    std::vector<std::string> Escaped() const {
        std::vector<std::string> escaped;
        for (const std::string& line : *errors) {
            if (line.starts_with("[Routine]") || line.starts_with("[Engine]")) {
                escaped.push_back("an exception escaped: " + line);
            }
        }
        return escaped;
    }

    using Lines = std::vector<std::string>;
    // The order of these members matters: the player is built on the engine, so it comes after it
    // and is destroyed before it.
    engine::Engine engine;
    std::shared_ptr<Lines> errors;
    RoadPlayer player;
};

}  // namespace

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::None:
            return "no defined state";
        case Outcome::Notice:
            return "notice";
        case Outcome::Retry:
            return "retry";
        case Outcome::Reset:
            return "reset";
        case Outcome::WentOn:
            return "went on";
    }
    return "?";
}

// With skip 1, a notice after 12 frames and a finished road, the line reads "GET /v1/data #2 x",
// the fault's name, then ": notice in 12 frames (3 settled, 250 ms); finished (1 notice)".
// Problems follow, indented, one to a line.
std::string CaseResult::Line(std::string_view method, std::string_view path, int skip,
                             devserver::Fault fault) const {
    std::string line = std::string(method) + " " + std::string(path);
    if (skip > 0) {
        line += " #" + std::to_string(skip + 1);
    }
    line += " x " + std::string(devserver::FaultName(fault)) + ": ";
    if (!injected) {
        return line + "never sent";
    }
    line += OutcomeName(outcome);
    if (outcome != Outcome::WentOn && outcome != Outcome::None) {
        line += " in " + std::to_string(frames) + " frames (" + std::to_string(settledFrames) +
                " settled, " + std::to_string(took.count()) + " ms)";
    }
    line += finished ? (restarted ? "; finished after a restart" : "; finished") : "; NOT finished";
    if (notices > 0) {
        line += " (" + std::to_string(notices) + " notice" + (notices > 1 ? "s" : "") + ")";
    }
    for (const std::string& problem : problems) {
        line += "\n    " + problem;
    }
    return line;
}

CaseResult PlayWithFailure(support::StandIn& standIn, const std::filesystem::path& folder,
                           const RoadRequest& request, std::optional<devserver::Fault> fault,
                           std::vector<std::string>* sent) {
    CaseResult result;
    devserver::FaultPlan& plan = standIn.game.Faults();
    plan.ClearPending();
    plan.SetSettings({.errorCode = devserver::FaultSettings{}.errorCode, .noAnswerMs = kNoAnswerMs});
    const size_t firstRequest = standIn.server.Received().size();
    const std::filesystem::path data = folder / "data";
    const auto checkWhole = [&] {
        const bool tutorials = request.road == Road::Tutorials;
        // An initializer list's elements are const, so each list is copied into `found` and its
        // strings are moved from there.
        for (std::vector<std::string> found :
             {tutorials ? TutorialsClientProblems(data) : ClientProblems(data),
              tutorials ? TutorialsAgreementProblems(standIn.game)
                        : AgreementProblems(standIn.game)}) {
            for (std::string& problem : found) {
                result.problems.push_back(std::move(problem));
            }
        }
    };

    bool finished = false;
    {
        // This client lives only in this block: it has quit and saved its settings before a
        // restarted one opens the same folder.
        ClientRun run(standIn.server, data, request.road);
        RoadPlayer& player = run.player;
        FailureWatch watch(standIn, request.method, request.path, request.skip, fault.has_value(),
                           result);
        if (fault) {
            plan.FailNext(request.method, request.path, *fault, request.skip);
        }
        player.SetFrameHook([&] {
            ShortenTimeOuts();
            watch.AfterFrame(player.Frames(), player.SettledFrames(), player.SettledSeconds(),
                             run.engine.ActiveSceneName());
        });
        finished = player.PlayToEnd(kRoadPatience);
        result.roadFrames = player.Frames();
        // The hook refers to `watch`, which is destroyed before `run`; it is removed so that no
        // frame during the quit can reach it.
        player.SetFrameHook({});
        if (sent != nullptr) {
            // The road's own, without the logout the quit below sends.
            const auto received = standIn.server.Received();
            for (size_t i = firstRequest; i < received.size(); ++i) {
                sent->push_back(received[i].method + " " + received[i].path);
            }
        }
        result.notices = player.NoticesConfirmed();
        for (const std::string& blank : player.BlankNotices()) {
            result.problems.push_back("a notice without its text: " + blank);
        }
        watch.Conclude(finished);
        // State is compared only at the road's end; a road stopped halfway leaves the player's
        // journal instead.
        if (finished) {
            checkWhole();
        } else {
            result.report = player.Report();
        }
        for (std::string& escaped : run.Escaped()) {
            result.problems.push_back(std::move(escaped));
        }
    }
    if (!finished) {
        // A person whose game is stuck starts it again.
        result.problems.push_back("the road did not finish without a restart");
        // No watch follows this play, so the outcome, frames and notices stay those of the first.
        // The problem added above stays too, even when this play finishes.
        ClientRun again(standIn.server, data, request.road);
        result.restarted = true;
        finished = again.player.PlayToEnd(kRoadPatience);
        if (finished) {
            checkWhole();
        } else {
            result.report += "\nafter the restart: " + again.player.Report();
        }
    }
    result.finished = finished;
    plan.ClearPending();
    return result;
}

}  // namespace reliability
