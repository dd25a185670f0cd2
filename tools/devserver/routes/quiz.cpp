// The quiz, played as a server would. Per account: "event_goods" (the plays: the element of
// event_type 1, shared with the recharge route) and "quiz" ({season, gather_point}).
//
// The season in play is the last event_quiz_season.json row whose start and end hold the
// stand-in's clock (a new season starts the points again); its max_cnt is the plays' ceiling and
// its recharge_time the refill period, and the plays refill on that clock whenever a route reads
// them. An answer is judged against the question's event_quiz_question.json row (result_answer),
// adds the season's answer_point or mistake_point (never past the season's highest goal), and pays
// the row's answer_reward_id or mistake_reward_id through the purse; the goals the points reach
// (event_quiz_reward.json) send their reward to the mail box.

#include <algorithm>
#include <cstdint>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using feature::SecondsOf;
using feature::TimeText;
using rows::Number;
using rows::ObjectValue;

constexpr int kNoPlaysLeft = 46001;
constexpr int kNoSeason = 46003;
constexpr int kNoSuchQuestion = 46004;
// The event_type that marks the quiz's element in event_goods, an array that can hold elements of
// other types beside it.
constexpr int kQuizGoods = 1;
// Mail ids of the goal rewards: this plus the goal's id.
constexpr std::int64_t kGoalMail = 940000;
constexpr std::int64_t kGoalMailText = 48;

// Gives the row in the settings, or null outside any season, which callers must test. Both bounds
// are exclusive, so a season is not yet in play in the very second of its start_date. Where
// seasons overlap, the later row wins.
const json::object* Season(Call& call) {
    const std::int64_t now = SecondsOf(call.Now());
    const json::object* found = nullptr;
    for (const json::value& entry : call.game.settings.quizSeasonRows) {
        const json::object* row = entry.if_object();
        if (row != nullptr && SecondsOf(rows::Text(*row, "start_date")) < now &&
            now < SecondsOf(rows::Text(*row, "end_date"))) {
            found = row;
        }
    }
    return found;
}

// Returns the account's own object, so writes through the reference are kept. A change of season
// is noticed only here, on the first read in the new season, and it replaces the old object and
// its points.
json::object& Points(Call& call, std::int64_t season) {
    json::object& quiz = ObjectValue(call.Player(), "quiz");
    if (Number(quiz, "season") != season) {
        quiz = json::object{{"season", season}, {"gather_point", 0}};
    }
    return quiz;
}

// Builds the reply's view of the plays. The element's event_type is left out, and a key the
// element lacks is left out rather than sent as null.
json::object Consume(const json::object& plays) {
    json::object out;
    for (const char* key : {"season_id", "last_refill_time", "refill_remain", "cnt", "max_cnt"}) {
        if (const json::value* value = plays.if_contains(key)) {
            out[key] = *value;
        }
    }
    return out;
}

// The cap Answer puts on the points. A season with no goal rows gives 0.
std::int64_t HighestGoal(Call& call, std::int64_t season) {
    std::int64_t highest = 0;
    for (const json::value& entry : call.game.settings.quizGoalRows) {
        const json::object* goal = entry.if_object();
        if (goal != nullptr && Number(*goal, "season_id") == season) {
            highest = std::max(highest, Number(*goal, "goal_point"));
        }
    }
    return highest;
}

