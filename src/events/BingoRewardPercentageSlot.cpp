/*
 * Fills one reusable cell of a reward-chance list. UpdateData narrows the list's generic data to
 * this cell's type and keeps it in slotData, and InitData then branches on the kind: a bingo
 * reward goes through SetReward, which turns a reward id into count, icon and name, while the
 * other kind reads its icon and name straight from a wear id. Widgets are checked or passed to
 * helpers one by one, and whatever a branch does not write stays as the cell last showed it.
 */
#include "events/BingoRewardPercentageSlot.h"

#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/UtilsScreen.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/eUserItemType.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

using UIRefs::SetText;

}  // namespace

// Works on integer digits, so no float rounding can creep in. 1205 splits into 12 and 5 and gives
// "12.05", the zero coming from 5 / 10; 50 gives "0.5", because the second decimal is written only
// when it is not zero.
std::string BingoRewardPercentageSlot::LuckyShopPercent(int prob) {
    const int whole = prob / 100;
    const int hundredths = prob % 100;
    std::string text = std::to_string(whole);
    if (hundredths != 0) {
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        if (hundredths % 10 != 0) {
            text += static_cast<char>('0' + hundredths % 10);
        }
    }
    return text;
}

void BingoRewardPercentageSlot::UpdateData(const std::shared_ptr<IReuseCellData>& CellData) {
    // The cast gives null for data of another kind; slotData is then empty and the widgets are not
    // touched.
    slotData = std::dynamic_pointer_cast<BingoRewardPercentageSlotData>(CellData);
    if (slotData) {
        InitData();
    }
}

void BingoRewardPercentageSlot::InitData() {
    if (!slotData) {
        return;
    }
    const BingoRewardPercentageSlotData& data = *slotData;
    if (data.type == BingoRewardPercentageSlotData::eType::bingo) {
        const bool low = data.prob < BingoRewardPercentageSlotData::kLowRateBelow;
        SetShown(lowRateObj, low);
        SetShown(normalRateObj, !low);
        // Integer division drops the decimals here: 1250 shows as 12.
        SetText(probLabel, std::to_string(data.prob / 100));
        SetReward(data.rewardID);
        return;
    }
    if (rewardCntLabel) {
        rewardCntLabel->Owner()->SetActive(false);
    }
    SetShown(lowRateObj, false);
    SetShown(normalRateObj, false);
    // Both rate marks were hidden just above, so a chance of 0 leaves the cell with neither.
    if (data.prob != 0) {
        SetText(probLabel, LuckyShopPercent(data.prob));
        SetShown(normalRateObj, true);
    } else {
        SetText(probLabel, TableManager::Instance().GetString("lucky_already_gain"));
    }
    SetText(nameLabel, TableManager::Instance().GetStringName(eUserItemType::wear, data.rewardID));
    if (rewardIconTexture) {
        rewardIconTexture->SetImage(ResourceManager::Instance().GetWearIcon(data.rewardID));
        Utils::SetUITextureIconSize(rewardIconTexture.Get(), kIconWidth);
    }
}

void BingoRewardPercentageSlot::SetReward(int rewardID) {
    // Only the first reward of the list is shown; an empty list leaves count, icon and name
    // unchanged.
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(rewardID);
    if (rewards.empty()) {
        return;
    }
    const RewardInfo& first = rewards.front();
    SetText(rewardCntLabel, first.Count != 0 ? TextFormat::ToString(first.Count, "N0") : "");
    ResourceManager& resources = ResourceManager::Instance();
    ResourceManager::TexturePtr icon;
    // Separates two cases that both leave `icon` null: the ticket types clear the picture on
    // purpose, while a type the switch does not list keeps the current one.
    bool changed = true;
    switch (first.rewardType) {
        case eRewardType::FreeSapphire: icon = resources.GetOtherIconTexture("common_hud_sapphire_icon", true); break;
        case eRewardType::Coin: icon = resources.GetOtherIconTexture("common_hud_coin_icon", true); break;
        case eRewardType::Heart: icon = resources.GetOtherIconTexture("common_hud_heart_icon", true); break;
        case eRewardType::PrincessCoin: icon = resources.GetOtherIconTexture("common_hud_princessCoin_icon", true); break;
        case eRewardType::InappSapphire: icon = resources.GetOtherIconTexture("common_hud_inapp_sapphire_icon", true); break;
        case eRewardType::HonorCoin: icon = resources.GetOtherIconTexture("common_hud_honorCoin_icon", true); break;
        case eRewardType::Wear: icon = resources.GetWearIcon(first.Id); break;
        case eRewardType::Item: icon = resources.GetItemIcon(first.Id, eIconSize::icon); break;
        case eRewardType::WearTicket:
        case eRewardType::ItemTicket: icon = nullptr; break;
        default: changed = false; break;
    }
    if (changed && rewardIconTexture) {
        rewardIconTexture->SetImage(icon);
        if (icon) {
            Utils::SetUITextureIconSize(rewardIconTexture.Get(), kIconWidth);
        }
    }
    SetText(nameLabel, Utils::GetRewardString(first.rewardType, first.Id));
}
