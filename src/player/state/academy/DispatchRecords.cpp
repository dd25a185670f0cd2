/*
 * Works out a dispatch slot's state afresh on each call from the slot's own fields, the vehicle
 * record in the store and the server clock, so a trip turns complete without a write to the slot.
 */
#include "player/state/academy/DispatchRecords.h"

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "player/DataManager.h"

ServerDispatchSlot::eState ServerDispatchSlot::CalcState() const {
    if (!open_yn) {
        return eState::Extend;
    }
    if (vehicle_id == 0) {
        return eState::Empty;
    }
    const auto& vehicles = DataManager::Instance().serverDispatchVehicleDic;
    const auto vehicle = vehicles.find(vehicle_id);
    if (vehicle == vehicles.end()) {
        engine::Log::Warning("ServerDispatchSlot", "can not found vehicle id : " + std::to_string(vehicle_id));
        return eState::Empty;
    }
    const auto end = DateTime::TryParse(vehicle->second.dispatch_end_time);
    if (!end) {
        engine::Log::Warning("ServerDispatchSlot", "End time is wrong value : " + vehicle->second.dispatch_end_time);
        return eState::Empty;
    }
    // The end moment itself counts as complete: for an end at 12:00:00, 11:59:59 gives Processing
    // and 12:00:00 gives Complete.
    return TimeManager::Instance().presentServerTime() < *end ? eState::Processing : eState::Complete;
}
