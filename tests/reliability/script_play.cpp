#include "reliability/script_play.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "login/login_fixture.h"

namespace reliability {

namespace fs = std::filesystem;

app::ScriptHeader HeaderOf(const fs::path& script) {
    std::ifstream in(script);
    return app::ReadScriptHeader(in);
}

void PointRunnerAt(const devserver::Server& server) {
    support::PointClientAt(server);
    logintest::PointSignInAt(server.BaseUrl());
}

// The settings hold until the next call, so a script played after another needs its own header
// applied again.
void PrepareStandIn(support::StandIn& standIn, const app::ScriptHeader& header) {
    standIn.game.SetNewAccountTutorialsDone(header.tutorialsDone);
    standIn.game.SetNewAccountStagesWon({header.stagesWon.begin(), header.stagesWon.end()});
}

Played PlayScript(support::StandIn& standIn, const fs::path& data, const fs::path& script,
                  std::vector<std::string>& lines, app::NoticeAnswer answer,
                  const std::function<void()>& atEnd) {
    PrepareStandIn(standIn, HeaderOf(script));
    Played played;
    auto errors = std::make_shared<std::vector<std::string>>();
    // Outlives the engine's block, so lines logged during its teardown are still collected.
    std::shared_ptr<std::vector<std::string>> kept;
    {
        engine::Engine engine(std::make_unique<engine::ManualClock>());
        // Every level: a secret must reach no line, whichever switch lets it be written.
        auto all = std::make_shared<std::vector<std::string>>();
        engine::Log::SetEnabled(true);
        // The sink is not taken off here; it shares ownership of both lists, so a later line still
        // finds them alive.
        engine::Log::SetSink([errors, all](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) {
                errors->emplace_back(line);
            }
            all->emplace_back(line);
        });
        kept = all;
        engine::DataFolder::Set(data);
        PointRunnerAt(standIn.server);
        std::ostringstream out;
        app::Runner runner(engine, out, /*paced=*/false);
        runner.SetNoticeAnswer(answer);
        runner.StartGame();
        std::ifstream in(script);
        played.status = runner.RunScript(in);
        played.noticesAnswered = runner.NoticesAnswered();
        played.retriesTaken = runner.RetriesTaken();
        played.walkBacks = runner.WalkBacks();
        played.legsWalkedOn = runner.LegsWalkedOn();
        // Must come before the quit.
        if (atEnd) {
            atEnd();
        }
        engine.SendApplicationQuit();
        engine::Settings::Save();
        played.out = out.str();
    }
    played.errors = *errors;
    lines.insert(lines.end(), kept->begin(), kept->end());
    return played;
}

}  // namespace reliability
