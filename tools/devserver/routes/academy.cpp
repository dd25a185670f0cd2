// The fashion academy (the weekly style arena), its stadium event mission and the friend
// ranking.
//
// The player's week is one state object: points, ranking, plays, the tag set of the battle in
// progress, the placement exam and the outfits used per tag set. Battles are decided simply and
// deterministically: the player scores 100 per worn wear plus the tag set, the opponent 250 per
// difficulty step; the client reports the outcome it saw, which moves the points.

#include <algorithm>
#include <vector>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using namespace feature;
using rows::Number;
using rows::TextOnly;

// The tag set a player's state starts with, and the one the sample rivals are shown playing.
constexpr std::int64_t kTagSet = 101;
// Added to the player's score in each battle, whatever is worn. It shifts the player's totals to
// 150, 250, 350 and so on, so against 250 a difficulty step a draw is possible at difficulty 1
// (two wears, 250) and at 3 (seven wears, 750), but not at 2, where 500 falls between 450 and 550.
constexpr std::int64_t kThemeBonus = 50;
// The play limit, the recharge limit and the recharge price are both enforced by the handlers and
// sent to the client in "season_date", so a change here moves the check and the reported number
// together.
constexpr std::int64_t kMaxPlays = 5;
constexpr std::int64_t kMaxRecharges = 3;
constexpr std::int64_t kRechargeCost = 50;
// Codes of this feature's refusals. Each goes out through Fail, with an empty payload, and a
// refused request leaves the stored state as it was.
constexpr int kNoPlaysLeft = 44001;
constexpr int kNoRechargeLeft = 44002;
constexpr int kNoBattle = 44003;
constexpr int kNoCrownReward = 44004;
// Both the cap on crowns and the price of one crown reward. Because the two are the same number, a
// cash-in that sets the crowns to 0 loses none; splitting them would need a subtraction there
// instead.
constexpr std::int64_t kMaxCrowns = 5;
// The reward rows the crown reward pays (content's reward table).
constexpr std::int64_t kCrownRewards[] = {9101, 9102};

// Gives the player's academy state by reference into the account: handlers assign to it directly
// and have no save step, since the request's transaction writes it once they answer Ok. The
// defaults matter because handlers use "recent", "best" and "exam_result" as arrays without
// checking. Two keys are left out on purpose of their meaning: "playing_tag_set_id" exists only
// while a battle is in progress, and "crown_rewards_taken" appears with the first cash-in.
json::object& Academy(Call& call) {
    return StateOf(call.Player(), "fashion_academy",
                   json::object{{"point", 0},
                                {"ranking", 0},
                                {"daily_play_cnt", 0},
                                {"season_play_cnt", 0},
                                {"play_recharge_cnt", 0},
                                {"winning_crown", 0},
                                {"init_tier_reward_step", 0},
                                {"reward_yn", "N"},
                                {"exam_fin_yn", "N"},
                                {"tag_set_id", kTagSet},
                                {"exam_result", json::array()},
                                {"recent", json::array()},
                                {"best", json::array()}});
}

// Three computer opponents, one per difficulty: a computer's nickname is the id of its name
// in the client's bot-name table, and its id is no player's (not 13 characters).
json::array Opponents(std::int64_t tagSet) {
    json::array list;
    for (std::int64_t diff = 1; diff <= 3; ++diff) {
        // "point" and "ranking" here are only what the opponent list shows: difficulty 2 shows 200
        // points and rank 8. The battle itself scores the opponent separately, at 250 a step, so
        // changing these numbers does not change who wins.
        json::object opponent{{"user_id", "bot-" + std::to_string(diff)},
                              {"nickname", std::to_string(diff)},
                              {"point", 100 * diff},
                              {"collection_percentage", 10.5 * static_cast<double>(diff)},
                              {"ranking", 10 - diff},
                              {"tag_set_id", tagSet},
                              {"diff", diff}};
        // Sample wears of the content's wear table, one look per difficulty.
        opponent["hair"] = 503;
        // Difficulty 1 wears top 501 and difficulty 2 top 504, both with bottom 502. Difficulty 3
        // wears the one-piece 701, which stands in for top and bottom together, so it gets no
        // "bottom" key.
        opponent[diff == 3 ? "one_piece" : "top"] = diff == 1 ? 501 : diff == 2 ? 504 : 701;
        if (diff != 3) {
            opponent["bottom"] = 502;
        }
        list.push_back(std::move(opponent));
    }
    return list;
}

