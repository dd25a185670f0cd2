// The analytics of the closet's disassembly, the collection rewards, the club stamp tour's
// hand-ins and the wish list.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"

namespace {

// The text is spelled out byte by byte in UTF-8, so it doesn't depend on the encoding the compiler
// assumes for the source. A \x escape takes in each hex digit that follows it, so a plain letter
// such as "a" typed right after one would change the byte.
constexpr const char* kCollection = "\xEC\xBB\xAC\xEB\xA0\x89\xEC\x85\x98";  // 컬렉션
constexpr const char* kClub = "\xED\x81\xB4\xEB\x9F\xBD";  // 클럽
constexpr const char* kWishlist = "\xEC\x9C\x84\xEC\x8B\x9C\xEB\xA6\xAC\xEC\x8A\xA4\xED\x8A\xB8";  // 위시리스트
constexpr const char* kWishlistSlot = "\xEC\x9C\x84\xEC\x8B\x9C\xEB\xA6\xAC\xEC\x8A\xA4\xED\x8A\xB8\x20\xEC\x8A\xAC\xEB\xA1\xAF";  // 위시리스트 슬롯
constexpr const char* kEvent = "\xEC\x9D\xB4\xEB\xB2\xA4\xED\x8A\xB8";  // 이벤트
constexpr const char* kEventCraft = "EventCraft";

// Read again for each event instead of being kept here, so a changed id shows up in the next event
// sent.
const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

}  // namespace

// Wears go out first, one event per entry, then the rewards in a single call. An entry with a
// count below 1 or an empty name is dropped by TPStash_DismissEquipment, but the rewards are still
// passed on.
void FirebaseLogManager::OnClosetWearDisassemble(
    const std::vector<std::pair<int, int>>& disassembledWears, const std::vector<RewardInfo>& rewards,
    bool /*isBatch*/) {
    for (const auto& [wearId, count] : disassembledWears) {
        TPStash_DismissEquipment(TPGetItemWearName(true, wearId), count);
    }
    TPStash_GetRewards(&rewards, entity::DismissEquipment, slug_disassemble, slug_disassemble, true);
}

// The two calls take the labels in opposite order: the bonus has kEventCraft before kEvent, the
// rewards have kEvent before kEventCraft.
void FirebaseLogManager::OnEventCraft(const std::vector<RewardInfo>& rewards) {
    TPStash_GetBonus(kEventCraft, kEvent, false);
    TPStash_GetRewards(&rewards, entity::GetBonus, kEvent, kEventCraft, true);
}

// A null or empty reward list sends nothing at all, not even the cleared quest.
void FirebaseLogManager::OnEventGetCollectionReward(int collectionSetId, int collectionBrandId,
                                                    const std::vector<RewardInfo>* rewardList) {
    if (rewardList == nullptr || rewardList->empty()) {
        return;
    }
    // No blank before the bracket: the brand's name runs into it.
    const std::string quest = TPGetString("brand_name_" + std::to_string(collectionBrandId)) + "[ " +
                              TPGetString("set_name_" + std::to_string(collectionSetId)) + " ]";
    // Both calls use the same quest string, which ties the rewards to the quest. A brand text "A"
    // and a set text "B" give "A[ B ]".
    myStashEvent.PlayQuest(PlayerId(), _DUMMY_CHARACTER_ID_, quest, questStatus::Clear, kCollection);
    TPStash_GetRewards(rewardList, entity::PlayQuest, kCollection, quest, true);
}

void FirebaseLogManager::OnEventStampTourMission(
    int missionId, const std::vector<std::pair<int, int>>& materialWearCount) {
    const std::string quest = TPGetString("stamptour_mission_desc_" + std::to_string(missionId));
    for (const auto& [wearId, count] : materialWearCount) {
        // This loop calls myStashEvent directly and so bypasses the count check in
        // TPStash_DismissEquipment; zero and negative counts have to be skipped here.
        if (count >= 1) {
            myStashEvent.DismissEquipment(PlayerId(), _DUMMY_CHARACTER_ID_,
                                          TPGetItemWearName(true, wearId),
                                          static_cast<float>(count));
        }
    }
    // Sent even if no material passed the count check.
    myStashEvent.PlayQuest(PlayerId(), _DUMMY_CHARACTER_ID_, quest, questStatus::Clear, kClub);
}

void FirebaseLogManager::OnWishlistOpenSlot(bool isFree, int cost, int /*level*/, int slotCount,
                                            bool useInAppSapphire) {
    // A free slot skips only the currency event; the slot itself is reported below either way.
    if (!isFree) {
        const eWealthType paid =
            useInAppSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
        // The cost is subtracted from this total, so it has to be the balance before payment: 500
        // with a cost of 30 is reported as 470. With no total, nullopt is passed on instead of a
        // made-up balance.
        const std::optional<float> total = TPGetTotalWealth(paid);
        TPStash_UseCurrency(TPGetCurrencyName(paid), cost,
                            total ? std::optional<float>(*total - static_cast<float>(cost))
                                  : std::nullopt,
                            entity::GetBonus, kWishlist, kWishlistSlot);
    }
    // The first slot counts as gaining the infrastructure, later ones as levelling it up, with the
    // slot count as the level: a slotCount of 3 reports level 3.
    if (slotCount == 1) {
        TPStash_GetInfrastructure(kWishlistSlot, 1, entity::LevelUpCharacter, kWishlist,
                                  kWishlistSlot);
    } else {
        TPStash_LevelUpInfrastructure(kWishlistSlot, slotCount);
    }
}

// Accept, Abandon and Clear build the quest name from the same "set_name_" key, so a set's events
// share one name as long as the three methods stay alike.
void FirebaseLogManager::OnWishlistSlotRegisterNew(int setId) {
    TPStash_PlayQuest(TPGetString("set_name_" + std::to_string(setId)), questStatus::Accept,
                      kWishlist);
}

void FirebaseLogManager::OnWishlistSlotUnregister(int setId) {
    TPStash_PlayQuest(TPGetString("set_name_" + std::to_string(setId)), questStatus::Abandon,
                      kWishlist);
}

void FirebaseLogManager::OnWishlistComplete(int setId) {
    TPStash_PlayQuest(TPGetString("set_name_" + std::to_string(setId)), questStatus::Clear,
                      kWishlist);
}

void FirebaseLogManager::TPStash_DismissEquipment(const std::string& item_slug, int item_quantity) {
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.DismissEquipment(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                                  static_cast<float>(item_quantity));
}

// Unlike the quantity check in TPStash_DismissEquipment, this one lets 0 through; only negative
// levels and empty slugs are dropped.
void FirebaseLogManager::TPStash_LevelUpInfrastructure(const std::string& item_slug,
                                                       int item_level_to) {
    if (item_level_to < 0 || item_slug.empty()) {
        return;
    }
    myStashEvent.LevelUpInfrastructure(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug, item_level_to,
                                       std::nullopt);
}
