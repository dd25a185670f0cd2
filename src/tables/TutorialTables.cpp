// The loaders of the tutorial tables.

#include <string>

#include "tables/TableManager.h"

engine::Routine TableManager::Load_tutorial(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_tutorial_supply_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_tutorial_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_tutorial_new(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}
