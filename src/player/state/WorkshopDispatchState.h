#pragma once
// The workshop and dispatch slots, and the dispatch vehicles and teammates owned.

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/state/academy/DispatchRecords.h"
#include "player/state/craft/CraftRecords.h"

struct WorkshopDispatchState {
    tsl::ordered_map<int, ServerWorkshopData> serverWorkshopDic;              // by slot id
    tsl::ordered_map<int, ServerDispatchSlot> serverDispatchSlotDic;          // by slot number
    tsl::ordered_map<int, ServerDispatchVehicle> serverDispatchVehicleDic;    // by vehicle id
    tsl::ordered_map<int, ServerDispatchTeamMate> serverDispatchTeamMateDic;  // by teammate id

    bool operator==(const WorkshopDispatchState&) const = default;
};
BOOST_DESCRIBE_STRUCT(WorkshopDispatchState, (),
                      (serverWorkshopDic, serverDispatchSlotDic, serverDispatchVehicleDic,
                       serverDispatchTeamMateDic))