// The week's sample rivals of the ranking: players of our own, with their looks.
std::vector<json::object> SampleRivals() {
    std::vector<json::object> rivals;
    // Keep the rows in falling order of points: the friend ranking numbers them by position, so
    // 240, 180 and 120 become ranks 1, 2 and 3 without a sort. The ids are 13 characters long,
    // like a player's and unlike the computer opponents'.
    const struct {
        const char* id;
        const char* nickname;
        std::int64_t point;
        const char* country;
        std::int64_t hair;
        std::int64_t top;
    } rows[] = {{"rival00000001", "Coco", 240, "KR", 503, 501},
                {"rival00000002", "Rui", 180, "FR", 503, 504},
                {"rival00000003", "Yuna", 120, "KR", 503, 601}};
    for (const auto& row : rows) {
        rivals.push_back(json::object{{"user_id", row.id},
                                      {"nickname", row.nickname},
                                      {"point", row.point},
                                      {"playing_tag_set_id", kTagSet},
                                      {"profile_country_code", row.country},
                                      {"hair", row.hair},
                                      {"top", row.top}});
    }
    return rivals;
}

// The player's standing among the accounts by points.
std::int64_t RankingOf(Call& call, std::int64_t points) {
    // The rank is one more than the number of other accounts with strictly more points, so equal
    // scores share a rank. With 60 points among others at 90, 60 and 30, only the 90 counts and
    // the rank is 2.
    std::int64_t rank = 1;
    for (const std::string& id : call.game.store.UserIds()) {
        // A request holds one object per account, so comparing addresses is enough to leave the
        // player out. The walk looks up each account in the store, so its cost grows with their
        // number; references into the player's state survive it because the call keeps accounts
        // behind unique_ptr.
        Account* other = call.FindAccount(id);
        if (other == nullptr || other == &call.Player()) {
            continue;
        }
        const json::value& state = other->Value("fashion_academy");
        // An account without an academy state has no object here and is passed over rather than
        // counted as a rival with 0 points.
        if (state.is_object() && Number(state.as_object(), "point") > points) {
            ++rank;
        }
    }
    return rank;
}

// Builds one side's score sheet. The second half is taken as the remainder, so the two entries of
// "score_list" add up to the total even when it is odd: 5 would give 2 and 3. `bonus` is only
// reported, under the tag set's id as text (for example {"101": 5}); it is not added to the total.
json::object SideScores(std::int64_t total, std::int64_t tag, std::int64_t bonus) {
    return json::object{{"b_score_list", json::array{total / 2}},
                        {"user_final_total_score", total},
                        {"score_list", json::array{total / 2, total - total / 2}},
                        {"user_total_b_score", total / 2},
                        {"user_total_score", total},
                        {"user_total_t_score", bonus},
                        {"tag_add_score", json::array{json::object{{std::to_string(tag), bonus}}}}};
}

// Keeps at most one row per tag set in `list`. With `onlyBetter` false the newest battle replaces
// the row; with it true only a strictly higher score does, so a stored 250 gives way to 350 but
// stays for 150 or another 250. A tag set not met before is appended, which keeps the list in the
// order the tag sets were first played.
void Remember(json::array& list, std::int64_t tagSet, const json::object& look,
              std::int64_t score, bool onlyBetter) {
    for (json::value& entry : list) {
        json::object& row = entry.as_object();
        if (Number(row, "tag_set_id") != tagSet) {
            continue;
        }
        if (!onlyBetter || Number(row, "score") < score) {
            // The whole row is replaced, so a wear key from the earlier outfit, such as a
            // one-piece, cannot linger beside the new look. That also drops the tag set and the
            // score, which is why both are written again afterwards.
            row = look;
            row["tag_set_id"] = tagSet;
            row["score"] = score;
        }
        // Leaves even when the old row was kept: falling through to the append would give the tag
        // set a second row.
        return;
    }
    json::object row = look;
    row["tag_set_id"] = tagSet;
    row["score"] = score;
    list.push_back(std::move(row));
}

}  // namespace

