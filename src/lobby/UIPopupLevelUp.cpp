/*
 * Fills the level-up popup from the account record and the level tables, and credits the gained
 * rewards while it shows them. SetData stores the closing action and the earlier level first,
 * because the heart and reward steps both measure the gain from that level. The range counted is
 * open at the bottom: the earlier level itself is excluded, the current one included. Closing goes
 * through OnClickConfirm, whichever way it was asked for.
 */
#include "lobby/UIPopupLevelUp.h"

#include <string>

#include "analytics/AnalyticsTool.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "lobby/UIHUD.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetText;

namespace {

// Adds the level's hearts and the VIP bonus. A level without a row in either table adds 0: with 30
// hearts for the level and 5 for the VIP level the result is 35, and without the VIP row it is 30.
int HeartMax(int level, int vipLevel) {
    const TableManager& tables = TableManager::Instance();
    int count = 0;
    if (const auto row = tables.heartRechargeDataDic.find(level);
        row != tables.heartRechargeDataDic.end()) {
        count += row->second.heart_cnt;
    }
    if (const auto vip = tables.vipLevelDataDic.find(vipLevel); vip != tables.vipLevelDataDic.end()) {
        count += vip->second.additional_max_heart_cnt;
    }
    return count;
}

}  // namespace

void UIPopupLevelUp::OnStart() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_country_open);
}

void UIPopupLevelUp::SetData(const ParameterArray& param) {
    SetText(heartMaxDescLabel, TableText::GetString("txt_max_heart"));
    SetText(rewardLabel, TableText::GetString("common_reward"));
    SetText(btnConfirmLabel, TableText::GetString("common_confirm"));
    confirmAction = UIParam::GetOr<UIAction>(param, 0, UIAction{});
    beforeLevel = UIParam::GetOr<int>(param, 1, 0);
    const int level = DataManager::Instance().m_cMyInfo->level;
    // One event per level gained: from 4 to 6 it reports 5 and 6. Equal levels report nothing.
    for (int gained = beforeLevel + 1; gained <= level; ++gained) {
        AnalyticsTool::LevelUp(gained);
    }
    SetText(levelLabel, std::to_string(level));
    SetHeartUI();
    SetRewardUI();
}

void UIPopupLevelUp::SetHeartUI() {
    DataManager& data = DataManager::Instance();
    const int vipLevel = data.serverVipData.level;
    // Both maxima use the current VIP level, so the difference shown comes from the player level
    // alone.
    const int before = HeartMax(beforeLevel, vipLevel);
    const int now = HeartMax(data.m_cMyInfo->level, vipLevel);
    SetText(beforeHeartMaxCntLabel, std::to_string(before));
    SetText(nowHeartMaxCntLabel, std::to_string(now));
    GameManager::Instance().maxHeartCount = now;
    if (UIHUD* hud = UIManager::Instance().PeekUserInformationUI()) {
        hud->UpdateHud();
    }
}

// Levels without a row are skipped. MergeRewardInfo then turns the per-level lists into the single
// list that fills the slots.
std::vector<RewardInfo> UIPopupLevelUp::GainedRewards(int beforeLevel, int nowLevel) {
    const auto& levels = TableManager::Instance().levelDataDic;
    std::vector<std::vector<RewardInfo>> perLevel;
    for (int level = beforeLevel + 1; level <= nowLevel; ++level) {
        if (const auto row = levels.find(level); row != levels.end()) {
            perLevel.push_back(RewardInfo::CreateRewardList(row->second.reward_id));
        }
    }
    return RewardInfo::MergeRewardInfo(perLevel);
}

// Shows one merged reward per slot and adds it to the cached account in the same pass. The amounts
// are added, not set, so a second call would credit them again.
void UIPopupLevelUp::SetRewardUI() {
    DataManager& data = DataManager::Instance();
    PlayerData& account = *data.m_cMyInfo;
    const std::vector<RewardInfo> rewards = GainedRewards(beforeLevel, account.level);
    for (size_t i = 0; i < wearSlotList.size(); ++i) {
        CommonCompactWearSlot* slot = wearSlotList[i].Get();
        if (slot == nullptr) {
            continue;
        }
        engine::GameObject* holder = slot->Owner()->Parent();
        if (i >= rewards.size()) {
            (holder != nullptr ? holder : slot->Owner())->SetActive(false);
            continue;
        }
        (holder != nullptr ? holder : slot->Owner())->SetActive(true);
        const RewardInfo& reward = rewards[i];
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->id = reward.Id;
        cell->count = reward.Count;
        cell->rewardType = reward.rewardType;
        cell->slotState = eCommonWearCompactSlotState::item;
        slot->UpdateData(cell);
        switch (reward.rewardType) {
            case eRewardType::FreeSapphire: account.SetFreeSapphireAdded(reward.Count); break;
            case eRewardType::Coin: account.SetCoinAdded(reward.Count); break;
            case eRewardType::PrincessCoin: account.SetPrincessCoinAdded(reward.Count); break;
            case eRewardType::Item: data.ChangeNormalItemNum(reward.Id, reward.Count); break;
            default: break;
        }
    }
    if (engine::Grid* grid = slotGrid.Get()) {
        grid->MarkDirty();
    }
}

void UIPopupLevelUp::OnClickConfirm() {
    if (closed_) {
        return;
    }
    closed_ = true;
    // The action is copied out before the close, so running it needs nothing from the popup
    // afterwards.
    UIAction then = confirmAction;
    // The qualified call reaches the base close directly. A virtual call would come back through
    // OnClose to this method, where closed_ would stop it before the popup closed.
    UIPopup::OnClose();
    if (then) {
        then();
    }
}

void UIPopupLevelUp::OnClose() {
    OnClickConfirm();
}
