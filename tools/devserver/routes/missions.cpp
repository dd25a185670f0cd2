// Missions and what pays out like them: daily missions with the daily goal, achievements,
// attendance, guide missions, welcome missions, the sequential attendance, the returning-player
// offer and the season pass. Per player: the user tables "user_daily_mission" (rows with "type"
// and "clear_cnt" beside the fields the client reads), "user_daily_mission_goal_reward",
// "user_achievement" (with "group_id", and "required_cnt" where the stand-in counts it: see
// feature::CountAchievements), "user_guideline_mission", "user_welcome_mission" (both
// with "reward_wear_id" where the mission gives a wear),
// "user_welcome_mission_step", "user_season_pass" (its first row), "user_season_pass_quest",
// "user_comeback" (its first row) and "user_comeback_reward"; the values "daily_goal",
// "attendance", "welcome_mission_info" and "guide_final_reward".
//
// A daily mission and a step of the daily goal pay the reward row their rows in the sample's tables
// name (ServerSettings::rewardRows), and a claimed mission adds its row's "clear_point" to the
// goal; the other rewards are fixed amounts. Sapphires come back as the pools' new totals, coins
// as amounts.

#include <algorithm>
#include <string>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using rows::Number;
using rows::Text;

// Handlers answer these codes through Fail. 9003 is shared by the attendance make-up and the
// season pass's cash route, and 9001 by every claim that is refused, so changing either number
// alters several routes at once.
constexpr int kNotClaimable = 9001;
constexpr int kNoMakeUp = 9002;
constexpr int kNotEnoughSapphire = 9003;
constexpr int kNoAttendanceReward = 9004;

// The guide and achievement amounts are each used twice per claim, once to pay the purse and once
// to fill the answer, so the constant keeps the two equal.
constexpr std::int64_t kGuideCoin = 50;
constexpr std::int64_t kAchievementCoin = 100;
// Sets the length of the sheet, the total answered as full_attd_cnt and the ceiling for both
// ordinary visits and make-ups, so all four move together when it changes.
constexpr std::int64_t kAttendanceDays = 28;
constexpr std::int64_t kPassCashPrice = 100;
constexpr std::int64_t kMakeUps = 3;
constexpr std::int64_t kMakeUpPrice = 30;

// A mission claim's reward: its coins (paid already), and the wear the mission's row names under
// "reward_wear_id", granted here.
json::object WearRewarded(Account& player, const json::object& mission, std::int64_t coins) {
    // The coins are only reported here. The caller must already have added the same amount to the
    // purse, or the client shows coins that the account does not hold.
    json::object reward{{"coin", coins}};
    // A row that names no wear reads as 0 and leaves the answer with its coins alone. The wear is
    // added on every call, so a caller must mark the mission rewarded and call this once per
    // claim.
    if (const std::int64_t wear = Number(mission, "reward_wear_id"); wear != 0) {
        reward["wear_reward"] = purse::AddWear(player, wear, 1);
    }
    return reward;
}

// Gathers everything the daily mission screen reads. The goal's two fields are rebuilt from the
// stored value rather than passed on as it is, so a player who has earned no points yet still gets
// both, as 0.
json::object DailyMissionList(Account& player) {
    json::object& goal = rows::ObjectValue(player, "daily_goal");
    return json::object{
        {"user_daily_mission", player.Table("user_daily_mission")},
        {"user_daily_mission_goal", json::object{{"current_step", Number(goal, "current_step")},
                                                 {"current_point", Number(goal, "current_point")}}},
        {"user_daily_mission_goal_reward", player.Table("user_daily_mission_goal_reward")}};
}

}  // namespace

// Fills the daily tables of a player who has none: four missions and the five goal steps.
// CountDailyMissions later advances the mission rows and ClaimDailyMissions turns them into
// points, which clear the goal steps.
void feature::StartMissions(Account& player) {
    // The rows of the sample "daily_mission.json": five stages cleared, a brand link opened once
    // (the client reports it), the lobby visited once, which the player's first day has done
    // already, and one stage cleared.
    json::array& missions = player.Table("user_daily_mission");
    // Makes a repeated call harmless: without this check each call would append the same ids
    // again. The goal steps have no check of their own and depend on this one, so the two tables
    // have to be filled together.
    if (!missions.empty()) {
        return;
    }
    // Builds one row. The last argument is the count already reached, and the two flags have to
    // agree with it, because CountDailyMissions only sets them when a count arrives for an
    // uncleared row.
    const auto mission = [](int id, std::int64_t type, int clearCount, const char* cleared,
                            const char* reward, int count) {
        return json::object{{"mission_id", id},   {"type", type},         {"clear_cnt", clearCount},
                            {"current_cnt", count}, {"cleared_yn", cleared}, {"reward_yn", reward}};
    };
    // Shares its type with mission 4, so one stage clear counts on both: after the first, this row
    // stands at 1 of 5 while mission 4 is at 1 of 1 and cleared.
    missions.push_back(mission(1, kStageClearMission, 5, "N", "N", 0));
    missions.push_back(mission(2, 12, 1, "N", "N", 0));
    // Begins cleared with its reward waiting, so ClaimDailyMissions accepts it straight away,
    // while CountDailyMissions passes over it.
    missions.push_back(mission(3, 1, 1, "Y", "Y", 1));
    missions.push_back(mission(4, kStageClearMission, 1, "N", "N", 0));
    json::array& goals = player.Table("user_daily_mission_goal_reward");
    // All five steps begin uncleared in group 1. Step and group together lead to the sample row
    // holding the points to reach, so both must match a row there for the step to be clearable.
    for (int step = 1; step <= 5; ++step) {
        goals.push_back(
            json::object{{"step", step}, {"group_id", 1}, {"cleared_yn", "N"}, {"reward_yn", "N"}});
    }
}

