#pragma once
// What the sample content pays, read from its own table rows as the stand-in reads them: for the
// tests whose expectations follow the sample rather than a number of their own.

#include <cstdint>
#include <string_view>

#include <boost/json.hpp>

namespace support {

// The rows of one of the sample's static tables ("daily_mission.json"), read once in a run.
const boost::json::array& SampleRows(const char* table);
// The row of `rows` whose "id" is `id`; null when none is.
const boost::json::object* SampleRowById(const boost::json::array& rows, std::int64_t id);

// The `key` ("coin", "heart", "exp", ...) of the reward row that the sample's daily mission row
// names; 0 for a mission the sample has no row for.
std::int64_t DailyMissionReward(int missionId, std::string_view key = "coin");
// The `key` of the reward row that the sample's goal row of `step` of the daily group names; 0
// for a step the sample has no row for.
std::int64_t DailyGoalReward(int step, std::string_view key);

}  // namespace support
