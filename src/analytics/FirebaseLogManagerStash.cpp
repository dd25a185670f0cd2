// The stash wrappers of equipment and storage, the entity of a kind, the owned totals, the
// context dictionary by name and the held-item snapshot.

#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"

namespace {

// Supplies the manager's wrappers for equipment and storage events, the lookup that names an
// entity, the owned counts, a string dictionary shared by name, and a walk that reports the held
// items. The wrappers take the player's id from the network manager at each call and pass it to
// the one stash object, myStashEvent. The walk runs as a routine over many frames and leans on the
// storage wrappers, sending each item through a deposit and then an equal withdrawal.
const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

constexpr const char* kTentu = "TentuPlay";
// The held-item snapshot's storage, both its category and its name.
constexpr const char* kHeldItems = "\xEB\xB3\xB4\xEC\x9C\xA0\xEC\x95\x84\xEC\x9D\xB4\xED\x85\x9C";  // 보유아이템

// The entity names by value: the members run from 0 without a gap.
constexpr const char* kEntityNames[] = {
    "None",
    "Etc",
    "Join",
    "LoginApp",
    "LoginAsCharacter",
    "InAppPurchase",
    "ShopPurchase",
    "Trade",
    "WatchAd",
    "PlayQuest",
    "GetBonus",
    "ChangeCharacterArchetype",
    "ChangeStat",
    "ChangeCustomAbility",
    "PlayStage",
    "GetCharacter",
    "GetCurrency",
    "GetInfrastructure",
    "GetPet",
    "GetToken",
    "GetConsumable",
    "GetMaterial",
    "GetEquipment",
    "GetCosmetic",
    "GetRandomBox",
    "UseCurrency",
    "EquipInfrastructure",
    "UnequipInfrastructure",
    "EquipPet",
    "UnequipPet",
    "UseToken",
    "UseConsumable",
    "UseMaterial",
    "EquipEquipment",
    "UnequipEquipment",
    "EquipCosmetic",
    "UnequipCosmetic",
    "OpenRandomBox",
    "EquipSkill",
    "UnequipSkill",
    "DismissCharacter",
    "DismissInfrastructure",
    "DismissPet",
    "DismissToken",
    "DismissConsumable",
    "DismissMaterial",
    "DismissEquipment",
    "DismissCosmetic",
    "DismissRandomBox",
    "LevelUpCharacter",
    "LevelUpInfrastructure",
    "LevelUpPet",
    "LevelUpConsumable",
    "LevelUpMaterial",
    "LevelUpEquipment",
    "LevelUpCosmetic",
    "LevelUpSkill",
    "Deposit",
    "Withdraw",
    "FinishedTutorial",
};
// Both tables are read by enum value, so their order has to follow eEntityCommonPrefix and
// eTentuItemType. A prefix and a kind are joined into one word and looked up in kEntityNames,
// which makes the spelling matter as much as the position.
constexpr const char* kPrefixNames[] = {"Get", "Dismiss"};
constexpr const char* kKindNames[] = {"None",           "Currency",  "Token",
                                      "Consumable",     "Material",  "Infrastructure",
                                      "Equipment",      "Cosmetic",  "Randombox"};

}  // namespace


// ---- equipment ----

void FirebaseLogManager::TPStash_EquipSkill(const std::string& skill_slug,
                                            const std::string& skill_category_slug,
                                            equipStatus equip_status) {
    // Without a slug there is nothing to name in the event, so it is dropped silently. The
    // category is not checked: the dispatch's boosts pass an empty one and are still stashed.
    if (skill_slug.empty()) {
        return;
    }
    myStashEvent.EquipSkill(PlayerId(), _DUMMY_CHARACTER_ID_, skill_slug, equip_status,
                            skill_category_slug, std::nullopt, std::nullopt);
}

void FirebaseLogManager::TPStash_EquipEquipment(const std::string& item_slug,
                                                equipStatus equip_status) {
    // An empty name stashes nothing, so a caller may hand over a looked-up name without testing it
    // first.
    if (item_slug.empty()) {
        return;
    }
    myStashEvent.EquipEquipment(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug, equip_status,
                                std::nullopt, std::nullopt);
}

void FirebaseLogManager::TPStash_EquipInfrastructure(const std::string& item_slug,
                                                     equipStatus equip_status) {
    // The dispatch passes vehicle and teammate names straight from the string table; one that
    // comes out empty ends here, while the other names of the same start are still stashed.
    if (item_slug.empty()) {
        return;
    }
    myStashEvent.EquipInfrastructure(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug, equip_status,
                                     std::nullopt, std::nullopt);
}

// ---- storage ----

