#pragma once
// What must hold once the main road is done, after any failure on the way: the player's state on
// the stand-in and in the client (its records, its inventory caches on disk, its settings file)
// agree and hold everything the road did, nothing half-applied.

#include <filesystem>
#include <string>
#include <vector>

#include "devserver/game_api.h"

namespace reliability {

// The client's own side, in the process that ran the road: the account it holds, the tables
// loaded, the saved look, and its wear cache and settings file as they read from `dataFolder`.
// Empty when whole; otherwise one line a problem.
std::vector<std::string> ClientProblems(const std::filesystem::path& dataFolder);

// The stand-in's side against the client's records of the same account.
std::vector<std::string> AgreementProblems(const devserver::GameApi& game);

// The stand-in's side alone, for the account `userId`: it exists with the road's nickname and the
// saved look. For a client that has since gone (killed, restarted).
std::vector<std::string> StandInProblems(const devserver::GameApi& game, const std::string& userId);

// The same two for the tutorials road: the account, its tables and its caches whole, the forced
// tutorials complete on the client, and on the stand-in, whose goods agree with the client's.
std::vector<std::string> TutorialsClientProblems(const std::filesystem::path& dataFolder);
std::vector<std::string> TutorialsAgreementProblems(const devserver::GameApi& game);
// The stand-in's side alone of the tutorials road, for the account `userId`: it exists with the
// forced tutorials complete.
std::vector<std::string> TutorialsStandInProblems(const devserver::GameApi& game,
                                                  const std::string& userId);

// Any road script's end, both sides at once: the account stored and held with its tables, its
// caches whole on disk, and the stand-in's wears, coins, sapphires and level the client's.
std::vector<std::string> ScriptRoadProblems(const std::filesystem::path& dataFolder,
                                            const devserver::GameApi& game);

// The settings file of a data folder reads as one whole JSON object, or is absent; empty when so.
std::string SettingsFileProblem(const std::filesystem::path& dataFolder);

}  // namespace reliability
