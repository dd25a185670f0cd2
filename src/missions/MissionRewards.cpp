/*
 * Connects a claim's rewards with what is stored and drawn: one function refreshes the stored wear
 * when a matching gain is found, the other reduces a reward row to a single picture. The two share
 * no state and need no order between them.
 */
#include "missions/MissionRewards.h"

#include <string>

#include "engine/log.h"
#include "player/DataManager.h"

namespace MissionRewards {

void StoreWear(const RecvReward& reward, const std::vector<RewardInfo>& gains) {
    if (!reward.wear_reward) {
        return;
    }
    for (const RewardInfo& gain : gains) {
        if (gain.rewardType == eRewardType::Wear && !gain.isNewCollectionWear &&
            gain.Id == reward.wear_reward->wear_id) {
            DataManager::Instance().RefreshWearItem(*reward.wear_reward);
            return;
        }
    }
}

std::optional<RewardPicture> TicketOrGoods(int rewardId, std::string_view tag,
                                           std::string_view countError) {
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(rewardId);
    if (rewards.empty()) {
        engine::Log::Error(tag, "can not found reward id : " + std::to_string(rewardId));
        return std::nullopt;
    }
    if (rewards.size() > 2) {
        engine::Log::Error(tag, std::string(countError) + std::to_string(rewardId));
        return std::nullopt;
    }
    const RewardInfo* ticket = nullptr;
    const RewardInfo* goods = nullptr;
    // The conditional chooses which pointer is set. A ticket followed by goods sets both; the
    // ticket is then the one shown, with isTicket true.
    for (const RewardInfo& reward : rewards) {
        (reward.rewardType == eRewardType::WearTicket ? ticket : goods) = &reward;
    }
    const RewardInfo* shown = ticket != nullptr ? ticket : goods;
    return RewardPicture{RewardInfo::GetRewardUIData(shown, eIconSize::icon), ticket != nullptr};
}

}  // namespace MissionRewards
