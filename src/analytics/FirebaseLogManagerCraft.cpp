// The design hub's crafts: what each consumed and the wear it made.

#include <optional>
#include <string>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/ServerWearData.h"
#include "player/state/craft/CraftRecords.h"
#include "tables/TableManager.h"

namespace {

// Logs what a craft used up and what came out of it. OnGirlsWorkshopCraft checks the craft type,
// picks the slugs and hands over to one of the UseMaterialsFor methods, which finds the recipe in
// TableManager's tables and sends its materials, wears and currency multiplied by the count; the
// finished wear is logged last. The club development and secret lab handlers work from the
// server's answer instead. Amounts left or spent are computed against cached balances and counts,
// so the handlers have to run before the cache takes over the new values.
constexpr const char* kCraftEvents[] = {"design", "reform", "upcycle", "workshop_process", "soul"};

}  // namespace

void AnalyticsTool::CraftItem(int craftType, int wearId, int count) {
    // The type indexes kCraftEvents, so this range must match the array's five names, and their
    // order is the meaning of the number: 2 sends "craft_upcycle". Type 3 is accepted here, though
    // OnGirlsWorkshopCraft refuses it.
    if (craftType < 0 || craftType > 4) {
        return;
    }
    (void)count;  // the event names the wear made, not how many
    SendDirect(std::string("craft_") + kCraftEvents[craftType], "wearid", wearId);
}

namespace {

const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

// The currency total after a spending: the cached balance as a whole number minus what was spent.
std::optional<float> TotalAfter(const FirebaseLogManager& log, eWealthType type, int quantity) {
    const std::optional<float> balance = log.TPGetTotalWealth(type);
    // An unknown balance stays unknown: the event then goes out without a total rather than with a
    // made-up one.
    if (!balance) {
        return std::nullopt;
    }
    // The cast drops a fraction before subtracting: 1000.5 less 300 gives 700. A float holds whole
    // numbers exactly only up to 16,777,216, so larger totals may be rounded.
    return static_cast<float>(static_cast<int>(*balance) - quantity);
}

// A sapphire price paid from one pool: free when it covers the whole amount.
eWealthType SapphirePool(int quantity) {
    // The price is never split between pools: with 80 free sapphires and a price of 100, all 100
    // are logged as in-app. In-app is also the answer when neither pool would cover it.
    return DataManager::Instance().IsEnoughWealth(eWealthType::free_sapphire, quantity)
               ? eWealthType::free_sapphire
               : eWealthType::inapp_sapphire;
}

// The free pool when its balance is known and covers the quantity, else the in-app pool.
eWealthType KnownSapphirePool(const FirebaseLogManager& log, int quantity) {
    const std::optional<float> free = log.TPGetTotalWealth(eWealthType::free_sapphire);
    // Only a known balance below the quantity selects the in-app pool: 50 free for a price of 80
    // does, 80 for 80 does not. An unknown balance selects the free pool.
    return free && *free < static_cast<float>(quantity) ? eWealthType::inapp_sapphire
                                                       : eWealthType::free_sapphire;
}

}  // namespace

void FirebaseLogManager::TPStash_UseMaterial(const std::string& item_slug, int item_quantity,
                                             entity where_to_entity,
                                             const std::string& where_to_category_slug,
                                             const std::string& where_to_slug) {
    // Recipe columns reach this unchecked, so a material whose count is 0 simply sends no event.
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.UseMaterial(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                             static_cast<float>(item_quantity), where_to_entity,
                             where_to_category_slug, where_to_slug);
}

void FirebaseLogManager::OnGirlsWorkshopCraft(int craftType, int itemId, int count) {
    // Types outside 0 to 6 are ignored silently, whereas 3 and 6 also leave an error in the log.
    if (craftType < 0 || craftType > 6) {
        return;
    }
    // This has to come before the slug lookup: kSlugs ends at index 5, so 6 would read past it.
    if (craftType == 3 || craftType == 6) {
        engine::Log::Error("FirebaseLogManager", "Wrong craft method");
        return;
    }
    // Indexed by craft type. The entry at 3 is only a filler that keeps 4 and 5 in their places,
    // as type 3 has already returned.
    static constexpr const char* kSlugs[] = {slug_design_craft, slug_reform, slug_upcycle, "",
                                             slug_soul_realization, slug_club_craft};
    const std::string cat = kSlugs[craftType];
    // The flag says how to read the id: true for a wear, false for an item. The two share the
    // integer type, so a wrong flag would look up the wrong name unnoticed.
    const std::string slug = TPGetItemWearName(true, itemId);
    switch (craftType) {
        case 0:
            UseMaterialsForDesignCraft(itemId, count, cat, slug);
            break;
        case 1:
            UseMaterialsForReform(itemId, count, cat, slug);
            break;
        case 2:
            UseMaterialsForUpcycle(itemId, count, cat, slug);
            break;
        case 4:
            UseMaterialsForSoulRealization(itemId, count, cat, slug);
            break;
        // Only type 5 can get here, since 3, 6 and everything out of range have returned above.
        default:
            UseMaterialsForClubCraft(itemId, count, cat, slug);
            break;
    }
    // Sent even when no recipe was found: the helpers return without a sign, so the wear is then
    // logged with no materials before it.
    TPStash_GetEquipment(slug, count, entity::GetEquipment, cat, slug);
}

