// The dispatch answers as the client stores them: the trips and garage (GET /v1/dispatch), a trip
// sent (POST), collected (PUT) and finished now (POST /v1/dispatch/slot). Any text reads without
// throwing; every slot an answer lists stays open in the slot table, a slot not open is waiting
// for its extension, an open one without a vehicle is empty, a trip's end reads as a date or as
// the minimum, and a duration is written as whole hours, minutes and seconds.

#include <boost/json.hpp>

#include "academy/DispatchRules.h"
#include "core/TolerantConverters.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/state/academy/DispatchRecords.h"
#include "support/answer.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

void SetUpDispatchAnswers() { SetUpWorld(); }

namespace {

using State = ServerDispatchSlot::eState;

void CheckSlots(const std::vector<ServerDispatchSlot>& listed) {
    DataManager& data = DataManager::Instance();
    data.InitServerDispatchData(listed);
    for (const ServerDispatchSlot& slot : listed) {
        Require(data.serverDispatchSlotDic.at(slot.slot_num).open_yn, "a slot the answer lists stays open");
    }
    for (const auto& [number, slot] : data.serverDispatchSlotDic) {
        const State state = slot.CalcState();
        Require(slot.open_yn || state == State::Extend, "a closed slot waits for its extension");
        Require(!slot.open_yn || slot.vehicle_id != 0 || state == State::Empty, "an open slot without a vehicle is empty");
        Require(DispatchRules::GetEndTime(slot) >= DateTime::MinValue(), "a trip's end reads as a date or the minimum");
    }
}

void CheckDuration(int minutes) {
    const std::string text = DispatchRules::DurationText(minutes);
    const size_t first = text.find(':');
    Require(first != std::string::npos && first >= 2 && text.size() == first + 6 && text.ends_with(":00"),
            "a duration reads hours:minutes:00");
}

void Store(const RecvGetDispatch& got) {
    DataManager& data = DataManager::Instance();
    data.InitServerDispatchVehicle(got.vehicles);
    data.InitServerDispatchTeamMate(got.teammates);
    CheckSlots(got.dispatch_slots);
}

}  // namespace

void OneDispatchAnswers(Bytes input) {
    const std::optional<boost::json::value> parsed = AnswerPayload(input);
    if (!parsed) {
        return;
    }
    const boost::json::value& payload = *parsed;
    DataManager& data = DataManager::Instance();
    data.serverDispatchSlotDic.clear();
    data.serverDispatchVehicleDic.clear();
    data.serverDispatchTeamMateDic.clear();
    RecvGetDispatch got;
    if (ReadGameRecord(payload, got)) {
        Store(got);
    }
    RecvPostDispatch sent;
    if (ReadGameRecord(payload, sent)) {
        data.InitServerDispatchVehicle(std::vector<ServerDispatchVehicle>{sent.vehicle});
        CheckSlots({sent.dispatch_slot});
        // The trip's length as the slot list would write it, from a fixed moment.
        const std::optional<DateTime> end = DateTime::TryParse(sent.vehicle.dispatch_end_time);
        const DateTime start = DateTime::ParseStrict("2026-12-29 10:00:00");
        if (end && *end >= start && DateTime::TotalSeconds(*end - start) < 60.0 * 1000000000.0) {
            CheckDuration(static_cast<int>(DateTime::TotalSeconds(*end - start) / 60.0));
        }
    }
    RecvPutDispatch collected;
    if (ReadGameRecord(payload, collected)) {
        data.InitServerDispatchTeamMate(collected.teammates);
        CheckSlots({collected.dispatch_slot});
    }
    RecvPostDispatchSlot finished;
    if (ReadGameRecord(payload, finished)) {
        const std::optional<DateTime> end = DateTime::TryParse(finished.vehicle.dispatch_end_time);
        Require(!end || *end >= DateTime::MinValue(), "a finished trip's end reads as a date or as none");
    }
}

}  // namespace fuzz
