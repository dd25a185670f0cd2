#include "tables/TableManager.h"

TableManager::TableManager() = default;
TableManager::~TableManager() = default;

void TableManager::Awake() {
    MonoSingleton::Awake();
}

void TableManager::OnDestroy() {
    MonoSingleton::OnDestroy();
}
