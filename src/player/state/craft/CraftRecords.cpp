// Decoding of a collected workshop craft.

#include "player/state/craft/CraftRecords.h"

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"

void RecvWorkshopComplete::Init() {
    // Both are cleared first, so a repeated call leaves no earlier craft behind and at most one is
    // set; a result other than 0 or 1 leaves both empty.
    wearData.reset();
    itemData.reset();
    if (result == 1) {
        ServerWearData wear;
        ReadGameRecord(result_value, wear);
        wearData = std::move(wear);
    } else if (result == 0) {
        ServerItemData item;
        ReadGameRecord(result_value, item);
        itemData = std::move(item);
    } else {
        engine::Log::Error("RecvWorkshopComplete", "wrong result value :" + std::to_string(result));
    }
}

ServerWorkshopData::eState ServerWorkshopData::CalcState() const {
    if (!Utils::ConvertYN(open_yn)) {
        return eState::Extend;
    }
    if (!DateTime::TryParse(start_time)) {
        return eState::Empty;
    }
    // Tested before the end time, so a job finished early is complete although its end still lies
    // ahead.
    if (Utils::ConvertYN(complete_yn)) {
        return eState::Complete;
    }
    if (const std::optional<DateTime> end = DateTime::TryParse(end_time)) {
        // The end itself counts as complete: with an end of 12:00:00, 11:59:59 is Processing and
        // 12:00:00 is Complete.
        return TimeManager::Instance().presentServerTime() < *end ? eState::Processing : eState::Complete;
    }
    engine::Log::Error("ServerWorkshopData", "End time is wrong value : " + end_time);
    return eState::Empty;
}
