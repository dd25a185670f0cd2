#include "missions/MissionRewards.h"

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

}  // namespace MissionRewards
