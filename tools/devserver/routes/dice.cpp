// The dice board, played as a server would. Per account: "event_goods" (the dice: the element of
// event_type 2, shared with the recharge route), "marble" (the board: current_season,
// current_slot_id, complete_cnt, complete_reward_step) and "marble_rng" (the throws' generator,
// started from the value "marble_seed", 1 without one, so a test that sets the seed knows every
// die).
//
// The season in play is the first event_marble_season.json row whose start and end hold the
// stand-in's clock; its max_cnt is the dice ceiling and its recharge_time the refill period, and
// the dice refill on that clock whenever the route reads them. A die moves the piece round the
// sixteen tiles; the tile it lands on pays its event_marble_slot_reward.json row (tile 1 pays
// nothing), every pass from tile 16 to tile 1 is a lap paid with the season's reward_id, and the
// laps reaching an event_marble_complete_reward.json goal send its wear to the mail box.

#include <algorithm>
#include <cstdint>
#include <string>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using rows::Number;
using rows::ObjectValue;
using feature::SecondsOf;
using feature::TimeText;

constexpr int kNotEnoughDice = 46001;
constexpr int kNoSeason = 46003;
constexpr int kDiceGoods = 2;
constexpr std::int64_t kTiles = 16;
// Mail ids of the goal wears: this plus the goal's step.
constexpr std::int64_t kGoalMail = 930000;
constexpr std::int64_t kGoalMailText = 47;

const json::object* Season(Call& call) {
    const std::int64_t now = SecondsOf(call.Now());
    for (const json::value& entry : call.game.settings.diceSeasonRows) {
        const json::object* row = entry.if_object();
        if (row != nullptr && SecondsOf(rows::Text(*row, "start_date")) <= now &&
            now <= SecondsOf(rows::Text(*row, "end_date"))) {
            return row;
        }
    }
    return nullptr;
}

json::object& Board(Call& call, std::int64_t season) {
    json::object& board = ObjectValue(call.Player(), "marble");
    if (Number(board, "current_season") != season) {
        board = json::object{{"current_season", season},
                             {"current_slot_id", 1},
                             {"complete_cnt", 0},
                             {"complete_reward_step", 0}};
    }
    return board;
}

// The dice of the account with the refills due by now; made full when missing.
json::object& Dice(Call& call, const json::object& season) {
    json::value& stored = call.Player().Value("event_goods");
    if (!stored.is_array()) {
        stored = json::array();
    }
    const std::int64_t ceiling = Number(season, "max_cnt");
    const std::int64_t period = Number(season, "recharge_time");
    json::object* dice = nullptr;
    for (json::value& entry : stored.as_array()) {
        if (Number(entry.as_object(), "event_type") == kDiceGoods) {
            dice = &entry.as_object();
        }
    }
    if (dice == nullptr) {
        stored.as_array().push_back(json::object{{"event_type", kDiceGoods}, {"cnt", ceiling}});
        dice = &stored.as_array().back().as_object();
        (*dice)["last_refill_time"] = call.Now();
    }
    (*dice)["season_id"] = Number(season, "season");
    (*dice)["max_cnt"] = ceiling;
    (*dice)["refill_remain"] = period;
    const std::int64_t now = SecondsOf(call.Now());
    std::int64_t last = SecondsOf(rows::Text(*dice, "last_refill_time"));
    if (Number(*dice, "cnt") >= ceiling) {
        last = now;
    } else if (period > 0) {
        // Whole periods only: a period of 0 or less refills nothing rather than looping.
        const std::int64_t due = std::min((now - last) / period, ceiling - Number(*dice, "cnt"));
        if (due > 0) {
            rows::AddTo(*dice, "cnt", due);
            last += due * period;
        }
        if (Number(*dice, "cnt") >= ceiling) {
            last = now;
        }
    }
    (*dice)["last_refill_time"] = TimeText(last);
    return *dice;
}

json::object Consume(const json::object& dice) {
    json::object out;
    for (const char* key : {"season_id", "last_refill_time", "refill_remain", "cnt", "max_cnt"}) {
        if (const json::value* value = dice.if_contains(key)) {
            out[key] = *value;
        }
    }
    return out;
}

// The board's generator: a 64-bit linear congruential step, its high bits the die.
std::int64_t Throw(Account& account) {
    json::value& state = account.Value("marble_rng");
    if (!state.is_int64()) {
        const json::value& seed = account.Value("marble_seed");
        state = seed.is_int64() ? seed.get_int64() : 1;
    }
    const auto next = static_cast<std::uint64_t>(state.get_int64()) * 6364136223846793005ULL +
                      1442695040888963407ULL;
    state = static_cast<std::int64_t>(next);
    return static_cast<std::int64_t>((next >> 33) % 6) + 1;
}

