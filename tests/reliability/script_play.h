#pragma once
// One play of a road script as `scripts/run --fast --script` plays it: the runner on the data
// folder's install against the stand-in, whose new accounts start as the script's header says.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/runner.h"
#include "devserver/server.h"
#include "support/stand_in.h"

namespace reliability {

app::ScriptHeader HeaderOf(const std::filesystem::path& script);

// What the runner printed and logged while it played one script.
struct Played {
    int status = 0;
    std::string out;
    std::vector<std::string> errors;
    // The failures' notices the runner answered (with --on-notice), and of them with Retry.
    int noticesAnswered = 0;
    int retriesTaken = 0;
    // The walks back to a leg's start that failures asked for.
    int walkBacks = 0;
    int legsWalkedOn = 0;
};

// The settings scripts/run writes into the runner's build settings file.
void PointRunnerAt(const devserver::Server& server);

// New accounts of the stand-in start as the script's header says: past the tutorials or not,
// with the stages it names won.
void PrepareStandIn(support::StandIn& standIn, const app::ScriptHeader& header);

// One start of the runner, as main.cpp makes it with --fast, on the data folder. Every line of
// the log, all levels, is added to `lines`. With `answer`, as with --on-notice, the runner
// answers the failures' notices itself.
// `atEnd`, when given, runs once the script is done, while the client still stands: to read its
// side of the account.
Played PlayScript(support::StandIn& standIn, const std::filesystem::path& data,
                  const std::filesystem::path& script, std::vector<std::string>& lines,
                  app::NoticeAnswer answer = app::NoticeAnswer::None,
                  const std::function<void()>& atEnd = {});

}  // namespace reliability
