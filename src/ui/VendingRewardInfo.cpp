#include "ui/VendingRewardInfo.h"

#include <string>

#include "engine/log.h"
#include "player/DataManager.h"

namespace {

// The popup's tag: these lines belong to the reward popup's story in the log.
constexpr const char* kTag = "UIPopupVendingReward";

}  // namespace

VendingRewardInfo::VendingRewardInfo(int rowId) : vendingRewardId(rowId) {
    if (const TableManager::VendingReward* row = VendingReward()) {
        rewardInfos = DataManager::Instance().ConvertVendingRewardToRewardInfo(*row);
    } else {
        engine::Log::Error(kTag, "can not found vending reward id : " + std::to_string(rowId));
    }
    const RewardInfo* wear = WearInfo();
    isNew = wear != nullptr && !DataManager::Instance().ServerWearDataDict.contains(wear->Id);
}

const TableManager::VendingReward* VendingRewardInfo::VendingReward() const {
    const auto& rows = TableManager::Instance().vendingRewardDic;
    const auto found = rows.find(vendingRewardId);
    return found != rows.end() ? &found->second : nullptr;
}

const RewardInfo* VendingRewardInfo::WearInfo() const {
    for (const RewardInfo& info : rewardInfos) {
        if (info.rewardType == eRewardType::Wear) {
            return &info;
        }
    }
    return nullptr;
}
