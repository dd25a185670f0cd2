/*
 * Groups plain records for the bingo, lucky color, quiz, dice, roulette, craft and package events.
 * The answers nest the state records, so a part that arrives can replace the kept one whole. Types
 * with a BOOST_DESCRIBE_STRUCT line can be read by field name; the bingo and quiz records have
 * none, so other code has to fill them member by member.
 */
#pragma once
// The time-limited events' records: the per-player states DataManager keeps and the payloads of
// the event answers. Wire records read from the keys of their field names.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "player/answers/RecvReward.h"

// The bingo board: the cells collected, in the server's order, and the reward taken with each.
struct ServerEventBingoData {
    std::int32_t currentBingoID = 0;
    bool haveAllBingoReward = false;  // the all-lines reward was collected
    // Order counts in the defaulted comparison: the same cells collected as 3, 7 and as 7, 3 make
    // two unequal boards.
    std::vector<std::int32_t> collectBingoNumList;
    // Sorted by cell and limited to one reward per cell, so the order in which entries were added
    // does not affect the comparison, unlike the list above.
    std::map<std::int32_t, std::int32_t> rewardDic;  // cell id -> reward id

    bool operator==(const ServerEventBingoData&) const = default;
};

// The ten wear ids are separate fields, not an array, so each matches a key of its own in the
// description below. Code that treats them as a list has to name all ten.
struct ServerLuckyColorData {
    std::int32_t id = 0;
    std::int32_t brand_id = 0;
    std::int32_t wear_id_1 = 0;
    std::int32_t wear_id_2 = 0;
    std::int32_t wear_id_3 = 0;
    std::int32_t wear_id_4 = 0;
    std::int32_t wear_id_5 = 0;
    std::int32_t wear_id_6 = 0;
    std::int32_t wear_id_7 = 0;
    std::int32_t wear_id_8 = 0;
    std::int32_t wear_id_9 = 0;
    std::int32_t wear_id_10 = 0;
    std::string user_id;
    std::string color_uptime;
    std::string color_reward_uptime;

    bool operator==(const ServerLuckyColorData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServerLuckyColorData, (),
                      (id, brand_id, wear_id_1, wear_id_2, wear_id_3, wear_id_4, wear_id_5,
                       wear_id_6, wear_id_7, wear_id_8, wear_id_9, wear_id_10, user_id,
                       color_uptime, color_reward_uptime))

// The quiz as the client holds it; the next refill is worked out from the last one.
struct ServerEventQuizData {
    std::int32_t seasonId = 0;
    std::int32_t collectPoint = 0;
    std::int32_t freeCnt = 0;       // plays left
    std::int32_t refillRemain = 0;  // seconds to the next refill
    // Both times are DateTime values, while the dice and roulette records keep theirs as text that
    // must be parsed before any arithmetic.
    DateTime lastRefillTime;
    DateTime nextRefillTime;

    bool operator==(const ServerEventQuizData&) const = default;
};

// The dice in hand and their refill clock.
struct ServerEventDiceConsumeData {
    std::string last_refill_time;
    std::int32_t refill_remain = 0;
    std::int32_t cnt = 0;
    std::int32_t max_cnt = 0;

    bool operator==(const ServerEventDiceConsumeData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServerEventDiceConsumeData, (), (last_refill_time, refill_remain, cnt, max_cnt))

// The dice board's progress.
struct ServerEventDiceData {
    std::int32_t complete_reward_step = 0;
    std::int32_t current_season = 0;
    std::int32_t current_slot_id = 0;
    // Part of the kept progress. The field of the same name in RecvPostEventMarble covers one
    // roll, so the two must not be mixed up.
    std::int32_t complete_cnt = 0;

    bool operator==(const ServerEventDiceData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServerEventDiceData, (),
                      (complete_reward_step, current_season, current_slot_id, complete_cnt))

struct ServerEventCraftHistory {
    // The record has no comparison, so a vector of it cannot be compared with == either.
    std::int32_t season_id = 0;
    std::int32_t reward_id = 0;
};
BOOST_DESCRIBE_STRUCT(ServerEventCraftHistory, (), (season_id, reward_id))

// ---- payloads ----

struct RecvGetEventMarble {
    // Progress and dice in hand are two records, so the recharge answer, which holds just the
    // second, can replace that one and leave the board alone.
    ServerEventDiceData event_data;
    ServerEventDiceConsumeData event_consume_data;
};
BOOST_DESCRIBE_STRUCT(RecvGetEventMarble, (), (event_data, event_consume_data))

struct RecvPostEventMarble {
    std::int32_t complete_cnt = 0;  // laps this roll completed
    // The roll's answer holds neither the board record nor the dice in hand, so it cannot simply
    // be copied over the kept state as RecvGetEventMarble's parts can.
    std::vector<std::int32_t> step;
    std::vector<std::int32_t> passing_slot_list;
    std::vector<std::int32_t> dice_result;
    std::vector<RecvReward> complete_result;
};
BOOST_DESCRIBE_STRUCT(RecvPostEventMarble, (),
                      (complete_cnt, step, passing_slot_list, dice_result, complete_result))

struct RecvPostRechargeEvent {
    ServerEventDiceConsumeData event_consume_data;
};
BOOST_DESCRIBE_STRUCT(RecvPostRechargeEvent, (), (event_consume_data))

struct ServerRouletteData {
    std::int32_t current_season_id = 0;
    std::int32_t acc_cnt = 0;
    std::string acc_rewarded_yn;
    std::int32_t last_weekday = 0;
    std::string last_play_date;

    bool operator==(const ServerRouletteData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServerRouletteData, (),
                      (current_season_id, acc_cnt, acc_rewarded_yn, last_weekday, last_play_date))

struct RecvRouletteReward {
    RecvReward reward_data;
};
BOOST_DESCRIBE_STRUCT(RecvRouletteReward, (), (reward_data))

struct RecvLuckyColor {
    ServerLuckyColorData lucky_color_data;
};
BOOST_DESCRIBE_STRUCT(RecvLuckyColor, (), (lucky_color_data))

struct RecvLuckyColorResult {
    RecvReward reward_data;
    std::int32_t take_cnt = 0;
    // Has the same name and type as the field in ServerLuckyColorData, so the new time can be
    // carried over without the whole record.
    std::string color_reward_uptime;
};
BOOST_DESCRIBE_STRUCT(RecvLuckyColorResult, (), (reward_data, take_cnt, color_reward_uptime))

struct ServerEventPackagePurchaseData {
    std::int32_t id = 0;
    std::int32_t purchase_cnt = 0;
    // Unsigned and 64 bits wide, unlike the other numbers here; passing it through an int would
    // lose any id above 2147483647.
    std::uint64_t e_product_id = 0;
    std::int32_t event_type = 0;

    bool operator==(const ServerEventPackagePurchaseData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServerEventPackagePurchaseData, (), (id, purchase_cnt, e_product_id, event_type))

struct RecvEventPackagePurchaseData {
    std::vector<ServerEventPackagePurchaseData> purchase_data;
};
BOOST_DESCRIBE_STRUCT(RecvEventPackagePurchaseData, (), (purchase_data))
