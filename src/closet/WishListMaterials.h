#pragma once
// What is still needed to get wears the player lacks: base wears, material items and currencies,
// found by following each wear's making recipes (design craft, reform, process design, workshop,
// soul craft) through any depth. Reads the tables and the cached player state; sends nothing.

#include <cstddef>
#include <functional>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/eWealthType.h"
#include "tables/eUserItemType.h"

// The key of one need: a wear or item (wealth type none), or a currency (item kind, id 0).
struct MaterialInfo {
    eUserItemType itemType = eUserItemType::item;
    eWealthType wealthType = eWealthType::none;
    int id = 0;

    MaterialInfo(eUserItemType type, int thingId) : itemType(type), id(thingId) {}
    explicit MaterialInfo(eWealthType wealth) : wealthType(wealth) {}

    bool operator==(const MaterialInfo&) const = default;
};

struct MaterialInfoHash {
    std::size_t operator()(const MaterialInfo& key) const {
        return std::hash<long long>{}((static_cast<long long>(key.itemType) << 40) ^
                                      (static_cast<long long>(key.wealthType) << 32) ^
                                      static_cast<unsigned int>(key.id));
    }
};

// Key -> amount, in the order the keys were first met.
using MaterialMap = tsl::ordered_map<MaterialInfo, int, MaterialInfoHash>;

class WishListMaterials {
public:
    // Adds to `needs` what `count` copies of the wear need; `used` holds the copies of makeable
    // wears that earlier branches of the same walk have claimed.
    static void FindMaterials(int wearId, int count, MaterialMap& needs, MaterialMap& used);
    // Whether the wear's making shortcut is offered: something is needed for one copy and every
    // wear and item needed is at hand (currencies are not looked at).
    static bool IsHold(int wearId);
    // Whether the player holds `amount` of the need's thing or currency.
    static bool IsCovered(const MaterialInfo& key, int amount);

private:
    static void Walk(int wearId, int count, MaterialMap& needs, MaterialMap& used,
                     std::vector<int>& path);
};
