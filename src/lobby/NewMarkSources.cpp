/*
 * Answers yes-or-no and slot-state questions by combining the player's records in DataManager with
 * the rows in TableManager and the server clock. The functions keep no state of their own, so each
 * call reads the data as it stands at that moment. Missing rows and unreadable times lead to a
 * quiet answer (false, Empty or no value) instead of a failure, in some cases with a warning in
 * the log.
 */
#include "lobby/NewMarkSources.h"

#include "brandzone/AmbassadorSeason.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace NewMarkSources {

namespace {

constexpr const char* kTag = "CorvenaNewMarkManager";

DateTime Now() { return TimeManager::Instance().presentServerTime(); }

}  // namespace

bool IsExhibitionWear(const ShopTables::ShopData& shop) {
    return shop.exhibit_type == 6 && shop.product_type == 1;
}

// The contest's one reading of its season and vote ceiling.
int AmbassadorSeasonId() { return AmbassadorSeason::GetSeasonId(); }

int AmbassadorVoteMaxCount() { return AmbassadorSeason::GetVoteMaxCount(); }

// The order of the tests matters. A closed slot is Extend whatever its times say, and a slot
// without a readable start time counts as Empty before its end time is looked at.
eSlotState WorkshopState(const ServerWorkshopData& slot) {
    if (!Utils::ConvertYN(slot.open_yn)) {
        return eSlotState::Extend;
    }
    if (!DateTime::TryParse(slot.start_time)) {
        return eSlotState::Empty;
    }
    // The flag outranks the clock: a slot marked complete before its end time is Complete at once.
    if (Utils::ConvertYN(slot.complete_yn)) {
        return eSlotState::Complete;
    }
    if (const auto end = DateTime::TryParse(slot.end_time)) {
        // The end moment itself already counts as Complete, since only an earlier time is
        // Processing.
        return Now() < *end ? eSlotState::Processing : eSlotState::Complete;
    }
    engine::Log::Warning(kTag, "End time is wrong value : " + slot.end_time);
    return eSlotState::Empty;
}

// The slot holds only a vehicle id, with 0 for none; the end time comes from that vehicle's
// record. There is no completion flag here, so the clock alone decides between Processing and
// Complete.
eSlotState DispatchState(const ServerDispatchSlot& slot) {
    if (!slot.open_yn) {
        return eSlotState::Extend;
    }
    if (slot.vehicle_id == 0) {
        return eSlotState::Empty;
    }
    const auto& vehicles = DataManager::Instance().serverDispatchVehicleDic;
    const auto vehicle = vehicles.find(slot.vehicle_id);
    if (vehicle == vehicles.end()) {
        engine::Log::Warning(kTag, "can not found vehicle id : " + std::to_string(slot.vehicle_id));
        return eSlotState::Empty;
    }
    const auto end = DateTime::TryParse(vehicle->second.dispatch_end_time);
    if (!end) {
        engine::Log::Warning(kTag, "End time is wrong value : " + vehicle->second.dispatch_end_time);
        return eSlotState::Empty;
    }
    return Now() < *end ? eSlotState::Processing : eSlotState::Complete;
}

bool HasNextChapter(int chapterId) {
    const auto& chapters = TableManager::Instance().chapterDataDic;
    const auto chapter = chapters.find(chapterId);
    if (chapter == chapters.end()) {
        return false;
    }
    // The table is keyed by id, not by chapter number, so it is searched row by row. For chapter
    // number 3 only a row numbered 4 of the same difficulty and type counts; a row numbered 5 does
    // not.
    for (const auto& [id, row] : chapters) {
        if (row.chapter_num == chapter->second.chapter_num + 1 &&
            row.difficulty == chapter->second.difficulty &&
            row.chapter_type == chapter->second.chapter_type) {
            return true;
        }
    }
    return false;
}

bool CheckChapterAllClear(int chapterId) {
    const TableManager& tables = TableManager::Instance();
    const auto chapter = tables.chapterDataDic.find(chapterId);
    const auto& userChapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    const auto record = userChapters.find(chapterId);
    // Both lookups are checked before either is used. A chapter the player has no record of is not
    // cleared.
    if (chapter == tables.chapterDataDic.end() || record == userChapters.end()) {
        return false;
    }
    int crowned = 0;
    for (const auto& [stageId, stage] : record->second.stageDataDic) {
        const auto row = tables.stageDataDic.find(stageId);
        // A stage without a table row is counted like a main stage.
        const bool subStage = row != tables.stageDataDic.end() &&
                              row->second.stage_type == TableManager::StageData::kSubStageType;
        if (!subStage && stage.best_clear_star > 0) {
            ++crowned;
        }
    }
    return crowned >= chapter->second.num_of_stage;
}

std::optional<DateTime> StoredTime(std::string_view key) {
    if (!engine::Settings::HasKey(key)) {
        return std::nullopt;
    }
    return DateTime::TryParse(engine::Settings::GetString(key));
}

}  // namespace NewMarkSources
