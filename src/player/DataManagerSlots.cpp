// The workshop's and the dispatch's slots, and the owned dispatch vehicles and teammates.

#include <cmath>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/SlotAnswers.h"
#include "tables/TableManager.h"

namespace {

// Holds the workshop slots, dispatch slots, vehicles and teammates in maps keyed by their own
// numbers, and answers questions about which slots are open, free or busy and what extending or
// finishing costs. Json answers go through ApplyUserTable to an Apply that replaces a whole map,
// while the overloads taking a vector merge into what is held. Dispatch slots get one more step
// after either path, which marks the received ones open and adds closed ones up to the slot limit.
constexpr const char* kTag = "DataManager";

// A list replaces the map; a list left out empties it, with an error line.
template <class Record, class KeyOf>
void ReplaceFrom(tsl::ordered_map<int, Record>& map,
                 const std::optional<std::vector<Record>>& list, std::string_view key,
                 KeyOf keyOf) {
    // Cleared before the list is checked, so an answer without the list does not leave old records
    // behind.
    map.clear();
    if (!list) {
        engine::Log::Error(kTag, std::string("no ") + std::string(key));
        return;
    }
    for (const Record& record : *list) {
        // When a key comes twice the later record wins, at the position of the first.
        map.insert_or_assign(keyOf(record), record);
    }
}

// The user tables' "msg" read as `Answer`, applied when it reads.
template <class Answer>
void ApplyUserTable(DataManager& data, const boost::json::value& received, const char* fill) {
    // The answer is read in full before the map is touched, so one that fails to read leaves the
    // held records as they were.
    if (const auto answer = answer::ReadMsg<Answer>(received, fill, GameRowConverters())) {
        data.Apply(*answer);
    }
}

// Records whose keys are not in the list stay, unlike in ReplaceFrom; an empty list changes
// nothing.
template <class Record, class KeyOf>
void MergeFrom(tsl::ordered_map<int, Record>& map, const std::vector<Record>& list, KeyOf keyOf) {
    for (const Record& record : list) {
        map.insert_or_assign(keyOf(record), record);
    }
}

// Every slot the server lists is open; the slots up to the third that it does not list are
// closed.
void CompleteDispatchSlots(tsl::ordered_map<int, ServerDispatchSlot>& slots) {
    // Runs before the closed slots are added, or they would be opened too. Whatever flag the
    // record arrived with is overwritten.
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        it.value().open_yn = true;
    }
    // The count is taken once, before the loop adds to the map. With only slot 1 listed, held is 1
    // and slots 2 and 3 are added closed; with none listed, all three are; with three listed, the
    // loop does not run.
    const int held = static_cast<int>(slots.size());
    for (int number = held + 1; number <= TableManager::DispatchDetail::SLOT_MAX; ++number) {
        ServerDispatchSlot closed;
        closed.slot_num = number;
        closed.vehicle_id = 0;
        closed.open_yn = false;
        slots.insert_or_assign(number, closed);
    }
}

}  // namespace

// ---- workshop ----

template <>
void DataManager::Apply(const RecvUserWorkshop& answer) {
    ReplaceFrom(serverWorkshopDic, answer.user_workshop, "user_workshop",
                [](const ServerWorkshopData& slot) { return slot.slot_id; });
}

void DataManager::InitServerWorkshopData(const boost::json::value& receiveData) {
    ApplyUserTable<RecvUserWorkshop>(*this, receiveData, "InitServerWorkshopData");
}

void DataManager::InitServerWorkshopData(const std::vector<ServerWorkshopData>& receiveData) {
    MergeFrom(serverWorkshopDic, receiveData,
              [](const ServerWorkshopData& slot) { return slot.slot_id; });
}

int DataManager::GetWorkshopOpenedSlotCount() const {
    int count = 0;
    for (const auto& [id, slot] : serverWorkshopDic) {
        // The workshop flag is text and needs converting, while the dispatch slots' open_yn is a
        // plain bool.
        if (Utils::ConvertYN(slot.open_yn)) {
            ++count;
        }
    }
    return count;
}

