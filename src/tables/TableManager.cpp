#include "tables/TableManager.h"

#include "core/GameManager.h"

namespace {

const engine::Connection kReset =
    GameManager::ClearOnReset<TableManager>(GameManager::eResetTurn::Table);

}  // namespace

TableManager::TableManager() = default;
TableManager::~TableManager() = default;

void TableManager::Awake() {
    MonoSingleton::Awake();
}

void TableManager::OnDestroy() {
    MonoSingleton::OnDestroy();
}
