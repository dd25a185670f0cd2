// The openers of the reward popups: each packs its arguments into the popup's positional
// parameter array.

#include <utility>
#include <vector>

#include "shop/UIPopupVendingReward.h"
#include "ui/UIManager.h"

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
    return AddPopup(eUIPopup::UIPopupVendingReward,
                    UIPopupVendingReward::MakeParam(vending, pickCount, rewardRows,
                                                    std::move(confirm)),
                    false);
}
