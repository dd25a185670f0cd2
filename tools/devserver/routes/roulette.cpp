// The roulette, played as a server would. Per account: "roulette" (current_season_id, acc_cnt,
// acc_rewarded_yn, last_play_date, last_weekday), "spinner_rng" (the spins' generator, started
// from the value "spinner_seed", 1 without one, so a test that sets the seed knows every spin)
// and the roulette's row of "user_advertisement_watch" (watch_cnt, watch_day).
//
// The season is spinner_detail.json's last row; a new season starts the accumulated count
// again. A spin is a watch of the advertisement whose advertisement_reward.json row has type 9,
// up to its limit_cnt a day (the server's day): the day's first is free, the others cost 10
// sapphires from one pool (free first). The reward is a spinner_reward.json row of the season
// drawn by its reward_prob, paid through the purse; the season's spinner_board.json row names how
// many spins bring the accumulated reward, paid once.

#include <algorithm>
#include <string>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using rows::Number;

constexpr int kNotReady = 47001;
constexpr int kNoSeason = 47002;
constexpr int kAdLimit = 48001;
constexpr std::int64_t kRouletteType = 9;
constexpr std::int64_t kFashionWeekEventType = 10;
constexpr std::int64_t kSpinPrice = 10;

std::int64_t SeasonId(Call& call) {
    const json::array& detail = call.game.settings.spinnerDetailRows;
    const json::object* last = detail.empty() ? nullptr : detail.back().if_object();
    return last != nullptr ? Number(*last, "current_season_id") : 0;
}

const json::object* AdRow(Call& call, std::int64_t type = kRouletteType) {
    for (const json::value& entry : call.game.settings.adRewardRows) {
        const json::object* row = entry.if_object();
        if (row != nullptr && Number(*row, "ad_type") == type) {
            return row;
        }
    }
    return nullptr;
}

// The account's roulette record, started again for a new season.
json::object& Record(Call& call) {
    json::object& record = rows::ObjectValue(call.Player(), "roulette");
    const std::int64_t season = SeasonId(call);
    if (Number(record, "current_season_id") != season) {
        record = json::object{{"current_season_id", season}, {"acc_cnt", 0}, {"acc_rewarded_yn", "N"},
                              {"last_weekday", 0}, {"last_play_date", ""}};
    }
    return record;
}

std::string Day(Call& call) {
    return call.Now().substr(0, 10);
}

// The roulette's counter, its spins counted again on a new day.
json::object& Watch(Call& call, std::int64_t ad) {
    json::array& table = call.Player().Table("user_advertisement_watch");
    json::object* row = rows::Find(table, "ad_id", ad);
    if (row == nullptr) {
        table.push_back(json::object{{"ad_id", ad}, {"watch_cnt", 0}, {"watch_day", Day(call)}});
        row = &table.back().as_object();
    }
    if (rows::Text(*row, "watch_day") != Day(call)) {
        (*row)["watch_cnt"] = 0;
        (*row)["watch_day"] = Day(call);
    }
    return *row;
}

// The account's spin generator: a 64-bit linear congruential step, its high bits the answer.
std::int64_t Below(Account& account, std::int64_t bound) {
    json::value& state = account.Value("spinner_rng");
    if (!state.is_int64()) {
        const json::value& seed = account.Value("spinner_seed");
        state = seed.is_int64() ? seed.get_int64() : 1;
    }
    const auto next = static_cast<std::uint64_t>(state.get_int64()) * 6364136223846793005ULL +
                      1442695040888963407ULL;
    state = static_cast<std::int64_t>(next);
    return bound > 0 ? static_cast<std::int64_t>((next >> 33) % static_cast<std::uint64_t>(bound)) : 0;
}

