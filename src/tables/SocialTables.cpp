// The loaders of the social and diary tables.

#include <string>

#include "tables/TableManager.h"

engine::Routine TableManager::Load_diary_frame_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_chat_emoticon(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_diary_page_layout_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_diary_page_data_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_diary_style_title(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_magazine_tag(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_entitle_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}