void FirebaseLogManager::TPStash_DepositItem(eTentuItemType item_type, const std::string& item_slug,
                                             int item_count, storageType storage_type,
                                             const std::string& storage_category_slug,
                                             const std::string& storage_slug) {
    // A reference to the network manager's own string, not a copy, so the event carries the id as
    // it stands at this call.
    const std::string& player = PlayerId();
    const float quantity = static_cast<float>(item_count);
    auto& event = myStashEvent;
    // Each kind has its own call on the stash object, so a new storable kind needs a case here and
    // one in TPStash_WithdrawItem.
    switch (item_type) {
        case eTentuItemType::Consumable:
            // The two slugs change places on the way: this wrapper takes the category first, the
            // stash call takes the storage first. Both are strings, so the compiler would not
            // notice a mix-up.
            event.DepositConsumable(player, _DUMMY_CHARACTER_ID_, item_slug, quantity, storage_type,
                                    storage_slug, storage_category_slug);
            return;
        case eTentuItemType::Material:
            event.DepositMaterial(player, _DUMMY_CHARACTER_ID_, item_slug, quantity, storage_type,
                                  storage_slug, storage_category_slug);
            return;
        case eTentuItemType::Infrastructure:
            event.DepositInfrastructure(player, _DUMMY_CHARACTER_ID_, item_slug, quantity,
                                        storage_type, storage_slug, storage_category_slug);
            return;
        case eTentuItemType::Equipment:
            event.DepositEquipment(player, _DUMMY_CHARACTER_ID_, item_slug, quantity, storage_type,
                                   storage_slug, storage_category_slug);
            return;
        case eTentuItemType::Cosmetic:
            event.DepositCosmetic(player, _DUMMY_CHARACTER_ID_, item_slug, quantity, storage_type,
                                  storage_slug, storage_category_slug);
            return;
        default:
            return;  // tokens, currencies and boxes are not reported as stored
    }
}

void FirebaseLogManager::TPStash_WithdrawItem(eTentuItemType item_type,
                                              const std::string& item_slug, int item_count,
                                              storageType storage_type,
                                              const std::string& storage_category_slug,
                                              const std::string& storage_slug) {
    const std::string& player = PlayerId();
    const float quantity = static_cast<float>(item_count);
    auto& event = myStashEvent;
    // Mirrors the switch of TPStash_DepositItem kind for kind. The held-item snapshot stashes both
    // for each item, and a kind handled in just one of them would leave a deposit or a withdrawal
    // without its partner.
    switch (item_type) {
        case eTentuItemType::Consumable:
            // As with deposits, the storage slug goes before the category slug here, the reverse
            // of this wrapper's own parameters.
            event.WithdrawConsumable(player, _DUMMY_CHARACTER_ID_, item_slug, quantity,
                                     storage_type, storage_slug, storage_category_slug);
            return;
        case eTentuItemType::Material:
            event.WithdrawMaterial(player, _DUMMY_CHARACTER_ID_, item_slug, quantity, storage_type,
                                   storage_slug, storage_category_slug);
            return;
        case eTentuItemType::Infrastructure:
            event.WithdrawInfrastructure(player, _DUMMY_CHARACTER_ID_, item_slug, quantity,
                                         storage_type, storage_slug, storage_category_slug);
            return;
        case eTentuItemType::Equipment:
            event.WithdrawEquipment(player, _DUMMY_CHARACTER_ID_, item_slug, quantity,
                                    storage_type, storage_slug, storage_category_slug);
            return;
        case eTentuItemType::Cosmetic:
            event.WithdrawCosmetic(player, _DUMMY_CHARACTER_ID_, item_slug, quantity, storage_type,
                                   storage_slug, storage_category_slug);
            return;
        // The same kinds fall through here as in TPStash_DepositItem, so what was never reported
        // as stored is not reported as taken out.
        default:
            return;
    }
}

// ---- kinds and totals ----

FirebaseLogManager::entity FirebaseLogManager::TPGetEntity(eEntityCommonPrefix prefix,
                                                           eTentuItemType itemType) {
    // Reads a name by enum value and gives an empty string past the table's end. A negative value
    // turns into a huge index in the cast and ends the same way, so no value reads outside the
    // table.
    const auto at = [](const auto& names, auto value) -> std::string {
        const auto index = static_cast<size_t>(value);
        return index < std::size(names) ? names[index] : "";
    };
    // Prefix 0 with kind 3 gives "GetConsumable", found at index 20 and returned as the entity of
    // value 20; prefix 1 with the same kind gives "DismissConsumable", index 44. The match is
    // exact, case included.
    const std::string joined = at(kPrefixNames, prefix) + at(kKindNames, itemType);
    for (size_t value = 0; value < std::size(kEntityNames); ++value) {
        if (joined == kEntityNames[value]) {
            return static_cast<entity>(value);
        }
    }
    // Reached when the joined name is not an entity: prefix 1 with kind 1 gives "DismissCurrency",
    // which the table lacks. The caller gets None rather than a failure, and the log line is the
    // trace of it.
    engine::Log::Error("FBLog", "Wrong entity: " + joined);
    return entity::None;
}

