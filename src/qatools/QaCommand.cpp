// The QA command: one engine on the real clock, one ProbabilityCheck on it, frames stepped while
// the I/O loop waits between them, and a progress line a second.

#ifdef RUNWAY_QA_TOOLS

#include "qatools/QaCommand.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "qatools/ContentTables.h"
#include "qatools/ProbabilityCheck.h"
#include "qatools/QaContentTools.h"

namespace qatools {
namespace {

constexpr std::string_view kUsage =
    "usage: runway-qa --config FILE --out DIR TOOL [ARG] [--seconds S] [--slots N] [--draws N]\n"
    "tools: make-accounts [N], load-user-ids, login-loop WORKERS, draw-check, draw-load,\n"
    "       data-get, qa-test [N], club-create [N], club-join, join-club [N], hearts [N],\n"
    "       ban-nicknames  (qa-test and club-create read the tables of --content DIR, by\n"
    "       default the game's content)\n"
    "   or: runway-qa --content DIR --out DIR TOOL [--sources DIR]\n"
    "tools: route-check, route-data-check, wear-art-check, wear-data-match, text-key-check\n";

struct Options {
    std::string config, out, tool, arg, content, sources;
    double seconds = 10;
    int slots = 0, draws = 0;
};

std::optional<Options> Parse(std::span<const std::string_view> args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string(a) + " needs a value";
                return std::nullopt;
            }
            return std::string(args[++i]);
        };
        try {
            if (a == "--config" || a == "--out" || a == "--seconds" || a == "--slots" ||
                a == "--draws" || a == "--content" || a == "--sources") {
                const auto v = value();
                if (!v) {
                    return std::nullopt;
                }
                if (a == "--config") o.config = *v;
                if (a == "--content") o.content = *v;
                if (a == "--sources") o.sources = *v;
                if (a == "--out") o.out = *v;
                if (a == "--seconds") o.seconds = std::stod(*v);
                if (a == "--slots") o.slots = std::stoi(*v);
                if (a == "--draws") o.draws = std::stoi(*v);
            } else if (o.tool.empty()) {
                o.tool = std::string(a);
            } else if (o.arg.empty()) {
                o.arg = std::string(a);
            } else {
                error = "unexpected " + std::string(a);
                return std::nullopt;
            }
        } catch (...) {
            error = "bad number for " + std::string(a);
            return std::nullopt;
        }
    }
    if (IsContentTool(o.tool)) {
        if (o.content.empty() || o.out.empty()) {
            error = "--content and --out are needed";
            return std::nullopt;
        }
        return o;
    }
    if (o.config.empty() || o.out.empty() || o.tool.empty()) {
        error = "--config, --out and a tool are needed";
        return std::nullopt;
    }
    return o;
}

struct Run {
    std::function<void()> start;
    std::function<bool()> done;
    bool loop = false;    // runs until time is up
    bool tables = false;  // its scripts read the game's tables
};

std::optional<Run> MakeRun(const Options& o, ProbabilityCheck& qa, std::string& error) {
    const int n = o.arg.empty() ? 0 : std::stoi(o.arg);
    if (o.slots > 0) {
        qa.totalLoop = o.slots;
    }
    if (o.draws > 0) {
        qa.coroutineLoopCnt = o.draws;
    }
    if (o.tool == "make-accounts") {
        if (n > 0) qa.createAccCnt = n;
        return Run{[&qa] { qa.CreateUser(); }, [&qa] { return qa.finishedWorkers >= qa.createAccCnt; }};
    }
    if (o.tool == "load-user-ids") {
        return Run{[&qa] { qa.LoadUserIdList(); }, [] { return true; }};
    }
    if (o.tool == "login-loop") {
        if (n <= 0) {
            error = "login-loop needs WORKERS, one or more";
            return std::nullopt;
        }
        return Run{[&qa, n] { qa.LoginAndFriend(n); }, [] { return false; }, true};
    }
    if (o.tool == "draw-check") {
        return Run{[&qa] { qa.StartGacha(); }, [&qa] { return qa.gachaDone; }};
    }
    if (o.tool == "draw-load") {
        return Run{[&qa] { qa.StartRoutine(qa.ServerSlayer()); }, [] { return false; }, true};
    }
    if (o.tool == "data-get") {
        return Run{[&qa] { qa.StartDataGet(); }, [&qa] {
                       return qa.latency.Count("/v1/data") +
                                  static_cast<size_t>(qa.sessionFailCnt) >=
                              static_cast<size_t>(qa.totalLoop);
                   }};
    }
    if (o.tool == "qa-test") {
        if (n > 0) qa.testCount = n;
        return Run{[&qa] { qa.StartQATest(); },
                   [&qa] { return qa.finishedWorkers >= qa.testCount; }, false, true};
    }
    if (o.tool == "club-create") {
        if (n > 0) qa.clubCreateCnt = n;
        return Run{[&qa] { qa.StartClubCreate(); }, [&qa] { return qa.clubCreateDone; }, false,
                   true};
    }
    if (o.tool == "club-join") {
        return Run{[&qa] { qa.StartClubJoin(); }, [&qa] { return qa.finishedWorkers >= 60; }};
    }
    if (o.tool == "join-club") {
        const int workers = n > 0 ? n : 1;
        return Run{[&qa, workers] {
                       qa.ResetRunCounters();
                       for (int32_t i = 0; i < workers; ++i) {
                           qa.StartRoutine(qa.ClubJoin(i));
                       }
                   },
                   [&qa, workers] { return qa.finishedWorkers >= workers; }};
    }
    if (o.tool == "hearts") {
        const int workers = n > 0 ? n : static_cast<int>(qa.settings.loginAccounts.size());
        return Run{[&qa, workers] {
                       qa.ResetRunCounters();
                       const auto& senders = qa.settings.loginAccounts;
                       if (workers == 0 || workers > static_cast<int>(senders.size())) {
                           qa.runRefused = true;
                           engine::Log::Error("QA", "hearts of " + std::to_string(workers) +
                                                        " senders refused: " +
                                                        std::to_string(senders.size()) +
                                                        " login accounts configured");
                           return;
                       }
                       for (int32_t i = 0; i < workers; ++i) {
                           qa.StartRoutine(qa.HeartSend(senders[static_cast<size_t>(i)], i));
                       }
                   },
                   [&qa, workers] { return qa.finishedWorkers >= workers; }};
    }
    if (o.tool == "ban-nicknames") {
        return Run{[&qa] { qa.StartBanNicknameSet(); }, [&qa] { return qa.banNicknameDone; }};
    }
    error = "unknown tool " + o.tool;
    return std::nullopt;
}

