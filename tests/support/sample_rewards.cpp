#include "support/sample_rewards.h"

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runway/content_dir.h"

namespace support {
namespace {

namespace json = boost::json;

json::array SampleRows(const char* table) {
    std::ifstream in(std::filesystem::path(RUNWAY_CONTENT_DIR) / "Tables/static/static_data" /
                     table);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    json::value rows = json::parse(text);
    return rows.is_array() ? rows.as_array() : json::array();
}

const json::object* RowById(const json::array& rows, std::int64_t id) {
    for (const json::value& row : rows) {
        const json::object* object = row.if_object();
        const json::value* rowId = object != nullptr ? object->if_contains("id") : nullptr;
        if (rowId != nullptr && rowId->is_int64() && rowId->get_int64() == id) {
            return object;
        }
    }
    return nullptr;
}

// The `key` of the reward row that `row` names by "reward_id"; 0 without either row.
std::int64_t RewardOf(const json::object* row, std::string_view key) {
    if (row == nullptr) {
        return 0;
    }
    const json::array rewards = SampleRows("reward_table.json");
    const json::object* reward = RowById(rewards, row->at("reward_id").as_int64());
    const json::value* amount = reward != nullptr ? reward->if_contains(key) : nullptr;
    return amount != nullptr && amount->is_int64() ? amount->get_int64() : 0;
}

}  // namespace

std::int64_t DailyMissionReward(int missionId, std::string_view key) {
    const json::array missions = SampleRows("daily_mission.json");
    return RewardOf(RowById(missions, missionId), key);
}

std::int64_t DailyGoalReward(int step, std::string_view key) {
    for (const json::value& row : SampleRows("daily_mission_goal.json")) {
        const json::object& goal = row.as_object();
        if (goal.at("step").as_int64() == step && goal.at("group").as_int64() == 1) {
            return RewardOf(&goal, key);
        }
    }
    return 0;
}

}  // namespace support