int FirebaseLogManager::TPGetTotalItemWear(bool isWear, int id) const {
    const DataManager& data = DataManager::Instance();
    // The id alone does not tell a wear from an item, so the flag has to match where the id came
    // from; with the wrong one the count is taken from the other collection.
    return isWear ? data.GetHaveWearCount(id) : data.GetHaveItemCount(id);
}

int FirebaseLogManager::TPGetTotalProp(int prop_id) const {
    const DataManager& data = DataManager::Instance();
    // While no room inventory is held the count is 0, so a caller cannot tell that from owning
    // none of the prop.
    return data.serverMyspaceInventoryData ? data.serverMyspaceInventoryData->GetPropCount(prop_id)
                                           : 0;
}

// ---- the context dictionary by name ----

void FirebaseLogManager::AddTentuDictionary(const std::string& remName,
                                            const std::string& remValue) {
    engine::Log::Debug(kTentu, "AddTentuDictionary : " + remName + " : " + remValue);
    // Has to come before the write, since afterwards the name would always be present. A repeated
    // name is logged as an error but not refused: the newer value replaces the older.
    if (m_tentuDict.contains(remName)) {
        engine::Log::Error(kTentu, "TentuData Dictionary has already that value : " + remName);
    }
    m_tentuDict.insert_or_assign(remName, remValue);
}

void FirebaseLogManager::RemoveTentuDictionary(const std::string& remName) {
    engine::Log::Debug(kTentu, "RemoveTentuDictionary : " + remName);
    // Erasing a name that is not there does nothing, so a removal needs no check beforehand.
    m_tentuDict.erase(remName);
}

std::string FirebaseLogManager::GetTentuDictionary(const std::string& remName) const {
    engine::Log::Debug(kTentu, "GetTentuDictionary : " + remName);
    const auto found = m_tentuDict.find(remName);
    // Returns a copy, which stays valid after the entry is replaced or removed. A missing name
    // gives an empty string, the same as a stored empty value; IsContainsTentuDictionary tells the
    // two apart.
    return found != m_tentuDict.end() ? found->second : std::string();
}

bool FirebaseLogManager::IsContainsTentuDictionary(const std::string& remName) const {
    return m_tentuDict.contains(remName);
}

// ---- the held-item snapshot ----

void FirebaseLogManager::CheckItemQuantity() {
    engine::Log::Debug("FBLog", "------------------ [FBLog Debug Start] --------------------------");
    engine::Log::Debug("FBLog", "Check Item Quantity...");
    const auto started = std::chrono::steady_clock::now();
    // The routine waits a frame before it walks, so the time logged below covers its launch and
    // not the walk over the items.
    StartRoutine(CheckItemQuantityCoroutine());
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    engine::Log::Debug("FBLog", "---------------------- [FBLog Debug End] " +
                                    std::to_string(elapsed.count()) +
                                    "----------------------------");
}

// After each wait the routine goes on using this manager's members, so the manager has to outlive
// it.
engine::Routine FirebaseLogManager::CheckItemQuantityCoroutine() {
    // The manager's first frame passes before the walk begins, so the start's own lines come
    // first in the log.
    co_await engine::NextFrame{};
    const std::string storage = kHeldItems;
    // The snapshot walks the ids as they stood at its start and reads each record anew at its
    // turn: a record gone meanwhile is skipped, none is reported twice.
    std::vector<int> ids;
    // Only the ids are copied. Iterating the dictionary itself across the waits would break as
    // soon as an item were added or removed between two frames.
    for (const auto& [id, record] : DataManager::Instance().ServerItemDataDict) {
        ids.push_back(id);
    }
    for (const int id : ids) {
        const auto& owned = DataManager::Instance().ServerItemDataDict;
        // The iterator is used before the next wait only; the dictionary may change during it, so
        // nothing pointing into it is carried over.
        const auto record = owned.find(id);
        if (record == owned.end()) {
            continue;
        }
        const int count = record->second.cnt;
        const std::string name = TPGetItemWearName(false, id);
        const eTentuItemType kind = TPItemWearIdToTentuType(false, id);
        // The deposit and the withdrawal carry the same count, so the storage's balance comes out
        // unchanged while the quantity held is on record: 7 held stashes 7 in and 7 out. Kinds the
        // wrappers do not store stash nothing but still get their log line and their frame.
        TPStash_DepositItem(kind, name, count, storageType::Unknown, storage, storage);
        TPStash_WithdrawItem(kind, name, count, storageType::Unknown, storage, storage);
        engine::Log::Debug("FBLog", name + ":" + std::to_string(count));
        // One item a frame spreads the work out: 200 items take about 200 frames.
        co_await engine::NextFrame{};
    }
}
