#pragma once
// One reward to show or grant: its kind, id and count, with the display hints of a wear. Only the
// display side is here so far (GetRewardUIData: the icon, the name and the count text of an
// entry); the list builders and the merge come with the reward lists of the player data.

#include <memory>
#include <string>
#include <vector>

#include "core/eIconSize.h"
#include "engine/assets.h"
#include "player/eRewardType.h"

class RewardInfo {
public:
    int Rare = 0;
    int Id = 0;
    long sortId = 0;  // the owned wear's server id
    int Count = 0;
    bool isNew = false;
    eRewardType rewardType = eRewardType::none;
    bool isNewCollectionWear = false;

    // What a reward looks like on screen.
    struct UIData {
        std::shared_ptr<const engine::TextureAsset> texture;
        std::string count = "1";
        std::string name;
    };

    RewardInfo() = default;
    RewardInfo(eRewardType type, int count, int id, bool isSetComplete)
        : Id(id), Count(count), rewardType(type), isNewCollectionWear(isSetComplete) {}

    // The icon (from the resource manager, at `iconSize` where the kind has sizes) and the name
    // (from the text tables) of a reward kind and id; the count stays "1". A skill card, and the
    // kinds without a picture of their own, give the empty data with an error line.
    static UIData GetRewardUIData(eRewardType rewardType, int id, eIconSize iconSize);
    // The same for an entry, with its count in grouped digits ("1,200"), "1" for a count of 0;
    // the empty data for no entry.
    static UIData GetRewardUIData(const RewardInfo* info, eIconSize iconSize);
};

// A list of rewards as popups receive it: shared, so that what a popup changes in an entry (the
// reward popup zeroes the count of kinds that show none) is seen by the caller.
using RewardInfoList = std::shared_ptr<std::vector<RewardInfo>>;
