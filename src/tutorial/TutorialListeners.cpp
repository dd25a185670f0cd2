/*
 * Registers TutorialManager2 as the tutorial gate through a function that fetches the instance
 * when called, and adds to `kept` the connections that clear both managers on a reset.
 */
#include "tutorial/TutorialListeners.h"

#include "core/GameManager.h"
#include "core/TutorialGate.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialManager2.h"

void RegisterTutorialListeners(std::vector<engine::Connection>& kept) {
    TutorialGate::Register([]() -> TutorialGate& { return TutorialManager2::Instance(); });
    kept.push_back(GameManager::ClearOnReset<TutorialManager2>(GameManager::eResetTurn::Tutorial));
    kept.push_back(GameManager::ClearOnReset<IngameEvtManager>(GameManager::eResetTurn::IngameEvt));
}
