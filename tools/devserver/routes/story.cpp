// The story's chapters and stages. Per player: the chapters (the value "user_chapter_data"), the
// stages (the user table "user_stage", each row naming its chapter_id), the last contest
// ("last_stage_play") and the looks worn on each stage ("stage_looks").
//
// What the real server decides is kept simple and deterministic: a contest is won when the look
// wears anything; a won stage clears with three stars and opens the stage whose id follows it in
// the same chapter. A chapter clear opens the chapter it names (the client names the next one).
//
// A test steers the contests through the player's value "contest_rule" (GameApi::SetUserValue):
// {"result": "win" or "lose", "tag_points": {"<tag row id>": points}, "training": points,
// "clear_star": crowns, "exp": experience, "coin": coins, "chapter_clear": true when the stage is
// its chapter's last}, each optional. The stage result grants
// from the account's state: the coins and experience, the level reached on the stand-in's curve
// (level L starts at 100 x (2^(L-1) - 1) experience and spans 100 x 2^(L-1)), five hearts per
// level gained, the reward of each level reached (kLevelRewards), and the crowns, kept at the
// best of the stage.

#include <algorithm>
#include <string>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using rows::Number;

// Serves a player's progress through chapters and stages, with all state between requests kept in
// the Account. A contest takes two calls: POST /v1/stage spends a heart and leaves the outcome in
// last_stage_play, then GET /v1/stage/result uses that outcome up, pays for it and opens the next
// stage. Stage rows belong to a chapter through chapter_id alone. Lookups return pointers into the
// stored arrays, which a later push_back to the same array can invalidate. The feature functions
// near the end write the same rows without a contest.
constexpr int kChapterNotOpen = 6001;
// Answered when the account has no heart for a contest, and by the auto route both for too few
// hearts and for a play count below one.
constexpr int kNoHeart = 6002;
// Only a stage that already has a crown can be refused for this; one not yet cleared may be tried
// with no plays left.
constexpr int kNoPlayLeft = 6003;
// The result route answers this when last_stage_play holds no won contest for the stage asked
// about, which includes a win already collected.
constexpr int kNoContest = 6004;
// Concerns recharge_cnt, the number of charges left on the stage row, and not the plays
// themselves. A charge paid with an item is not held back by it.
constexpr int kNoChargeLeft = 6005;
// Shared by two routes with different tests: the chapter reward wants cleared_yn to be "Y", the
// auto route wants at least one crown on the stage.
constexpr int kNotCleared = 6006;
// Too few sapphires in the chosen pool, or no ticket, when a charge is paid.
constexpr int kNotEnough = 6007;

// The charge of a play allowance: its price in sapphires and the plays it gives.
constexpr std::int64_t kChargePrice = 50;
// Also the number of plays a journey stage starts with, so changing it moves both the first
// allowance and what a charge adds.
constexpr std::int64_t kPlaysPerCharge = 5;
// This id is treated specially in three places: the number of plays, the closed chapter answered
// to a player who has no record of it, and the chapter opened for the tutorials.
constexpr std::int64_t kLabyrinthGardenChapter = 10100;
// What a claimed chapter reward gives.
constexpr std::int64_t kChapterRewardCoins = 100;
// Added to the free pool; the in-app pool is only reported in that answer.
constexpr std::int64_t kChapterRewardSapphires = 5;
// A stage's daily plays: the sample's stage_play_cnt rows, 3 in the labyrinth garden and 5 on
// the journeys; a charge fills them again.
constexpr std::int64_t kGardenPlays = 3;

// Used both when a stage row is made and when a charge is bought: 10100 gives 3, and every other
// chapter id gives 5.
std::int64_t PlaysOf(std::int64_t chapterId) {
    return chapterId == kLabyrinthGardenChapter ? kGardenPlays : kPlaysPerCharge;
}

// A player the seed gives no chapters starts on the first journey chapter with its first stage
// open, as a new account does.
constexpr std::int64_t kFirstChapter = 21100;
// Clearing a stage opens the id one above it, so the first win here leads to 21102.
constexpr std::int64_t kFirstStage = 21101;

// Fills the chapter list and the stage table together, since a chapter without a stage row would
// leave nothing to play. The parameter chapters must be the account's own stored value, because it
// is assigned in place.
void SeedFirstChapter(Account& account, json::value& chapters) {
    chapters = json::array{json::object{{"chapter_id", kFirstChapter},
                                        {"chapter_num", 1},
                                        {"chapter_type", 1},
                                        {"current_stage_num", 1},
                                        {"is_open", "Y"},
                                        {"cleared_yn", "N"}}};
    // The row is complete enough to start a contest at once: POST /v1/stage asks for is_open "Y",
    // and five plays and three charges are already on it.
    json::array& stages = account.Table("user_stage");
    stages.push_back(json::object{{"chapter_id", kFirstChapter},
                                  {"stage_id", kFirstStage},
                                  {"is_open", "Y"},
                                  {"play_cnt", kPlaysPerCharge},
                                  {"recharge_cnt", 3}});
}

// Returns the account's list under that name and turns anything that is not an array into one
// first, so callers can append without a check. For user_chapter_data this is also where a player
// gets the first chapter, which means that a plain read can write to the account and add a row to
// user_stage. A list that is an array but empty is left empty and not seeded again.
json::array& ListValue(Account& account, std::string_view name) {
    json::value& stored = account.Value(name);
    if (!stored.is_array()) {
        if (name == "user_chapter_data") {
            SeedFirstChapter(account, stored);
        } else {
            stored = json::array();
        }
    }
    return stored.as_array();
}

// The fallback -1 keeps a row without a chapter_id from matching a real id, 0 included.
bool IsChapter(const json::value& entry, std::int64_t id) {
    return entry.is_object() && Number(entry.get_object(), "chapter_id", -1) == id;
}

// Linear search in which the first match wins; entries that are not objects are passed over. The
// pointer leads into the list itself, so writing through it changes the account, and it must be
// fetched again after the list has grown.
json::object* FindById(json::array& list, std::string_view key, std::int64_t id) {
    for (json::value& entry : list) {
        if (entry.is_object() && Number(entry.get_object(), key, -1) == id) {
            return &entry.as_object();
        }
    }
    return nullptr;
}

