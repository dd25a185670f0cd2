// The exchange trades' analytics events: what a trade took and what it gave.

#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"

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
    const std::string category = TPGetString("theatre_sewing");
    const std::string made = TPGetItemWearName(true, reward.Id);
    for (const auto& [itemId, amount] : materials) {
        if (itemId != 0) {
            TPStash_UseConsumable(TPGetItemWearName(false, itemId), amount, entity::GetToken,
                                  category, made);
        }
    }
    TPStash_GetToken(made, reward.Count, entity::GetToken, category, made);
}