namespace {

void AddGetFashionAcademy(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_academy",
                .about = "{season_date, user_fashion_academy_data, user_fashion_academy_play_data, "
                         "user_fashion_academy_recent_play_data, opponent_user_data, "
                         "exam_result}: the player's week"},
               [](Call& call) {
                   // The state is stored as one object but the client gets it in parts, so the
                   // counters are copied out here while the play lists and the exam go into the
                   // answer under their own keys.
                   json::object& academy = Academy(call);
                   json::object user;
                   for (const char* key : {"daily_play_cnt", "point", "ranking", "winning_crown",
                                           "season_play_cnt", "play_recharge_cnt",
                                           "init_tier_reward_step"}) {
                       user[key] = Number(academy, key);
                   }
                   user["reward_yn"] = TextOnly(academy, "reward_yn");
                   user["exam_fin_yn"] = TextOnly(academy, "exam_fin_yn");
                   // Sent only while a battle is in progress. Reading the key with operator[]
                   // without this test would insert a null into the state, and the end route,
                   // which tests only that the key is present, would then take it for a running
                   // battle.
                   if (academy.contains("playing_tag_set_id")) {
                       user["playing_tag_set_id"] = academy["playing_tag_set_id"];
                   }
                   return Ok(json::object{
                       {"season_date", json::object{{"max_recharge_cnt", kMaxRecharges},
                                                    {"recharge_cost", kRechargeCost},
                                                    {"max_play_cnt", kMaxPlays}}},
                       {"user_fashion_academy_data", std::move(user)},
                       {"user_fashion_academy_play_data", academy["best"]},
                       {"user_fashion_academy_recent_play_data", academy["recent"]},
                       {"opponent_user_data", Opponents(Number(academy, "tag_set_id"))},
                       {"exam_result", academy["exam_result"]}});
               });
}

void AddPostFashionAcademy(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_academy",
                .body = {{"tag_set_id", Json::Int}, {"diff", Json::Int}},
                .optional = OutfitKeys(),
                .about = "{user_total: [player, opponent], result, exam_result}: a battle starts "
                         "with the worn outfit against the opponent of that difficulty: 100 a "
                         "wear and 50 for the theme against 250 a difficulty step"},
               [](Call& call) {
                   json::object& academy = Academy(call);
                   const std::int64_t plays = Number(academy, "daily_play_cnt");
                   // Each recharge bought raises the limit by one: with two recharges the seventh
                   // play starts and the eighth is refused.
                   if (plays >= kMaxPlays + Number(academy, "play_recharge_cnt")) {
                       return Fail(kNoPlaysLeft);
                   }
                   const std::int64_t tagSet = call.Int("tag_set_id");
                   const std::int64_t diff = call.Int("diff");
                   // The outfit comes from the body's optional wear keys, so a battle may start
                   // with any of them absent.
                   const json::object look = OutfitOf(call.body);
                   // The theme adds its 50, so two wears draw with the easiest rival.
                   const std::int64_t mine = 100 * WornCount(look) + kThemeBonus;
                   const std::int64_t theirs = 250 * diff;
                   // The play is spent when the battle starts, not when it ends, so a battle that
                   // is never finished still counts against the limit.
                   academy["daily_play_cnt"] = plays + 1;
                   academy["season_play_cnt"] = Number(academy, "season_play_cnt") + 1;
                   // Marks the battle as in progress for the end route. Starting another before
                   // ending this one overwrites the mark, so a single end can follow.
                   academy["playing_tag_set_id"] = tagSet;
                   academy["playing_diff"] = diff;
                   // The same battle goes into both lists: "recent" takes it whatever the score,
                   // "best" only when it beats the stored score for this tag set.
                   Remember(academy["recent"].as_array(), tagSet, look, mine, false);
                   Remember(academy["best"].as_array(), tagSet, look, mine, true);
                   // "result" counts from 0 (0 win, 1 lose, 2 draw), while the end route's
                   // "end_status" counts the same outcomes from 1; the two must not be mixed up.
                   // The result is not stored, and no points move until the end route is called.
                   return Ok(json::object{
                       {"result", mine > theirs ? 0 : mine < theirs ? 1 : 2},
                       {"final_point", mine},
                       {"user_total", json::array{SideScores(mine, tagSet, 5),
                                                  SideScores(theirs, tagSet, 0)}},
                       {"exam_result", academy["exam_result"]}});
               });
}