// Returns the first closed slot in the map's order, which is the order of insertion and not of the
// slot numbers, or null when every slot is open. The pointer leads into the map and must not
// outlive a change to it.
const ServerWorkshopData* DataManager::GetWorkshopClosedSlot() const {
    for (const auto& [id, slot] : serverWorkshopDic) {
        if (!Utils::ConvertYN(slot.open_yn)) {
            return &slot;
        }
    }
    return nullptr;
}

int DataManager::GetWorkshopPriceExtendingSlot() const {
    const auto& setting = TableManager::Instance().jangWorkshopSettingData;
    // Exactly one open slot gives the first price; any other count, 0 included, gives the second.
    // The caller has to find out first whether a closed slot is left, for instance with
    // GetWorkshopClosedSlot.
    return GetWorkshopOpenedSlotCount() == 1 ? setting.add_slot_1_cost : setting.add_slot_2_cost;
}

const ServerWorkshopData* DataManager::GetWorkshopEmptySlot() const {
    for (const auto& [id, slot] : serverWorkshopDic) {
        // A slot is free when it is open and its start time does not parse as a date, so an empty
        // or malformed time also counts as no work running.
        if (Utils::ConvertYN(slot.open_yn) && !DateTime::TryParse(slot.start_time)) {
            return &slot;
        }
    }
    return nullptr;
}

int DataManager::GetWorkshopImmediateCompletePrice(int restSec) const {
    // Started minutes, divided in single precision.
    const float minutes = std::ceil(static_cast<float>(restSec) / 60.0f);
    return TableManager::Instance().jangWorkshopSettingData.complete_cost *
           static_cast<int>(minutes);
}

// ---- dispatch ----

template <>
void DataManager::Apply(const RecvUserDispatchSlot& answer) {
    ReplaceFrom(serverDispatchSlotDic, answer.user_dispatch_slot, "user_dispatch_slot",
                [](const ServerDispatchSlot& slot) { return slot.slot_num; });
    // Must follow ReplaceFrom, since it counts the slots just stored. When the answer had no list
    // the map is empty here, and the player ends up with closed slots only.
    CompleteDispatchSlots(serverDispatchSlotDic);
}

void DataManager::InitServerDispatchData(const boost::json::value& receiveData) {
    ApplyUserTable<RecvUserDispatchSlot>(*this, receiveData, "InitServerDispatchData");
}

void DataManager::InitServerDispatchData(const std::vector<ServerDispatchSlot>& receiveData) {
    MergeFrom(serverDispatchSlotDic, receiveData,
              [](const ServerDispatchSlot& slot) { return slot.slot_num; });
    // Only the slots received are open: merged ones that were closed before open now.
    for (const ServerDispatchSlot& slot : receiveData) {
        // Set on the map's copy, as receiveData is const and was already copied by the merge.
        serverDispatchSlotDic[slot.slot_num].open_yn = true;
    }
    // A gap in the numbers leaves a higher slot received in the padding's range: it keeps its
    // trip rather than being closed over.
    const int held = static_cast<int>(serverDispatchSlotDic.size());
    for (int number = held + 1; number <= TableManager::DispatchDetail::SLOT_MAX; ++number) {
        ServerDispatchSlot closed;
        closed.slot_num = number;
        // try_emplace leaves a slot that is already there alone, where insert_or_assign would
        // overwrite it. With slots 1 and 3 received into an empty map, held is 2, the loop tries
        // 3, and slot 3 stays as received.
        serverDispatchSlotDic.try_emplace(number, closed);
    }
}

template <>
void DataManager::Apply(const RecvUserDispatchVehicle& answer) {
    ReplaceFrom(serverDispatchVehicleDic, answer.user_dispatch_vehicle, "user_dispatch_vehicle",
                [](const ServerDispatchVehicle& vehicle) { return vehicle.vehicle_id; });
}

