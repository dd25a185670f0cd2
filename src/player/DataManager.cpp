#include "player/DataManager.h"

#include <optional>
#include <string_view>

#include <boost/json.hpp>

#include "core/AssetBundleTypes.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"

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