// The dispatch vehicles and teammates a stage grants, from the account's value
// "stage_dispatch_grants" ({"<stage id>": {"vehicles": [ids], "teammates": [ids]}}): those the
// player does not own yet join the user tables, and the answer lists their records.
void GrantDispatchItems(Account& player, std::int64_t stageId, json::object& answer) {
    // The grants are keyed by the stage id as decimal text, as JSON keys are strings: stage 21101
    // is looked up as "21101".
    const json::value& grants = player.Value("stage_dispatch_grants");
    const json::value* grant =
        grants.is_object() ? grants.get_object().if_contains(std::to_string(stageId)) : nullptr;
    if (grant == nullptr || !grant->is_object()) {
        return;
    }
    // Returns a copy of the list, or an empty one when the key is missing or is not an array, so
    // the loops below need no check of their own.
    const auto ids = [grant](const char* key) {
        const json::value* list = grant->get_object().if_contains(key);
        return list != nullptr && list->is_array() ? list->get_array() : json::array();
    };
    json::array vehicles;
    json::array& ownedVehicles = player.Table("user_dispatch_vehicle");
    for (const json::value& id : ids("vehicles")) {
        const std::int64_t vehicleId = id.is_int64() ? id.get_int64() : 0;
        // Ownership is tested against the table as it grows, so an id listed twice is granted
        // once: the second time it finds the row just added. An id that is not an integer was
        // turned into 0 and is dropped here too.
        if (vehicleId == 0 || FindById(ownedVehicles, "vehicle_id", vehicleId) != nullptr) {
            continue;
        }
        json::object row{{"vehicle_id", vehicleId}, {"on_dispatch", 0},
                         {"dispatch_end_time", ""},  {"earn_wear_id", 0},
                         {"extra_coin_yn", "N"},     {"extra_wear_yn", "N"},
                         {"new_mark", "Y"},          {"stage_id", 0}};
        // The table takes a copy and the answer takes the original, so this push has to come
        // before the move below empties row.
        ownedVehicles.push_back(row);
        vehicles.push_back(std::move(row));
    }
    // The same steps for teammates, with the row shape of their own table.
    json::array mates;
    json::array& ownedMates = player.Table("user_dispatch_teammate");
    for (const json::value& id : ids("teammates")) {
        const std::int64_t mateId = id.is_int64() ? id.get_int64() : 0;
        if (mateId == 0 || FindById(ownedMates, "teammate_id", mateId) != nullptr) {
            continue;
        }
        json::object row{{"teammate_id", mateId}, {"on_dispatch", 0}, {"vehicle_id", 0},
                         {"prev_vehicle_id", 0},  {"new_mark", "Y"}};
        ownedMates.push_back(row);
        mates.push_back(std::move(row));
    }
    // The two keys appear only when something was granted, so a stage that gives nothing new
    // leaves the answer without them.
    if (!vehicles.empty()) {
        answer["vehicles"] = std::move(vehicles);
    }
    if (!mates.empty()) {
        answer["teammates"] = std::move(mates);
    }
}

// A chapter record with every key a chapter answer carries.
json::object ChapterRecord(const json::object& stored) {
    // Works in two layers: defaults for the keys the client expects, then the stored fields over
    // them. A record holding only an id and is_open "Y" therefore still goes out with cleared_yn
    // "N" and the counters.
    json::object chapter{{"chapter_id", Number(stored, "chapter_id")},
                         {"badges", Number(stored, "badges")},
                         {"current_stage_num", Number(stored, "current_stage_num")},
                         {"current_sub_stage_num", Number(stored, "current_sub_stage_num")},
                         {"last_stage_id", Number(stored, "last_stage_id")},
                         {"cleared_yn", "N"},
                         {"is_open", "N"}};
    // Fields without a default, such as chapter_num, pass through as stored. The two names left
    // out serve to pick chapters in the list and last routes and are not sent to the client.
    for (const auto& field : stored) {
        if (field.key() != "chapter_type" && field.key() != "difficulty") {
            chapter[field.key()] = field.value();
        }
    }
    return chapter;
}

// Built in the same way as ChapterRecord. A row just created has no is_open, best_clear_star or
// played_yn, and the defaults supply them as closed, uncrowned and unplayed.
json::object StageRecord(const json::object& stored) {
    json::object stage{{"stage_id", Number(stored, "stage_id")},
                       {"is_open", "N"},
                       {"played_yn", "N"},
                       {"recharge_cnt", 0},
                       {"play_cnt", 0},
                       {"best_clear_star", 0},
                       {"bonus_soul_cnt", 0}};
    // chapter_id ties the row to its chapter inside the account and is held back; further fields
    // such as stage_point go out when they are stored.
    for (const auto& field : stored) {
        if (field.key() != "chapter_id") {
            stage[field.key()] = field.value();
        }
    }
    return stage;
}

// Keeps the order of the user table. An id that no row names gives an empty array and not a
// refusal.
json::array StagesOf(Account& account, std::int64_t chapterId) {
    json::array stages;
    for (const json::value& entry : account.Table("user_stage")) {
        if (IsChapter(entry, chapterId)) {
            stages.push_back(StageRecord(entry.get_object()));
        }
    }
    return stages;
}

// The player's stage record, or null.
json::object* StageOf(Account& account, std::int64_t stageId) {
    return FindById(account.Table("user_stage"), "stage_id", stageId);
}

// Reads the account record at the moment of the call, so a caller must finish paying before it
// asks for the totals it wants to report.
json::object UserPart(Account& account) {
    json::object& user = account.Record();
    return json::object{{"current_exp", Number(user, "current_exp")},
                        {"total_exp", Number(user, "total_exp")},
                        {"coin", Number(user, "coin")},
                        {"target_exp", Number(user, "target_exp")},
                        {"level", Number(user, "level")}};
}

// The stand-in's level curve.
std::int64_t LevelStart(std::int64_t level) { return 100 * ((std::int64_t{1} << (level - 1)) - 1); }
// Equals LevelStart(level + 1) - LevelStart(level). Level 3 starts at 300 and spans 400, so level
// 4 starts at 700.
std::int64_t LevelSpan(std::int64_t level) { return 100 * (std::int64_t{1} << (level - 1)); }
// Levelling stops here, though experience goes on being added to the totals.
constexpr std::int64_t kMaxLevel = 30;
constexpr std::int64_t kHeartsPerLevel = 5;

