// The openers of the reward popups: each packs its arguments into the popup's positional
// parameter array.

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "ui/UIManager.h"
#include "ui/VendingRewardInfo.h"

UIPopup* UIManager::SetCommonRewardPopup(RewardInfoList rewards, const std::string& titleKey,
                                         UIAction confirm, int startIndex, UIAction skip,
                                         bool isRefreshWear) {
    return AddPopup(eUIPopup::UIPopupCommonReward,
                    Utils::ToParameter(std::move(rewards), titleKey, std::move(confirm), startIndex,
                                       std::move(skip), isRefreshWear),
                    false);
}

UIPopup* UIManager::SetVendingRewardPopup(const ShopTables::Vending& vending, int pickCount,
                                          const std::vector<ShopTables::VendingReward>& rewardRows,
                                          UIAction confirm) {
    using InfoPtr = std::shared_ptr<VendingRewardInfo>;
    auto rewards = std::make_shared<std::vector<InfoPtr>>();
    rewards->reserve(rewardRows.size());
    for (const TableManager::VendingReward& row : rewardRows) {
        rewards->push_back(std::make_shared<VendingRewardInfo>(row.id));
    }
    // Every opening of the summary holds a copy of this action; the pick is told once.
    auto once = std::make_shared<UIAction>(std::move(confirm));
    UIAction guarded = [once] {
        if (UIAction action = std::exchange(*once, {})) {
            action();
        }
    };
    // [isTotal, the row, the pick count, the rewards, the pity-effect set, the new-reward set, the
    // new-mark ids, the confirm action]: the list and the sets are shared by every opening.
    return AddPopup(eUIPopup::UIPopupVendingReward,
                    Utils::ToParameter(false, vending, pickCount, rewards,
                                       std::make_shared<std::vector<InfoPtr>>(),
                                       std::make_shared<std::vector<InfoPtr>>(),
                                       std::make_shared<std::set<int>>(), std::move(guarded)),
                    false);
}