void FirebaseLogManager::UseMaterialsForDesignCraft(int resultItemId, int count,
                                                    const std::string& cat,
                                                    const std::string& slug) {
    // The table is not keyed by the wear made, hence the scan. It does not stop at the first
    // match, so if several rows make the same wear, the materials of each are logged.
    for (const auto& [id, row] : TableManager::Instance().wearCraftMaterialDic) {
        if (row.design_wear_id != resultItemId) {
            continue;
        }
        // Recipe amounts are per piece: 4 cloths with a count of 3 log 12.
        TPStash_UseMaterial(TPGetItemWearName(false, row.cloth_type), row.cloth_cnt * count,
                            entity::GetEquipment, cat, slug);
        for (const auto& [wear, need] : {std::pair{row.material_wear_id_1, row.material_wear_cnt_1},
                                         std::pair{row.material_wear_id_2, row.material_wear_cnt_2},
                                         std::pair{row.material_wear_id_3, row.material_wear_cnt_3}}) {
            // A recipe may use fewer than three wears; id 0 marks an empty slot.
            if (wear != 0) {
                TPStash_DismissEquipment(TPGetItemWearName(true, wear), need * count);
            }
        }
        const int total = row.GetPrice() * count;
        // Stays none for a price type that is neither sapphire nor coin, and then no currency
        // event is sent. total_sapphire has to be resolved into one real pool first, because the
        // event names a single currency and its balance.
        eWealthType currency = eWealthType::none;
        if (row.GetWealthType() == eWealthType::total_sapphire) {
            currency = SapphirePool(total);
        } else if (row.GetWealthType() == eWealthType::coin) {
            currency = eWealthType::coin;
        }
        if (currency != eWealthType::none) {
            TPStash_UseCurrency(TPGetCurrencyName(currency), total,
                                TotalAfter(*this, currency, total), entity::GetEquipment, cat, slug);
        }
    }
}

void FirebaseLogManager::UseMaterialsForReform(int resultItemId, int count, const std::string& cat,
                                               const std::string& slug) {
    const auto& rows = TableManager::Instance().clothReformDataDic;
    // This table is keyed by the result, so one lookup is enough. Without a row nothing is logged
    // here.
    const auto row = rows.find(resultItemId);
    if (row == rows.end()) {
        return;
    }
    const auto& r = row->second;
    const int total = r.cost * count;
    // Type 1 is paid in sapphires and any other type counts as coins, unlike in
    // UseMaterialsForSoulRealization, which needs an explicit 2 for coins. The pool is chosen for
    // the whole total, not for the price of one piece.
    const eWealthType currency = r.cost_type == 1 ? KnownSapphirePool(*this, total) : eWealthType::coin;
    TPStash_UseCurrency(TPGetCurrencyName(currency), total, TotalAfter(*this, currency, total),
                        entity::GetEquipment, cat, slug);
    TPStash_UseMaterial(TPGetItemWearName(false, r.cloth_type), r.cloth_cnt * count,
                        entity::GetEquipment, cat, slug);
    TPStash_UseMaterial(TPGetItemWearName(false, r.item_id), r.item_cnt * count,
                        entity::GetEquipment, cat, slug);
    // Each reform uses up one source wear, so the count itself is the quantity.
    TPStash_DismissEquipment(TPGetItemWearName(true, r.wear_id), count);
}