// What reaching a level pays, as the sample level rows' rewards say (level.json's reward_id in
// reward_table.json); the hearts are the five above. The result's totals are those before it:
// the client's level-up popup adds these to its own account, as the server adds them to its.
struct LevelReward {
    // The level whose reaching pays this row. In the other fields 0 means nothing of that kind,
    // and a wear is given as a single copy.
    std::int64_t level;
    std::int64_t coin;
    std::int64_t freeSapphire;
    std::int64_t itemId;
    std::int64_t itemCount;
    std::int64_t wearId;
};
constexpr LevelReward kLevelRewards[] = {
    {2, 1000, 0, 0, 0, 0},
    {3, 0, 50, 1001, 2, 501},
};

// Pays the rows in the half-open range above from and up to to, so a jump over several levels pays
// each of them and the starting level is not paid again. Going from 1 to 3 pays both rows: 1000
// coins, 50 free sapphires, two of item 1001 and wear 501. With from equal to to nothing is paid.
void GrantLevelRewards(Account& player, std::int64_t from, std::int64_t to) {
    for (const LevelReward& reward : kLevelRewards) {
        if (reward.level <= from || reward.level > to) {
            continue;
        }
        purse::Add(player, "coin", reward.coin);
        purse::Add(player, "free_sapphire", reward.freeSapphire);
        if (reward.itemId != 0) {
            purse::AddItem(player, reward.itemId, reward.itemCount);
        }
        if (reward.wearId != 0) {
            purse::AddWear(player, reward.wearId, 1);
        }
    }
}

// The player's contest rule, or an empty one.
json::object ContestRule(Account& player) {
    const json::value& rule = player.Value("contest_rule");
    return rule.is_object() ? rule.get_object() : json::object();
}

// Adds experience to the account record and moves its level along the curve; the levels gained.
std::int64_t GainExperience(json::object& user, std::int64_t gained) {
    const std::int64_t total = Number(user, "total_exp") + gained;
    std::int64_t level = std::max<std::int64_t>(Number(user, "level"), 1);
    const std::int64_t before = level;
    // The search starts at the present level, so a level set higher than the experience warrants
    // is never lowered. The cap is tested first and ends the loop before a start beyond level 30
    // is computed.
    while (level < kMaxLevel && total >= LevelStart(level + 1)) {
        ++level;
    }
    user["total_exp"] = total;
    user["level"] = level;
    user["current_exp"] = total - LevelStart(level);
    user["target_exp"] = LevelSpan(level);
    return level - before;
}

// Serves both GET /v1/chapter and GET /v1/chapter/clear. A chapter in the player's list is
// answered with its stages, whether or not it is open, so the client has to look at is_open.
Reply ChapterAnswer(Call& call) {
    const std::int64_t id = call.Int("chapter_id");
    const json::object* chapter =
        FindById(ListValue(call.Player(), "user_chapter_data"), "chapter_id", id);
    // Only a player without a record of the garden gets this made-up answer, and nothing is
    // stored. Once OpenTutorialJourney has added the chapter, the stored record is used.
    if (chapter == nullptr && id == kLabyrinthGardenChapter) {
        // Every player has the labyrinth garden, still closed, from the start: the login asks
        // for it.
        const json::object garden{
            {"chapter_id", id}, {"chapter_num", 0}, {"is_open", "N"}, {"cleared_yn", "N"}};
        return Ok(json::object{{"user_chapter", ChapterRecord(garden)},
                               {"user_stage", json::array()}});
    }
    // An unknown chapter is refused here, so the dereference below always has a record.
    if (chapter == nullptr) {
        return Fail(kChapterNotOpen);
    }
    return Ok(json::object{{"user_chapter", ChapterRecord(*chapter)},
                           {"user_stage", StagesOf(call.Player(), id)}});
}

void AddChapterRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/chapter/list",
                .query = {{"session", Json::String}, {"chapter_type", Json::Int}},
                .about = "[chapter records]: the player's chapters of that type (1 by default)"},
               [](Call& call) {
                   json::array list;
                   // A record without a chapter_type counts as type 1, which is how chapters added
                   // by POST /v1/chapter/clear appear among the journeys.
                   for (const json::value& entry : ListValue(call.Player(), "user_chapter_data")) {
                       if (entry.is_object() &&
                           Number(entry.get_object(), "chapter_type", 1) ==
                               call.Int("chapter_type")) {
                           list.push_back(ChapterRecord(entry.get_object()));
                       }
                   }
                   return Ok(std::move(list));
               });
    routes.Add({.method = "GET",
                .path = "/v1/chapter",
                .query = {{"session", Json::String}, {"chapter_id", Json::Int}},
                .about = "{user_chapter, user_stage}: one chapter with its stages; 6001 when the "
                         "player has no such chapter"},
               ChapterAnswer);
    routes.Add({.method = "GET",
                .path = "/v1/chapter/last",
                .query = {{"session", Json::String}, {"difficulty", Json::Int}},
                .about = "{user_chapter}: the player's first journey chapter of that difficulty "
                         "(a chapter the player has without one is of the first)"},
               [](Call& call) {
                   // Takes the first match in stored order, not the highest chapter. A record
                   // lacking chapter_type or difficulty counts as 1 for each, so the seeded first
                   // chapter is found when difficulty 1 is asked for.
                   for (const json::value& entry : ListValue(call.Player(), "user_chapter_data")) {
                       if (entry.is_object() && Number(entry.get_object(), "chapter_type", 1) == 1 &&
                           Number(entry.get_object(), "difficulty", 1) == call.Int("difficulty")) {
                           return Ok(json::object{{"user_chapter", ChapterRecord(entry.get_object())}});
                       }
                   }
                   return Fail(kChapterNotOpen);
               });
    routes.Add({.method = "GET",
                .path = "/v1/chapter/reward",
                .query = {{"session", Json::String}, {"chapter_id", Json::Int}},
                .about = "{chapter_id, coin, free_sapphire, inapp_sapphire}: 100 coins and 5 "
                         "free sapphires for a cleared chapter; coin the amount given, the "
                         "sapphires the new totals"},
               [](Call& call) {
                   json::object* chapter = FindById(ListValue(call.Player(), "user_chapter_data"),
                                                    "chapter_id", call.Int("chapter_id"));
                   if (chapter == nullptr) {
                       return Fail(kChapterNotOpen);
                   }
                   // A record without cleared_yn is refused as well: the subscript gives a null
                   // value for the missing key, and that does not equal "Y".
                   if ((*chapter)["cleared_yn"] != "Y") {
                       return Fail(kNotCleared);
                   }
                   purse::Add(call.Player(), "coin", kChapterRewardCoins);
                   // The two amounts are reported differently, so only this call's result is kept:
                   // the client gets the sapphires as a new total but the coins as the amount
                   // added.
                   const std::int64_t free =
                       purse::Add(call.Player(), "free_sapphire", kChapterRewardSapphires);
                   return Ok(json::object{
                       {"chapter_id", call.Int("chapter_id")},
                       {"coin", kChapterRewardCoins},
                       {"free_sapphire", free},
                       {"inapp_sapphire", Number(call.Player().Record(), "inapp_sapphire")}});
               });
    // Opens the chapter named in the body and marks nothing as cleared, whatever the path
    // suggests. Repeating the call for the same chapter adds no second record, and the existing
    // one just has is_open set to "Y" again.
    routes.Add(
        {.method = "POST",
         .path = "/v1/chapter/clear",
         .body = {{"chapter_id", Json::IntText}},
         .about = "{chapter_id, chapter_open: {open_chapter: [its record], open_stage: []}}"},
        [](Call& call) {
            const std::int64_t id = call.Int("chapter_id");
            json::array& chapters = ListValue(call.Player(), "user_chapter_data");
            json::object* chapter = FindById(chapters, "chapter_id", id);
            if (chapter == nullptr) {
                chapters.push_back(
                    json::object{{"chapter_id", id}, {"is_open", "Y"}, {"cleared_yn", "N"}});
                // The pointer is taken from the list after the push, because the earlier search
                // returned null and the push may have moved the other records.
                chapter = &chapters.back().as_object();
            }
            (*chapter)["is_open"] = "Y";
            return Ok(json::object{
                {"chapter_id", id},
                {"chapter_open", json::object{{"open_chapter", json::array{ChapterRecord(*chapter)}},
                                              {"open_stage", json::array{}}}}});
        });
    // Shares its path with the POST route above and differs by method.
    routes.Add({.method = "GET",
                .path = "/v1/chapter/clear",
                .query = {{"session", Json::String}, {"chapter_id", Json::Int}},
                .about = "{user_chapter, user_stage}: as /v1/chapter, the chapter's open data "
                         "read without changing it; 6001 when the player has no such chapter"},
               ChapterAnswer);
}

