#pragma once
// The new-account record, and the seed a new database starts from (the sample one is
// content/Server).
//
// "accounts.json": an array of accounts: "user", the account record, plus optional "tables"
// (user table name → rows), "new_mark", "user_chapter_data", "maintenance_pass", "blocked",
// "locked_contents", "restore_code". Keys a seed's record lacks are filled from the new-account
// record. "server.json": optional "status", "app_version", "file_size", "starter_wears",
// "starter_goods", "starter_items", "tutorials_done_at_start" (tutorial ids a new account in the tutorials
// has done from its start) and "tables" (the folder of the client's static tables, relative to
// the seed's, whose rows the stand-in pays from: daily_mission.json, daily_mission_goal.json,
// reward_table.json and the bingo's bingo_detail.json, bingo_reward.json, bingo_line_reward.json).

#include <filesystem>
#include <optional>
#include <string>

#include <boost/json.hpp>

#include "devserver/route_registry.h"

namespace devserver {

// Every key the client's account record reads, in its order, with a new account's values.
boost::json::object NewAccountRecord();

struct Seed {
    boost::json::array accounts;  // checked: each an object with a "user" holding a user_id
    ServerSettings settings;      // from server.json, over the defaults
    // The sample's ambassador seasons (amb_season.json of the tables folder), kept as the shared
    // value kAmbassadorSeasonsValue on every load.
    boost::json::array ambSeasonRows;
};
inline constexpr const char* kAmbassadorSeasonsValue = "amb_season_rows";

// Empty, with `error`, when a file is missing or unreadable or an account has no user id.
std::optional<Seed> ReadSeed(const std::filesystem::path& folder, std::string& error);

// Writes the seed's accounts into a database that has none yet, in one transaction; a database
// seeded before (a second run) keeps its players as they are.
void PlantSeed(GameState& game, const Seed& seed);

}  // namespace devserver