// A player who has been to the theatre also gets its conversation missions whole.
json::object feature::MissionState(Account& player, json::array dailyMissions,
                                   json::array achievements) {
    // Builds the mission_data part of an answer. The two lists come from the caller, which passes
    // only the rows that changed or an empty array, while the goal steps are always sent whole.
    json::object state{{"achv_data", std::move(achievements)},
                       {"daily_mission", std::move(dailyMissions)},
                       {"goal_reward", player.Table("user_daily_mission_goal_reward")}};
    const json::value& theatre = player.Value("theatre");
    // The type test has to come before get_object, which does not check the type itself. A theatre
    // value that is not an object gives null here and so counts as having no missions.
    const json::value* missions =
        theatre.is_object() ? theatre.get_object().if_contains("mission_prog_data") : nullptr;
    // The key is left out altogether, rather than sent empty, when the theatre holds no mission
    // array.
    if (missions != nullptr && missions->is_array()) {
        state["designer_mission_data"] = *missions;
    }
    return state;
}

// Adds count to every open mission of the given type and returns copies of the rows it touched,
// taken after the update, for the caller to hand to MissionState. An empty result means that no
// open mission had this type.
json::array feature::CountDailyMissions(Account& player, std::int64_t type, std::int64_t count) {
    json::array changed;
    for (json::value& row : player.Table("user_daily_mission")) {
        json::object& mission = row.as_object();
        // Skipping cleared rows does more than save work: counting on one would set reward_yn back
        // to "Y" after a claim and let the same reward be taken again.
        if (Number(mission, "type") != type || Text(mission, "cleared_yn") == "Y") {
            continue;
        }
        const std::int64_t reached = Number(mission, "current_cnt") + count;
        mission["current_cnt"] = reached;
        // The count is not cut off at the goal: a mission at 4 of 5 that gets 3 more stores 7 and
        // is cleared. A row without clear_cnt needs 1, so its first count clears it.
        if (reached >= Number(mission, "clear_cnt", 1)) {
            mission["cleared_yn"] = "Y";
            mission["reward_yn"] = "Y";
        }
        changed.push_back(mission);
    }
    return changed;
}

// Works like CountDailyMissions but selects by category and sub_category together. One event can
// advance several achievements of the same kind, and those already achieved are left alone so that
// a claimed reward does not open again.
json::array feature::CountAchievements(Account& player, AchievementEvent event, std::int64_t count) {
    json::array changed;
    for (json::value& row : player.Table("user_achievement")) {
        json::object& achievement = row.as_object();
        if (Number(achievement, "category") != event.category ||
            Number(achievement, "sub_category") != event.sub_category ||
            Text(achievement, "achieved_yn") == "Y") {
            continue;
        }
        const std::int64_t reached = Number(achievement, "current_cnt") + count;
        achievement["current_cnt"] = reached;
        // Both fields are written with the same new total, so whatever accumulated_cnt held before
        // is replaced by current_cnt plus this count.
        achievement["accumulated_cnt"] = reached;
        // The contains test is needed because a missing required_cnt would read as 0 and be
        // reached at once. A row without the field goes on counting and is still returned as
        // changed, but is never marked achieved here.
        if (achievement.contains("required_cnt") && reached >= Number(achievement, "required_cnt")) {
            achievement["achieved_yn"] = "Y";
            achievement["achieved_reward_yn"] = "Y";
        }
        changed.push_back(achievement);
    }
    return changed;
}

namespace {

void AddGetDailyMission(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/daily_mission",
                .query = {{"session", Json::String}},
                .about = "{user_daily_mission, user_daily_mission_goal, "
                         "user_daily_mission_goal_reward}"},
               [](Call& call) { return Ok(DailyMissionList(call.Player())); });
}

// The sample's row of a daily goal step: its points to reach ("require_point") and its reward.
const json::object* DailyGoalRow(const ServerSettings& settings, std::int64_t step,
                                 std::int64_t group) {
    // The sample rows call the group "group", whereas the player's goal rows call it "group_id",
    // so callers translate between the two. Entries that are not objects are skipped, and the
    // first row matching both numbers wins.
    for (const json::value& row : settings.dailyGoalRows) {
        const json::object* goal = row.if_object();
        if (goal != nullptr && Number(*goal, "step") == step && Number(*goal, "group") == group) {
            return goal;
        }
    }
    return nullptr;
}

