#include "player/DataManager.h"

#include <optional>
#include <string_view>

#include <boost/json.hpp>

#include "core/AssetBundleTypes.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "tables/TableManager.h"

void DataManager::Awake() {
    MonoSingleton::Awake();
    Init();
}

void DataManager::OnDestroy() {
    MonoSingleton::OnDestroy();
}

void DataManager::Init() {
    MonoSingleton::Init();
    engine::Log::Debug("DataManager", "DataManager Init");
    m_cMyInfo = std::make_shared<PlayerData>();
    ServerItemDataDict.clear();
    ServerWearDataDict.clear();
    serverJourneyData = ServerJourneyData{};
    diaryRewardDataList.clear();
    serverClubData = ServerClubData{};
    ServerFashionWeekData_ = ServerFashionWeekData{};
}

void DataManager::Clear() {
    MonoSingleton::Clear();
    ServerItemDataDict.clear();
    ServerWearDataDict.clear();
    serverComebackUserData.user_comeback.reset();
    serverChatEmoticonData.clear();
}

void DataManager::InitMyAccount(const std::string& text) {
    m_cMyInfo->Init(text);
}

void DataManager::InitAssetBundleSizeData(const std::string& loaddata) {
    serverAssetbundleSizeDataDic.clear();
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(loaddata, error);
    if (error || !json.is_array()) {
        engine::Log::Error("DataManager", "InitAssetBundleSizeData : no JSON array");
        return;
    }
    const auto text = [](const boost::json::object& element,
                         std::string_view key) -> std::optional<std::string> {
        const boost::json::value* value = element.if_contains(key);
        return value != nullptr ? JsonScalarText(*value) : std::nullopt;
    };
    for (const boost::json::value& item : json.as_array()) {
        const boost::json::object* element = item.if_object();
        if (element == nullptr) {
            continue;
        }
        ServerAssetBundleSizeData data;
        data.id = Utils::IntConvert(text(*element, "id"));
        data.d_type = Utils::IntConvert(text(*element, "d_type"));
        data.f_type = text(*element, "f_type").value_or("");
        data.size = Utils::UInt64Convert(text(*element, "size"));
        if (data.d_type != 1) {
            continue;
        }
        // The kinds as the package mechanism walks them (core/AssetBundleTypes.h).
        if (const auto kind = AssetBundleTypes::Parse(data.f_type, true)) {
            serverAssetbundleSizeDataDic[*kind] = data;
        }
    }
}

bool DataManager::IsHaveUserItem(eUserItemType type, int id) const {
    switch (type) {
        case eUserItemType::wear: {
            const auto found = ServerWearDataDict.find(id);
            return found != ServerWearDataDict.end() && found->second.cnt > 0;
        }
        case eUserItemType::item: {
            const auto found = ServerItemDataDict.find(id);
            return found != ServerItemDataDict.end() && found->second.cnt > 0;
        }
        case eUserItemType::prop:
        default:
            return false;
    }
}

void DataManager::RefreshWearItem(const ServerWearData& data) {
    auto found = ServerWearDataDict.find(data.wear_id);
    if (found != ServerWearDataDict.end()) {
        ServerWearData replaced = data;
        replaced.favorite_yn = found->second.favorite_yn;
        found.value() = std::move(replaced);
        return;
    }
    ServerWearData added = data;
    added.favorite_yn = "N";
    ServerWearDataDict.insert({data.wear_id, std::move(added)});
}

std::vector<int> DataManager::SetCollectionCompleteWear(int setId) const {
    std::vector<int> collected;
    const TableManager& tables = TableManager::Instance();
    const auto set = tables.wearSetDataDic.find(setId);
    if (set == tables.wearSetDataDic.end()) {
        engine::Log::Error("DataManager", "can not found set id : " + std::to_string(setId));
        return collected;
    }
    for (const auto& [slot, wearId] : set->second.GetWearSetDic()) {
        if (ServerWearDataDict.contains(wearId)) {
            collected.push_back(wearId);
        }
    }
    return collected;
}

std::vector<engine::Color> DataManager::DefaultTypeColors() {
    constexpr int kRgb[10][3] = {{211, 124, 158}, {71, 65, 31},   {58, 89, 161},  {42, 39, 45},
                                 {164, 129, 90},  {94, 156, 176}, {225, 167, 45}, {255, 70, 128},
                                 {111, 166, 144}, {53, 51, 95}};
    std::vector<engine::Color> colors;
    for (const auto& rgb : kRgb) {
        colors.push_back(engine::Color{static_cast<float>(rgb[0]) / 255.0f,
                                       static_cast<float>(rgb[1]) / 255.0f,
                                       static_cast<float>(rgb[2]) / 255.0f, 1.0f});
    }
    return colors;
}
