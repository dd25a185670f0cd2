#include "player/PlayerListeners.h"

#include "core/GameManager.h"
#include "player/DataManager.h"

void RegisterPlayerListeners(std::vector<engine::Connection>& kept) {
    kept.push_back(GameManager::ClearOnReset<DataManager>(GameManager::eResetTurn::Data));
}
