#pragma once
// One reward to show or grant: its kind, id and count, with the display hints of a wear; the
// builders that turn what the server or a table grants into a list of them, and their display.
//
// Counts are always amounts received. The server sends new totals for some things and amounts
// for others; the builders know which: CreateRewardList reads a record whose every value is a
// new total (the amount is the total minus what the player holds, and only a gain counts),
// CreateRewardList2 one whose sapphires, items, wears and tickets are totals and whose other
// currencies are amounts. Wear hints (sortId, isNew, isNewCollectionWear) describe the player's
// state before the grant. No builder changes the store; DataManager::OnGainedReward applies a
// list.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/eIconSize.h"
#include "core/eRewardType.h"
#include "engine/assets.h"
#include "player/answers/RecvReward.h"
#include "player/state/shop/GachaResponseData.h"

class RewardInfo {
public:
    int Id = 0;
    std::uint64_t sortId = 0;  // a wear's owned instance id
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
    // The first entry of a reward-table row ("RewardUIData > 1. return [0]" when it has more);
    // none for a row without entries.
    static std::optional<UIData> GetRewardUIData(int rewardId, eIconSize iconSize);

    // ---- builders ----
    static std::vector<RewardInfo> CreateRewardList(const RecvReward* reward);
    static std::vector<RewardInfo> CreateRewardList2(const RecvReward* reward);
    static std::vector<RewardInfo> CreateRewardList2(const std::vector<RecvReward>& rewards);
    // A row of the reward table; "can not found reward id : <id>" and empty without one.
    static std::vector<RewardInfo> CreateRewardList(int rewardId);
    static std::vector<RewardInfo> CreateRewardListByGacha(
        const tsl::ordered_map<int, GachaResponseData>& result);
    // A row of the cash-package table; "can not found id : <id>" and empty without one.
    static std::vector<RewardInfo> CreateRewardListByCashPackage(int id);
    static std::vector<RewardInfo> CreateRewardListByDispatchVehicle(int id);
    static std::vector<RewardInfo> CreateRewardListByDispatchTeammate(int id);

    // Joins entries of one kind (items and wears: of one kind and id) into the first of them,
    // which keeps its id and grows by the others' counts. The first entries grow in `list` too,
    // as the callers that show both lists expect.
    static std::vector<RewardInfo> MergeRewardInfo(std::vector<RewardInfo>& list);
    // The lists joined in order, then merged into a new list.
    static std::vector<RewardInfo> MergeRewardInfo(const std::vector<std::vector<RewardInfo>>& lists);

    bool operator==(const RewardInfo&) const = default;
};

// A list of rewards as popups receive it: shared, so that what a popup changes in an entry (the
// reward popup zeroes the count of kinds that show none) is seen by the caller.
using RewardInfoList = std::shared_ptr<std::vector<RewardInfo>>;