void MailGoals(Call& call, std::int64_t season, std::int64_t before, std::int64_t after) {
    for (const json::value& entry : call.game.settings.quizGoalRows) {
        const json::object* goal = entry.if_object();
        if (goal == nullptr || Number(*goal, "season_id") != season) {
            continue;
        }
        const std::int64_t point = Number(*goal, "goal_point");
        // Picks the goals above the old points and up to the new ones. Going from 10 to 30 with
        // goals at 10, 20 and 30 mails 20 and 30; the goal at 10 was reached earlier. When the
        // points stay the same, nothing is mailed.
        if (point <= before || point > after) {
            continue;
        }
        // The id follows from the goal, so goal 7 is always mail 940007, apart from the account's
        // next_mail_id counter that other mails use.
        json::object mail{{"id", kGoalMail + Number(*goal, "id")},
                          {"mail_lang_id", kGoalMailText},
                          {"issued_at", call.Now()}};
        // The mail carries the reward row's goods, as the mail box grants them.
        if (const json::object* reward = rows::Find(call.game.settings.rewardRows, "id", Number(*goal, "reward_id"))) {
            for (const char* key : {"coin", "princess_coin", "honor_coin", "upcycle_coin", "heart", "sapphire",
                                    "item_id", "item_cnt", "wear_id"}) {
                // Only goods the reward row really gives are copied, so the mail has no zero
                // entries. If the reward row isn't found, the mail is still sent, without goods.
                if (Number(*reward, key) != 0) {
                    mail[key] = Number(*reward, key);
                }
            }
        }
        call.Player().Table("user_mail").push_back(std::move(mail));
    }
}

// Pays straight to the player, unlike the goal rewards, which wait in the mail box. PayRewardRow
// fills in the object for the reply, and an id with no reward row pays nothing and gives an empty
// object.
json::object Pay(Call& call, std::int64_t rewardId) {
    json::object reward;
    if (const json::object* row = rows::Find(call.game.settings.rewardRows, "id", rewardId)) {
        feature::PayRewardRow(call.Player(), *row, reward);
    }
    return reward;
}

// Judges one answer and spends one play. Season, question and remaining plays are tested in that
// order before a play is taken or points change, so a refused answer costs nothing.
Reply Answer(Call& call) {
    const json::object* season = Season(call);
    if (season == nullptr) {
        return Fail(kNoSeason);
    }
    const std::int64_t seasonId = Number(*season, "season");
    const json::object* question = nullptr;
    for (const json::value& entry : call.game.settings.quizQuestionRows) {
        const json::object* row = entry.if_object();
        // Both ids must match, so a question of another season is answered as unknown.
        if (row != nullptr && Number(*row, "season_id") == seasonId &&
            Number(*row, "question_id") == call.Int("question_id")) {
            question = row;
        }
    }
    if (question == nullptr) {
        return Fail(kNoSuchQuestion);
    }
    // Plays first adds the refills due by now, so a player whose last stored count was 0 can
    // answer once a period has passed. The result is a reference into the account, and the
    // spending below is stored through it.
    json::object& plays = quiz::Plays(call, *season);
    if (Number(plays, "cnt") < 1) {
        return Fail(kNoPlaysLeft);
    }
    // Leaving a full count is what starts the refill period, so this has to be tested before the
    // play is taken off. Below the ceiling the period already running is left alone.
    if (Number(plays, "cnt") >= Number(plays, "max_cnt")) {
        plays["last_refill_time"] = call.Now();
    }
    rows::AddTo(plays, "cnt", -1);
    const bool right = call.Int("answer_id") == Number(*question, "result_answer");
    json::object& points = Points(call, seasonId);
    // Kept before the points are overwritten, because MailGoals needs both ends of the step to
    // find the goals crossed.
    const std::int64_t before = Number(points, "gather_point");
    const std::int64_t after =
        std::min(before + Number(*season, right ? "answer_point" : "mistake_point"), HighestGoal(call, seasonId));
    // With 95 points, an answer_point of 10 and a highest goal of 100, 100 is stored rather than
    // 105.
    points["gather_point"] = after;
    MailGoals(call, seasonId, before, after);
    // A wrong answer is paid too, from the question's mistake_reward_id.
    json::object reward = Pay(call, Number(*question, right ? "answer_reward_id" : "mistake_reward_id"));
    return Ok(json::object{{"correct_yn", right ? "Y" : "N"},
                           {"gather_point", after},
                           {"reward_data", std::move(reward)},
                           {"event_consume_data", Consume(plays)}});
}

}  // namespace

