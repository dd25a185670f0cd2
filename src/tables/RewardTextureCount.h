#pragma once
// What one reward-table row shows: an icon, the reward kind, a count and, for a wear, its name.
// Filled by Utils::GetRewardTextureCount; a default record shows nothing (no icon, none, 0, no
// name).

#include <memory>
#include <string>

#include "core/eRewardType.h"
#include "engine/assets.h"

struct RewardTextureCount {
    std::shared_ptr<const engine::TextureAsset> rewardTexture;
    eRewardType rewardType = eRewardType::none;
    int count = 0;
    std::string wearName;
};