// The reward row that a sample row (a daily mission's or a goal step's) names by "reward_id", or
// null when there is no such row or it names none the sample has.
const json::object* RewardRowOf(ServerSettings& settings, const json::object* row) {
    // Accepting null lets a caller pass the result of a lookup straight in: a missing sample row
    // and a missing reward row both end as null, and the caller then simply pays nothing.
    return row != nullptr ? rows::Find(settings.rewardRows, "id", Number(*row, "reward_id"))
                          : nullptr;
}

// The cleared missions of the "," list claimed at once: one reward for them all.
Reply ClaimDailyMissions(Call& call) {
    // Handles the ids in list order, paying each mission into one shared reward object and adding
    // up its goal points. Only after the loop are the points added to the goal and the goal steps
    // checked against the new total.
    Account& player = call.Player();
    ServerSettings& settings = call.game.settings;
    json::array changed;
    // Coins start at 0 so that the answer has the field even when no reward row pays any.
    // PayRewardRow receives this same object for each mission.
    json::object reward{{"coin", 0}};
    std::int64_t points = 0;
    std::string ids = call.Text("mission_id");
    // Cuts the list at its commas. For "1,4" the first pass has start 0 and end 1 and takes "1",
    // the second has start 2 and end 3 and takes "4", and start then becomes 4, past the size of
    // 3, which ends the loop.
    for (std::size_t start = 0; start <= ids.size();) {
        // After the last comma find returns npos, and min turns that into the end of the text, so
        // the final id is cut correctly and end + 1 cannot wrap round to 0.
        const std::size_t end = std::min(ids.find(',', start), ids.size());
        json::object* mission = rows::Find(player.Table("user_daily_mission"), "mission_id",
                                           std::string_view(ids).substr(start, end - start));
        // "reward_yn" is "Y" while the reward of a cleared mission waits.
        if (mission == nullptr || Text(*mission, "cleared_yn") != "Y" ||
            Text(*mission, "reward_yn") != "Y") {
            return Fail(kNotClaimable);
        }
        (*mission)["reward_yn"] = "N";
        // The player's row holds only progress. What the mission is worth comes from the sample
        // row whose id equals its mission_id; when there is none, the mission is still marked as
        // claimed but brings neither reward nor points.
        const json::object* row =
            rows::Find(settings.dailyMissionRows, "id", Number(*mission, "mission_id"));
        if (const json::object* paid = RewardRowOf(settings, row)) {
            feature::PayRewardRow(player, *paid, reward);
        }
        points += row != nullptr ? Number(*row, "clear_point") : 0;
        // Copied only after reward_yn has been changed, so the client receives the mission in its
        // claimed state.
        changed.push_back(*mission);
        start = end + 1;
    }
    // The points of all claimed missions go in together, and nothing is taken off when a step is
    // cleared: current_point is a running total against which every step's require_point is
    // measured.
    json::object& goal = rows::ObjectValue(player, "daily_goal");
    goal["current_point"] = Number(goal, "current_point") + points;
    // A step the sample has no row for has no points to reach, so it is never cleared.
    for (json::value& row : player.Table("user_daily_mission_goal_reward")) {
        json::object& step = row.as_object();
        // For example, a goal at 70 points that gains two missions of 20 each reaches 110, which
        // clears a step requiring 100 but not one requiring 120. A single claim can clear several
        // steps.
        const json::object* goalRow =
            DailyGoalRow(settings, Number(step, "step"), Number(step, "group_id"));
        // Steps cleared earlier are left out because setting their reward_yn to "Y" again would
        // reopen a reward that ClaimDailyGoal has already paid.
        if (Text(step, "cleared_yn") != "Y" && goalRow != nullptr &&
            Number(goal, "current_point") >= Number(*goalRow, "require_point")) {
            step["cleared_yn"] = "Y";
            step["reward_yn"] = "Y";
        }
    }
    // The single reward object is wrapped in an array, the form the client gets for this route,
    // whereas ClaimDailyGoal answers with a bare object. MissionState runs last so that
    // goal_reward shows the steps just cleared.
    return Ok(json::object{
        {"reward_data", json::array{std::move(reward)}},
        {"mission_data", feature::MissionState(player, std::move(changed), json::array())}});
}

void AddGetDailyMissionReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/daily_mission/reward",
                .query = {{"session", Json::String}, {"mission_id", Json::String}},
                .about = "{reward_data: [{coin, heart?, exp?, free_sapphire?, wear_reward?, "
                         "item_reward?}], mission_data}: the cleared missions of the \",\" list "
                         "rewarded, each with the reward row and the goal points (\"clear_point\") "
                         "its daily mission row names; 9001 when one is not claimable"},
               ClaimDailyMissions);
}

