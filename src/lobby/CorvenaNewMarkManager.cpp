#include "lobby/CorvenaNewMarkManager.h"

#include "engine/settings_store.h"

void CorvenaNewMarkManager::SetWearNewMark(int wearId, bool isActive) {
    engine::Settings::SetInt("wear_new_mark_" + std::to_string(wearId), isActive ? 1 : 0);
}

void CorvenaNewMarkManager::SetClosetItemNewMark(int itemId, bool isActive) {
    engine::Settings::SetInt("item_new_mark_" + std::to_string(itemId), isActive ? 1 : 0);
}

void CorvenaNewMarkManager::SetProfileFrame() {
    engine::Settings::SetInt("profileFrame_newmark", 1);
}

void CorvenaNewMarkManager::SetProfileNametag() {
    engine::Settings::SetInt("profileNametag_newmark", 1);
}
