/*
 * Picks and orders the entries the prop grid shows, and packs the search history into one string
 * and back. ShowList takes the tab's candidates, drops what is unreleased, unmatched or not to be
 * shown, then sorts by a key computed once per entry. ReadHistory and WriteHistory share one
 * escaping scheme, so a change to either needs the same change in the other.
 */
#include "room/PropInventoryRules.h"

#include <algorithm>
#include <optional>

#include "engine/unicode.h"
#include "tables/TableManager.h"

namespace PropInventoryRules {

namespace {

const TableManager::MyspaceProp* PropRow(int propId) {
    const auto& props = TableManager::Instance().myspacePropDic;
    const auto row = props.find(propId);
    return row != props.end() ? &row->second : nullptr;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    // Text of blanks alone has no first character to keep, and substr would throw on npos.
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

std::vector<MyspaceInventoryPropData> Candidates(
    const std::vector<MyspaceInventoryPropData>& inventory, const Query& query) {
    std::vector<MyspaceInventoryPropData> found;
    if (query.category == kBookmarkCategory) {
        // Bookmarks the inventory does not hold are skipped, and an id listed twice gives its
        // entry twice.
        for (const std::int64_t id : query.bookmarks) {
            const auto entry = std::find_if(inventory.begin(), inventory.end(),
                                            [&](const auto& e) { return e.prop_id == id; });
            if (entry != inventory.end()) {
                found.push_back(*entry);
            }
        }
        return found;
    }
    for (const MyspaceInventoryPropData& entry : inventory) {
        const TableManager::MyspaceProp* row = PropRow(entry.prop_id);
        if (row == nullptr || row->category != query.category) {
            continue;
        }
        if (query.subcategory != kAllSubcategory && row->category_sub != query.subcategory) {
            continue;
        }
        found.push_back(entry);
    }
    return found;
}

double SortKey(const TableManager::MyspaceProp& row, const DateTime& openDt, eFilter filter,
               const DateTime& now) {
    switch (filter) {
        case eFilter::Price:
            return row.cost;
        case eFilter::Popular:
            return row.id;
        default:
            // Seconds become days with their fraction, 43200 giving 0.5, so releases on one day
            // still differ.
            return openDt.SecondsSince(now) / 86400.0;
    }
}

}  // namespace

std::string SearchKey(const std::string& text) {
    return engine::Unicode::LowerWithoutSpaces(Trimmed(text));
}

std::vector<MyspaceInventoryPropData> ShowList(
    const std::vector<MyspaceInventoryPropData>& inventory, const Query& query) {
    std::vector<MyspaceInventoryPropData> list = Candidates(inventory, query);
    const std::string key = SearchKey(query.searchText);
    // A search text of blanks alone still counts as a search, but its key is empty and is found in
    // every name.
    const bool search = !query.searchText.empty() && query.category != kCharacterCategory;
    struct Keyed {
        double key;
        MyspaceInventoryPropData entry;
    };
    std::vector<Keyed> kept;
    for (const MyspaceInventoryPropData& entry : list) {
        const TableManager::MyspaceProp* row = PropRow(entry.prop_id);
        if (row == nullptr) {
            continue;
        }
        // The release date is read once per entry: the filter and the order both need it.
        const DateTime openDt = row->getOpenDt();
        // The comparison is strict: a prop released exactly at now is still held back.
        if (!(openDt < query.now)) {
            continue;
        }
        // Without a name lookup nothing can match, so an active search then hides every entry.
        if (search && (!query.nameOf ||
                       SearchKey(query.nameOf(entry.prop_id)).find(key) == std::string::npos)) {
            continue;
        }
        if (entry.count < 1 || row->GetPropType() == ePropType::JukeboxMusic) {
            continue;
        }
        kept.push_back({SortKey(*row, openDt, query.filter, query.now), entry});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) {
            return a.key > b.key;
        }
        // Equal keys put the higher id first: at the same price, prop 15 comes before prop 12.
        return a.entry.prop_id > b.entry.prop_id;
    });
    std::vector<MyspaceInventoryPropData> shown;
    shown.reserve(kept.size());
    for (const Keyed& k : kept) {
        shown.push_back(k.entry);
    }
    return shown;
}

std::vector<std::string> ReadHistory(const std::string& stored) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        // The character after a backslash is taken as it is, so an escaped comma does not end the
        // word. A lone backslash at the very end is kept as text.
        if (c == '\\' && i + 1 < stored.size()) {
            word.push_back(stored[++i]);
        } else if (c == ',') {
            if (!word.empty()) {
                words.push_back(std::move(word));
            }
            // A moved-from string has an unspecified value, so it is cleared before the next word.
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    // Keeps a last word that has no comma after it.
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

std::string WriteHistory(const std::vector<std::string>& newestFirst) {
    std::vector<std::string> taken;
    std::string stored;
    for (const std::string& word : newestFirst) {
        // Counts the words taken, not those looked at, so repeats use up none of the ten places.
        if (static_cast<int>(taken.size()) >= MAX_HISTORY_COUNT) {
            break;
        }
        // The list is newest first, so a repeated word keeps its most recent place. The match is
        // exact, including case.
        if (std::find(taken.begin(), taken.end(), word) != taken.end()) {
            continue;
        }
        taken.push_back(word);
        for (const char c : word) {
            // The words "a,b" and "c" are stored as a\,b,c, and read back as the same two.
            if (c == ',' || c == '\\') {
                stored.push_back('\\');
            }
            stored.push_back(c);
        }
        stored.push_back(',');
    }
    return stored;
}

}  // namespace PropInventoryRules