// A cleared goal step whose reward waits pays the reward row its row in the sample names, as one
// reward object; a step the sample has no row for pays nothing.
Reply ClaimDailyGoal(Call& call) {
    // Pays for a step that ClaimDailyMissions cleared earlier. The points are not looked at again:
    // cleared_yn and reward_yn on the step's row decide alone.
    Account& player = call.Player();
    const std::int64_t step = call.Int("step");
    const std::int64_t group = call.Int("group_id");
    json::object* claimed = nullptr;
    // Step numbers are told apart by group, so the search has to compare both fields and cannot
    // use a lookup by one key. The flags are part of the match, which means an uncleared or
    // already paid step ends like an unknown one, with 9001.
    for (json::value& row : player.Table("user_daily_mission_goal_reward")) {
        json::object& goal = row.as_object();
        if (Number(goal, "step") == step && Number(goal, "group_id") == group &&
            Text(goal, "cleared_yn") == "Y" && Text(goal, "reward_yn") == "Y") {
            claimed = &goal;
            break;
        }
    }
    if (claimed == nullptr) {
        return Fail(kNotClaimable);
    }
    (*claimed)["reward_yn"] = "N";
    // Starts empty, unlike the reward in ClaimDailyMissions, so it holds only what PayRewardRow
    // puts in and stays an empty object when no reward row is found.
    json::object reward;
    ServerSettings& settings = call.game.settings;
    if (const json::object* paid = RewardRowOf(settings, DailyGoalRow(settings, step, group))) {
        feature::PayRewardRow(player, *paid, reward);
    }
    return Ok(std::move(reward));
}

void AddGetDailyMissionGoalReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/daily_mission_goal/reward",
                .query = {{"session", Json::String}, {"step", Json::Int}, {"group_id", Json::Int}},
                .about = "{coin?, heart?, exp?, free_sapphire?, wear_reward?, item_reward?}: one "
                         "reward object, a cleared goal step rewarded with the reward row its "
                         "daily goal row names; 9001 otherwise"},
               ClaimDailyGoal);
}

void AddPostDailyMissionProc(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/daily_mission/proc",
                .body = {{"em_id", Json::Int}},
                .about = "{mission_data: {daily_mission, designer_mission_data}, "
                         "guideline_mission: []}: one more count "
                         "on the open missions of that type; cleared at their clear_cnt"},
               [](Call& call) {
                   Account& player = call.Player();
                   // em_id is compared with the "type" of the missions, not with their mission_id.
                   // A type with no open mission is no error: the answer then carries an empty
                   // daily_mission list.
                   json::array changed = feature::CountDailyMissions(player, call.Int("em_id"));
                   return Ok(json::object{
                       {"mission_data",
                        feature::MissionState(player, std::move(changed), json::array())},
                       {"guideline_mission", json::array()}});
               });
}

void AddDailyMissionRoutes(RouteRegistry& routes) {
    AddGetDailyMission(routes);
    AddGetDailyMissionReward(routes);
    AddGetDailyMissionGoalReward(routes);
    AddPostDailyMissionProc(routes);
}

void AddAchievementRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/achievement",
                .query = {{"session", Json::String}},
                .about = "{user_achievement_data}: the player's achievements"},
               [](Call& call) {
                   return Ok(json::object{
                       {"user_achievement_data", call.Player().Table("user_achievement")}});
               });
    // Shared by the single claim and the claim of a whole group so that both pay alike. It checks
    // nothing itself: the caller must have seen achieved_yn and achieved_reward_yn both "Y", or
    // the coins are paid without a reward waiting. The handlers capture it by copy because they
    // are called after this function has returned.
    const auto claim = [](Account& player, json::object& achievement) {
        achievement["achieved_reward_yn"] = "N";
        purse::Add(player, "coin", kAchievementCoin);
        return json::object{{"coin", kAchievementCoin}};
    };
    routes.Add({.method = "POST",
                .path = "/v1/achievement",
                .body = {{"achievement_id", Json::IntText}},
                .about = "{reward_data: {coin}}: an achieved achievement rewarded, 100 coins; "
                         "9001 otherwise"},
               [claim](Call& call) {
                   Account& player = call.Player();
                   json::object* achievement = rows::Find(player.Table("user_achievement"),
                                                          "achievement_id",
                                                          call.Int("achievement_id"));
                   // "achieved_reward_yn" is "Y" while the reward of an achieved one waits.
                   if (achievement == nullptr || Text(*achievement, "achieved_yn") != "Y" ||
                       Text(*achievement, "achieved_reward_yn") != "Y") {
                       // One refusal covers an unknown id, an achievement not yet achieved and one
                       // whose reward is already taken; the null test comes first because the
                       // other two read the row.
                       return Fail(kNotClaimable);
                   }
                   return Ok(json::object{{"reward_data", claim(player, *achievement)}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/achievement/reward_all",
                .body = {{"group_id", Json::IntText}},
                .about = "{reward_data: [{coin}]}: every achieved, unrewarded achievement of the "
                         "group rewarded"},
               [claim](Call& call) {
                   Account& player = call.Player();
                   // Gets one entry per achievement paid, so three waiting ones give three entries
                   // of 100 coins and 300 in the purse. A group with nothing waiting succeeds with
                   // an empty array instead of answering 9001.
                   json::array rewards;
                   for (json::value& row : player.Table("user_achievement")) {
                       json::object& achievement = row.as_object();
                       if (Number(achievement, "group_id") == call.Int("group_id") &&
                           Text(achievement, "achieved_yn") == "Y" &&
                           Text(achievement, "achieved_reward_yn") == "Y") {
                           rewards.push_back(claim(player, achievement));
                       }
                   }
                   return Ok(json::object{{"reward_data", std::move(rewards)}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/achievement/process",
                .body = {{"category", Json::IntText},
                         {"sub_category", Json::IntText},
                         {"cnt", Json::IntText}},
                .about = "{category, sub_category, cnt: the total so far}: progress of that "
                         "kind counted (value \"achievement_process\"); 400 for a count below 1"},
               [](Call& call) {
                   const std::int64_t count = call.Int("cnt");
                   // Rejecting zero and negative counts means that a stored total can only grow.
                   if (count < 1) {
                       return Fail(kBadRequest);
                   }
                   // These totals are kept apart from the "user_achievement" rows. Nothing in this
                   // handler advances or achieves an achievement; that is the work of
                   // CountAchievements.
                   json::object& totals = rows::ObjectValue(call.Player(), "achievement_process");
                   // The two numbers are joined into one key, so category 2 with sub_category 5 is
                   // stored under "2:5". The colon keeps pairs such as 1 and 12 apart from 11 and
                   // 2.
                   const std::string key = call.Text("category") + ":" + call.Text("sub_category");
                   // A kind that was not counted before starts from 0. Reporting 3 and then 4
                   // stores 7, and the second answer carries that 7 as its cnt rather than the 4
                   // sent.
                   totals[key] = Number(totals, key) + count;
                   return Ok(json::object{{"category", call.Int("category")},
                                          {"sub_category", call.Int("sub_category")},
                                          {"cnt", totals[key]}});
               });
}

// Day d of the season falls d - 1 days after its start; odd days give the sample reward table's
// coins and hearts (row 1), even days its 300 coins (row 3).
json::object AttendanceAnswer(json::object& attendance) {
    // The sheet is worked out afresh for each answer and not stored; only season_start and the two
    // counters belong to the player. season_start must therefore be set before this is called,
    // since each date is derived from it.
    json::array days;
    for (std::int64_t day = 1; day <= kAttendanceDays; ++day) {
        // Days 7, 14, 21 and 28 get preferential_level 1, independently of the reward: day 14 is
        // even and so still names reward 3. The date of day 3 is the start plus 2 * 86400 = 172800
        // seconds.
        days.push_back(json::object{
            {"attd_day", day},
            {"attd_id", 1},
            {"id", day},
            {"preferential_level", day % 7 == 0 ? 1 : 0},
            {"reward_id", day % 2 == 1 ? 1 : 3},
            {"regular_date", feature::Later(Text(attendance, "season_start"), (day - 1) * 86400)}});
    }
    return json::object{
        {"full_attd_cnt", kAttendanceDays},
        {"user_data", json::object{{"current_attd_id", 1},
                                   {"attendance_cnt", Number(attendance, "attendance_cnt")},
                                   {"sup_attendance_cnt", Number(attendance, "sup_attendance_cnt")}}},
        {"attd_data", std::move(days)}};
}

void AddAttendanceRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/attendance",
                .query = {{"session", Json::String}},
                .about = "{full_attd_cnt, user_data, attd_data}: the sheet of 28 days; the first "
                         "visit of a server day attends it"},
               [](Call& call) {
                   // This GET changes state: it opens the season on the first visit and counts the
                   // day, and only then builds the sheet, so the answer already includes today's
                   // attendance.
                   json::object& attendance = rows::ObjectValue(call.Player(), "attendance");
                   // The first ten characters of the server time are its date. Days are compared
                   // as this text, so a new day begins at the server's midnight and not 24 hours
                   // after the last visit.
                   const std::string today = call.Now().substr(0, 10);
                   // The season starts at midnight of the player's first visit and is then left
                   // alone. Midnight matters because the later days are whole multiples of 86400
                   // seconds from it, so each falls due as its date begins.
                   if (!attendance.contains("season_start")) {
                       attendance["season_start"] = today + " 00:00:00";
                   }
                   // last_day keeps further visits on the same date from counting again, and the
                   // second test stops at 28. Once the sheet is full last_day no longer moves
                   // either, so from the next date on the reward route finds no attendance for
                   // today.
                   if (Text(attendance, "last_day") != today &&
                       Number(attendance, "attendance_cnt") < kAttendanceDays) {
                       attendance["attendance_cnt"] = Number(attendance, "attendance_cnt") + 1;
                       attendance["last_day"] = today;
                   }
                   return Ok(AttendanceAnswer(attendance));
               });
    routes.Add({.method = "POST",
                .path = "/v1/attendance/miss",
                .about = "\"\": the first day not attended made up, once its date has come, for "
                         "30 sapphires (free first); sup_attendance_cnt counts the make-ups, 3 a "
                         "season; 9002 without a missed day or make-up left, 9003 without the "
                         "sapphires"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object& attendance = rows::ObjectValue(player, "attendance");
                   // attendance_cnt is a number of days and not a set of dates, so the first day
                   // still open is always attended + 1. With 4 attended that is day 5, due 4 *
                   // 86400 = 345600 seconds after the start.
                   const std::int64_t attended = Number(attendance, "attendance_cnt");
                   const std::string due =
                       feature::Later(Text(attendance, "season_start"), attended * 86400);
                   // A make-up needs one of the three left, an open day on the sheet, a season
                   // already begun and a day whose date has arrived. Someone who has attended
                   // every day so far fails the last test, because the next day is still to come.
                   if (Number(attendance, "sup_attendance_cnt") >= kMakeUps ||
                       attended >= kAttendanceDays || !attendance.contains("season_start") ||
                       feature::SecondsOf(due) > feature::SecondsOf(call.Now())) {
                       return Fail(kNoMakeUp);
                   }
                   // Payment comes after all the other checks, so a refusal with 9002 costs
                   // nothing, and before the counters change, so a failed payment leaves the sheet
                   // as it was.
                   if (!purse::PaySapphires(player, kMakeUpPrice)) {
                       return Fail(kNotEnoughSapphire);
                   }
                   // Both counters rise, one using up a make-up and the other filling the day.
                   // last_day is left alone on purpose of neither being today's visit: that visit
                   // can still be counted, and today's reward does not open through a make-up.
                   attendance["sup_attendance_cnt"] = Number(attendance, "sup_attendance_cnt") + 1;
                   attendance["attendance_cnt"] = attended + 1;
                   return Ok("");
               });
    routes.Add({.method = "POST",
                .path = "/v1/attendance",
                .about = "\"\": today's attendance reward taken; 9004 before today is attended "
                         "or once it is taken"},
               [](Call& call) {
                   json::object& attendance = rows::ObjectValue(call.Player(), "attendance");
                   const std::string today = call.Now().substr(0, 10);
                   // last_day is written by the GET route, so the client has to fetch the sheet on
                   // this date before it can take the reward. A player without the field fails the
                   // first comparison and gets 9004.
                   if (Text(attendance, "last_day") != today ||
                       Text(attendance, "reward_day") == today) {
                       return Fail(kNoAttendanceReward);
                   }
                   // Kept separately from last_day because attending and taking the reward are two
                   // steps of the same day. Storing the date instead of a flag lets the next day
                   // open without any reset.
                   attendance["reward_day"] = today;
                   return Ok("");
               });
}

