/*
 * Answers questions about dispatches from the cached player data and the table rows. The slot
 * functions go through the vehicle named by the slot, since the end time and the earned wear are
 * kept on the vehicle's record. EstimateOf and DurationText are pure calculation, apart from a
 * logged error, while ListsBefore looks up ownership anew on each comparison.
 */
#include "academy/DispatchRules.h"

#include <cmath>
#include <cstdio>

#include "core/Utils.h"
#include "engine/log.h"
#include "player/DataManager.h"

namespace DispatchRules {

namespace {

struct Held {
    bool owned = false;
    bool isNew = false;
    int onDispatch = 0;
};

// Gives both kinds one shape, so ListsBefore needs no branch per kind; an entry not owned comes
// back with the defaults.
Held HeldOf(eDispatchItem kind, int id) {
    const DataManager& data = DataManager::Instance();
    if (kind == eDispatchItem::vehicle) {
        const auto found = data.serverDispatchVehicleDic.find(id);
        if (found == data.serverDispatchVehicleDic.end()) {
            return {};
        }
        return {true, Utils::ConvertYN(found->second.new_mark), found->second.on_dispatch};
    }
    const auto found = data.serverDispatchTeamMateDic.find(id);
    if (found == data.serverDispatchTeamMateDic.end()) {
        return {};
    }
    return {true, Utils::ConvertYN(found->second.new_mark), found->second.on_dispatch};
}

// The pointer leads into the cached map, so use it at once and don't keep it across changes to
// that map.
const ServerDispatchVehicle* HeldVehicle(int vehicleId) {
    const auto& vehicles = DataManager::Instance().serverDispatchVehicleDic;
    const auto vehicle = vehicles.find(vehicleId);
    if (vehicle == vehicles.end()) {
        engine::Log::Warning("ServerDispatchSlot", "can not found vehicle_id : " + std::to_string(vehicleId));
        return nullptr;
    }
    return &vehicle->second;
}

}  // namespace

// MinValue stands for both a vehicle not held and an unreadable time; only the log tells them
// apart.
DateTime GetEndTime(const ServerDispatchSlot& slot) {
    const ServerDispatchVehicle* vehicle = HeldVehicle(slot.vehicle_id);
    if (vehicle == nullptr) {
        return DateTime::MinValue();
    }
    const auto end = DateTime::TryParse(vehicle->dispatch_end_time);
    if (!end) {
        engine::Log::Warning("ServerDispatchSlot", "failed to parse end time");
        return DateTime::MinValue();
    }
    return *end;
}

void SetEndTime(const ServerDispatchSlot& slot, const DateTime& time) {
    // Without this check, operator[] would insert a blank record for a vehicle the player doesn't
    // hold.
    if (HeldVehicle(slot.vehicle_id) != nullptr) {
        DataManager::Instance().serverDispatchVehicleDic[slot.vehicle_id].dispatch_end_time =
            time.ToString();
    }
}

int GetResultWearId(const ServerDispatchSlot& slot) {
    const ServerDispatchVehicle* vehicle = HeldVehicle(slot.vehicle_id);
    return vehicle != nullptr ? vehicle->earn_wear_id : 0;
}

// A vehicle_time of 60 with mates cutting 10 and 5 leaves a span of 45. With wearOdd 900000,
// prob_control_num 100000, earn_wear_cnt 2 and constant_num 1, the factor is 1 * 2 + 1 = 3, giving
// 135 minutes; a luckyRate of 0.5 then gives 67.
Estimate EstimateOf(const TableManager::DispatchVehicle& vehicle,
                    const std::vector<const TableManager::DispatchTeammate*>& crew, int wearOdd,
                    const TableManager::DispatchDetail& detail, std::optional<float> luckyRate) {
    Estimate estimate;
    int span = vehicle.vehicle_time;
    for (const TableManager::DispatchTeammate* mate : crew) {
        span -= mate->decrease_time;
        estimate.coins += mate->earn_coin_cnt;
        estimate.stamps += mate->earn_stamp_cnt;
    }
    float odds = 0.0f;
    // Guards the division; otherwise odds stays 0 and the time rests on constant_num and the span
    // alone.
    if (detail.prob_control_num > 0) {
        odds = static_cast<float>(1000000 - wearOdd) / static_cast<float>(detail.prob_control_num);
    } else {
        engine::Log::Error("UIPopupDispatchSelectDetail", "wrong prob_control_num : " +
                                                              std::to_string(detail.prob_control_num));
    }
    const float perMinute = odds * static_cast<float>(vehicle.earn_wear_cnt) +
                            static_cast<float>(detail.constant_num);
    estimate.minutes = static_cast<int>(std::floor(perMinute * static_cast<float>(span)));
    if (luckyRate) {
        estimate.minutes =
            static_cast<int>(std::floor(*luckyRate * static_cast<float>(estimate.minutes)));
    }
    return estimate;
}

std::string DurationText(int minutes) {
    // The estimate turns negative when the crew's cuts exceed vehicle_time, so it is shown as zero
    // here. 135 gives 02:15:00, and 6000 widens to 100:00:00.
    const int safe = minutes > 0 ? minutes : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:00", safe / 60, safe % 60);
    return text;
}

// Sorts owned entries first, among them new ones, then idle ones, then those with a nonzero
// onDispatch; the id breaks ties. Equal ids give false, as a sort comparator must.
bool ListsBefore(eDispatchItem kind, int a, int b) {
    const Held x = HeldOf(kind, a);
    const Held y = HeldOf(kind, b);
    if (x.owned != y.owned) {
        return x.owned;
    }
    if (x.owned) {
        if (x.isNew != y.isNew) {
            return x.isNew;
        }
        // Different nonzero states rank alike, so 1 against 2 falls through to the id.
        if (!x.isNew && x.onDispatch != y.onDispatch && (x.onDispatch == 0 || y.onDispatch == 0)) {
            return x.onDispatch == 0;
        }
    }
    return a < b;
}

}  // namespace DispatchRules