json::object Pay(Call& call, std::int64_t rewardId) {
    json::object reward;
    if (const json::object* row = rows::Find(call.game.settings.rewardRows, "id", rewardId)) {
        feature::PayRewardRow(call.Player(), *row, reward);
    }
    return reward;
}

std::int64_t TileReward(Call& call, std::int64_t season, std::int64_t tile) {
    for (const json::value& entry : call.game.settings.diceTileRows) {
        const json::object* row = entry.if_object();
        if (row != nullptr && Number(*row, "season_id") == season && Number(*row, "slot_id") == tile) {
            return Number(*row, "slot_reward_id");
        }
    }
    return 0;
}

// The goals the laps went past, in step order, each mailing its wear.
json::array ReachGoals(Call& call, std::int64_t season, std::int64_t before, std::int64_t after) {
    json::array steps;
    for (const json::value& entry : call.game.settings.diceGoalRows) {
        const json::object* goal = entry.if_object();
        if (goal == nullptr || Number(*goal, "season_id") != season) {
            continue;
        }
        const std::int64_t laps = Number(*goal, "complete_cnt");
        if (laps > before && laps <= after) {
            steps.push_back(Number(*goal, "step"));
            const json::object* reward = rows::Find(call.game.settings.rewardRows, "id", Number(*goal, "reward_id"));
            call.Player().Table("user_mail").push_back(
                json::object{{"id", kGoalMail + Number(*goal, "step")},
                             {"mail_lang_id", kGoalMailText},
                             {"wear_id", reward != nullptr ? Number(*reward, "wear_id") : 0},
                             {"issued_at", call.Now()}});
        }
    }
    return steps;
}

Reply Roll(Call& call) {
    const json::object* season = Season(call);
    if (season == nullptr) {
        return Fail(kNoSeason);
    }
    const std::int64_t seasonId = Number(*season, "season");
    const std::int64_t count = call.Int("cnt");
    json::object& dice = Dice(call, *season);
    if (count < 1 || Number(dice, "cnt") < count) {
        return Fail(kNotEnoughDice);
    }
    if (Number(dice, "cnt") >= Number(dice, "max_cnt")) {
        dice["last_refill_time"] = call.Now();
    }
    rows::AddTo(dice, "cnt", -count);
    json::object& board = Board(call, seasonId);
    const std::int64_t lapsBefore = Number(board, "complete_cnt");
    json::array thrown;
    json::array landed;
    json::array laps;
    for (std::int64_t die = 0; die < count; ++die) {
        const std::int64_t value = Throw(call.Player());
        thrown.push_back(value);
        std::int64_t tile = Number(board, "current_slot_id");
        for (std::int64_t step = 0; step < value; ++step) {
            tile = tile >= kTiles ? 1 : tile + 1;
            if (tile == 1) {
                rows::AddTo(board, "complete_cnt", 1);
                laps.push_back(Pay(call, Number(*season, "reward_id")));
            }
        }
        board["current_slot_id"] = tile;
        landed.push_back(tile);
        if (tile != 1) {
            Pay(call, TileReward(call, seasonId, tile));
        }
    }
    json::array steps = ReachGoals(call, seasonId, lapsBefore, Number(board, "complete_cnt"));
    if (!steps.empty()) {
        board["complete_reward_step"] = steps.back();
    }
    return Ok(json::object{{"complete_cnt", Number(board, "complete_cnt") - lapsBefore},
                           {"step", std::move(steps)},
                           {"passing_slot_list", std::move(landed)},
                           {"dice_result", std::move(thrown)},
                           {"complete_result", std::move(laps)}});
}

}  // namespace

void AddDiceRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/event/marble",
                .about = "{event_data: {complete_reward_step, current_season, current_slot_id, "
                         "complete_cnt}, event_consume_data: the dice refilled to now}; season 0 "
                         "when none is in play"},
               [](Call& call) {
                   const json::object* season = Season(call);
                   if (season == nullptr) {
                       return Ok(json::object{{"event_data", json::object{{"current_season", 0}}},
                                              {"event_consume_data", json::object{}}});
                   }
                   json::object& board = Board(call, Number(*season, "season"));
                   return Ok(json::object{{"event_data", board},
                                          {"event_consume_data", Consume(Dice(call, *season))}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/event/marble",
                .body = {{"cnt", Json::Int}},
                .about = "{complete_cnt, step, passing_slot_list, dice_result, complete_result}: "
                         "cnt dice thrown round the 16 tiles, the tiles and laps paid; 46001 "
                         "without enough dice, 46003 out of season"},
               Roll);
}

}  // namespace devserver