void FirebaseLogManager::UseMaterialsForUpcycle(int resultItemId, int count,
                                                const std::string& cat, const std::string& slug) {
    for (const auto& [id, r] : TableManager::Instance().upcycleDataDic) {
        if (r.design_wear_id != resultItemId) {
            continue;
        }
        const eWealthType currency = r.GetWealthType();
        // An upcycle sends two currency events, the row's cost and then its upcycle coins.
        // slug_upcycle is the same text as cat, which comes from index 2 of kSlugs.
        TPStash_UseCurrency(TPGetCurrencyName(currency), r.cost * count,
                            TotalAfter(*this, currency, r.cost * count), entity::GetEquipment,
                            slug_upcycle, slug);
        const int coins = r.upcycle_coin_cnt * count;
        TPStash_UseCurrency(TPGetCurrencyName(eWealthType::upcycle_coin), coins,
                            TotalAfter(*this, eWealthType::upcycle_coin, coins),
                            entity::GetEquipment, slug_upcycle, slug);
        TPStash_UseMaterial(TPGetItemWearName(false, r.cloth_type), r.cloth_cnt * count,
                            entity::GetEquipment, cat, slug);
        // Only the first matching row is logged, unlike in the design craft.
        return;
    }
}

void FirebaseLogManager::UseMaterialsForSoulRealization(int resultItemId, int count,
                                                        const std::string& cat,
                                                        const std::string& slug) {
    const auto& rows = TableManager::Instance().soulDic;
    const auto row = rows.find(resultItemId);
    if (row == rows.end()) {
        return;
    }
    const auto& r = row->second;
    const int total = r.cost * count;
    // A cost type other than 1 or 2 leaves this at none: the currency event is skipped, while
    // cloth and brand items are still logged.
    eWealthType currency = eWealthType::none;
    if (r.cost_type == 2) {
        currency = eWealthType::coin;
    } else if (r.cost_type == 1) {
        currency = KnownSapphirePool(*this, total);
    }
    if (currency != eWealthType::none) {
        TPStash_UseCurrency(TPGetCurrencyName(currency), total, TotalAfter(*this, currency, total),
                            entity::GetEquipment, cat, slug);
    }
    TPStash_UseMaterial(TPGetItemWearName(false, r.cloth_type), r.cloth_cnt * count,
                        entity::GetEquipment, cat, slug);
    TPStash_UseMaterial(TPGetItemWearName(false, r.brand_item_id), r.brand_item_cnt * count,
                        entity::GetEquipment, cat, slug);
}

void FirebaseLogManager::UseMaterialsForClubCraft(int resultWearId, int count,
                                                  const std::string& cat,
                                                  const std::string& slug) {
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, craft] : tables.clubCraftDataDic) {
        if (craft.reward_wear_id != resultWearId) {
            continue;
        }
        // The materials are kept apart, listed under the craft's own id rather than the wear's. A
        // craft without a list ends the search with nothing logged.
        const auto mats = tables.clubCraftMatDataListDic.find(id);
        if (mats == tables.clubCraftMatDataListDic.end()) {
            return;
        }
        for (const auto& mat : mats->second) {
            const int q = mat.material_cnt * count;
            // The material type decides what material_value means: types 1 to 5 are currencies and
            // do not use it, 6 makes it a wear id and 7 an item id. Other types are skipped.
            if (mat.material_type >= 1 && mat.material_type <= 5) {
                // Type 1 means sapphires from either pool, so it needs a choice by balance: 5 per
                // piece and a count of 2 ask whether the free pool covers 10. The others convert
                // directly.
                const eWealthType currency =
                    mat.material_type == 1 ? SapphirePool(q) : mat.ConvertMatTypeToWealthType();
                TPStash_UseCurrency(TPGetCurrencyName(currency), q, TotalAfter(*this, currency, q),
                                    entity::GetEquipment, cat, slug);
            } else if (mat.material_type == 6) {
                TPStash_DismissEquipment(TPGetItemWearName(true, mat.material_value), q);
            } else if (mat.material_type == 7) {
                TPStash_DismissItem(TPItemWearIdToTentuType(false, mat.material_value),
                                    TPGetItemWearName(false, mat.material_value), q);
            }
        }
        return;
    }
}