void AddGetGuidelineMission(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/guideline_mission",
                .query = {{"session", Json::String}},
                .about = "{guideline_mission}: the player's guide missions"},
               [](Call& call) {
                   return Ok(json::object{
                       {"guideline_mission", call.Player().Table("user_guideline_mission")}});
               });
}

void AddPostGuidelineMission(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/guideline_mission",
                .body = {{"mission_id", Json::Int}},
                .about = "{guideline_mission: [it], reward_info: {coin, wear_reward?}}: an enabled "
                         "guide mission rewarded, 50 coins and the wear its row's "
                         "\"reward_wear_id\" names; 9001 otherwise"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object* mission = rows::Find(player.Table("user_guideline_mission"),
                                                      "mission_id", call.Int("mission_id"));
                   // The mission must exist, be unrewarded and have a nonzero is_enabled. The null
                   // test stands first because the other two read the row.
                   if (mission == nullptr || Text(*mission, "rewarded_yn") == "Y" ||
                       Number(*mission, "is_enabled") == 0) {
                       return Fail(kNotClaimable);
                   }
                   (*mission)["rewarded_yn"] = "Y";
                   // Pays the coins that WearRewarded then only reports, so the same constant has
                   // to go to both calls.
                   purse::Add(player, "coin", kGuideCoin);
                   return Ok(json::object{{"guideline_mission", json::array{*mission}},
                                          {"reward_info", WearRewarded(player, *mission, kGuideCoin)}});
               });
}

void AddPostGuidelineMissionReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/guideline_mission/reward",
                .about = "{guideline_mission_final_reward, reward_info: {free_sapphire}}: the "
                         "final reward once every guide mission is rewarded; 9001 otherwise"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object& finalReward = rows::ObjectValue(player, "guide_final_reward");
                   // One unrewarded guide mission is enough to refuse. This is looked up at each
                   // claim instead of being kept as a count, so the rows themselves remain the
                   // only record of progress.
                   for (const json::value& row : player.Table("user_guideline_mission")) {
                       if (Text(row.get_object(), "rewarded_yn") != "Y") {
                           return Fail(kNotClaimable);
                       }
                   }
                   if (Text(finalReward, "rewarded_yn") == "Y") {
                       return Fail(kNotClaimable);
                   }
                   // Replaces the whole stored value, and the rewarded_yn written here is what the
                   // test above finds on a second claim. Since finalReward refers to the stored
                   // object, the answer below shows the claimed state.
                   finalReward = json::object{{"rewarded_yn", "Y"}, {"user_id", player.Id()}};
                   const std::int64_t total = purse::Add(player, "free_sapphire", 100);
                   return Ok(json::object{{"guideline_mission_final_reward", finalReward},
                                          {"reward_info", json::object{{"free_sapphire", total}}}});
               });
}

void AddGetWelcomeMission(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/welcome_mission",
                .query = {{"session", Json::String}},
                .about = "{welcome_mission_status, welcome_mission_info, "
                         "welcome_mission_step_reward}"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object& info = rows::ObjectValue(player, "welcome_mission_info");
                   // The first read fills the record, taking start_date from the account's
                   // join_time so that the period runs from when the player joined and not from
                   // this visit. Later reads find start_date and return what is stored.
                   if (!info.contains("start_date")) {
                       info = json::object{{"point", 0},
                                           {"start_date", Text(player.Record(), "join_time")}};
                   }
                   return Ok(json::object{
                       {"welcome_mission_status", player.Table("user_welcome_mission")},
                       {"welcome_mission_info", info},
                       {"welcome_mission_step_reward", player.Table("user_welcome_mission_step")}});
               });
}

