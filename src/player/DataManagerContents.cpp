// The content gates of DataManager.

#include <optional>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/AccountAnswers.h"
#include "player/answers/WholeNumber.h"
#include "tables/TableManager.h"

// Decides whether a piece of content is still closed to the player, by joining rows of the limit
// table with the open flags the server sent. The flags are rebuilt from a whole answer and can
// also be opened one at a time when a stage is cleared; IsLimitedContent then reads both. A value
// without a described name is logged as its number.
std::string LimitedContentsName(eLimitedContents value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name != nullptr ? name : std::to_string(static_cast<int>(value));
}

bool DataManager::IsLimitedContent(eLimitedContents type) const {
    const auto& rows = TableManager::Instance().contentsLimitDataDic;
    const auto row = rows.find(static_cast<int>(type));
    if (row == rows.end()) {
        engine::Log::Error("DataManager", "can not found id : " + LimitedContentsName(type));
        return false;
    }
    // A row of limit type 0 is open whatever the server's records say.
    if (row->second.limit_type == 0) {
        return false;
    }
    // The argument picks the table row, but the server record is found by that row's
    // contents_type. No record counts as limited, so with an empty map every row of a non-zero
    // limit type is limited.
    const auto record =
        LimitedContentsServerData.find(static_cast<eLimitedContents>(row->second.contents_type));
    return record == LimitedContentsServerData.end() || !record->second.isOpen;
}

template <>
void DataManager::Apply(const RecvUserStageContentsLimit& answer) {
    // Cleared before the check, so an answer without the list leaves no content open by record.
    LimitedContentsServerData.clear();
    if (!answer.user_stage_contents_limit) {
        engine::Log::Error("DataManager", "InitLimitedContents : no user_stage_contents_limit");
        return;
    }
    for (const RecvStageContentsLimit& row : *answer.user_stage_contents_limit) {
        const std::optional<int> limitId = WholeNumber(row.limit_id);
        const std::optional<int> id = WholeNumber(row.id);
        if (!limitId || !id) {
            engine::Log::Error("DataManager", "InitLimitedContents : an element without its ids");
            continue;
        }
        ServerContentsLimitData data;
        data.id = *id;
        data.isOpen = row.cleared_yn == "Y";
        // A repeated limit id keeps the last element sent.
        LimitedContentsServerData[static_cast<eLimitedContents>(*limitId)] = data;
    }
}

void DataManager::InitLimitedContents(const boost::json::value& _loaddata) {
    if (const auto answer =
            answer::ReadMsg<RecvUserStageContentsLimit>(_loaddata, "InitLimitedContents")) {
        Apply(*answer);
    }
}

void DataManager::LimitContentsStageClear(int stageID) {
    for (const auto& [rowId, row] : TableManager::Instance().contentsLimitDataDic) {
        if (row.limit_type != 0 && row.limit_type != 1 && row.limit_condition == stageID) {
            // A record the server did not send is created here. Only the first matching row is
            // opened, because the loop returns after it.
            LimitedContentsServerData[static_cast<eLimitedContents>(row.contents_type)].isOpen =
                true;
            return;
        }
    }
}