// Plays a contest in the order check, spend, record, answer. Every refusal comes before the heart
// is taken, so a refused call costs nothing. Coins, experience and crowns are not given here; they
// wait for the result route, which needs the last_stage_play written at the end.
void AddPostStage(RouteRegistry& routes) {
    routes.Add(
        {.method = "POST",
         .path = "/v1/stage",
         .body = {{"stage_id", Json::IntText}, {"total_wear_cnt", Json::Int}},
         .optional = feature::OutfitKeys(),
         .about = "{user: {heart, heart_remain_time}, result, final_point, stage1..stage5}: one "
                  "heart and one play spent; won (\"success\") when the look wears anything"},
        [](Call& call) {
            Account& player = call.Player();
            const std::int64_t stageId = call.Int("stage_id");
            json::object* stage = StageOf(player, stageId);
            // A stage row can exist and still be closed, so both are tested. They share one code,
            // and the client cannot tell an unknown stage from a closed one.
            if (stage == nullptr || (*stage)["is_open"] != "Y") {
                return Fail(kChapterNotOpen);
            }
            json::object& user = player.Record();
            if (Number(user, "heart") < 1) {
                return Fail(kNoHeart);
            }
            // The allowance binds only when the row has a play_cnt and the stage already has a
            // crown. A player who keeps losing a new stage can go on trying at the price of
            // hearts.
            if (stage->contains("play_cnt") && Number(*stage, "play_cnt") <= 0 &&
                Number(*stage, "best_clear_star") > 0) {
                return Fail(kNoPlayLeft);
            }
            purse::Add(player, "heart", -1);
            // Stops at zero, as an uncrowned stage can be played with none left and must not go
            // negative.
            if (Number(*stage, "play_cnt") > 0) {
                (*stage)["play_cnt"] = Number(*stage, "play_cnt") - 1;
            }
            // Only the keys in feature::kWearKeys are copied out of the body, so stage_id and
            // total_wear_cnt do not end up in the stored look.
            json::object look;
            for (const char* type : feature::kWearKeys) {
                if (const json::value* wear = call.body.if_contains(type)) {
                    look[type] = *wear;
                }
            }
            json::value& looks = player.Value("stage_looks");
            if (!looks.is_object()) {
                looks = json::object();
            }
            // The look replaces the one before it on this stage, and it is kept for a lost contest
            // too, before the outcome is decided. The hint, recent and best routes read it back
            // under the same text key.
            looks.as_object()[std::to_string(stageId)] = look;

            const std::int64_t worn = call.Int("total_wear_cnt");
            const json::object rule = ContestRule(player);
            const std::string ruled = rows::Text(rule, "result");
            // Without a ruled result the look decides. Any ruled text other than "lose" counts as
            // a win.
            const bool won = ruled.empty() ? worn > 0 : ruled != "lose";
            // The heart is read from the record after the spend above, so the client sees what
            // remains.
            json::object answer{{"user", json::object{{"heart", user["heart"]},
                                                      {"heart_remain_time", 300}}},
                                {"result", won ? "success" : "fail"}};
            std::int64_t total = 0;
            for (int step = 1; step <= 5; ++step) {
                // The points are made up from the number of wears and the step. A won contest with
                // three wears gives 310, 320, 330, 340 and 350, in total 1650, against 50 x 5 =
                // 250 for the opponent. A lost one gives 10 to 50, in total 150, against 2000.
                const std::int64_t userPoint = won ? 100 * worn + 10 * step : 10 * step;
                total += userPoint;
                answer["stage" + std::to_string(step)] =
                    json::object{{"attribute", step}, {"npc_point", won ? 50 : 400},
                                 {"user_point", userPoint}, {"user_b_point", won ? step : 0}};
            }
            const std::int64_t training = Number(rule, "training");
            std::int64_t tagPoints = 0;
            json::array tagAnswer;
            if (const json::value* tags = rule.if_contains("tag_points"); tags && tags->is_object()) {
                for (const auto& tag : tags->get_object()) {
                    const std::int64_t points = tag.value().is_int64() ? tag.value().get_int64() : 0;
                    // A negative value is left out of the sum but is still listed as given in
                    // tag_add_point. A value that is not an integer counts as 0.
                    tagPoints += std::max<std::int64_t>(points, 0);
                    tagAnswer.push_back(json::object{{tag.key(), points}});
                }
            }
            // The five steps, the training points and the tag points together: 1650 with 200 for
            // training and 150 for tags makes 2000. This sum, not the bare step total, is the
            // score kept for the result route.
            const std::int64_t finalScore = total + training + tagPoints;
            json::object finalPoint{{"user_total_point", total},
                                    {"npc_total_point", won ? 250 : 2000},
                                    {"user_total_b_point", won ? 15 : 0},
                                    {"user_total_t_point", training},
                                    {"user_final_total_point", finalScore}};
            // The key is left out when the rule names no tags.
            if (!tagAnswer.empty()) {
                finalPoint["tag_add_point"] = std::move(tagAnswer);
            }
            answer["final_point"] = std::move(finalPoint);
            total = finalScore;
            // Hands the outcome to ClearStage. There is one slot per player, so starting another
            // contest, even a lost one, replaces a win that has not been collected.
            player.Value("last_stage_play") =
                json::object{{"stage_id", stageId}, {"won", won}, {"score", total}};
            return Ok(std::move(answer));
        });
}