void Progress(std::ostream& out, const ProbabilityCheck& qa, double elapsed) {
    out << "[" << static_cast<int>(elapsed) << "s] sessions " << qa.sessionCnt << " (failed "
        << qa.sessionFailCnt << "), accounts " << qa.userIdList.size() << ", passes "
        << qa.loginPassCnt << ", draws " << qa.currCallCnt << ", errors " << qa.requestErrorCnt
        << "\n"
        << qa.latency.Report();
    out.flush();
}

}  // namespace

int RunQaCommand(std::span<const std::string_view> args, std::ostream& out) {
    std::string error;
    const std::optional<Options> o = Parse(args, error);
    if (o && IsContentTool(o->tool)) {
        return RunContentTool({o->tool, o->content, o->out, o->sources}, out);
    }
    std::optional<QaSettings> config;
    if (o) {
        config = LoadQaSettings(o->config, &error);
    }
    if (!o || !config) {
        out << error << "\n" << kUsage;
        return 2;
    }
    std::filesystem::create_directories(o->out);
    engine::Engine engine;
    engine::Log::SetEnabled(false);  // progress goes to `out`; errors still reach the log
    const std::filesystem::path tablesWork = std::filesystem::path(o->out) / ".tables";
    struct DropTables {
        std::filesystem::path folder;
        ~DropTables() {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    } dropTables{tablesWork};
    auto* object = engine::GameObject::Create("ProbabilityCheck");
    auto* qa = object->AddComponent<ProbabilityCheck>();
    qa->Configure(*config, o->out);
    if (qa->user_id_file_path.empty()) {
        qa->user_id_file_path = std::filesystem::path(o->out) / "user_ids.txt";
    }
    std::optional<Run> run;
    try {
        run = MakeRun(*o, *qa, error);
    } catch (...) {
        error = "bad number " + o->arg;
    }
    if (!run) {
        out << error << "\n" << kUsage;
        return 2;
    }
    if (run->tables) {
        const std::filesystem::path content =
            o->content.empty() ? engine::Assets::ContentRoot() : std::filesystem::path(o->content);
        if (!LoadContentTables(content, tablesWork, &error)) {
            out << o->tool << ": " << error << "\n";
            return 2;
        }
    }
    const auto began = std::chrono::steady_clock::now();
    const double limit = run->loop ? o->seconds : o->seconds * 30;
    run->start();
    if (qa->runRefused) {
        Progress(out, *qa, 0);
        out << "refused: the configuration does not allow this run (see the error above)\n";
        return 1;
    }
    double nextReport = 1;
    for (;;) {
        engine.Step();
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (elapsed >= nextReport) {
            Progress(out, *qa, elapsed);
            nextReport += 1;
        }
        if ((!run->loop && run->done()) || elapsed >= limit) {
            break;
        }
        engine::IoLoop::Get().Wait(0.002);
    }
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    qa->stopLoops = true;
    Progress(out, *qa, elapsed);
    out << "done in " << elapsed << " s";
    if (qa->loginPassCnt > 0) {
        out << ", " << static_cast<double>(qa->loginPassCnt) / elapsed << " passes a second";
    }
    out << "\n";
    if (!run->loop && !run->done()) {
        out << "stopped: time limit reached\n";
        return 1;
    }
    return qa->AnythingFailed() ? 1 : 0;
}

}  // namespace qatools

#endif