const json::object* Draw(Call& call, std::int64_t season) {
    std::int64_t total = 0;
    const json::array& rewards = call.game.settings.spinnerRewardRows;
    for (const json::value& entry : rewards) {
        if (const json::object* row = entry.if_object(); row && Number(*row, "season_id") == season) {
            total += std::max<std::int64_t>(0, Number(*row, "reward_prob"));
        }
    }
    std::int64_t roll = Below(call.Player(), total);
    for (const json::value& entry : rewards) {
        const json::object* row = entry.if_object();
        if (row == nullptr || Number(*row, "season_id") != season) {
            continue;
        }
        roll -= std::max<std::int64_t>(0, Number(*row, "reward_prob"));
        if (roll < 0) {
            return row;
        }
    }
    return nullptr;
}

json::object PayReward(Call& call, std::int64_t rewardId) {
    json::object reward;
    if (const json::object* row = rows::Find(call.game.settings.rewardRows, "id", rewardId)) {
        feature::PayRewardRow(call.Player(), *row, reward);
    }
    return reward;
}

const json::object* Board(Call& call, std::int64_t season) {
    return rows::Find(call.game.settings.spinnerBoardRows, "id", season);
}

void AddGetSpinner(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/event/spinner",
                .about = "{current_season_id, acc_cnt, acc_rewarded_yn, last_weekday, "
                         "last_play_date}: the roulette of spinner_detail.json's season"},
               [](Call& call) { return Ok(Record(call)); });
}

void AddPostSpinner(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/event/spinner",
                .about = "{reward_data}: the season's accumulated reward (spinner_board.json), "
                         "once; 47001 before its spins or when taken"},
               [](Call& call) {
                   json::object& record = Record(call);
                   const json::object* board = Board(call, Number(record, "current_season_id"));
                   if (board == nullptr ||
                       Number(record, "acc_cnt") < Number(*board, "acc_required_cnt") ||
                       rows::Text(record, "acc_rewarded_yn") == "Y") {
                       return Fail(kNotReady);
                   }
                   record["acc_rewarded_yn"] = "Y";
                   return Ok(json::object{{"reward_data", PayReward(call, Number(*board, "acc_reward_id"))}});
               });
}

}  // namespace

namespace roulette {

std::optional<Reply> Spin(Call& call, std::int64_t ad) {
    const json::object* row = AdRow(call);
    if (row == nullptr || Number(*row, "id") != ad) {
        return std::nullopt;
    }
    json::object& watched = Watch(call, ad);
    if (Number(watched, "watch_cnt") >= Number(*row, "limit_cnt")) {
        return Fail(kAdLimit);
    }
    json::object& record = Record(call);
    const json::object* won = Draw(call, Number(record, "current_season_id"));
    if (won == nullptr) {
        return Fail(kNoSeason);
    }
    if (Number(watched, "watch_cnt") > 0 && !purse::PaySapphires(call.Player(), kSpinPrice)) {
        return Fail(purse::kNotEnough);
    }
    rows::AddTo(watched, "watch_cnt", 1);
    rows::AddTo(record, "acc_cnt", 1);
    record["last_play_date"] = call.Now();
    return Ok(json::object{
        {"ad_id", ad},
        {"watch_cnt", watched["watch_cnt"]},
        {"spinner_data", json::object{{"spinner_reward", Number(*won, "id")}}},
        {"user_spinner", json::object{{"acc_cnt", record["acc_cnt"]}}},
        {"reward_data", PayReward(call, Number(*won, "reward_id"))}});
}

json::array WatchTable(Call& call) {
    // The roulette's and the fashion week event's boosters each find their advertisement among
    // the player's counters.
    for (const std::int64_t type : {kRouletteType, kFashionWeekEventType}) {
        if (const json::object* row = AdRow(call, type)) {
            Watch(call, Number(*row, "id"));
        }
    }
    return call.Player().Table("user_advertisement_watch");
}

}  // namespace roulette

void AddRouletteRoutes(RouteRegistry& routes) {
    AddGetSpinner(routes);
    AddPostSpinner(routes);
}

}  // namespace devserver
