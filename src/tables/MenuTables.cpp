// The loaders of the menu, navigation and download tables.

#include <string>

#include "tables/TableManager.h"

engine::Routine TableManager::Load_contents_limit(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_download_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_get_route(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_loading_data(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_faq_data(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_sidemenu(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_page_move_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_download_ui(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_bottom_menu(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_item_link(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}
