#pragma once
// The vending machine's wire records: the player's counters per machine and the result of a
// pick. Dates are kept as the server's text ("yyyy-MM-dd HH:mm:ss").

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/array.hpp>

#include "player/ServerWearData.h"

enum class eVendingPayType {
    FreePick = 0,
    InappSapphire = 1,
    FreeSapphire = 2,
    Coin = 3,
    Ticket = 4,
    None = 99,
};
BOOST_DESCRIBE_ENUM(eVendingPayType, FreePick, InappSapphire, FreeSapphire, Coin, Ticket, None)

// The picks the server counted on one machine.
struct user_vending {
    std::int32_t vending_id = 0;
    std::int32_t cnt = 0;
    std::string last_updated_at;

    bool operator==(const user_vending&) const = default;
};
BOOST_DESCRIBE_STRUCT(user_vending, (), (vending_id, cnt, last_updated_at))

struct user_vending_free_pick {
    std::int32_t vending_id = 0;
    std::string last_free_pick_time;

    bool operator==(const user_vending_free_pick&) const = default;
};
BOOST_DESCRIBE_STRUCT(user_vending_free_pick, (), (vending_id, last_free_pick_time))

// The payload of the counters' answer.
struct ResponseVendingInfo {
    std::vector<user_vending> user_vending_list;
    std::vector<user_vending_free_pick> user_vending_free_pick_list;
};
BOOST_DESCRIBE_STRUCT(ResponseVendingInfo, (), (user_vending_list, user_vending_free_pick_list))

// The payload of a pick: the rows of the vending reward table won, in the order shown.
struct ServerVendingResult {
    std::int32_t vending_id = 0;
    std::int32_t pick_cnt = 0;
    std::int32_t result_pick_cnt = 0;  // the machine's count after this pick
    eVendingPayType vending_pay_type = eVendingPayType::None;
    std::int32_t vending_currency_usage = 0;
    std::vector<std::int32_t> reward_list;
    // The achievements the pick completed, handed on whole to the mission state.
    boost::json::array complete_achievement_list;
    std::string pick_time;
};
BOOST_DESCRIBE_STRUCT(ServerVendingResult, (),
                      (vending_id, pick_cnt, result_pick_cnt, vending_pay_type,
                       vending_currency_usage, reward_list, complete_achievement_list, pick_time))

// The payloads of the select tickets: a set's wears, or the one wear or item chosen.
struct RecvSetSelect {
    std::vector<ServerWearData> select_reward_result;
};
BOOST_DESCRIBE_STRUCT(RecvSetSelect, (), (select_reward_result))

struct RecvItemSelectReward {
    std::int32_t item_id = 0;  // 0: the result is a wear
    std::int32_t cnt = 0;      // the new total of what was received
    std::int32_t wear_id = 0;
    std::uint64_t id = 0;  // the wear record's instance id
};
BOOST_DESCRIBE_STRUCT(RecvItemSelectReward, (), (item_id, cnt, wear_id, id))

struct RecvItemSelect {
    RecvItemSelectReward select_reward_result;
};
BOOST_DESCRIBE_STRUCT(RecvItemSelect, (), (select_reward_result))
