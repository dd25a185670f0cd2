// The registry of table files: one row per file, from which the group lists, the loader lookup
// and the read-ahead are all derived. A table that only files its rows into one container is its
// row alone; a table with rules of its own is a row naming its own loader. The rows themselves
// are in TableRegistryRows*.cpp.

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "tables/TableManager.h"
#include "tables/TableRegistryRows.h"

std::span<const TableManager::TableFile> TableManager::TableFiles() {
    // The parts end to end, once: every lookup below is made from this one list.
    static const std::vector<TableFile> kTableFiles = [] {
        std::vector<TableFile> all;
        for (const std::span<const TableFile> part :
             {table_registry::Part1(), table_registry::Part2(), table_registry::Part3(),
              table_registry::Part4()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return kTableFiles;
}

const std::vector<std::string>& TableManager::RegisteredFiles(std::string_view group) {
    static const std::array<std::vector<std::string>, kGroupOrder.size()> kByGroup = [] {
        std::array<std::vector<std::string>, kGroupOrder.size()> byGroup;
        for (const TableFile& row : TableFiles()) {
            const auto slot = std::ranges::find(kGroupOrder, row.group) - kGroupOrder.begin();
            byGroup[slot].emplace_back(row.file);
        }
        return byGroup;
    }();
    static const std::vector<std::string> kNone;
    const auto slot = std::ranges::find(kGroupOrder, group);
    return slot == kGroupOrder.end() ? kNone : kByGroup[slot - kGroupOrder.begin()];
}

const TableManager::TableFile* TableManager::FindTableFile(std::string_view fileName) {
    // Asked twice per file of a pass, whose frames do little else once workers read the files.
    static const std::unordered_map<std::string_view, const TableFile*> kByName = [] {
        std::unordered_map<std::string_view, const TableFile*> byName;
        for (const TableFile& row : TableFiles()) {
            byName.emplace(row.file, &row);
        }
        return byName;
    }();
    const auto row = kByName.find(fileName);
    return row == kByName.end() ? nullptr : row->second;
}

engine::Routine TableManager::MakeLoader(const std::string& fileName) {
    const TableFile* row = FindTableFile(fileName);
    if (row == nullptr) {
        return {};
    }
    return (this->*(row->read.loader))(fileName);
}

bool TableManager::HasLoader(const std::string& fileName) {
    return FindTableFile(fileName) != nullptr;
}

void TableManager::AddUsedClientTable() {
    dicDownloadFileName.clear();
    dicTableName.clear();
    dicDownloadFileName.emplace(STATIC_TABLE, "static_data.zip");
    dicDownloadFileName.emplace(CLIENT_TABLE, "client_data.zip");
    dicDownloadFileName.emplace(LANGUAGE_TABLE, "language_data.zip");
    dicDownloadFileName.emplace(NOTICE_TABLE, "notice.zip");
    for (const std::string_view group :
         {STATIC_TABLE, CLIENT_TABLE, LANGUAGE_TABLE, NOTICE_TABLE}) {
        auto& files = dicTableName[std::string(group)];
        for (const std::string& file : RegisteredFiles(group)) {
            files.insert(file);
        }
    }
}
