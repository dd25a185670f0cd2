// The loaders of the training, skill card and dispatch tables.

#include <string>

#include "tables/TableManager.h"

engine::Routine TableManager::Load_skill_card_formula(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_skill_card_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_card_slot_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_card_cost(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_skill_card_max_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_dispatch_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_training_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_training_cost(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_training_difficulty(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_training_status(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_skill_card(std::string _fileName) {
    return LoadKeyed<SkillCard>(std::move(_fileName), skillCardDataDic, &SkillCard::id);
}

engine::Routine TableManager::Load_dispatch_vehicle(std::string _fileName) {
    return LoadKeyed<DispatchVehicle>(std::move(_fileName), dispatchVehicleDic,
                                      &DispatchVehicle::id);
}

engine::Routine TableManager::Load_dispatch_teammate(std::string _fileName) {
    return LoadKeyed<DispatchTeammate>(std::move(_fileName), dispatchTeammateDic,
                                       &DispatchTeammate::id);
}
