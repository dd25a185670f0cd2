/*
 * Breaks a wanted wear down into the things to collect for it. FindMaterials starts Walk, which
 * either counts a wear as a base need or applies one making recipe; the Recipe object adds items
 * and prices directly and sends material wears back into Walk. The needs and used maps are shared
 * by the whole recursion, so amounts add up across branches and an owned copy is not spent twice.
 * The totals are gross: IsCovered compares them with what the player holds, and IsHold does so for
 * a single copy.
 */
#include "closet/WishListMaterials.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/IGetRoutes.h"

namespace {

constexpr std::string_view kTag = "UIPopupWishList";

enum RouteType { kShop = 5, kDesignCraft = 13, kReform = 14, kProcessDesign = 15, kWorkshop = 16,
                 kSoulCraft = 17 };

// Relies on the making routes being numbered without gaps from 13 to 17. A making route added
// outside that range would need this test changed, as well as a case in ApplyRecipe.
bool IsMaking(int type) { return type >= kDesignCraft && type <= kSoulCraft; }

// A key not yet in the map starts at 0, so the first amount and later ones are added alike.
void Add(MaterialMap& map, const MaterialInfo& key, int amount) { map[key] += amount; }

// One recipe's parts, in the order they are added, with the multiplier `r` applied.
class Recipe {
public:
    // Keeps references to the map and the callback, so both have to outlive the recipe; Walk holds
    // them for as long as it uses it.
    Recipe(int multiplier, MaterialMap& needs, const std::function<void(int, int)>& walkWear)
        : r_(multiplier), needs_(needs), walkWear_(walkWear) {}

    void Wear(int id, int count) {
        if (id == 0 || count == 0) {
            return;
        }
        // The first time a material wear is met its amount is one more than the recipe asks:
        // the copy the player keeps for themselves.
        const MaterialInfo key(eUserItemType::wear, id);
        int amount = count * r_;
        // The zero entry marks the wear as met before the walk goes deeper, so the extra copy is
        // added once per needs map. With count 2 and multiplier 3 the first meeting asks for 7,
        // later ones for 6. If the wear is itself makeable, the entry can stay at 0, which any
        // stock covers.
        if (needs_.find(key) == needs_.end()) {
            needs_.emplace(key, 0);
            amount += 1;
        }
        // The amount is not added here: Walk adds it to the needs if this is a base wear, or
        // replaces it with the wear's own parts.
        walkWear_(id, amount);
    }
    void Item(int id, int count) {
        if (id != 0 && count != 0) {
            Add(needs_, MaterialInfo(eUserItemType::item, id), count * r_);
        }
    }
    void Price(eWealthType wealth, int price) {
        if (price != 0) {
            Add(needs_, MaterialInfo(wealth), price * r_);
        }
    }

private:
    int r_;
    MaterialMap& needs_;
    const std::function<void(int, int)>& walkWear_;
};

// Applies the recipe of route `type` for `wearId`; false when the table has no such recipe.
bool ApplyRecipe(int type, int wearId, Recipe& recipe) {
    const TableManager& tables = TableManager::Instance();
    const std::string id = std::to_string(wearId);
    switch (type) {
        case kDesignCraft: {
            const auto row = tables.wearCraftMaterialResultDic.find(wearId);
            if (row == tables.wearCraftMaterialResultDic.end()) {
                engine::Log::Error(kTag, "can not found craft data desing id : " + id);
                return false;
            }
            const auto& r = row->second;
            recipe.Wear(r.material_wear_id_1, r.material_wear_cnt_1);
            recipe.Wear(r.material_wear_id_2, r.material_wear_cnt_2);
            recipe.Wear(r.material_wear_id_3, r.material_wear_cnt_3);
            recipe.Item(r.cloth_type, r.cloth_cnt);
            recipe.Price(r.GetWealthType(), r.GetPrice());
            return true;
        }
        case kReform: {
            const auto row = tables.clothReformDataDic.find(wearId);
            if (row == tables.clothReformDataDic.end()) {
                engine::Log::Error(kTag, "can not found clothReformDataDic : " + id);
                return false;
            }
            const auto& r = row->second;
            recipe.Wear(r.wear_id, 1);
            recipe.Item(r.cloth_type, r.cloth_cnt);
            recipe.Item(r.item_id, r.item_cnt);
            recipe.Price(r.GetWealthType(), r.GetPrice());
            return true;
        }
        case kProcessDesign: {
            const auto row = tables.upcycleDataDic.find(wearId);
            if (row == tables.upcycleDataDic.end()) {
                engine::Log::Error(kTag, "can not found upcycleDataDic : " + id);
                return false;
            }
            const auto& r = row->second;
            recipe.Item(r.cloth_type, r.cloth_cnt);
            recipe.Price(r.GetWealthType(), r.cost);
            // This recipe can ask for two currencies, each counted under its own key.
            recipe.Price(eWealthType::upcycle_coin, r.upcycle_coin_cnt);
            return true;
        }
        case kWorkshop: {
            const auto row = tables.jangWorkshopDataDic.find(wearId);
            if (row == tables.jangWorkshopDataDic.end()) {
                engine::Log::Error(kTag, "can not found jangWorkshopDataDic : " + id);
                return false;
            }
            const auto& r = row->second;
            recipe.Wear(r.wear_id, r.wear_cnt);
            recipe.Item(r.item_id, r.item_cnt);
            recipe.Item(r.cloth_type, r.cloth_cnt);
            recipe.Price(r.GetWealthType(), r.cost);
            return true;
        }
        case kSoulCraft: {
            const auto row = tables.soulDic.find(wearId);
            if (row == tables.soulDic.end()) {
                engine::Log::Error(kTag, "can not found jangWorkshopDataDic : " + id);
                return false;
            }
            const auto& r = row->second;
            recipe.Item(r.brand_item_id, r.brand_item_cnt);
            recipe.Item(r.cloth_type, r.cloth_cnt);
            recipe.Price(r.GetWealthType(), r.cost);
            return true;
        }
        default:
            return false;
    }
}

// Counts the full amount without subtracting owned copies. With a shop route at a price of 200 in
// one of the two accepted currencies, 3 copies add both the wear times 3 and 600 of the currency.
void AddBaseWear(int wearId, int count, const std::vector<IGetRoutes::GetRouteData>& routes,
                 MaterialMap& needs) {
    const TableManager& tables = TableManager::Instance();
    const std::string id = std::to_string(wearId);
    if (tables.wearDataDic.count(wearId) == 0) {
        engine::Log::Error(kTag, "can not found wear id : " + id);
    }
    Add(needs, MaterialInfo(eUserItemType::wear, wearId), count);
    const auto shopRoute = std::find_if(routes.begin(), routes.end(),
                                        [](const auto& row) { return row.type == kShop; });
    if (shopRoute == routes.end()) {
        return;
    }
    const auto shop = tables.normalShopDataDic.find(wearId);
    if (shop == tables.normalShopDataDic.end()) {
        engine::Log::Error(kTag, "can not found shop data : " + id);
        return;
    }
    const eWealthType wealth = shop->second.GetWealthType();
    if (wealth == eWealthType::total_sapphire || wealth == eWealthType::coin) {
        Add(needs, MaterialInfo(wealth), shop->second.GetPrice() * count);
    }
}

}  // namespace

