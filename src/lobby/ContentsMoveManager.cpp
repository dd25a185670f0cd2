#include "lobby/ContentsMoveManager.h"

void ContentsMoveManager::Init() {
    MonoSingleton::Init();
}
