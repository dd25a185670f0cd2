#include "reliability/script_sweep.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "app/runner.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "login/login_fixture.h"
#include "reliability/failure_watch.h"
#include "reliability/road_checks.h"
#include "reliability/road_player.h"
#include "reliability/script_play.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(RUNWAY_CONTENT_DIR) / "Scripts";

std::string FirstWord(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) {
        return {};
    }
    const size_t end = line.find_first_of(" \t", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A command that touches the game, which a person does again after a failure.
bool IsMove(const std::string& word) {
    return word == "tap" || word == "drag" || word == "back" || word == "type" || word == "enter";
}

// The object a "tap PATH" line taps; empty for a tap at a point and for any other command.
std::string TappedPath(const std::string& line) {
    if (FirstWord(line) != "tap") {
        return {};
    }
    std::string rest = line.substr(line.find("tap") + 3);
    rest.erase(0, rest.find_first_not_of(" \t"));
    rest.erase(rest.find_last_not_of(" \t") + 1);
    double x = 0.0;
    double y = 0.0;
    std::istringstream point(rest);
    const bool isPoint = (point >> x >> y) && (point >> std::ws).eof();
    return isPoint ? std::string() : rest;
}

// The runner's last lines: what it said of the command it could not carry out.
std::string LastLines(const std::string& text, int count) {
    size_t at = text.size();
    while (at > 0 && count >= 0) {
        at = text.rfind('\n', at - 1);
        if (at == std::string::npos) {
            return text;
        }
        --count;
    }
    return text.substr(at + 1);
}

// How many lines past the request's own a walk back may find the player's state.
constexpr size_t kStepsPast = 10;

// Where a person starts again after meeting the failure: the move that sent the request when
// its control is there to take it, else the last move before it whose control is.
size_t RestartAt(const std::vector<std::string>& commands, size_t trigger) {
    for (size_t at = trigger + 1; at-- > 0;) {
        if (!IsMove(FirstWord(commands[at]))) {
            continue;
        }
        const std::string path = TappedPath(commands[at]);
        if (at == trigger && path.empty()) {
            return at;
        }
        if (!path.empty() && Shown(path)) {
            return at;
        }
    }
    return trigger;
}

// The object a "tap PATH" or "waitfor PATH [S]" line needs; empty for any other line.
std::string NeededPath(const std::string& line) {
    if (FirstWord(line) == "waitfor") {
        std::istringstream words(line);
        std::string command;
        std::string path;
        words >> command >> path;
        return path;
    }
    return TappedPath(line);
}

// The first line from `from` up to `last` whose object, as `pathOf` reads it from the line, is
// there now.
size_t SeekShown(const std::vector<std::string>& commands, size_t from, size_t last,
                 std::string (*pathOf)(const std::string&)) {
    for (size_t at = from; at <= last && at < commands.size(); ++at) {
        const std::string path = pathOf(commands[at]);
        if (!path.empty() && Shown(path)) {
            return at;
        }
    }
    return std::string::npos;
}

// After a step that no longer applies (the player's state moved on past it: a club already
// founded, a page already open), the first later line up to `last` whose object is there now.
size_t SeekShown(const std::vector<std::string>& commands, size_t from, size_t last) {
    return SeekShown(commands, from, last, &NeededPath);
}

// After a step refused for a spent count, the first later tap up to `last` whose control is
// there now. Only taps: a later wait for the page already shown would leave the player standing
// on it.
size_t SeekTapShown(const std::vector<std::string>& commands, size_t from, size_t last) {
    return SeekShown(commands, from, last, &TappedPath);
}

// The popup that sells one more try of something whose tries are counted (a stage's plays, the
// club raid's daily try).
constexpr const char* kCountCharge = "UI Root/Popup/UIPopupStageCountCharge";

// The common question's yes, when the question is on top.
constexpr const char* kQuestionYes =
    "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";

// A tap on a wear cell of the dress room whose put-on mark shows: the wear is on already, and
// the tap would take it off.
bool TakesOffAWearOn(const std::string& line) {
    const std::string path = TappedPath(line);
    constexpr std::string_view kButton = "/btnSlot";
    if (path.size() <= kButton.size() || !path.ends_with(kButton)) {
        return false;
    }
    return Shown(path.substr(0, path.size() - kButton.size()) + "/objItemPart/objPutOn");
}

// Whether the script has a move after line `at`: without one, what follows only waits for what
// that move's answer shows and takes pictures of it.
bool MovesAfter(const std::vector<std::string>& commands, size_t at) {
    for (size_t next = at + 1; next < commands.size(); ++next) {
        if (IsMove(FirstWord(commands[next]))) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> ReadCommands(const fs::path& script) {
    std::vector<std::string> commands;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        commands.push_back(std::move(line));
    }
    return commands;
}

}  // namespace

std::vector<std::string> Unswept(const std::vector<devserver::HttpRequest>& received) {
    std::set<std::string> rows;
    for (const std::vector<RoadRequest>* table : {&MainRoadRequests(), &TutorialsRoadRequests()}) {
        for (const RoadRequest& row : *table) {
            rows.insert(std::string(row.method) + " " + row.path);
        }
    }
    for (const ScriptRequest& row : ScriptRoadRequests()) {
        rows.insert(std::string(row.method) + " " + row.path);
    }
    std::vector<std::string> unswept;
    std::set<std::string> listed;
    for (const devserver::HttpRequest& request : received) {
        // The chat's socket upgrade, which no failure kind of an answer applies to (the chat's
        // own tests fail the socket); and the logout the quit sends after the script's last
        // line, when no player is left to meet its failure.
        const bool logout = request.method == "DELETE" && request.path == "/v1/session";
        if (request.path.starts_with("/ws/") || logout) {
            continue;
        }
        std::string key = request.method + " " + request.path;
        if (!rows.contains(key) && listed.insert(key).second) {
            unswept.push_back(std::move(key));
        }
    }
    return unswept;
}

CaseResult PlayScriptWithFailure(support::StandIn& standIn, const fs::path& folder,
                                 const ScriptRequest& request,
                                 std::optional<devserver::Fault> fault,
                                 std::vector<std::string>* sent) {
    CaseResult result;
    devserver::FaultPlan& plan = standIn.game.Faults();
    plan.ClearPending();
    plan.SetSettings({.errorCode = devserver::FaultSettings{}.errorCode, .noAnswerMs = kNoAnswerMs});
    const fs::path script = kScripts / (std::string(request.script) + ".txt");
    const app::ScriptHeader header = HeaderOf(script);
    const fs::path data = folder / "data";
    fs::create_directories(folder / "build" / "run");
    if (!header.after.empty()) {
        std::vector<std::string> lines;
        const Played first = PlayScript(standIn, data, kScripts / header.after, lines);
        if (!first.errors.empty()) {
            result.problems.push_back("the script it continues wrote an error line: " +
                                      first.errors.front());
        }
    }
    PrepareStandIn(standIn, header);
    const size_t firstRequest = standIn.server.Received().size();

    bool finished = false;
    {
        engine::Engine engine(std::make_unique<engine::ManualClock>());
        auto errors = std::make_shared<std::vector<std::string>>();
        engine::Log::SetEnabled(false);
        engine::Log::SetSink([errors](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) {
                errors->emplace_back(line);
            }
        });
        engine::DataFolder::Set(data);
        PointRunnerAt(standIn.server);
        std::ostringstream out;
        app::Runner runner(engine, out, /*paced=*/false);
        FailureWatch watch(standIn, request.method, request.path, request.skip, fault.has_value(),
                           result);
        std::uint64_t frames = 0;
        std::uint64_t settledFrames = 0;
        double settledSeconds = 0.0;
        // Each frame as the road player runs one: what is on its way is waited for between
        // frames, and only the frames that start with nothing on its way count towards a wait.
        runner.frameStepper = [&](const std::function<void()>& step) {
            const bool settled = !app::Runner::WorkUnderWay();
            const double before = engine.Time().realtimeSinceStartup;
            step();
            ++frames;
            if (settled) {
                ++settledFrames;
                settledSeconds += engine.Time().realtimeSinceStartup - before;
            }
            app::Runner::WaitForWork();
            ShortenTimeOuts();
            watch.AfterFrame(frames, settledFrames, settledSeconds, engine.ActiveSceneName());
        };
        if (fault) {
            plan.FailNext(request.method, request.path, *fault, request.skip);
        }
        runner.StartGame();

        const std::vector<std::string> commands = ReadCommands(script);
        size_t lastMove = std::string::npos;
        // The moves made from the idle lobby: where a person who was sent back to the title
        // walks again from.
        std::vector<size_t> lobbyMoves;
        bool lastMoveFromLobby = false;
        size_t trigger = std::string::npos;
        int retries = 0;
        bool recovering = false;  // walking again towards what sent the failed request
        bool walked = false;      // a line carried out since the walk last began again
        int closedInTheWay = 0;
        std::string journal;
        const auto note = [&journal](const std::string& line) { journal += "  " + line + "\n"; };
        size_t at = 0;
        std::string stuck;
        while (at < commands.size()) {
            const std::string& line = commands[at];
            const std::string word = FirstWord(line);
            // Pictures change nothing the play depends on: the road scripts' own test looks at
            // them.
            if (word == "shot" || word == "screen") {
                ++at;
                continue;
            }
            if (IsMove(word)) {
                lastMove = at;
                // The first move of each stay in the idle lobby: where a walk from it began.
                const bool idle = LobbyIsIdle();
                if (idle && !lastMoveFromLobby) {
                    lobbyMoves.push_back(at);
                }
                lastMoveFromLobby = idle;
            }
            // Dressing again after a failure, the player finds on already what the script puts
            // on (a look the server kept from the first try: an arena theme's best outfit comes
            // back on): she leaves it on rather than tap it off.
            if (recovering && TakesOffAWearOn(line)) {
                note("line " + std::to_string(at + 1) + ": its wear is on already, left on");
                ++at;
                continue;
            }
            runner.ClearFailed();
            const bool goOn = runner.Execute(line);
            if (result.injected && trigger == std::string::npos) {
                trigger = lastMove;
            }
            if (!runner.Failed()) {
                walked = true;
                ++at;
                if (!goOn) {
                    break;
                }
                continue;
            }
            // The command could not be carried out: before the failure, the script itself is
            // broken; after it, a person confirms what the failure showed and does again what
            // sent the request.
            // The walk back may meet a count the failed play spent (the club raid's daily try, a
            // stage's plays): the step opens the charge popup, which sells another try. The player
            // does not buy it: they close it and go on at the first later step whose control is
            // there, leaving the page for the one before it (never past the idle lobby) while
            // none is.
            if (result.injected && trigger != std::string::npos && Shown(kCountCharge)) {
                runner.Execute("back");
                runner.Execute("wait 0.5");
                size_t next = SeekTapShown(commands, at + 1, trigger + kStepsPast);
                for (int left = 0; next == std::string::npos && left < 3 && !LobbyIsIdle() &&
                                   !Shown(kCountCharge) && NoticeOnTop().confirm.empty();
                     ++left) {
                    runner.Execute("back");
                    runner.Execute("wait 1");
                    next = SeekTapShown(commands, at + 1, trigger + kStepsPast);
                }
                if (next != std::string::npos) {
                    note("line " + std::to_string(at + 1) +
                         ": a spent count's charge, not bought; on at line " +
                         std::to_string(next + 1));
                    at = next;
                    continue;
                }
            }
            // A popup left over the page (a reward, a stage's info) takes the tap: a person
            // closes it and taps again.
            if (result.injected && closedInTheWay < kScriptRetries &&
                LastLines(out.str(), 1).find(" reached UI Root/Popup/") != std::string::npos) {
                ++closedInTheWay;
                note("line " + std::to_string(at + 1) + ": a popup in the way, closed");
                runner.Execute("back");
                runner.Execute("wait 0.5");
                continue;
            }
            if (recovering) {
                // The server may have done what the failed request asked before its answer
                // broke: the player's state can be a few steps past it.
                if (const size_t next = SeekShown(commands, at + 1, trigger + kStepsPast);
                    next != std::string::npos && NoticeOnTop().confirm.empty()) {
                    note("line " + std::to_string(at + 1) + " no longer applies: on at line " +
                         std::to_string(next + 1));
                    at = next;
                    continue;
                }
                // An answer spoilt only in its payload was the server's own: it did what the
                // request asked. When that request was the script's last move, the walk back
                // (once it has carried out a line: the player is on the way again, not still
                // being sent to the title) finds its control gone with what it sold or spent,
                // and what the script still waits for (the answer's reward) comes with that
                // answer only: the play is over, and the checks of both sides judge it.
                if (walked && fault && devserver::SpoilsRealAnswer(*fault) && at <= trigger &&
                    !MovesAfter(commands, trigger) && NoticeOnTop().confirm.empty()) {
                    note("line " + std::to_string(at + 1) +
                         " no longer applies and no move follows the failed one: at the end");
                    at = commands.size();
                    continue;
                }
            }
            if (!result.injected || trigger == std::string::npos || retries == kScriptRetries) {
                stuck = "line " + std::to_string(at + 1) + " \"" + line +
                        "\" could not be carried out; the runner's last lines:\n" +
                        LastLines(out.str(), 4) + "what the player did after the failure:\n" +
                        journal;
                break;
            }
            ++retries;
            recovering = true;
            walked = false;
            bool answered = false;
            for (int confirmed = 0; confirmed < 4; ++confirmed) {
                const ShownNotice notice = NoticeOnTop();
                if (notice.confirm.empty()) {
                    // The failure's own question (ask the result again?) over its notice or in
                    // its place: a person takes the way on it offers, and waits where they stood.
                    if (!answered && Shown(kQuestionYes)) {
                        answered = true;
                        note("answered the question the failure asked: yes");
                        runner.Execute(std::string("tap ") + kQuestionYes);
                        runner.Execute("wait 0.5");
                        continue;
                    }
                    break;
                }
                ++result.notices;
                note("confirmed the notice: " + notice.texts);
                if (notice.blank) {
                    result.problems.push_back("a notice without its text: " + notice.texts);
                }
                runner.Execute("tap " + notice.confirm);
                runner.Execute("wait 0.5");
            }
            // A confirm that starts again from the title takes a moment to get there.
            runner.Execute("wait 2");
            // Sent back to the title, the player starts again; asked by the sign-in for the
            // terms again (its own answer to what the failure left: an agreement to the data's
            // transfer, given again, takes the terms again), the player agrees to them all, as a
            // new player does. Either way the player reaches the lobby and walks again from the
            // last move the lobby saw before the failure.
            const bool atTitle = Shown(road::kTitleStart);
            if (atTitle || Shown(logintest::kAllAgree)) {
                note(atTitle ? "back at the title" : "the sign-in asks for the terms: agreed to all");
                runner.Execute(std::string("tap ") + (atTitle ? road::kTitleStart : logintest::kAllAgree));
                runner.Execute("waitscene MainLobby 60");
                for (int closing = 0; closing < 6 && !LobbyIsIdle(); ++closing) {
                    runner.Execute("wait 2");
                    if (!LobbyIsIdle() && NoticeOnTop().confirm.empty()) {
                        runner.Execute("back");
                    }
                }
                const auto from = std::find_if(lobbyMoves.rbegin(), lobbyMoves.rend(),
                                               [trigger](size_t move) { return move <= trigger; });
                if (from != lobbyMoves.rend()) {
                    at = *from;
                } else if (TappedPath(commands[trigger]) == road::kTitleStart) {
                    // The failure came before the lobby, from the title's own start.
                    at = trigger + 1;
                } else {
                    at = RestartAt(commands, trigger);
                }
                note(std::string(LobbyIsIdle() ? "in the idle lobby" : "not yet in the idle lobby") +
                     "; again from line " + std::to_string(at + 1));
                continue;
            }
            if (answered) {
                note("on at line " + std::to_string(at + 1));
                continue;
            }
            at = RestartAt(commands, trigger);
            note("again from line " + std::to_string(at + 1));
        }
        finished = stuck.empty() && at >= commands.size();
        if (finished) {
            runner.Execute("wait 1");
        }
        watch.Conclude(finished);
        if (sent != nullptr) {
            const auto received = standIn.server.Received();
            for (size_t i = firstRequest; i < received.size(); ++i) {
                sent->push_back(received[i].method + " " + received[i].path);
            }
        }
        if (finished) {
            for (std::string& problem : ScriptRoadProblems(data, standIn.game)) {
                result.problems.push_back(std::move(problem));
            }
            // Where the two sides part, the walk back says what the player did.
            if (!result.problems.empty() && !journal.empty()) {
                result.report = "what the player did after the failure:\n" + journal;
            }
        } else {
            result.problems.push_back("the script did not play to its end");
            result.report = stuck;
        }
        for (const std::string& line : *errors) {
            if (line.starts_with("[Routine]") || line.starts_with("[Engine]")) {
                result.problems.push_back("an exception escaped: " + line);
            }
        }
        engine.SendApplicationQuit();
        engine::Settings::Save();
    }
    result.finished = finished;
    plan.ClearPending();
    return result;
}

}  // namespace reliability