// The experience gained, with a level's hearts for each level it makes; the levels made.
std::int64_t GainLevels(Account& player, std::int64_t gained) {
    const std::int64_t levels = GainExperience(player.Record(), gained);
    if (levels > 0) {
        purse::Add(player, "heart", kHeartsPerLevel * levels);
    }
    return levels;
}

// Turns one won contest into progress. The stored win is checked and used up first, then the stage
// is scored, the next one opened, the chapter moved on and the account paid. The answer is built
// between the payment of experience and that of the level rewards.
Reply ClearStage(Call& call) {
    Account& player = call.Player();
    const std::int64_t stageId = call.Int("stage_id");
    json::value& last = player.Value("last_stage_play");
    // The stored contest must be an object, be for this very stage and hold a boolean true under
    // won. A missing won reads as null and fails the is_bool test, which has to stand before
    // get_bool.
    if (!last.is_object() || Number(last.as_object(), "stage_id") != stageId ||
        !last.as_object()["won"].is_bool() || !last.as_object()["won"].get_bool()) {
        return Fail(kNoContest);
    }
    // The score must be copied out before the next line, which destroys the object it lives in.
    const std::int64_t score = Number(last.as_object(), "score");
    // Using up the win lets it pay only once: a repeated request for the same result finds null
    // and is refused with 6004.
    last = nullptr;
    json::object* stage = StageOf(player, stageId);
    if (stage == nullptr) {
        return Fail(kNoContest);
    }
    const json::object rule = ContestRule(player);
    // An explicit 0 in the rule is honoured and differs from a missing key, which gives 3. The
    // clamp turns 5 into 3 and -1 into 0. The stage then keeps the best of this and earlier
    // clears, and the same holds for its score.
    const std::int64_t crowns = std::clamp<std::int64_t>(
        rule.contains("clear_star") ? Number(rule, "clear_star") : 3, 0, 3);
    (*stage)["stage_point"] = std::max(score, Number(*stage, "stage_point"));
    (*stage)["best_clear_star"] = std::max(crowns, Number(*stage, "best_clear_star"));
    (*stage)["played_yn"] = "Y";
    // This one stage also completes a tutorial, because the tutorial ends with its clear and not
    // with a call of its own.
    if (stageId == feature::kThirdTutorialStage) {
        feature::CompleteTutorial(player, feature::kThirdStageTutorial);
    }
    const std::int64_t chapterId = Number(*stage, "chapter_id");
    json::array opened;
    json::array& stages = player.Table("user_stage");
    const json::array& stageTable = call.game.settings.stageRows;
    // With no stage table loaded there is nothing to check against, so the next id is taken to
    // exist. With one loaded, a row with id stageId + 1 is required, which keeps the last stage
    // from opening a made-up one.
    const bool nextExists =
        stageTable.empty() || std::any_of(stageTable.begin(), stageTable.end(),
                                          [stageId](const json::value& row) {
                                              return row.is_object() &&
                                                     Number(row.get_object(), "id") == stageId + 1;
                                          });
    json::object* next = StageOf(player, stageId + 1);
    // A row the player already has is used as it is, even if the table does not list it.
    if (next == nullptr && nextExists) {
        // A new stage comes with the day's plays, which a limited stage needs to start.
        stages.push_back(json::object{{"chapter_id", chapterId},
                                      {"stage_id", stageId + 1},
                                      {"play_cnt", PlaysOf(chapterId)},
                                      {"recharge_cnt", 3}});
        // The new row is taken from the end of the array after the push, and stage is looked up
        // again, since growing the array may have moved every row and left the old pointer
        // dangling.
        next = &stages.back().as_object();
        stage = StageOf(player, stageId);
    }
    // A row just made has no is_open yet, so it passes through here like a closed one. A stage
    // that was already open is not reported, so replaying a stage leaves open_stage empty.
    if (next != nullptr && (*next)["is_open"] != "Y") {
        (*next)["is_open"] = "Y";
        opened.push_back(StageRecord(*next));
    }
    json::object* chapter =
        FindById(ListValue(player, "user_chapter_data"), "chapter_id", chapterId);
    json::object chapterAnswer;
    // A stage can be cleared without a chapter record. Then nothing is moved on, and
    // current_chapter goes out as an empty object.
    if (chapter != nullptr) {
        (*chapter)["current_stage_num"] = Number(*chapter, "current_stage_num") + 1;
        (*chapter)["last_stage_id"] = stageId;
        (*chapter)["badges"] = Number(*chapter, "badges") + crowns;
        if (rule.contains("chapter_clear") && rule.at("chapter_clear") == true) {
            (*chapter)["cleared_yn"] = "Y";
        }
        // Copied after the writes above, so the client gets the chapter as this clear leaves it.
        chapterAnswer = ChapterRecord(*chapter);
    }
    // As with the crowns, a 0 in the rule means no coins, and only a missing key brings the
    // default.
    const std::int64_t coins = rule.contains("coin") ? Number(rule, "coin") : 100;
    const std::int64_t exp = rule.contains("exp") ? Number(rule, "exp") : 40;
    purse::Add(player, "coin", coins);
    // Must be read before GainLevels changes the record. The floor of 1 is the one GainExperience
    // uses, so both count from the same level.
    const std::int64_t levelBefore = std::max<std::int64_t>(Number(player.Record(), "level"), 1);
    const std::int64_t levels = GainLevels(player, exp);
    // The coins and experience are already in the totals UserPart reads, and the stage record is
    // copied with its new crowns and score. The mission and achievement counts go up as part of
    // building this object, so it must be built once per clear.
    json::object answer{
        {"reward", json::object{{"coin", coins}, {"exp", exp}}},
        {"user", UserPart(player)},
        {"clear_star", crowns},
        {"open_stage", std::move(opened)},
        {"current_chapter", std::move(chapterAnswer)},
        {"current_stage", StageRecord(*stage)},
        {"mission_data",
         feature::MissionState(player,
                               feature::CountDailyMissions(player, feature::kStageClearMission),
                               feature::CountAchievements(player, feature::kStageWon))}};
    GrantDispatchItems(player, stageId, answer);
    // Has to stay below the answer. Paid earlier, the coins of level 2 would already be in the
    // total sent, and the client, which adds them itself, would show 1000 too many.
    GrantLevelRewards(player, levelBefore, levelBefore + levels);
    return Ok(std::move(answer));
}

