/*
 * Makes three connections and hands each to the caller's vector: the hub's reset hook, then two
 * signal handlers that look the hub up at each call instead of capturing a pointer to it.
 */
#include "missions/MissionListeners.h"

#include <string>

#include "core/GameManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "ui/AchievementEventManager.h"

void RegisterMissionListeners(std::vector<engine::Connection>& kept) {
    kept.push_back(GameManager::ClearOnReset<AchievementEventManager>(
        GameManager::eResetTurn::AchievementEvent));
    kept.push_back(NetworkManager::MissionAnswered().Connect([](const std::string& answer) {
        AchievementEventManager::Instance().MissionUpdate(answer);
    }));
    kept.push_back(DataManager::MissionNoticed().Connect([](const MissionData& notice) {
        AchievementEventManager::Instance().AddNotiData(notice);
    }));
}
