// The looks: the main, current and default outfits and the saved looks.

#include <charconv>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/AnswerReading.h"

namespace {

constexpr const char* kTag = "DataManager";
constexpr int kFirstType = static_cast<int>(eWearType::hair);
constexpr int kLastType = static_cast<int>(eWearType::skin);

// The type's value in a look object, read leniently; 0 when absent.
int WearOf(const boost::json::object* look, eWearType type) {
    const char* name = boost::describe::enum_to_string(type, nullptr);
    const boost::json::value* value =
        look != nullptr && name != nullptr ? look->if_contains(name) : nullptr;
    return value != nullptr ? Utils::IntConvert(JsonScalarText(*value)) : 0;
}

tsl::ordered_map<eWearType, int> ReadLook(const boost::json::object* look, int first) {
    tsl::ordered_map<eWearType, int> map;
    for (int type = first; type <= kLastType; ++type) {
        map[static_cast<eWearType>(type)] = WearOf(look, static_cast<eWearType>(type));
    }
    return map;
}

void ZeroLook(tsl::ordered_map<eWearType, int>& look) {
    for (int type = kFirstType; type <= kLastType; ++type) {
        look[static_cast<eWearType>(type)] = 0;
    }
}

}  // namespace

void DataManager::InitMyWearSet(const boost::json::value& answer) {
    wearUserDic.clear();
    userSetDataList.assign(kUserSetSlots, std::nullopt);
    const boost::json::object* root = answer.if_object();
    const boost::json::value* msg = root != nullptr ? root->if_contains("msg") : nullptr;
    const boost::json::value* list =
        msg != nullptr && msg->is_object() ? msg->get_object().if_contains("user_set") : nullptr;
    if (list == nullptr || !list->is_array()) {
        engine::Log::Error(kTag, "InitMyWearSet : no user_set");
    } else {
        for (const boost::json::value& element : list->get_array()) {
            const boost::json::object* look = element.if_object();
            const std::optional<int> pos =
                look != nullptr ? answer::StrictInt(*look, "pos") : std::nullopt;
            const std::optional<int> id =
                look != nullptr ? answer::StrictInt(*look, "id") : std::nullopt;
            if (!pos || !id) {
                engine::Log::Error(kTag, "InitMyWearSet : a saved look without a readable pos or id");
                continue;
            }
            // Position 52 would be written past the last slot.
            if (*pos < 1 || *pos > kUserSetSlots) {
                engine::Log::Error(kTag, "InitMyWearSet : saved look pos out of range : " +
                                             std::to_string(*pos));
                continue;
            }
            tsl::ordered_map<eWearType, int> map = ReadLook(look, kFirstType);
            if (*pos == 1) {
                wearUserDic = map;
            }
            const boost::json::value* description = look->if_contains("description");
            ServerUserSetData saved(
                description != nullptr ? JsonScalarText(*description).value_or("") : "",
                std::move(map));
            saved.pos = *pos;
            saved.id = *id;
            userSetDataList[static_cast<size_t>(*pos - 1)] = std::move(saved);
        }
    }
    if (wearUserDic.empty()) {
        ZeroLook(wearUserDic);
        engine::Log::Debug(kTag, "InitServerWearData user_set = null or count = 0");
    }
    wearDefaultDic = wearUserDic;
    wearCurrentDic = wearUserDic;
}

void DataManager::OverWriteWearSet() {
    if (userSetDataList.empty() || !userSetDataList[0]) {
        engine::Log::Error(kTag, "OverWriteWearSet : no look at position 1");
        return;
    }
    wearUserDic = userSetDataList[0]->userSetDic;
}

void DataManager::SetWearDefaultDic(const boost::json::value& object) {
    const boost::json::object* look = object.if_object();
    for (int type = kFirstType; type <= kLastType; ++type) {
        wearDefaultDic[static_cast<eWearType>(type)] = WearOf(look, static_cast<eWearType>(type));
    }
}

void DataManager::SetWearCurrentDic(const boost::json::value& object) {
    WearCurrentDicClear();
    const boost::json::object* look = object.if_object();
    for (int type = kFirstType; type <= kLastType; ++type) {
        wearCurrentDic[static_cast<eWearType>(type)] = WearOf(look, static_cast<eWearType>(type));
    }
}

tsl::ordered_map<eWearType, int> DataManager::ParseWearData(const boost::json::value& object) {
    return ReadLook(object.if_object(), static_cast<int>(eWearType::none));
}

void DataManager::WearCurrentDicClear() {
    ZeroLook(wearCurrentDic);
}

void DataManager::WearDefaultDicClear() {
    ZeroLook(wearDefaultDic);
}
