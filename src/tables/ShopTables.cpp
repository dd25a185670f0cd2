// The loaders of the shop, gacha and vending tables.

#include <string>

#include "tables/TableManager.h"

engine::Routine TableManager::Load_coin_purchase_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_product_map(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cash_product(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cash_package(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cash_duration_product(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_shop_event_duration(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_shop(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_sapphire_recharge_event_season(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_sapphire_recharge_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_advertisement_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_package_product(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_prob(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_pity(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_prob_notice(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_prob_group(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop_product(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop_wear_list(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop_wear_list_get(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop_list_order(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cash_shop(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop_event_img(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_personal_shop(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_ui(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}