void AddPostFashionAcademyEnd(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_academy/end",
                .body = {{"end_status", Json::Int},
                         {"match_tag_set", Json::Int},
                         {"diff", Json::Int}},
                .about = "{result_ranking, result_point, honor_coin, coin, next_opp_data, "
                         "exam_result}: the outcome of the battle in progress (1 win, 2 lose, "
                         "3 draw); an exam result per battle until the fifth ends the exam"},
               [](Call& call) {
                   json::object& academy = Academy(call);
                   // The key's presence is the sign of a battle in progress. It is erased further
                   // down, so a repeated end request is refused here and cannot earn points or
                   // coins twice.
                   if (!academy.contains("playing_tag_set_id")) {
                       return Fail(kNoBattle);
                   }
                   const std::int64_t status = call.Int("end_status");
                   // The registry has checked only that the value is a whole number; its range is
                   // checked here, before anything changes, and answered like the registry's own
                   // errors, with the key's name as payload.
                   if (status < 1 || status > 3) {
                       return Reply{kBadRequest, "end_status"};
                   }
                   // One number drives all the gains. A win gives 30 points, 30 honor coins and
                   // 300 coins; a draw 20, 20 and 200; a loss still 10, 10 and 100.
                   const std::int64_t gained = status == 1 ? 30 : status == 3 ? 20 : 10;
                   const std::int64_t points = Number(academy, "point") + gained;
                   academy["point"] = points;
                   // Crowns rise on wins only, up to five; the crown reward takes them back.
                   if (status == 1) {
                       academy["winning_crown"] =
                           std::min<std::int64_t>(Number(academy, "winning_crown") + 1, kMaxCrowns);
                   }
                   academy.erase("playing_tag_set_id");
                   // The reference is taken after the erase above because erasing a key from a
                   // Boost.JSON object can move another member and leave earlier references
                   // invalid. The later writes to "exam_fin_yn" and "ranking" touch keys the
                   // defaults already hold, so they insert nothing and `exam` stays usable for the
                   // answer.
                   json::array& exam = academy["exam_result"].as_array();
                   // The id is worked out before the push, so ids count from 1. A draw is recorded
                   // as 0, the same as a loss.
                   exam.push_back(json::object{{"id", static_cast<std::int64_t>(exam.size()) + 1},
                                               {"r_value", status == 1 ? 1 : 0}});
                   academy["exam_fin_yn"] = exam.size() > 4 ? "Y" : "N";
                   const std::int64_t ranking = RankingOf(call, points);
                   // The rank is stored as it stood at this moment. The routes that show it read
                   // this copy, so it does not move when other players gain points, only when this
                   // player ends another battle.
                   academy["ranking"] = ranking;
                   const std::int64_t honor = purse::Add(call.Player(), "honor_coin", gained);
                   const std::int64_t coin = purse::Add(call.Player(), "coin", 10 * gained);
                   return Ok(
                       json::object{{"result_ranking", ranking},
                                    {"result_point", points},
                                    {"honor_coin", honor},
                                    {"coin", coin},
                                    {"next_opp_data", Opponents(Number(academy, "tag_set_id"))},
                                    {"exam_result", exam}});
               });
}

