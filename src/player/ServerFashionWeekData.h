#pragma once
// The player's fashion-week season: its dates and vote limits, the player's votes, standing and
// flags. Spent votes come back one at a time, counted on the client (DataManager's refill tick).

#include <string>

#include "core/DateTime.h"

struct ServerFashionWeekData {
    int vote_limit = 0;  // votes a player can hold
    int season = 0;
    DateTime start_date;
    DateTime end_date;
    DateTime join_time;  // start of the current refill wait
    int delay_seconds = 0;  // between two refills
    int id = 0;             // the player's entry of the season
    std::string user_id;
    int collected_vote = 0;  // votes the player's look received
    int percentile = 0;
    int ranking = 0;
    std::string involved_yn;      // joined this season
    std::string res_involved_yn;  // pre-registered for the next one
    DateTime last_vote_time;
    int daily_vote_cnt = 0;      // spent and not yet refilled
    int vote_refill_remain = 0;  // seconds from join_time to the next refill
    int season_vote_cnt = 0;
    std::string reward_yn;  // a season reward waits
    DateTime event_buff_end_time;

    bool operator==(const ServerFashionWeekData&) const = default;
};