namespace quiz {

// Gives code outside this file the season row that Plays needs. Test it for null first, since
// Plays takes a reference.
const json::object* SeasonInPlay(Call& call) {
    return Season(call);
}

// Brings the stored plays up to the present and returns the element itself. Even a plain read
// writes to the account, so every user of the count should come through here rather than read
// event_goods directly.
json::object& Plays(Call& call, const json::object& season) {
    json::value& stored = call.Player().Value("event_goods");
    if (!stored.is_array()) {
        stored = json::array();
    }
    const std::int64_t ceiling = Number(season, "max_cnt");
    const std::int64_t period = Number(season, "recharge_time");
    json::object* plays = nullptr;
    for (json::value& entry : stored.as_array()) {
        if (Number(entry.as_object(), "event_type") == kQuizGoods) {
            plays = &entry.as_object();
        }
    }
    // A missing element and one from another season both start with full plays. The old season's
    // element is reused, so the array doesn't grow with each season.
    if (plays == nullptr || Number(*plays, "season_id") != Number(season, "season")) {
        if (plays == nullptr) {
            stored.as_array().push_back(json::object{{"event_type", kQuizGoods}});
            // The pointer is taken after the push, since growing the array may move its elements.
            plays = &stored.as_array().back().as_object();
        }
        (*plays)["cnt"] = ceiling;
        (*plays)["last_refill_time"] = call.Now();
    }
    (*plays)["season_id"] = Number(season, "season");
    (*plays)["max_cnt"] = ceiling;
    (*plays)["refill_remain"] = period;
    const std::int64_t now = SecondsOf(call.Now());
    std::int64_t last = SecondsOf(rows::Text(*plays, "last_refill_time"));
    // While the plays are full the refill time moves along with the clock. Time spent at the
    // ceiling therefore never counts toward a later refill.
    if (Number(*plays, "cnt") >= ceiling) {
        last = now;
    } else if (period > 0) {
        // Whole periods only: a period of 0 or less refills nothing rather than looping.
        const std::int64_t due = std::min((now - last) / period, ceiling - Number(*plays, "cnt"));
        // Skipped when no whole period has passed, and also when the clock stands before the
        // stored time, which makes the quotient zero or negative; plays are never taken away here.
        if (due > 0) {
            rows::AddTo(*plays, "cnt", due);
            // Advances by the periods used, not to now, so the started period is kept. With
            // ceiling 5, 2 plays, a period of 600 and 1500 seconds gone, 2 plays are added and the
            // remaining 300 seconds count toward the next.
            last += due * period;
        }
        // The refill has just reached the ceiling, so the leftover seconds are dropped, in line
        // with the full case above.
        if (Number(*plays, "cnt") >= ceiling) {
            last = now;
        }
    }
    (*plays)["last_refill_time"] = TimeText(last);
    return *plays;
}

}  // namespace quiz

void AddQuizRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/event/quiz",
                .about = "{user_quiz_data: {gather_point}, event_consume_data: the plays refilled "
                         "to now {season_id, last_refill_time, refill_remain, cnt, max_cnt}}; "
                         "46003 out of season"},
               [](Call& call) {
                   // Reading the quiz can change the account: Points starts a new season's score
                   // and Plays stores the refills, so the reply shows what an answer sent now
                   // would start from.
                   const json::object* season = Season(call);
                   if (season == nullptr) {
                       return Fail(kNoSeason);
                   }
                   json::object& points = Points(call, Number(*season, "season"));
                   return Ok(json::object{
                       {"user_quiz_data", json::object{{"gather_point", Number(points, "gather_point")}}},
                       {"event_consume_data", Consume(quiz::Plays(call, *season))}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/event/quiz",
                .body = {{"question_id", Json::Int}, {"answer_id", Json::Int}},
                .about = "{correct_yn, gather_point, reward_data, event_consume_data}: one play "
                         "judged against the question's row and paid; 46001 without plays left, "
                         "46003 out of season, 46004 for a question the season lacks"},
               Answer);
}

}  // namespace devserver
