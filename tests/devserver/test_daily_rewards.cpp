// A claimed daily mission or daily goal step pays the reward row its row in the sample tables
// names, and a claimed mission adds its row's goal points, as the client's own copy of those
// tables shows it: the expected figures are read here from the same files.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runway/content_dir.h"
#include "devserver/game_api.h"
#include "seeded_api.h"
#include "support/sample_rewards.h"

namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

using support::SampleRows;

const json::object& RowById(const json::array& rows, std::int64_t id) {
    if (const json::object* row = support::SampleRowById(rows, id)) {
        return *row;
    }
    ADD_FAILURE() << "no row " << id;
    static const json::object none;
    return none;
}

// The sample's reward row of a daily mission.
json::object SampleReward(std::int64_t missionId) {
    return RowById(SampleRows("reward_table.json"),
                   RowById(SampleRows("daily_mission.json"), missionId).at("reward_id").as_int64());
}

// The sample's daily goal rows of the daily group, in table order.
std::vector<json::object> SampleDailyGoals() {
    std::vector<json::object> goals;
    for (const json::value& row : SampleRows("daily_mission_goal.json")) {
        if (row.at("group").as_int64() == 1) {
            goals.push_back(row.as_object());
        }
    }
    return goals;
}

class DailyRewards : public devtest::SeededApi {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SeededApi::SetUp());
        const json::object login =
            Answer("POST", "/v1/session",
                   R"({"user_id":"0000000000000","device_id":"d","os_type":"A",)"
                   R"("push_allowance":"N","night_push_allowance":"N","reg_id":""})");
        ASSERT_EQ(login.at("code"), 0);
        session = std::string(login.at("msg").at("session").as_string());
        userId = std::string(login.at("msg").at("user").at("user_id").as_string());
    }

    // The missions given, each cleared with its reward waiting.
    void Cleared(const std::vector<std::int64_t>& ids) {
        json::array missions;
        for (const std::int64_t id : ids) {
            missions.push_back(json::object{{"mission_id", id},
                                            {"type", 1},
                                            {"clear_cnt", 1},
                                            {"current_cnt", 1},
                                            {"cleared_yn", "Y"},
                                            {"reward_yn", "Y"}});
        }
        api.SetUserTable(userId, "user_daily_mission", missions);
    }

    json::object Claim(const std::string& ids) {
        return Answer("GET", "/v1/daily_mission/reward?session=" + session + "&mission_id=" + ids);
    }

    std::int64_t Held(const char* key) const { return api.User(userId)->at(key).as_int64(); }

    // The daily goal's steps, each cleared with its reward waiting as `waiting` says.
    void GoalSteps(bool waiting) {
        json::array steps;
        for (const json::object& goal : SampleDailyGoals()) {
            steps.push_back(json::object{{"step", goal.at("step")},
                                         {"group_id", 1},
                                         {"cleared_yn", waiting ? "Y" : "N"},
                                         {"reward_yn", waiting ? "Y" : "N"}});
        }
        api.SetUserTable(userId, "user_daily_mission_goal_reward", steps);
    }

    // The goal points as the mission list answers them.
    std::int64_t GoalPoints() {
        const json::object list = Answer("GET", "/v1/daily_mission?session=" + session);
        return list.at("msg").at("user_daily_mission_goal").at("current_point").as_int64();
    }

    // The steps the stand-in holds cleared with their reward waiting.
    std::vector<std::int64_t> WaitingSteps() const {
        std::vector<std::int64_t> steps;
        for (const json::value& step : api.UserTable(userId, "user_daily_mission_goal_reward")) {
            if (step.at("cleared_yn") == "Y" && step.at("reward_yn") == "Y") {
                steps.push_back(step.at("step").as_int64());
            }
        }
        return steps;
    }

    std::string session;
    std::string userId;
};

