#include "player/PlayerData.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"

void PlayerData::SetHeartRemainTimer() {
    GameManager& game = GameManager::Instance();
    game.HeartRemainTimeTick();
    TimeManager::Instance().AddTickEvent(game.heartRemainTimerKey,
                                         [] { GameManager::Instance().HeartRemainTimeTick(); });
}