void AddPostWelcomeMission(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/welcome_mission",
                .body = {{"mission_id", Json::Int}},
                .about = "{welcome_mission_status, welcome_mission_info, reward_info: {coin, "
                         "wear_reward?}}: a welcome mission rewarded, 10 points, 30 coins and the "
                         "wear its row's \"reward_wear_id\" names; 9001 when rewarded"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object* mission = rows::Find(player.Table("user_welcome_mission"),
                                                      "mission_id", call.Int("mission_id"));
                   if (mission == nullptr || Text(*mission, "rewarded_yn") == "Y") {
                       return Fail(kNotClaimable);
                   }
                   (*mission)["rewarded_yn"] = "Y";
                   json::object& info = rows::ObjectValue(player, "welcome_mission_info");
                   // Every welcome mission is worth the same 10 points, so three claimed in a row
                   // take the total from 0 to 30.
                   info["point"] = Number(info, "point") + 10;
                   // The amount stands here and again in the WearRewarded call below, which only
                   // reports it, so the two numbers have to be changed together.
                   purse::Add(player, "coin", 30);
                   return Ok(json::object{{"welcome_mission_status", *mission},
                                          {"welcome_mission_info", info},
                                          {"reward_info", WearRewarded(player, *mission, 30)}});
               });
}

void AddPostWelcomeMissionStep(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/welcome_mission/step",
                .body = {{"step_reward_id", Json::Int}},
                .about = "{welcome_mission_step_reward, reward_info: {coin}}: a point step "
                         "rewarded, 100 coins; 9001 when rewarded"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::array& steps = player.Table("user_welcome_mission_step");
                   json::object* step = rows::Find(steps, "step_reward_id", call.Int("step_reward_id"));
                   // A step needs no row beforehand: the first claim creates it as unrewarded and
                   // then follows the same path as an existing one.
                   if (step == nullptr) {
                       steps.push_back(json::object{{"rewarded_yn", "N"},
                                                    {"step_reward_id", call.Int("step_reward_id")}});
                       // The pointer is taken after push_back because growing the array can move
                       // its elements, which would leave an earlier pointer dangling.
                       step = &steps.back().as_object();
                   }
                   if (Text(*step, "rewarded_yn") == "Y") {
                       return Fail(kNotClaimable);
                   }
                   (*step)["rewarded_yn"] = "Y";
                   // The 100 paid here is repeated as a literal in the answer below, so both must
                   // change together.
                   purse::Add(player, "coin", 100);
                   return Ok(json::object{{"welcome_mission_step_reward", *step},
                                          {"reward_info", json::object{{"coin", 100}}}});
               });
}

void AddGuideAndWelcomeRoutes(RouteRegistry& routes) {
    AddGetGuidelineMission(routes);
    AddPostGuidelineMission(routes);
    AddPostGuidelineMissionReward(routes);
    AddGetWelcomeMission(routes);
    AddPostWelcomeMission(routes);
    AddPostWelcomeMissionStep(routes);
}

void AddAttendanceEventRoutes(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/event/sequential_attendance",
                .body = {{"reward_num", Json::Int}},
                .about = "{reward_info: [{coin}]}: the reward slot of the sequential attendance "
                         "claimed once, 100 coins; 9001 when claimed"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::array& claims = player.Table("sequential_att_data");
                   // The presence of a row is itself the record of the claim; its rewarded_yn is
                   // not consulted. Removing a row from this table would therefore make its slot
                   // claimable again.
                   if (rows::Find(claims, "reward_num", call.Int("reward_num")) != nullptr) {
                       return Fail(kNotClaimable);
                   }
                   claims.push_back(json::object{{"reward_num", call.Int("reward_num")},
                                                 {"rewarded_yn", "Y"},
                                                 {"last_access_date", call.Now()}});
                   purse::Add(player, "coin", 100);
                   return Ok(json::object{{"reward_info", json::array{json::object{{"coin", 100}}}}});
               });
    routes.Add({.method = "GET",
                .path = "/v1/comeback_user",
                .query = {{"session", Json::String}},
                .about = "{user_comeback, user_comeback_reward}: the returning-player offer; no "
                         "user_comeback for a player who is not returning"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object answer{{"user_comeback_reward", player.Table("user_comeback_reward")}};
                   const json::array& comeback = player.Table("user_comeback");
                   // The user_comeback key is added only when there is a row, since its absence is
                   // how the client learns that the player is not returning. The reward list is
                   // sent either way.
                   if (!comeback.empty()) {
                       answer["user_comeback"] = comeback.front();
                   }
                   return Ok(std::move(answer));
               });
    routes.Add({.method = "POST",
                .path = "/v1/comeback_user",
                .body = {{"day_num", Json::Int}},
                .about = "\"\": the reward of a day up to current_day_num claimed once; 9001 "
                         "otherwise"},
               [](Call& call) {
                   Account& player = call.Player();
                   const json::array& comeback = player.Table("user_comeback");
                   const std::int64_t day = call.Int("day_num");
                   json::array& claimed = player.Table("user_comeback_reward");
                   // The order of the tests matters: front needs a row that exists, and get_object
                   // needs it to be an object. With current_day_num 3 the days 1 to 3 can be
                   // claimed, each once and in whatever order, while 0 and 4 are refused.
                   if (comeback.empty() || !comeback.front().is_object() ||
                       day > Number(comeback.front().get_object(), "current_day_num") || day < 1 ||
                       rows::Find(claimed, "day_num", day) != nullptr) {
                       return Fail(kNotClaimable);
                   }
                   // Adding the row is what closes the day, because the test above looks for its
                   // day_num among the claimed ones.
                   claimed.push_back(json::object{{"day_num", day}, {"rewarded_yn", "Y"}});
                   return Ok("");
               });
}

