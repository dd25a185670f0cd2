/*
 * Finds reward amounts by following ids from table to table: a mission or goal row gives a
 * reward_id, and the reward_table.json row with that id gives the amount under the caller's key.
 * The lookups share one static map of parsed tables, filled on first use.
 */
#include "support/sample_rewards.h"

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "runway/content_dir.h"

namespace support {

namespace json = boost::json;

// try_emplace tells whether the table is new, so later calls skip the file. A std::map does not
// move its elements, so a returned reference stays valid while further tables are read. A file
// whose top level is no array gives no rows.
const json::array& SampleRows(const char* table) {
    static std::map<std::string, json::array> read;
    auto [at, added] = read.try_emplace(table);
    if (added) {
        std::ifstream in(std::filesystem::path(RUNWAY_CONTENT_DIR) /
                         "Tables/static/static_data" / table);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        json::value rows = json::parse(text);
        if (rows.is_array()) {
            at->second = std::move(rows.as_array());
        }
    }
    return at->second;
}

const json::object* SampleRowById(const json::array& rows, std::int64_t id) {
    for (const json::value& row : rows) {
        const json::object* object = row.if_object();
        const json::value* rowId = object != nullptr ? object->if_contains("id") : nullptr;
        if (rowId != nullptr && rowId->is_int64() && rowId->get_int64() == id) {
            return object;
        }
    }
    return nullptr;
}

namespace {

// The `key` of the reward row that `row` names by "reward_id"; 0 without either row.
std::int64_t RewardOf(const json::object* row, std::string_view key) {
    if (row == nullptr) {
        return 0;
    }
    // A row without an integer reward_id makes at or as_int64 throw; a reward_id with no row, or a
    // key the reward lacks, gives 0.
    const json::object* reward =
        SampleRowById(SampleRows("reward_table.json"), row->at("reward_id").as_int64());
    const json::value* amount = reward != nullptr ? reward->if_contains(key) : nullptr;
    return amount != nullptr && amount->is_int64() ? amount->get_int64() : 0;
}

}  // namespace

std::int64_t DailyMissionReward(int missionId, std::string_view key) {
    return RewardOf(SampleRowById(SampleRows("daily_mission.json"), missionId), key);
}

std::int64_t DailyGoalReward(int step, std::string_view key) {
    for (const json::value& row : SampleRows("daily_mission_goal.json")) {
        const json::object& goal = row.as_object();
        // The step alone does not decide: the row must also be of group 1, and the first such row
        // is used.
        if (goal.at("step").as_int64() == step && goal.at("group").as_int64() == 1) {
            return RewardOf(&goal, key);
        }
    }
    return 0;
}

}  // namespace support