// Missions 1 and 2 share a row of coins, hearts and experience, 3 pays 300 coins and 4 the 50
// coins every claim used to pay: each pays its own row, to the purse and in the answer.
TEST_F(DailyRewards, EachSampleMissionPaysItsOwnRewardRow) {
    for (const std::int64_t id : {1, 2, 3, 4}) {
        SCOPED_TRACE(id);
        const json::object row = SampleReward(id);
        Cleared({id});
        const std::int64_t coins = Held("coin");
        const std::int64_t hearts = Held("heart");
        const std::int64_t exp = Held("total_exp");

        const json::object answer = Claim(std::to_string(id));
        ASSERT_EQ(answer.at("code"), 0) << json::serialize(answer);
        const json::object& reward = answer.at("msg").at("reward_data").at(0).as_object();
        EXPECT_EQ(reward.at("coin").as_int64(), row.at("coin").as_int64());
        EXPECT_EQ(Held("coin") - coins, row.at("coin").as_int64());
        EXPECT_EQ(Held("heart") - hearts, row.at("heart").as_int64());
        EXPECT_EQ(Held("total_exp") - exp, row.at("exp").as_int64());
        EXPECT_EQ(reward.contains("heart"), row.at("heart").as_int64() != 0);
    }
    EXPECT_NE(SampleReward(3).at("coin").as_int64(), 50) << "the sample no longer tells apart";
}

// Claimed together, the rows add up into the one reward the client shows; a mission the sample
// has no row for is rewarded but pays nothing.
TEST_F(DailyRewards, MissionsClaimedTogetherAddTheirRowsUp) {
    const json::object first = SampleReward(1);
    const json::object third = SampleReward(3);
    Cleared({1, 3, 99});
    const std::int64_t coins = Held("coin");

    const json::object answer = Claim("1,3,99");
    ASSERT_EQ(answer.at("code"), 0) << json::serialize(answer);
    const std::int64_t paid = first.at("coin").as_int64() + third.at("coin").as_int64();
    const json::object& reward = answer.at("msg").at("reward_data").at(0).as_object();
    EXPECT_EQ(reward.at("coin").as_int64(), paid);
    EXPECT_EQ(reward.at("heart").as_int64(),
              first.at("heart").as_int64() + third.at("heart").as_int64());
    EXPECT_EQ(reward.at("exp").as_int64(), first.at("exp").as_int64() + third.at("exp").as_int64());
    EXPECT_EQ(Held("coin") - coins, paid);
    for (const json::value& mission : api.UserTable(userId, "user_daily_mission")) {
        EXPECT_EQ(mission.at("reward_yn"), "N") << json::serialize(mission);
    }

    Cleared({99});
    const json::object unknown = Claim("99");
    ASSERT_EQ(unknown.at("code"), 0);
    EXPECT_EQ(unknown.at("msg").at("reward_data").at(0), (json::object{{"coin", 0}}));
    EXPECT_EQ(Held("coin") - coins, paid);
}

// Each claimed mission adds its own row's "clear_point" to the goal, a mission the sample has no
// row for adds none, and a step is cleared once the points reach its row's "require_point".
TEST_F(DailyRewards, ClaimedMissionsAddTheirRowsPointsAndClearTheStepsTheyReach) {
    constexpr std::int64_t kNoRow = 99;
    const json::array& missions = SampleRows("daily_mission.json");
    const auto pointsOf = [&missions](std::int64_t id) {
        return id == kNoRow ? 0 : RowById(missions, id).at("clear_point").as_int64();
    };
    ASSERT_NE(pointsOf(2), 10) << "the sample no longer tells apart";
    GoalSteps(false);
    const std::int64_t start = GoalPoints();
    std::int64_t points = start;
    const std::vector<std::vector<std::int64_t>> claims{{2}, {1, 3, kNoRow}, {4}};
    for (const std::vector<std::int64_t>& claim : claims) {
        std::string ids;
        for (const std::int64_t id : claim) {
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
            points += pointsOf(id);
        }
        SCOPED_TRACE(ids);
        Cleared(claim);
        ASSERT_EQ(Claim(ids).at("code"), 0);
        EXPECT_EQ(GoalPoints(), points);
        std::vector<std::int64_t> reached;
        for (const json::object& goal : SampleDailyGoals()) {
            if (points >= goal.at("require_point").as_int64()) {
                reached.push_back(goal.at("step").as_int64());
            }
        }
        EXPECT_EQ(WaitingSteps(), reached);
    }
    EXPECT_GT(points - start, 0);
}

