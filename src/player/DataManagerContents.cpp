// The content gates of DataManager.

#include <charconv>
#include <optional>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

// A decimal integer, as a JSON integer or its text.
std::optional<int> StrictInt(const boost::json::object& row, std::string_view key) {
    const boost::json::value* value = row.if_contains(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_int64()) {
        const std::int64_t number = value->get_int64();
        if (number >= INT32_MIN && number <= INT32_MAX) {
            return static_cast<int>(number);
        }
        return std::nullopt;
    }
    if (const boost::json::string* text = value->if_string()) {
        int number = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size() && !text->empty()) {
            return number;
        }
    }
    return std::nullopt;
}

}  // namespace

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
        const std::optional<int> limitId = row != nullptr ? StrictInt(*row, "limit_id") : std::nullopt;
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
