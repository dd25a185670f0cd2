// The content gates of DataManager.

#include <optional>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

using answer::StrictInt;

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
    if (row->second.limit_type == 0) {
        return false;
    }
    const auto record =
        LimitedContentsServerData.find(static_cast<eLimitedContents>(row->second.contents_type));
    return record == LimitedContentsServerData.end() || !record->second.isOpen;
}

void DataManager::InitLimitedContents(const boost::json::value& _loaddata) {
    LimitedContentsServerData.clear();
    const boost::json::object* root = _loaddata.if_object();
    const boost::json::value* msg = root != nullptr ? root->if_contains("msg") : nullptr;
    const boost::json::value* list =
        msg != nullptr && msg->is_object()
            ? msg->get_object().if_contains("user_stage_contents_limit")
            : nullptr;
    if (list == nullptr || !list->is_array()) {
        engine::Log::Error("DataManager", "InitLimitedContents : no user_stage_contents_limit");
        return;
    }
    for (const boost::json::value& element : list->get_array()) {
        const boost::json::object* row = element.if_object();
        const std::optional<int> limitId =
            row != nullptr ? StrictInt(*row, "limit_id") : std::nullopt;
        const std::optional<int> id = row != nullptr ? StrictInt(*row, "id") : std::nullopt;
        if (!limitId || !id) {
            engine::Log::Error("DataManager", "InitLimitedContents : an element without its ids");
            continue;
        }
        const boost::json::value* cleared = row->if_contains("cleared_yn");
        ServerContentsLimitData data;
        data.id = *id;
        data.isOpen = cleared != nullptr && cleared->is_string() && cleared->get_string() == "Y";
        LimitedContentsServerData[static_cast<eLimitedContents>(*limitId)] = data;
    }
}

void DataManager::LimitContentsStageClear(int stageID) {
    for (const auto& [rowId, row] : TableManager::Instance().contentsLimitDataDic) {
        if (row.limit_type != 0 && row.limit_type != 1 && row.limit_condition == stageID) {
            LimitedContentsServerData[static_cast<eLimitedContents>(row.contents_type)].isOpen =
                true;
            return;
        }
    }
}
