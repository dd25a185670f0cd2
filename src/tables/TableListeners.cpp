#include "tables/TableListeners.h"

#include "core/GameManager.h"
#include "core/LocalizedText.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"

void RegisterTableListeners(std::vector<engine::Connection>& kept) {
    kept.push_back(GameManager::ClearOnReset<TableManager>(GameManager::eResetTurn::Table));
    LocalizedText::Register(&TableText::GetString);
}