// A GET that changes the account: the first call for a win pays it, and the next finds none. It
// must not be treated as a read that can be repeated.
void AddGetStageResult(RouteRegistry& routes) {
    routes.Add(
        {.method = "GET",
         .path = "/v1/stage/result",
         .query = {{"session", Json::String}, {"stage_id", Json::Int}},
         .about = "{reward, user, clear_star, open_stage, current_chapter, current_stage, "
                  "mission_data}: the won contest of that stage cleared, its coins and experience "
                  "(100 and 40 unless the contest rule says), the level they bring with its hearts "
                  "and reward (paid after the totals the answer gives), the next stage opened, the "
                  "chapter cleared when the rule says chapter_clear, the stage wins counted toward "
                  "the stage-clear periodic missions and the achievements; vehicles and teammates "
                  "the stage grants and the player lacks"},
        ClearStage);
}

void AddGetStageRank(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/stage/rank",
                .query = {{"session", Json::String}, {"stage_id", Json::Int}},
                .about = "{user_rank, stage_rank, friend_rank}: the player alone, at the score "
                         "of the last won contest"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object& user = player.Record();
                   // The score shown is the stage_point that a clear stores, so a win whose result
                   // has not been fetched does not show yet. A stage the player lacks is answered
                   // with 0 and not refused.
                   const json::object* stage = StageOf(player, call.Int("stage_id"));
                   const std::int64_t score = stage != nullptr ? Number(*stage, "stage_point") : 0;
                   return Ok(json::object{
                       {"user_rank", json::object{{"ranking", 1}, {"stage_point", score},
                                                  {"percentile", 1}}},
                       {"stage_rank", json::array{json::object{{"nickname", user["nickname"]},
                                                               {"ranking", 1},
                                                               {"stage_point", score}}}},
                       {"friend_rank", json::object{{"profile_set", json::array()},
                                                    {"stage_point", json::array()},
                                                    {"user_data", json::array()}}}});
               });
}

// Each refusal happens before the first write, so a failed charge takes neither sapphires nor an
// item. Example with refill_type 0 on a journey stage with no plays and three charges: 60 in-app
// sapphires become 10, play_cnt becomes 5 and recharge_cnt 2.
void AddPostStagePlayCnt(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/stage/play_cnt",
                .body = {{"stage_id", Json::IntText}, {"refill_type", Json::IntText}},
                .about = "{user_stage, sapphire: {inapp_sapphire, free_sapphire}, user_item}: one "
                         "charge spent for five plays, paid with 50 in-app (0) or free (1) "
                         "sapphires (free while the account has free charges) or an item (2)"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object* stage = StageOf(player, call.Int("stage_id"));
                   if (stage == nullptr) {
                       return Fail(kChapterNotOpen);
                   }
                   const std::int64_t kind = call.Int("refill_type");
                   if (kind != 2 && Number(*stage, "recharge_cnt") <= 0) {
                       return Fail(kNoChargeLeft);
                   }
                   json::object& user = player.Record();
                   json::object answer;
                   if (kind == 0 || kind == 1) {
                       // A free charge of the account is used before either pool is touched,
                       // whichever pool was asked for. It still counts against the stage's own
                       // recharge_cnt further down.
                       if (Number(user, "stage_free_recharge_cnt") > 0) {
                           user["stage_free_recharge_cnt"] = Number(user, "stage_free_recharge_cnt") - 1;
                       } else {
                           // The pools are not mixed: 30 in-app and 40 free sapphires cannot pay
                           // for one charge of 50.
                           const char* pool = kind == 0 ? "inapp_sapphire" : "free_sapphire";
                           if (Number(user, pool) < kChargePrice) {
                               return Fail(kNotEnough);
                           }
                           user[pool] = Number(user, pool) - kChargePrice;
                       }
                   } else {
                       constexpr std::int64_t kTicket = 1001;
                       // The pointer leads into the user's item table, so lowering cnt through it
                       // is the payment. A row that stays behind with a count of 0 is refused like
                       // a missing one.
                       json::object* ticket = FindById(player.Table("user_item"), "item_id", kTicket);
                       if (ticket == nullptr || Number(*ticket, "cnt") < 1) {
                           return Fail(kNotEnough);
                       }
                       (*ticket)["cnt"] = Number(*ticket, "cnt") - 1;
                       answer["user_item"] =
                           json::object{{"item_id", kTicket}, {"cnt", (*ticket)["cnt"]}};
                   }
                   if (kind != 2) {
                       (*stage)["recharge_cnt"] = Number(*stage, "recharge_cnt") - 1;
                   }
                   (*stage)["play_cnt"] =
                       Number(*stage, "play_cnt") + PlaysOf(Number(*stage, "chapter_id"));
                   // Copied after the charge, so it carries the new counts. The id is set apart
                   // because this answer needs it besides stage_id.
                   json::object record = StageRecord(*stage);
                   record["id"] = Number(*stage, "stage_id");
                   answer["user_stage"] = std::move(record);
                   // Both pools are sent whichever way was paid, so the client can take them over
                   // as they are.
                   answer["sapphire"] =
                       json::object{{"inapp_sapphire", Number(user, "inapp_sapphire")},
                                    {"free_sapphire", Number(user, "free_sapphire")}};
                   return Ok(std::move(answer));
               });
}