// A cleared goal step pays the reward row its goal row names, once: sapphires as the free pool's
// new total, coins and hearts as amounts, as the answer's one reward object.
TEST_F(DailyRewards, EachSampleGoalStepPaysItsOwnRewardRowOnce) {
    const json::array& rewards = SampleRows("reward_table.json");
    const std::vector<json::object> goals = SampleDailyGoals();
    ASSERT_FALSE(goals.empty());
    GoalSteps(true);
    bool anyNotSapphires = false;
    for (const json::object& goal : goals) {
        const std::int64_t step = goal.at("step").as_int64();
        SCOPED_TRACE(step);
        const json::object& row = RowById(rewards, goal.at("reward_id").as_int64());
        anyNotSapphires = anyNotSapphires || row.at("sapphire").as_int64() != 10;
        const std::int64_t coins = Held("coin");
        const std::int64_t hearts = Held("heart");
        const std::int64_t sapphires = Held("free_sapphire");
        const std::string target = "/v1/daily_mission_goal/reward?session=" + session +
                                   "&step=" + std::to_string(step) + "&group_id=1";

        const json::object answer = Answer("GET", target);
        ASSERT_EQ(answer.at("code"), 0) << json::serialize(answer);
        const json::object& reward = answer.at("msg").as_object();
        EXPECT_EQ(Held("coin") - coins, row.at("coin").as_int64());
        EXPECT_EQ(Held("heart") - hearts, row.at("heart").as_int64());
        EXPECT_EQ(Held("free_sapphire") - sapphires, row.at("sapphire").as_int64());
        const std::vector<std::pair<const char*, std::int64_t>> shown{
            {"coin", row.at("coin").as_int64()},
            {"heart", row.at("heart").as_int64()},
            {"free_sapphire", row.at("sapphire").as_int64() != 0 ? Held("free_sapphire") : 0}};
        for (const auto& [key, value] : shown) {
            EXPECT_EQ(reward.contains(key), value != 0) << key << " in " << json::serialize(reward);
            if (value != 0 && reward.contains(key)) {
                EXPECT_EQ(reward.at(key).as_int64(), value) << key;
            }
        }
        EXPECT_EQ(Answer("GET", target).at("code"), 9001) << "claimed already";
        EXPECT_EQ(Held("coin") - coins, row.at("coin").as_int64());
    }
    EXPECT_TRUE(anyNotSapphires) << "the sample no longer tells apart";
    EXPECT_TRUE(WaitingSteps().empty());
}

// A seed that names a table folder without the rows fails to load, naming the file.
TEST(DailyRewardSeed, ATableFolderWithoutTheRowsIsRefused) {
    std::string pattern = (fs::temp_directory_path() / "devserver-seed-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    fs::create_directories(folder / "tables");
    std::ofstream(folder / "accounts.json") << "[]";
    std::ofstream(folder / "server.json") << R"({"tables": "tables"})";
    std::ofstream(folder / "tables" / "daily_mission.json") << "[]";
    std::ofstream(folder / "tables" / "daily_mission_goal.json") << "[]";
    std::ofstream(folder / "tables" / "reward_table.json") << R"({"id": 1})";

    devserver::GameApi api;
    std::string error;
    EXPECT_FALSE(api.LoadSeed(folder, &error));
    EXPECT_NE(error.find("reward_table.json is no array"), std::string::npos) << error;
    fs::remove(folder / "tables" / "daily_mission.json");
    EXPECT_FALSE(api.LoadSeed(folder, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_NE(error.find("daily_mission.json"), std::string::npos) << error;
    fs::remove_all(folder);
}

}  // namespace
