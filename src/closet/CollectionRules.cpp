/*
 * Counting and completion of a wear set start from its entry in the table manager, and an unknown
 * set id gives 0 or false. The two counts share one loop with different conditions, while
 * completion reads the server's wear records directly.
 */
#include "closet/CollectionRules.h"

#include "core/TextFormat.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace CollectionRules {

namespace {

// The condition is a template parameter, so each caller passes its own lambda.
template <class Count>
int CountWears(int setId, Count count) {
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto set = sets.find(setId);
    if (set == sets.end()) {
        return 0;
    }
    int counted = 0;
    for (const auto& [type, wearId] : set->second.GetWearSetDic()) {
        if (count(wearId)) {
            ++counted;
        }
    }
    return counted;
}

}  // namespace

int OwnedForDisplay(int setId) {
    const DataManager& data = DataManager::Instance();
    return CountWears(setId, [&data](int wearId) {
        return wearId >= 1 && data.IsHaveUserItem(eUserItemType::wear, wearId);
    });
}

int WearCount(int setId) {
    return CountWears(setId, [](int wearId) { return wearId >= 1; });
}

bool IsCollected(int setId) {
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto set = sets.find(setId);
    if (set == sets.end()) {
        return false;
    }
    const auto& owned = DataManager::Instance().ServerWearDataDict;
    const auto wears = set->second.GetWearSetDic();
    for (const auto& [type, wearId] : wears) {
        if (!owned.contains(wearId)) {
            return false;
        }
    }
    // A set without wears passes the loop untouched, so it is ruled out here.
    return !wears.empty();
}

std::string CountText(int part, int total) {
    return TextFormat::Format("{0}/{1}", {TextFormat::ToString(part, "N0"), TextFormat::ToString(total, "N0")});
}

std::string PercentText(int part, int total) {
    if (total == 0) {
        return "0%";
    }
    // Casting before the division keeps the fraction: 1 of 3 gives 33.3 and shows "33%", where
    // whole numbers would give 0.
    const double percent = static_cast<double>(part) / static_cast<double>(total) * 100.0;
    return TextFormat::Format("{0}%", {TextFormat::ToString(percent, "0")});
}

float Share(int part, int total) {
    return total == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(total);
}

}  // namespace CollectionRules
