#pragma once
// Dispatch (vehicles with teammates sent on timed trips), training and the stadium event-mission
// records, as the server sends them.

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/ServerWearData.h"
#include "player/state/shop/RewardSapphireRecord.h"

// A dispatch slot (numbered 1 to 3); vehicle_id 0 while it is idle. open_yn is not read from the
// answers: every slot the server lists is open.
struct ServerDispatchSlot {
    enum class eState { Empty = 0, Processing = 1, Complete = 2, Extend = 3 };

    int id = 0;
    std::string user_id;
    int slot_num = 0;
    int vehicle_id = 0;
    bool open_yn = false;

    // A closed slot waits for its extension; an open one is empty without a vehicle, else its
    // vehicle's trip runs until the trip's end by the server clock. A vehicle the player does not
    // hold, or a trip end that does not read, counts as empty.
    eState CalcState() const;

    bool operator==(const ServerDispatchSlot&) const = default;
};

struct ServerDispatchVehicle {
    int vehicle_id = 0;
    int on_dispatch = 0;
    std::string dispatch_end_time;
    int earn_wear_id = 0;
    std::string extra_coin_yn;
    std::string extra_wear_yn;
    std::string new_mark;
    int stage_id = 0;

    bool operator==(const ServerDispatchVehicle&) const = default;
};

struct ServerDispatchTeamMate {
    int teammate_id = 0;
    int on_dispatch = 0;
    int vehicle_id = 0;
    int prev_vehicle_id = 0;
    std::string new_mark;

    bool operator==(const ServerDispatchTeamMate&) const = default;
};

struct RecvGetDispatch {
    std::vector<ServerDispatchSlot> dispatch_slots;
    std::vector<ServerDispatchVehicle> vehicles;
    std::vector<ServerDispatchTeamMate> teammates;
};

struct RecvPostDispatch {
    ServerDispatchSlot dispatch_slot;
    ServerDispatchVehicle vehicle;
    std::vector<ServerDispatchTeamMate> teammates;
    std::optional<ServerItemData> stamp;
};

struct RecvPutDispatch {
    int coin_cnt = 0;
    std::optional<ServerWearData> wear;
    std::optional<ServerItemData> stamp;
    ServerDispatchSlot dispatch_slot;
    ServerDispatchVehicle vehicle;
    std::vector<ServerDispatchTeamMate> teammates;
};

struct RecvPostDispatchSlot {
    RewardSapphire sapphire;
    ServerDispatchVehicle vehicle;
};

struct RecvGetDispatchSlot {
    RewardSapphire sapphire;
};

struct RecvGetDispatchVehicle {
    RewardSapphire sapphire;
    ServerDispatchVehicle vehicle;
};

struct RecvGetDispatchTeammate {
    RewardSapphire sapphire;
    ServerDispatchTeamMate teammate;
};

struct RecvPostDispatchTeammate {
    std::vector<ServerDispatchTeamMate> teammate;
};

// The wears won by the stadium event mission.
struct RecvPostFashionAcademyEventMission {
    std::vector<ServerWearData> event_wear_reward;
};

// The character's ten training attributes.
struct TrainingAttribute {
    int attr_1 = 0;
    int attr_2 = 0;
    int attr_3 = 0;
    int attr_4 = 0;
    int attr_5 = 0;
    int attr_6 = 0;
    int attr_7 = 0;
    int attr_8 = 0;
    int attr_9 = 0;
    int attr_10 = 0;

    bool operator==(const TrainingAttribute&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerDispatchSlot, (), (id, user_id, slot_num, vehicle_id))
BOOST_DESCRIBE_STRUCT(ServerDispatchVehicle, (),
                      (vehicle_id, on_dispatch, dispatch_end_time, earn_wear_id, extra_coin_yn,
                       extra_wear_yn, new_mark, stage_id))
BOOST_DESCRIBE_STRUCT(ServerDispatchTeamMate, (),
                      (teammate_id, on_dispatch, vehicle_id, prev_vehicle_id, new_mark))
BOOST_DESCRIBE_STRUCT(RecvGetDispatch, (), (dispatch_slots, vehicles, teammates))
BOOST_DESCRIBE_STRUCT(RecvPostDispatch, (), (dispatch_slot, vehicle, teammates, stamp))
BOOST_DESCRIBE_STRUCT(RecvPutDispatch, (),
                      (coin_cnt, wear, stamp, dispatch_slot, vehicle, teammates))
BOOST_DESCRIBE_STRUCT(RecvPostDispatchSlot, (), (sapphire, vehicle))
BOOST_DESCRIBE_STRUCT(RecvGetDispatchSlot, (), (sapphire))
BOOST_DESCRIBE_STRUCT(RecvGetDispatchVehicle, (), (sapphire, vehicle))
BOOST_DESCRIBE_STRUCT(RecvGetDispatchTeammate, (), (sapphire, teammate))
BOOST_DESCRIBE_STRUCT(RecvPostDispatchTeammate, (), (teammate))
BOOST_DESCRIBE_STRUCT(RecvPostFashionAcademyEventMission, (), (event_wear_reward))
BOOST_DESCRIBE_STRUCT(TrainingAttribute, (),
                      (attr_1, attr_2, attr_3, attr_4, attr_5, attr_6, attr_7, attr_8, attr_9,
                       attr_10))
