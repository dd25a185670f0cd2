/*
 * Builds, per key part, a list of ids and normalised names sorted by id, and keeps it in a
 * component on the table manager's owner object. Later calls return the stored list without
 * looking at the text table, so a changed table shows only after Forget.
 */
#include "tables/NameSearchIndex.h"

#include <algorithm>

#include "core/Utils.h"
#include "engine/unicode.h"
#include "tables/TableManager.h"

const std::vector<NameSearchIndex::Key>& NameSearchIndex::KeysOf(
    std::string_view keyPart, const TextTable& texts) {
    if (const auto built = keys_.find(std::string(keyPart)); built != keys_.end()) {
        return built->second;
    }
    std::vector<Key> keys;
    for (const auto& [key, text] : texts) {
        // Matches the part anywhere in the key, not just at its start.
        if (key.find(keyPart) == std::string_view::npos) {
            continue;
        }
        const size_t lastSeparator = key.rfind('_');
        // For "wear_name_1024" the last separator is at 9, so "1024" is read.
        keys.push_back({Utils::IntConvert(key.substr(lastSeparator + 1)),
                        engine::Unicode::LowerWithoutSpaces(text)});
    }
    // The text table's order is its file's, which says nothing of the ids.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.id < b.id; });
    return keys_.emplace(std::string(keyPart), std::move(keys)).first->second;
}

NameSearchIndex& NameSearchIndex::Of(const TableManager& tables) {
    engine::GameObject* host = tables.Owner();
    if (NameSearchIndex* index = host->GetComponent<NameSearchIndex>()) {
        return *index;
    }
    return *host->AddComponent<NameSearchIndex>();
}
