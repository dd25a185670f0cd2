// The exchange trades' analytics events: what a trade took and what it gave.

#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"

#include "net/NetworkManager.h"

namespace {

// The currency a reward kind is counted as; none for the kinds that are goods.
std::optional<eWealthType> CurrencyOf(eRewardType type) {
    switch (type) {
        case eRewardType::FreeSapphire: return eWealthType::free_sapphire;
        case eRewardType::InappSapphire: return eWealthType::inapp_sapphire;
        case eRewardType::Coin: return eWealthType::coin;
        case eRewardType::Heart: return eWealthType::heart;
        case eRewardType::PrincessCoin: return eWealthType::princess_coin;
        case eRewardType::HonorCoin: return eWealthType::honor_coin;
        case eRewardType::UpcycleCoin: return eWealthType::upcycle_coin;
        default: return std::nullopt;
    }
}

}  // namespace

void FirebaseLogManager::OnEventExchangeShop(int tokenItemId, int amount,
                                             const std::vector<RewardInfo>& rewards) {
    const std::string category = TPGetString("content_name_eventchange");
    const std::string token = TPGetItemWearName(false, tokenItemId);
    TPStash_UseConsumable(token, amount, entity::GetToken, category, token);
    for (const RewardInfo& reward : rewards) {
        if (const auto currency = CurrencyOf(reward.rewardType)) {
            TPStash_GetCurrency(TPGetCurrencyName(*currency), reward.Count, std::nullopt,
                                entity::GetToken, category, token);
        } else if (reward.rewardType == eRewardType::Wear || reward.rewardType == eRewardType::Item) {
            TPStash_GetToken(TPGetItemWearName(reward.rewardType == eRewardType::Wear, reward.Id),
                             reward.Count, entity::GetToken, category, token);
        }
    }
}

void FirebaseLogManager::OnEventTheaterSewingExchange(const tsl::ordered_map<int, int>& materials,
                                                      const RewardInfo& reward) {
    const entity gained = TPGetEntity("Get", TPRewardIdToTentuType(reward.rewardType, reward.Id));
    const std::string made = TPGetItemWearName(reward.rewardType == eRewardType::Wear, reward.Id);
    for (const auto& [itemId, amount] : materials) {
        std::string name = TPGetItemWearName(false, itemId);
        if (name.empty()) {
            name = TPGetItemWearName(true, itemId);
        }
        myStashEvent.UseToken(NetworkManager::Instance().strUserID, _DUMMY_CHARACTER_ID_, name,
                              static_cast<float>(amount), gained, TPTheaterExchange_Category_Slug,
                              made);
    }
    TPStash_GetReward(reward, gained, TPTheaterExchange_Category_Slug, made, true);
}
