// The player's state empties with the game's reset.

#include "core/GameManager.h"
#include "engine/signal.h"
#include "player/DataManager.h"

namespace {

const engine::Connection kReset =
    GameManager::ClearOnReset<DataManager>(GameManager::eResetTurn::Data);

}  // namespace