void WishListMaterials::FindMaterials(int wearId, int count, MaterialMap& needs, MaterialMap& used) {
    // The path is new for each call, whereas the caller's maps carry over: passing the same maps
    // for several wears gives one combined list.
    std::vector<int> path;
    Walk(wearId, count, needs, used, path);
}

void WishListMaterials::Walk(int wearId, int count, MaterialMap& needs, MaterialMap& used,
                             std::vector<int>& path) {
    // The route list is the manager's own and the next lookup refills it: the recursion below
    // makes that lookup, so the rows are copied first.
    const std::vector<IGetRoutes::GetRouteData> routes =
        IGetRoutes::Get().GetCurrentRouteData(eUserItemType::wear, wearId);
    const bool makeable =
        std::any_of(routes.begin(), routes.end(), [](const auto& row) { return IsMaking(row.type); });
    // A recipe cycle in the table data would make the walk recurse without end: a wear already
    // being made further up this branch is counted as a wear to get, as a base wear is.
    const bool onPath = std::find(path.begin(), path.end(), wearId) != path.end();
    if (onPath) {
        engine::Log::Error(kTag, "recipe cycle at wear id : " + std::to_string(wearId));
    }
    if (!makeable || onPath) {
        AddBaseWear(wearId, count, routes, needs);
        return;
    }
    const int have = DataManager::Instance().GetUserItemCount(eUserItemType::wear, wearId);
    int& claimed = used[MaterialInfo(eUserItemType::wear, wearId)];
    // Only copies not claimed by earlier branches count as stock. With 3 owned, 2 claimed and 4
    // wanted, 1 is available and 3 remain to be made.
    const int avail = std::max(0, have - claimed);
    // Claims the whole count, not just the available part. Once claims pass the stock, the max
    // above keeps later branches at 0 available.
    claimed += count;
    const int remaining = count - avail;
    if (remaining < 0) {
        return;
    }
    // The wear is on the path only while its own recipe is walked. The matching pop lets a sibling
    // branch make the same wear without being taken for a cycle.
    path.push_back(wearId);
    // Kept in a named variable because Recipe stores only a reference to it.
    const std::function<void(int, int)> walkWear = [&](int id, int amount) {
        Walk(id, amount, needs, used, path);
    };
    Recipe recipe(remaining, needs, walkWear);
    for (const auto& row : routes) {
        if (IsMaking(row.type) && ApplyRecipe(row.type, wearId, recipe)) {
            // One recipe is enough: the first making route with a table row wins, and going on
            // would add the parts of alternative recipes on top.
            break;
        }
    }
    path.pop_back();
}

bool WishListMaterials::IsCovered(const MaterialInfo& key, int amount) {
    const DataManager& data = DataManager::Instance();
    // The wealth type decides how the key is read, since a currency key carries the default item
    // kind and id 0.
    if (key.wealthType != eWealthType::none) {
        return data.IsEnoughWealth(key.wealthType, amount);
    }
    return data.GetUserItemCount(key.itemType, key.id) >= amount;
}

bool WishListMaterials::IsHold(int wearId) {
    MaterialMap needs;
    MaterialMap used;
    FindMaterials(wearId, 1, needs, used);
    // all_of is true for an empty map, so the case of nothing needed has to be answered first.
    if (needs.empty()) {
        return false;
    }
    return std::all_of(needs.begin(), needs.end(), [](const auto& need) {
        return need.first.wealthType != eWealthType::none || IsCovered(need.first, need.second);
    });
}
