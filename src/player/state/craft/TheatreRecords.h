/*
 * Holds the designer theatre's kept state and its answers as plain data. RecvGetTheatre compares
 * by value through its nested records, so a change in one of them makes the whole state unequal;
 * the other Recv types are answers without a comparison. The descriptions at the end expose the
 * fields by name, so code that walks them can fill a record without knowing its type.
 */
#pragma once
// The designer theatre's state and answers: shovels, designer conversations, conversation
// missions and the garden.

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "player/ServerWearData.h"
#include "player/state/shop/RewardSapphireRecord.h"

struct ServerShovelData {
    int cnt = 0;
    int max_cnt = 0;
    int refill_remain = 0;
    std::string last_refill_time;

    bool operator==(const ServerShovelData&) const = default;
};

struct ServerUserConvData {
    int conv_prog_id = 0;
    int designer_id = 0;

    bool operator==(const ServerUserConvData&) const = default;
};

struct ServerGardenData {
    int winning_reward_ticket = 0;
    int winning_position_id = 0;

    bool operator==(const ServerGardenData&) const = default;
};

struct ServerTheatreMissionData {
    int conv_detail_id = 0;
    int reaching_cnt = 0;
    std::string complete_yn;

    bool operator==(const ServerTheatreMissionData&) const = default;
};

struct ServerDigData {
    int digging_part_id = 0;

    bool operator==(const ServerDigData&) const = default;
};

// The theatre state DataManager keeps; the garden, conversation and reset answers keep it
// current.
struct RecvGetTheatre {
    // Empty differs from a record whose counts are zero, and the defaulted comparison keeps the
    // two apart: an empty optional does not equal a default ServerShovelData.
    std::optional<ServerShovelData> shovel_data;
    std::vector<ServerUserConvData> user_conv_data;
    ServerGardenData garden_data;
    std::vector<ServerTheatreMissionData> mission_prog_data;
    std::vector<ServerDigData> dig_history;

    bool operator==(const RecvGetTheatre&) const = default;
};

struct RecvPostTheatre {
    std::vector<ServerTheatreMissionData> user_mission_prog_data;
    // Raw JSON with no shape fixed here, so code that reads it has to check the kind of value
    // first.
    boost::json::value reward_data;
};

struct RecvPostTheatreGarden {
    ServerGardenData user_garden_data;
    boost::json::value user_dig_data;
    boost::json::value reward_data;
};

struct RecvPutTheatreGarden {
    ServerGardenData user_garden_data;
    // Empty means no sapphire record was read, which a record of zeros could not express.
    std::optional<RewardSapphire> user_sapphire_data;
};

struct RecvPostTheatreSewing {
    ServerWearData reward_data;
};

// A field is visible to description-based reading only if it is listed here. A new field left out
// still compiles and then just keeps its default.
BOOST_DESCRIBE_STRUCT(ServerShovelData, (), (cnt, max_cnt, refill_remain, last_refill_time))
BOOST_DESCRIBE_STRUCT(ServerUserConvData, (), (conv_prog_id, designer_id))
BOOST_DESCRIBE_STRUCT(ServerGardenData, (), (winning_reward_ticket, winning_position_id))
BOOST_DESCRIBE_STRUCT(ServerTheatreMissionData, (), (conv_detail_id, reaching_cnt, complete_yn))
BOOST_DESCRIBE_STRUCT(ServerDigData, (), (digging_part_id))
BOOST_DESCRIBE_STRUCT(RecvGetTheatre, (),
                      (shovel_data, user_conv_data, garden_data, mission_prog_data, dig_history))
BOOST_DESCRIBE_STRUCT(RecvPostTheatre, (), (user_mission_prog_data, reward_data))
BOOST_DESCRIBE_STRUCT(RecvPostTheatreGarden, (), (user_garden_data, user_dig_data, reward_data))
BOOST_DESCRIBE_STRUCT(RecvPutTheatreGarden, (), (user_garden_data, user_sapphire_data))
BOOST_DESCRIBE_STRUCT(RecvPostTheatreSewing, (), (reward_data))
