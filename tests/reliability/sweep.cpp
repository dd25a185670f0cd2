#include "reliability/sweep.h"

#include <memory>
#include <utility>

#include "core/GameManager.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "reliability/road_checks.h"
#include "reliability/road_player.h"

namespace reliability {
namespace {

using namespace std::chrono_literals;


bool BlockShown() {
    if (!NetworkManager::IsExist()) {
        return false;
    }
    const engine::GameObject* block = NetworkManager::Instance().networkBlock.Get();
    return block != nullptr && block->ActiveInHierarchy();
}

void ShortenTimeOuts() {
    if (NetworkManager::IsExist()) {
        NetworkManager& network = NetworkManager::Instance();
        network.timeOutConnection = kClientTimeOutSeconds;
        network.timeOut = kClientTimeOutSeconds;
    }
}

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
        engine::Log::SetSink([errors = errors](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) {
                errors->emplace_back(line);
            }
        });
        player.StartClient();
    }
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
    engine::Engine engine;
    std::shared_ptr<Lines> errors;
    RoadPlayer player;
};

// The `index`-th request (from 0) on the row's method and path since `first`.
std::optional<devserver::HttpRequest> SentOnPath(const support::StandIn& standIn, size_t first,
                                                 const RoadRequest& request, size_t index) {
    const auto received = standIn.server.Received();
    for (size_t i = first; i < received.size(); ++i) {
        if (received[i].method == request.method && received[i].path == request.path &&
            index-- == 0) {
            return received[i];
        }
    }
    return std::nullopt;
}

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

std::string CaseResult::Line(const RoadRequest& request, devserver::Fault fault) const {
    std::string line = std::string(request.method) + " " + request.path;
    if (request.skip > 0) {
        line += " #" + std::to_string(request.skip + 1);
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
    const size_t seenBefore = plan.Seen(request.method, request.path);
    const auto countSent = [&] { return plan.Seen(request.method, request.path) - seenBefore; };
    const std::filesystem::path data = folder / "data";
    const auto checkWhole = [&] {
        const bool tutorials = request.road == Road::Tutorials;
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
        ClientRun run(standIn.server, data, request.road);
        RoadPlayer& player = run.player;
        if (fault) {
            plan.FailNext(request.method, request.path, *fault, request.skip);
        }
        std::uint64_t injectedAt = 0;
        std::uint64_t injectedAtSettled = 0;
        std::chrono::steady_clock::time_point injectedWhen;
        std::optional<devserver::HttpRequest> failed;
        size_t checkedUpTo = static_cast<size_t>(request.skip) + 1;
        std::string sceneAtInjection;
        std::optional<RoadPlayer::Patience> blockLeft;
        player.SetFrameHook([&] {
            ShortenTimeOuts();
            // The touch block may stand while a request is on its way, never for longer.
            if (BlockShown() && !NoticeShown()) {
                if (!blockLeft) {
                    blockLeft.emplace(player, kBlockPatience);
                } else if (blockLeft->Spent()) {
                    result.problems.push_back("the touch block stayed up with no notice over it");
                    blockLeft.emplace(player, kBlockPatience);
                }
            } else {
                blockLeft.reset();
            }
            if (!fault || result.outcome != Outcome::None) {
                return;
            }
            if (!result.injected) {
                if (countSent() > static_cast<size_t>(request.skip)) {
                    result.injected = true;
                    injectedAt = player.Frames();
                    injectedAtSettled = player.SettledFrames();
                    injectedWhen = std::chrono::steady_clock::now();
                    sceneAtInjection = run.engine.ActiveSceneName();
                    failed = SentOnPath(standIn, firstRequest, request, request.skip);
                }
                return;
            }
            if (NoticeShown()) {
                result.outcome = Outcome::Notice;
            } else if (run.engine.ActiveSceneName() == "Intro" && sceneAtInjection != "Intro") {
                result.outcome = Outcome::Reset;
            } else if (const size_t count = countSent(); count > checkedUpTo) {
                // A later request on the path is a retry only when it is the same request: the
                // road sends some paths again with other keys. Past the bounds of a defined
                // state it is no answer to the failure but a later leg asking again (the wish
                // list's popup loads the list the login loaded).
                const bool late = player.SettledFrames() - injectedAtSettled > kOutcomeFrames;
                for (; checkedUpTo < count; ++checkedUpTo) {
                    const auto again = SentOnPath(standIn, firstRequest, request, checkedUpTo);
                    if (!late && again && failed && again->target == failed->target &&
                        again->body == failed->body) {
                        result.outcome = Outcome::Retry;
                    }
                }
            }
            if (result.outcome != Outcome::None) {
                result.frames = player.Frames() - injectedAt;
                result.settledFrames = player.SettledFrames() - injectedAtSettled;
                result.took = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - injectedWhen);
            }
        });
        finished = player.PlayToEnd(kRoadPatience);
        result.roadFrames = player.Frames();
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
        if (fault && result.injected && result.outcome == Outcome::None && finished) {
            result.outcome = Outcome::WentOn;
        }
        if (result.outcome != Outcome::WentOn && result.settledFrames > kOutcomeFrames) {
            result.problems.push_back("the defined state took " +
                                      std::to_string(result.settledFrames) + " settled frames (" +
                                      std::to_string(result.frames) + " in all, " +
                                      std::to_string(result.took.count()) + " ms)");
        }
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