// What clearing a stage several times at once grants besides coins, from the account's value
// "stage_auto_grants" ({"<stage id>": {"star3_wears": [ids], "bonus_soul": item id}}): one copy
// of each wear, and one bonus soul per clear; the answer gives the new owned counts.
void GrantAutoRewards(Account& player, std::int64_t stageId, std::int64_t count, json::object& answer) {
    const json::value& grants = player.Value("stage_auto_grants");
    const json::value* grant =
        grants.is_object() ? grants.get_object().if_contains(std::to_string(stageId)) : nullptr;
    if (grant == nullptr || !grant->is_object()) {
        return;
    }
    json::array wears;
    if (const json::value* list = grant->get_object().if_contains("star3_wears"); list != nullptr && list->is_array()) {
        for (const json::value& id : list->get_array()) {
            // Entries that are not integers are skipped without ending the loop. An id listed
            // twice is granted twice, unlike the dispatch items.
            if (id.is_int64()) {
                const json::object row = purse::AddWear(player, id.get_int64(), 1);
                wears.push_back(json::object{{"id", row.at("id")}, {"wear_id", id}, {"cnt", row.at("cnt")}});
            }
        }
    }
    // Set even when the list is missing or empty, so a stage with an entry in stage_auto_grants
    // always answers with the key. A stage without an entry has returned above.
    answer["reward"].as_object()["star3_wear_reward"] = std::move(wears);
    if (const json::value* soul = grant->get_object().if_contains("bonus_soul"); soul != nullptr && soul->is_int64()) {
        const json::object row = purse::AddItem(player, soul->get_int64(), count);
        answer["bonus_soul"] = json::object{{"item_id", soul->get_int64()}, {"cnt", row.at("cnt")}};
    }
}

// The stage must have at least one crown, and the hearts are paid for all plays at once or not at
// all. Three plays cost three hearts and give 30 coins and 30 experience.
void AddPostStageAuto(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/stage/auto",
                .body = {{"stage_id", Json::IntText}, {"play_cnt", Json::IntText}},
                .about = "{reward: {coin, exp, star3_wear_reward?}, bonus_soul?, user: {heart, "
                         "current_exp, coin, target_exp, total_exp, heart_remain_time, level}}: a "
                         "cleared stage played that many times at once, its plays, a heart, 10 "
                         "coins and 10 exp each, and the grants of stage_auto_grants"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object* stage = StageOf(player, call.Int("stage_id"));
                   if (stage == nullptr || Number(*stage, "best_clear_star") <= 0) {
                       return Fail(kNotCleared);
                   }
                   const std::int64_t count = call.Int("play_cnt");
                   // Zero and negative counts are stopped before the payment, since everything
                   // below multiplies by the count.
                   if (count < 1) {
                       return Fail(kNoHeart);
                   }
                   if (!purse::Pay(player, "heart", count)) {
                       return Fail(kNoHeart);
                   }
                   purse::Add(player, "coin", 10 * count);
                   json::object& user = player.Record();
                   user["total_exp"] = Number(user, "total_exp") + 10 * count;
                   user["current_exp"] = Number(user, "current_exp") + 10 * count;
                   // Built after the payment and the gains so that it shows the new totals, with
                   // the two heart fields added because UserPart does not carry them.
                   json::object part = UserPart(player);
                   part["heart"] = Number(user, "heart");
                   part["heart_remain_time"] = 300;
                   json::object answer{
                       {"reward", json::object{{"coin", 10 * count}, {"exp", 10 * count}}},
                       {"user", std::move(part)}};
                   // Runs last because it writes into the reward object made just above.
                   GrantAutoRewards(player, call.Int("stage_id"), count, answer);
                   return Ok(std::move(answer));
               });
}

void AddGetStageHint(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/stage/hint",
                .query = {{"session", Json::String}, {"stage_id", Json::Int}},
                .about = "{stage_id, hint_list}: the wears of the look last worn on the stage "
                         "(stage_looks), [] before a look was worn on it"},
               [](Call& call) {
                   const std::int64_t id = call.Int("stage_id");
                   const json::value& looks = call.Player().Value("stage_looks");
                   const json::value* look =
                       looks.is_object() ? looks.get_object().if_contains(std::to_string(id))
                                         : nullptr;
                   json::array hints;
                   if (look != nullptr && look->is_object()) {
                       for (const auto& worn : look->get_object()) {
                           // A zero or a value that is not an integer is no wear id, so it is left
                           // out, and the list can be shorter than the stored look.
                           if (worn.value().is_int64() && worn.value().get_int64() != 0) {
                               hints.push_back(worn.value());
                           }
                       }
                   }
                   return Ok(json::object{{"stage_id", id}, {"hint_list", std::move(hints)}});
               });
}

// Takes the country id as a chapter id and compares it with the chapter_id of the stage rows. An
// id without stages is answered with an empty stage_list.
void AddGetCountry(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/country",
                .query = {{"session", Json::String}, {"country_id", Json::Int}},
                .about = "{country_id, stage_list: the player's stages of the chapter of that id}"},
               [](Call& call) {
                   const std::int64_t id = call.Int("country_id");
                   return Ok(json::object{{"country_id", id},
                                          {"stage_list", StagesOf(call.Player(), id)}});
               });
}

// The recent and the best look of a stage are the same record here: the look last worn on it.
void AddGetStageLooks(RouteRegistry& routes) {
    // Registers the same handler under both paths. It captures nothing, path included, so the two
    // routes cannot differ in what they answer.
    for (const char* path : {"/v1/stage/recent", "/v1/stage/best"}) {
        routes.Add({.method = "GET",
                    .path = path,
                    .query = {{"session", Json::String}, {"stage_id", Json::Int}},
                    .about = "{hair, top, ...}: the look last worn on that stage"},
                   [](Call& call) {
                       json::value& looks = call.Player().Value("stage_looks");
                       const json::value* look =
                           looks.is_object()
                               ? looks.as_object().if_contains(std::to_string(call.Int("stage_id")))
                               : nullptr;
                       // A stage not yet played is answered with an empty object and no refusal
                       // code.
                       return Ok(look != nullptr ? *look : json::object());
                   });
    }
}

void AddStageRoutes(RouteRegistry& routes) {
    AddPostStage(routes);
    AddGetStageResult(routes);
    AddGetStageRank(routes);
    AddGetStageLooks(routes);
    AddPostStagePlayCnt(routes);
    AddPostStageAuto(routes);
    AddGetStageHint(routes);
    AddGetCountry(routes);
}

}  // namespace

