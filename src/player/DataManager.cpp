#include "player/DataManager.h"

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
