// The exchange trades' analytics events: what a trade took and what it gave.

#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"

#include "net/NetworkManager.h"

// Turns an exchange into use events for what was paid and get events for what was received, tied
// together by a shared entity, category and place. The shop handler takes entity and place from
// the first reward alone, even when more rewards follow, while the sewing handler has a single
// reward and sends one use event per material. In both, the payment goes out before the rewards.
void FirebaseLogManager::OnEventExchangeShop(int tokenItemId, int amount,
                                             const std::vector<RewardInfo>& rewards) {
    // The trade goes where its first reward goes; a trade without rewards is a bonus.
    entity where = entity::GetBonus;
    std::string place;
    if (!rewards.empty()) {
        const RewardInfo& first = rewards.front();
        where = TPGetEntity(eEntityCommonPrefix::Get, TPRewardIdToTentuType(first.rewardType, first.Id));
        place = TPRewardIdToSlug(first.rewardType, first.Id);
    }
    TPStash_UseToken(TPGetItemWearName(false, tokenItemId), amount, std::nullopt, where,
                     slug_event_journey_exchange_shop, place);
    TPStash_GetRewards(&rewards, where, slug_event_journey_exchange_shop, place, true);
}

void FirebaseLogManager::OnEventTheaterSewingExchange(const tsl::ordered_map<int, int>& materials,
                                                      const RewardInfo& reward) {
    const entity gained = TPGetEntity(eEntityCommonPrefix::Get, TPRewardIdToTentuType(reward.rewardType, reward.Id));
    const std::string made = TPGetItemWearName(reward.rewardType == eRewardType::Wear, reward.Id);
    // All materials point at the same made reward, so two materials give two UseToken events,
    // followed by one reward event.
    for (const auto& [itemId, amount] : materials) {
        std::string name = TPGetItemWearName(false, itemId);
        // An id without an item name is looked up again as a wear, so the item name wins where
        // both exist.
        if (name.empty()) {
            name = TPGetItemWearName(true, itemId);
        }
        myStashEvent.UseToken(NetworkManager::Instance().strUserID, _DUMMY_CHARACTER_ID_, name,
                              static_cast<float>(amount), gained, TPTheaterExchange_Category_Slug,
                              made);
    }
    TPStash_GetReward(reward, gained, TPTheaterExchange_Category_Slug, made, true);
}
