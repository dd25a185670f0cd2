// The content gates of DataManager.

#include <boost/describe/enum_to_string.hpp>

#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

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