void AddPostFashionAcademyRecharging(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_academy/recharging",
                .about = "{play_recharge_cnt, free_sapphire, inapp_sapphire}: one more play for "
                         "sapphires"},
               [](Call& call) {
                   json::object& academy = Academy(call);
                   const std::int64_t done = Number(academy, "play_recharge_cnt");
                   // A reference to the account's record, not a copy, so the balances read for the
                   // answer are those left after the payment.
                   json::object& user = call.Player().Record();
                   // The order of the two tests matters: at the limit the payment is never tried,
                   // so a refused recharge costs no sapphires. Both refusals share one code, and
                   // the client cannot tell the limit from a payment that failed.
                   if (done >= kMaxRecharges ||
                       !purse::PaySapphires(call.Player(), kRechargeCost)) {
                       return Fail(kNoRechargeLeft);
                   }
                   academy["play_recharge_cnt"] = done + 1;
                   return Ok(json::object{{"play_recharge_cnt", done + 1},
                                          {"free_sapphire", user["free_sapphire"]},
                                          {"inapp_sapphire", user["inapp_sapphire"]}});
               });
}

void AddPostFashionAcademyPointReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_academy/point_reward",
                .about = "{reward_id}: five crowns cashed in for a crown reward"},
               [](Call& call) {
                   json::object& academy = Academy(call);
                   if (Number(academy, "winning_crown") < kMaxCrowns) {
                       return Fail(kNoCrownReward);
                   }
                   academy["winning_crown"] = 0;
                   // The crown rewards take turns, one per cash-in of the season.
                   const std::int64_t taken = Number(academy, "crown_rewards_taken");
                   // The running count picks the reward: counts 0, 1, 2 and 3 pay 9101, 9102, 9101
                   // and 9102. The remainder below is taken by 2, the length of kCrownRewards, and
                   // has to change with it if a reward is added.
                   academy["crown_rewards_taken"] = taken + 1;
                   return Ok(json::object{{"reward_id", kCrownRewards[taken % 2]}});
               });
}

void AddGetFashionAcademyTopRanking(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_academy/top_ranking",
                .about = "{top_ranking_data: [{user_id, nickname, point, playing_tag_set_id, "
                         "profile_country_code, wear keys}]}: the week's best, the sample rivals "
                         "among the accounts that played"},
               [](Call& call) {
                   json::array list;
                   for (const std::string& id : call.game.store.UserIds()) {
                       Account* account = call.FindAccount(id);
                       // As one branch is a temporary, the conditional yields a value of its own,
                       // which the const reference keeps alive for the rest of the loop body. A
                       // null account becomes a JSON null, so the object test below covers both a
                       // missing account and one without academy state, and `account` can be used
                       // after it without another check.
                       const json::value& state =
                           account != nullptr ? account->Value("fashion_academy") : json::value();
                       if (!state.is_object()) {
                           continue;
                       }
                       json::object row{{"user_id", id},
                                        {"nickname", TextOnly(account->Record(), "nickname")},
                                        {"point", Number(state.as_object(), "point")},
                                        {"playing_tag_set_id", Number(state.as_object(), "tag_set_id")}};
                       const json::value* best = state.as_object().if_contains("best");
                       if (best != nullptr && best->is_array() && !best->as_array().empty()) {
                           // The look shown is that of the first row of "best", the tag set the
                           // player played first, not necessarily the highest scoring one. The tag
                           // set and the score are left out because they belong to that battle and
                           // are not wear keys.
                           for (const auto& [key, value] : best->as_array().front().as_object()) {
                               if (key != "tag_set_id" && key != "score") {
                                   row[key] = value;
                               }
                           }
                       }
                       list.push_back(std::move(row));
                   }
                   for (const json::object& rival : SampleRivals()) {
                       list.push_back(rival);
                   }
                   return Ok(json::object{{"top_ranking_data", std::move(list)}});
               });
}

void AddGetFashionAcademySeasonRewardCheck(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_academy/season_reward/check",
                .about = "{reward_yn}: whether a season reward waits"},
               [](Call& call) { return Ok(json::object{{"reward_yn", Academy(call)["reward_yn"]}}); });
}

void AddPostFashionAcademySeasonReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_academy/season_reward",
                .about = "{reward_data: []}: the waiting season reward claimed"},
               [](Call& call) {
                   // Clears the flag whether or not a reward was waiting, so repeating the claim
                   // changes nothing and gets the same empty list.
                   Academy(call)["reward_yn"] = "N";
                   return Ok(json::object{{"reward_data", json::array()}});
               });
}

void AddGetFashionAcademySeasonHistory(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_academy/season_history",
                .about = "{season_id, ranking_list: []}: a past season (season_id optional)"},
               [](Call& call) {
                   // The season id is not among the keys the route requires, so a request without
                   // it is not refused: Int gives 0 and the answer carries season 0.
                   return Ok(json::object{{"season_id", call.Int("season_id")},
                                          {"ranking_list", json::array()}});
               });
}

void AddPostFashionAcademyEventMission(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_academy/event_mission",
                .about = "{event_wear_reward: []}: the stadium event-mission reward"},
               [](Call&) { return Ok(json::object{{"event_wear_reward", json::array()}}); });
}

void AddGetFriendRanking(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/friend/ranking",
                .query = {{"mode", Json::Int}},
                .about = "{friend_ranking_data: [{ranking, user_id, nickname, collected_vote or "
                         "point and playing_tag_set_id}]}: the friends' ranking of the fashion "
                         "week (0) or the academy (1); the sample rivals stand for the friends"},
               [](Call& call) {
                   const std::int64_t mode = call.Int("mode");
                   // The registry accepts any text that reads as a whole number for "mode", so
                   // values other than 0 and 1 are turned away here.
                   if (mode != 0 && mode != 1) {
                       return Reply{kBadRequest, "mode"};
                   }
                   json::array list;
                   std::int64_t rank = 1;
                   // Each rival is taken by value since the loop edits the row and then moves it
                   // into the list.
                   for (json::object rival : SampleRivals()) {
                       rival["ranking"] = rank++;
                       // The fashion week ranks by votes, so its rows carry the rival's number as
                       // "collected_vote" (240 for the first) and have neither points nor a tag
                       // set; academy rows keep both.
                       if (mode == 0) {
                           rival["collected_vote"] = rival["point"];
                           rival.erase("point");
                           rival.erase("playing_tag_set_id");
                       }
                       list.push_back(std::move(rival));
                   }
                   return Ok(json::object{{"friend_ranking_data", std::move(list)}});
               });
}

// Unlike the other session routes here, this one lists "session" as a required query key, so a
// token sent only in the body does not satisfy its shape. It only reads the result; the POST route
// on the same path is what clears "reward_yn".
void AddGetFashionAcademySeasonReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_academy/season_reward",
                .query = {{"session", Json::String}},
                .about = "{point, ranking, winning_crown, reward_yn}: the player's season result"},
               [](Call& call) {
                   json::object& academy = Academy(call);
                   return Ok(json::object{{"point", academy["point"]},
                                          {"ranking", academy["ranking"]},
                                          {"winning_crown", academy["winning_crown"]},
                                          {"reward_yn", academy["reward_yn"]}});
               });
}

}  // namespace

// The one function here visible outside the file. The registry tells routes apart by method and
// path together, so GET and POST may share a path as they do twice here, but adding the same pair
// again throws std::logic_error.
void AddAcademyRoutes(RouteRegistry& routes) {
    AddGetFashionAcademy(routes);
    AddPostFashionAcademy(routes);
    AddPostFashionAcademyEnd(routes);
    AddPostFashionAcademyRecharging(routes);
    AddPostFashionAcademyPointReward(routes);
    AddGetFashionAcademyTopRanking(routes);
    AddGetFashionAcademySeasonRewardCheck(routes);
    AddPostFashionAcademySeasonReward(routes);
    AddGetFashionAcademySeasonHistory(routes);
    AddPostFashionAcademyEventMission(routes);
    AddGetFriendRanking(routes);
    AddGetFashionAcademySeasonReward(routes);
}

}  // namespace devserver
