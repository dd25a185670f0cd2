// The loaders of the personal room tables.

#include <string>

#include "tables/TableManager.h"

engine::Routine TableManager::Load_myspace_prop(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_myspace_lv(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_myspace_visit(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_myspace_initial(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_myspace_prop_inven_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_myspace_prop_client(std::string _fileName) {
    return LoadKeyed<MyspacePropClient>(std::move(_fileName), myspacePropClientDic,
                                        &MyspacePropClient::id);
}
