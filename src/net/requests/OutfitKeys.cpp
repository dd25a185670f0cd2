#include "net/requests/OutfitKeys.h"

#include <boost/describe/enum_to_string.hpp>

#include "player/DataManager.h"

void AppendOutfitKeys(boost::json::object& body) {
    for (const auto& [type, wearId] : DataManager::Instance().wearCurrentDic) {
        if (type == eWearType::none || type == eWearType::max) {
            continue;
        }
        const char* name = boost::describe::enum_to_string(type, nullptr);
        if (name == nullptr) {
            continue;
        }
        body[name] = wearId;
    }
}