namespace feature {

// The first tutorial plays the first journey's first stage (the chapter of chapter_type 2), so
// the game's server opens that chapter to an account that starts in the tutorials.
void OpenTutorialJourney(Account& account) {
    constexpr std::int64_t kTutorialStage = 10131;
    json::array& chapters = ListValue(account, "user_chapter_data");
    if (FindById(chapters, "chapter_id", kLabyrinthGardenChapter) != nullptr) {
        return;
    }
    chapters.push_back(json::object{{"chapter_id", kLabyrinthGardenChapter},
                                    {"chapter_num", 1},
                                    {"chapter_type", 2},
                                    {"current_stage_num", 1},
                                    {"is_open", "Y"},
                                    {"cleared_yn", "N"}});
    account.Table("user_stage").push_back(json::object{{"chapter_id", kLabyrinthGardenChapter},
                                                       {"stage_id", kTutorialStage},
                                                       {"is_open", "Y"},
                                                       {"play_cnt", kGardenPlays},
                                                       {"recharge_cnt", 3}});
}

// The table row of `id`, or null.
const json::object* TableRow(const json::array& table, std::int64_t id) {
    for (const json::value& row : table) {
        if (row.is_object() && Number(row.get_object(), "id", -1) == id) {
            return &row.get_object();
        }
    }
    return nullptr;
}

// The player's record of a chapter, made open from its table row when the player has none.
json::object& OpenChapter(Account& account, const json::object* row, std::int64_t chapterId) {
    json::array& chapters = ListValue(account, "user_chapter_data");
    if (json::object* chapter = FindById(chapters, "chapter_id", chapterId)) {
        (*chapter)["is_open"] = "Y";
        return *chapter;
    }
    const std::int64_t difficulty = row != nullptr ? Number(*row, "difficulty", 1) : 1;
    chapters.push_back(json::object{{"chapter_id", chapterId},
                                    {"chapter_num", row != nullptr ? Number(*row, "chapter_num", 1) : 1},
                                    {"chapter_type", row != nullptr ? Number(*row, "chapter_type", 1) : 1},
                                    {"difficulty", difficulty},
                                    {"current_stage_num", 1},
                                    {"is_open", "Y"},
                                    {"cleared_yn", "N"}});
    return chapters.back().as_object();
}

// The player's record of a stage, made (with the day's plays) when the player has none.
json::object& StageRecordOf(Account& account, std::int64_t chapterId, std::int64_t stageId) {
    if (json::object* stage = StageOf(account, stageId)) {
        return *stage;
    }
    json::array& stages = account.Table("user_stage");
    stages.push_back(json::object{{"chapter_id", chapterId},
                                  {"stage_id", stageId},
                                  {"play_cnt", PlaysOf(chapterId)},
                                  {"recharge_cnt", 3}});
    return stages.back().as_object();
}

// One stage won with three crowns as a clear leaves it: its chapter open and moved on, the stage
// after it (in the same chapter of the table) open, the chapter cleared by its last stage.
void WinStage(Account& account, const ServerSettings& settings, const json::object& row) {
    const std::int64_t stageId = Number(row, "id");
    const std::int64_t chapterId = Number(row, "chapter_id");
    const std::int64_t stageNum = Number(row, "stage_num", 1);
    const json::object* chapterRow = TableRow(settings.chapterRows, chapterId);
    // All writes through this reference must come before the next stage is made below, because
    // that may grow user_stage and invalidate it.
    json::object& stage = StageRecordOf(account, chapterId, stageId);
    stage["is_open"] = "Y";
    stage["played_yn"] = "Y";
    stage["best_clear_star"] = 3;
    stage["stage_point"] = Number(row, "star3_point");
    // The id alone is not enough here: the row after a chapter's last stage may belong to another
    // chapter, and that one must stay closed.
    if (const json::object* next = TableRow(settings.stageRows, stageId + 1);
        next != nullptr && Number(*next, "chapter_id") == chapterId) {
        StageRecordOf(account, chapterId, stageId + 1)["is_open"] = "Y";
    }
    json::object& chapter = OpenChapter(account, chapterRow, chapterId);
    // Never moves back when stages are listed out of order: winning stage 3 sets 4, and a later
    // win of stage 1 leaves 4 in place.
    chapter["current_stage_num"] = std::max(Number(chapter, "current_stage_num"), stageNum + 1);
    chapter["last_stage_id"] = stageId;
    chapter["badges"] = Number(chapter, "badges") + 3;
    // The last stage is the one whose number reaches the chapter's count: in a chapter of 12,
    // stage 12 clears it and stage 11 does not. Without a table row for the chapter the end is
    // unknown, and cleared_yn is left alone.
    if (chapterRow != nullptr && stageNum >= Number(*chapterRow, "num_of_stage", 0)) {
        chapter["cleared_yn"] = "Y";
    }
    // Reaching any stage in a chapter of difficulty 2 also sets the account's flag for that
    // difficulty, which is kept on the record and not on the chapter.
    if (chapterRow != nullptr && Number(*chapterRow, "difficulty", 1) == 2) {
        account.Record()["journey_difficulty_open_yn"] = "Y";
    }
}

void WinStagesAtStart(Account& account, const ServerSettings& settings) {
    // The journey a new account starts with first, so its first stage is the one won.
    ListValue(account, "user_chapter_data");
    // The seeding call above has to come first. Otherwise WinStage would make a row for 21101, and
    // the chapter list, read only afterwards, would seed a second row for the same stage. Ids the
    // stage table does not know are skipped.
    for (const std::int64_t stageId : settings.newAccountStagesWon) {
        if (const json::object* row = TableRow(settings.stageRows, stageId)) {
            WinStage(account, settings, *row);
        }
    }
}

// For experience that does not come from a stage. It pays hearts and level rewards in one go, as
// there is no answer here that must be built in between. The level is read first because
// GainLevels overwrites it, and the number of levels gained is returned.
std::int64_t AddExperience(Account& player, std::int64_t gained) {
    const std::int64_t levelBefore = std::max<std::int64_t>(Number(player.Record(), "level"), 1);
    const std::int64_t levels = GainLevels(player, gained);
    GrantLevelRewards(player, levelBefore, levelBefore + levels);
    return levels;
}

}  // namespace feature

// Covers both groups of routes, chapters and stages; a route added to either group is registered
// through this call.
void AddStoryRoutes(RouteRegistry& routes) {
    AddChapterRoutes(routes);
    AddStageRoutes(routes);
}

}  // namespace devserver
