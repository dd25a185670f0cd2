#include "tables/TableManager.h"

void TableManager::Awake() {
    MonoSingleton::Awake();
}

void TableManager::OnDestroy() {
    MonoSingleton::OnDestroy();
}