void DataManager::InitServerDispatchVehicle(const boost::json::value& receiveData) {
    ApplyUserTable<RecvUserDispatchVehicle>(*this, receiveData, "InitServerDispatchVehicle");
}

void DataManager::InitServerDispatchVehicle(const std::vector<ServerDispatchVehicle>& receiveData) {
    // Adds newly received vehicles to the owned ones and refreshes those with the same id; none is
    // removed on this path.
    MergeFrom(serverDispatchVehicleDic, receiveData,
              [](const ServerDispatchVehicle& vehicle) { return vehicle.vehicle_id; });
}

template <>
void DataManager::Apply(const RecvUserDispatchTeamMate& answer) {
    ReplaceFrom(serverDispatchTeamMateDic, answer.user_dispatch_teammate, "user_dispatch_teammate",
                [](const ServerDispatchTeamMate& mate) { return mate.teammate_id; });
}

void DataManager::InitServerDispatchTeamMate(const boost::json::value& receiveData) {
    ApplyUserTable<RecvUserDispatchTeamMate>(*this, receiveData, "InitServerDispatchTeamMate");
}

void DataManager::InitServerDispatchTeamMate(
    const std::vector<ServerDispatchTeamMate>& receiveData) {
    MergeFrom(serverDispatchTeamMateDic, receiveData,
              [](const ServerDispatchTeamMate& mate) { return mate.teammate_id; });
}

int DataManager::GetDispatchOpenedSlotCount() const {
    int count = 0;
    for (const auto& [number, slot] : serverDispatchSlotDic) {
        count += slot.open_yn ? 1 : 0;
    }
    return count;
}

const ServerDispatchSlot* DataManager::GetDispatchClosedSlot() const {
    for (const auto& [number, slot] : serverDispatchSlotDic) {
        if (!slot.open_yn) {
            return &slot;
        }
    }
    return nullptr;
}

int DataManager::GetDispatchPriceExtendingSlot() const {
    const auto& detail = TableManager::Instance().dispatchDetail;
    // The same choice as for the workshop: one open slot is charged the price of the second slot,
    // any other count that of the third.
    return GetDispatchOpenedSlotCount() == 1 ? detail.req_sapphire_slot2
                                             : detail.req_sapphire_slot3;
}

const ServerDispatchSlot* DataManager::GetDispatchSlot() const {
    for (const auto& [number, slot] : serverDispatchSlotDic) {
        // Vehicle id 0 marks a slot with no trip, so this finds the first open slot that can take
        // one. Closed slots also hold 0, which is why the open flag is checked as well.
        if (slot.open_yn && slot.vehicle_id == 0) {
            return &slot;
        }
    }
    return nullptr;
}

int DataManager::GetDispatchImmediateCompletePrice(int restSec) const {
    // Whole minutes plus one, so the price differs from the workshop's at exact minutes: 59
    // seconds count as 1, 60 as 2, and 0 seconds still cost one unit.
    return TableManager::Instance().dispatchDetail.complete_cost * (restSec / 60 + 1);
}

bool DataManager::HasDispatchItem(eDispatchItem type, int id) const {
    switch (type) {
        case eDispatchItem::vehicle:
            return serverDispatchVehicleDic.contains(id);
        case eDispatchItem::teammate:
            return serverDispatchTeamMateDic.contains(id);
    }
    // Reached only by a value outside the two cases, such as one cast from a number; it counts as
    // not owned.
    return false;
}

int DataManager::GetDispatchProgressCount() const {
    int count = 0;
    for (const auto& [number, slot] : serverDispatchSlotDic) {
        // The conditional takes the whole && expression as its test, so 1 is added only for an
        // open slot with a vehicle on a trip.
        count += slot.open_yn && slot.vehicle_id != 0 ? 1 : 0;
    }
    return count;
}
