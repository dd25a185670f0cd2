#pragma once
// The fashion week's answers the player state stores (the season answer, the top ranking's own
// data, the login's user table, the reserve answer), as they are read (player/AnswerReading.h),
// and the store's apply of each. All of them read leniently.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"
#include "player/answers/LookAnswers.h"

// The season keys that both the season answer and the top ranking's own data carry. A date or
// delay left out or sent blank keeps the one held; one that does not read keeps it too, with an
// error line.
struct RecvFashionWeekSeason {
    std::int32_t vote_limit = 0;
    std::int32_t season = 0;
    std::optional<std::string> start_date;
    std::optional<std::string> end_date;
    std::optional<std::string> delay_seconds;  // a strict integer
};
BOOST_DESCRIBE_STRUCT(RecvFashionWeekSeason, (),
                      (vote_limit, season, start_date, end_date, delay_seconds))

// The player's entry of the season.
struct RecvFashionWeekEntry {
    std::int32_t id = 0;
    std::int32_t collected_vote = 0;
    std::int32_t percentile = 0;
    std::int32_t ranking = 0;
    std::int32_t vote_refill_remain = 0;
    std::int32_t daily_vote_cnt = 0;
    std::int32_t season_vote_cnt = 0;
    std::string user_id;
    std::string reward_yn;
    std::string involved_yn;
    std::optional<std::string> last_vote_time;  // left out: the one held; blank: never
    std::string event_buff_end_time;
};
BOOST_DESCRIBE_STRUCT(RecvFashionWeekEntry, (),
                      (id, collected_vote, percentile, ranking, vote_refill_remain,
                       daily_vote_cnt, season_vote_cnt, user_id, reward_yn, involved_yn,
                       last_vote_time, event_buff_end_time))

// The top ranking's "own_data": season and entry.
struct RecvFashionWeekOwn {
    RecvFashionWeekSeason season_data;
    RecvFashionWeekEntry fashion_week_data;
};
BOOST_DESCRIBE_STRUCT(RecvFashionWeekOwn, (), (season_data, fashion_week_data))

// The season answer's "msg": season, entry and the look the player entered with.
struct RecvFashionWeekInfo : RecvFashionWeekOwn {
    LenientLook user_wear_data;
};
BOOST_DESCRIBE_STRUCT(RecvFashionWeekInfo, (RecvFashionWeekOwn), (user_wear_data))

// The login's user table, as the fashion week reads its "msg".
struct RecvUserFashionWeek {
    std::vector<RecvFashionWeekEntry> user_fashion_week;
};
BOOST_DESCRIBE_STRUCT(RecvUserFashionWeek, (), (user_fashion_week))

// The reserve answer's "msg": the pre-registration and its look, all 29 wear keys.
struct RecvFashionWeekReserveData : LenientLook {
    std::string res_involved_yn;
};
BOOST_DESCRIBE_STRUCT(RecvFashionWeekReserveData, (LenientLook), (res_involved_yn))
struct RecvFashionWeekReserve {
    RecvFashionWeekReserveData reserve_data;
};
BOOST_DESCRIBE_STRUCT(RecvFashionWeekReserve, (), (reserve_data))

// Season, entry (the refill wait starting now), the buff's end, the last vote, the default
// outfit, and the refill tick registered.
template <>
void DataManager::Apply(const RecvFashionWeekInfo& answer);
// Season, entry (the refill wait starting now), whether the player joined, the last vote.
template <>
void DataManager::Apply(const RecvFashionWeekOwn& answer);
// Every entry in turn (the last wins) with whether the player joined; dates, limits and
// join_time stay.
template <>
void DataManager::Apply(const RecvUserFashionWeek& answer);
// During a season's calculation window: the next season from the table, the pre-registration
// and its look as the default outfit.
template <>
void DataManager::Apply(const RecvFashionWeekReserve& answer);
