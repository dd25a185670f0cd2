#include "story/contest/ContestRules.h"

#include <algorithm>
#include <cmath>

namespace contestrules {

int TierRow(int points, eTierMatch match) {
    if (points == 0) {
        return kBelowFirstTier;
    }
    int tier = 0;
    for (const auto& [id, row] : TableManager::Instance().fashionAcademyTierMapDataDic) {
        if (row.min_point <= points && points <= row.max_point) {
            tier = row.id;
            if (match == eTierMatch::first) {
                break;
            }
        }
    }
    return tier;
}

int TierOf(int points) {
    return TierRow(points, eTierMatch::last);
}

bool IsTierUp(int previous, int next) {
    if (previous >= next) {
        return false;
    }
    return TierOf(next) > TierOf(previous);
}

int CollectionPercent(size_t owned, size_t tableSize) {
    if (tableSize == 0) {
        return 0;
    }
    const float percent = static_cast<float>(owned) / static_cast<float>(tableSize) * 100.0f;
    return static_cast<int>(std::nearbyint(percent));
}

int ClubStageBest(std::optional<int> cached, int reply, int finalScore) {
    return std::max({cached.value_or(0), reply, finalScore});
}

namespace {

// Whether the wear carries the tag type, through the wear's own tag rows.
bool Carries(const tsl::ordered_map<int, std::vector<TableManager::TagData>>* wearTags, int wearId,
             int tagTypeId) {
    if (wearTags == nullptr || wearId == 0) {
        return false;
    }
    const auto rows = wearTags->find(wearId);
    if (rows == wearTags->end()) {
        return false;
    }
    const auto& types = TableManager::Instance().tagTypeDataDic;
    return std::any_of(rows->second.begin(), rows->second.end(), [&](const TableManager::TagData& row) {
        return row.tag_id == tagTypeId && types.contains(row.tag_id);
    });
}

}  // namespace

tsl::ordered_map<int, std::vector<int>> MatchTagWears(
    const std::vector<TableManager::TagData>& tags, const tsl::ordered_map<eWearType, int>& look) {
    const auto& table = TableManager::Instance().tagDataDic;
    const auto wearRows = table.find(1);
    const auto* wearTags = wearRows != table.end() ? &wearRows->second : nullptr;
    tsl::ordered_map<int, std::vector<int>> matched;
    for (const TableManager::TagData& tag : tags) {
        std::vector<int>& wears = matched[tag.id];
        if (tag.type == 2) {
            const auto worn = look.find(static_cast<eWearType>(tag.target_value));
            if (worn != look.end() && Carries(wearTags, worn->second, tag.tag_id)) {
                wears.push_back(worn->second);
            }
            continue;
        }
        for (const auto& [slot, wearId] : look) {
            if (Carries(wearTags, wearId, tag.tag_id) &&
                std::find(wears.begin(), wears.end(), wearId) == wears.end()) {
                wears.push_back(wearId);
            }
        }
    }
    return matched;
}

}  // namespace contestrules