void FirebaseLogManager::OnClubWorkshop_Development(
    int /*giveCount*/, const RecvClubCraftDevPost& data,
    const ClubTables::ClubCraftDevMatData& materialData) {
    const std::string cat = slug_club_craft;
    ServerClubCraftDevData dev;
    // The record must be read out of the answer first, since both the slug and the completion
    // check below depend on it.
    ReadGameRecord(data.dev_data, dev);
    const std::string slug = "연구id:" + std::to_string(dev.dev_id);
    // The amount the server took is what left the purse; the count asked does not enter the event.
    const int n = data.consume_cnt;
    // Captures by reference, which is fine because it is only called inside this function, while
    // n, cat and slug are alive.
    const auto useCurrency = [&](eWealthType type) {
        TPStash_UseCurrency(TPGetCurrencyName(type), n, TotalAfter(*this, type, n),
                            entity::GetMaterial, cat, slug);
    };
    // The types are grouped as in UseMaterialsForClubCraft: 1 to 5 currencies, 6 a wear, 7 an
    // item. An unknown type logs no consumption, but a completion is still reported.
    switch (materialData.material_type) {
        case 1: useCurrency(SapphirePool(n)); break;
        case 2: useCurrency(eWealthType::honor_coin); break;
        case 3: useCurrency(eWealthType::princess_coin); break;
        case 4: useCurrency(eWealthType::upcycle_coin); break;
        case 5: useCurrency(eWealthType::coin); break;
        case 6:
            TPStash_DismissEquipment(TPGetItemWearName(true, materialData.material_value), n);
            break;
        case 7:
            TPStash_DismissItem(TPItemWearIdToTentuType(false, materialData.material_value),
                                TPGetItemWearName(false, materialData.material_value), n);
            break;
        default: break;
    }
    // Materials may be given many times before the research is done; only the answer that
    // completes it logs the product, one item whose id is dev_id.
    if (dev.complete_yn == "Y") {
        TPStash_GetMaterial(TPGetItemWearName(false, dev.dev_id), 1, entity::GetMaterial, cat,
                            slug);
    }
}

void FirebaseLogManager::OnGirlsWorkshopCraft_SecretLabPotion(const RecvPostSecretLabPotion& recv,
                                                              int makeCount) {
    const std::string cat = slug_secret_lab;
    const std::string slug = slug_love_potion;
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // Pairs the cached balance before the potion with the balance in the answer. This must run
    // before the answer is applied, or the differences would come out as 0.
    const std::pair<eWealthType, std::pair<int, int>> spent[] = {
        {eWealthType::coin, {me.coin, recv.coin}},
        {eWealthType::honor_coin, {me.honor_coin, recv.honor_coin}},
        {eWealthType::princess_coin, {me.princess_coin, recv.princess_coin}},
        {eWealthType::upcycle_coin, {me.upcycle_coin, recv.upcycle_coin}}};
    for (const auto& [type, totals] : spent) {
        // A balance of -1 in the answer marks a currency to leave out. Otherwise the difference is
        // the amount spent: 900 cached and 650 answered log 250 spent and 650 left.
        if (totals.second != -1) {
            TPStash_UseCurrency(TPGetCurrencyName(type), totals.first - totals.second,
                                static_cast<float>(totals.second), entity::GetMaterial, cat, slug);
        }
    }
    // The potion is logged under its own slug, not under an item of the tables.
    TPStash_GetMaterial(slug, makeCount, entity::GetMaterial, cat, slug);
}

void FirebaseLogManager::OnGirlsWorkshopCraft_SecretLabStudy(
    int recipeId, const RecvPostSecretLabMaterial& recv, int count,
    const std::vector<RewardInfo>& rewards) {
    const std::string cat = slug_secret_lab;
    const std::string slug = slug_secret_study;
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // Works like the potion's list, with the same need for an unchanged cache, but a study can
    // also cost free sapphires.
    const std::pair<eWealthType, std::pair<int, int>> spent[] = {
        {eWealthType::coin, {me.coin, recv.coin}},
        {eWealthType::honor_coin, {me.honor_coin, recv.honor_coin}},
        {eWealthType::princess_coin, {me.princess_coin, recv.princess_coin}},
        {eWealthType::upcycle_coin, {me.upcycle_coin, recv.upcycle_coin}},
        {eWealthType::free_sapphire, {me.free_sapphire, recv.free_sapphire}}};
    for (const auto& [type, totals] : spent) {
        if (totals.second != -1) {
            TPStash_UseCurrency(TPGetCurrencyName(type), totals.first - totals.second,
                                static_cast<float>(totals.second), entity::GetMaterial, cat, slug);
        }
    }
    // The answer holds each spent item's new count; the cache still holds the count before.
    std::vector<ServerItemData> items;
    ReadGameRecord(recv.items, items);
    for (const ServerItemData& item : items) {
        if (item.item_id != 0) {
            // The amount used is the cached count less the answered one: 10 before and 7 after log
            // 3. Entries with item id 0 are skipped.
            TPStash_DismissItem(TPItemWearIdToTentuType(false, item.item_id), TPGetItemWearName(false, item.item_id),
                                TPGetTotalItemWear(false, item.item_id) - item.cnt);
        }
    }
    (void)recipeId;
    (void)count;
    // The last argument is false, in keeping with a cache that has not taken over the answer yet;
    // OnRoulettePlay passes its applied flag in the same position.
    TPStash_GetRewards(&rewards, entity::GetBonus, cat, cat, false);
}