// The pass is the first row of "user_season_pass", made when the player has none.
json::object& SeasonPass(Account& player) {
    // Returns a reference into the player's table, so changes made through it are stored. Do not
    // add rows to that table while holding it, as the array may move its elements.
    json::array& passes = player.Table("user_season_pass");
    // An unusable first row counts as no pass: the whole table is then replaced by a single new
    // row at level 1, not complete.
    if (passes.empty() || !passes.front().is_object()) {
        passes = json::array{json::object{{"id", 1},
                                          {"level", 1},
                                          {"quest_cnt", 0},
                                          {"complete_yn", "N"},
                                          {"new_mark_yn", "N"}}};
    }
    return passes.front().as_object();
}

json::object SeasonPassAnswer(Account& player) {
    // Because it goes through SeasonPass, even the GET route creates the pass of a player who has
    // none, and the client always receives one.
    return json::object{{"season_pass_data", SeasonPass(player)},
                        {"season_pass_quest_list", player.Table("user_season_pass_quest")}};
}

void AddSeasonPassRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/season_pass",
                .query = {{"session", Json::String}},
                .about = "{season_pass_data, season_pass_quest_list}"},
               [](Call& call) { return Ok(SeasonPassAnswer(call.Player())); });
    routes.Add({.method = "POST",
                .path = "/v1/season_pass",
                .about = "{season_pass_data, season_pass_quest_list}: the completed level's reward "
                         "sent to the mail box and the next level begun; 9001 before it is "
                         "complete"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object& pass = SeasonPass(player);
                   if (Text(pass, "complete_yn") != "Y") {
                       return Fail(kNotClaimable);
                   }
                   json::array& mails = player.Table("user_mail");
                   // The mail's id comes from the level being finished, so completing level 3
                   // sends mail 900003. It has to be built before the level is raised; as the
                   // level only goes up here, each one gets its own id.
                   mails.push_back(json::object{{"id", 900000 + Number(pass, "level")},
                                                {"mail_lang_id", 31},
                                                {"coin", 500},
                                                {"issued_at", call.Now()}});
                   // Raising the level and clearing complete_yn belong together: with the flag
                   // left at "Y", a repeated request would send another mail and skip a level.
                   pass["level"] = Number(pass, "level") + 1;
                   pass["complete_yn"] = "N";
                   // The same quest rows serve every level, so their flags and counts are set back
                   // to the start for the next one. The answer is built afterwards and shows the
                   // new level with its quests open.
                   for (json::value& quest : player.Table("user_season_pass_quest")) {
                       quest.as_object()["complete_yn"] = "N";
                       quest.as_object()["reached_cnt"] = 0;
                   }
                   return Ok(SeasonPassAnswer(player));
               });
    routes.Add({.method = "POST",
                .path = "/v1/season_pass/cash",
                .about = "\"\": the current level completed for 100 sapphires, free first; 9003 "
                         "when no pool covers it"},
               [](Call& call) {
                   Account& player = call.Player();
                   // Nothing is marked before the payment succeeds, so a 9003 leaves the pass and
                   // its quests unchanged.
                   if (!purse::PaySapphires(player, kPassCashPrice)) {
                       return Fail(kNotEnoughSapphire);
                   }
                   // This only completes the level. The mail and the step to the next level come
                   // from a following POST to /v1/season_pass, which looks for this "Y".
                   SeasonPass(player)["complete_yn"] = "Y";
                   // The quests are marked complete to match the pass, but their reached_cnt stays
                   // as it was until the next level begins and sets it to 0.
                   for (json::value& quest : player.Table("user_season_pass_quest")) {
                       quest.as_object()["complete_yn"] = "Y";
                   }
                   return Ok("");
               });
}

}  // namespace

// The functions that register the single groups are local to this source, so a new group of routes
// is served only once it is called from here.
void AddMissionRoutes(RouteRegistry& routes) {
    AddDailyMissionRoutes(routes);
    AddAchievementRoutes(routes);
    AddAttendanceRoutes(routes);
    AddGuideAndWelcomeRoutes(routes);
    AddAttendanceEventRoutes(routes);
    AddSeasonPassRoutes(routes);
}

}  // namespace devserver
