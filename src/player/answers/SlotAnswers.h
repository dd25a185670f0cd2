#pragma once
// The workshop's and the dispatch's slots, vehicles and teammates of the login's user tables, as
// they are read (player/AnswerReading.h, with GameRowConverters: a row that is not an object is
// left out), and the store's apply of each.

#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"
#include "player/state/academy/DispatchRecords.h"
#include "player/state/craft/CraftRecords.h"

// The user tables' "msg": each list replaces its map (by slot, vehicle or teammate id); a list
// left out empties the map with an error line.
struct RecvUserWorkshop {
    std::optional<std::vector<ServerWorkshopData>> user_workshop;
};
BOOST_DESCRIBE_STRUCT(RecvUserWorkshop, (), (user_workshop))
struct RecvUserDispatchSlot {
    std::optional<std::vector<ServerDispatchSlot>> user_dispatch_slot;
};
BOOST_DESCRIBE_STRUCT(RecvUserDispatchSlot, (), (user_dispatch_slot))
struct RecvUserDispatchVehicle {
    std::optional<std::vector<ServerDispatchVehicle>> user_dispatch_vehicle;
};
BOOST_DESCRIBE_STRUCT(RecvUserDispatchVehicle, (), (user_dispatch_vehicle))
struct RecvUserDispatchTeamMate {
    std::optional<std::vector<ServerDispatchTeamMate>> user_dispatch_teammate;
};
BOOST_DESCRIBE_STRUCT(RecvUserDispatchTeamMate, (), (user_dispatch_teammate))

template <>
void DataManager::Apply(const RecvUserWorkshop& answer);
// Every slot listed is open; the slots up to the third that it does not list are closed.
template <>
void DataManager::Apply(const RecvUserDispatchSlot& answer);
template <>
void DataManager::Apply(const RecvUserDispatchVehicle& answer);
template <>
void DataManager::Apply(const RecvUserDispatchTeamMate& answer);
