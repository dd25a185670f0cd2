/*
 * Shows a VIP level-up and lifts the client-side counts that depend on the level. SetData does the
 * work in one pass, taking the old level from the parameters and the new one from DataManager's
 * VIP record, so that record must be up to date before the popup opens. The recharge steps add the
 * difference between two table rows to the present counts, so they must run once per level-up. The
 * last step starts a coroutine that hands the same parameters to the reward popup.
 */
#include "missions/vip/UIPopupVipLevelUp.h"

#include <algorithm>
#include <string>

#include "analytics/AnalyticsTool.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "engine/log.h"
#include "missions/vip/UIPopupVipReward.h"
#include "missions/vip/UIVip.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupVipLevelUp";
// Chapters of this type count their stages against the sub-stage recharges.
constexpr int kSubStageChapterType = 2;

// The pointer refers into the table itself, so nothing is copied. Callers take nullptr as a sign
// to leave the player's counts alone.
const TableManager::VIPLevelData* VipRow(int level) {
    const auto& rows = TableManager::Instance().vipLevelDataDic;
    const auto found = rows.find(level);
    if (found == rows.end()) {
        engine::Log::Error(kTag, "no vip_level row for level " + std::to_string(level));
        return nullptr;
    }
    return &found->second;
}

}  // namespace

void UIPopupVipLevelUp::OnAwake() {
    UIPopup::OnAwake();
    SoundManager::Instance().PlaySFX(eSoundID::sfx_vip_levelup_01);
}

void UIPopupVipLevelUp::SetData(const ParameterArray& param) {
    // Kept as a member because the coroutine still needs the parameters after SetData has
    // returned.
    param_ = param;
    const int before = UIParam::GetOr<int>(param, 0, 0);
    const ServerVipData& vip = DataManager::Instance().serverVipData;

    DataManager::Instance().MaxHeartCountUpdate();
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->UpdateHud();
    }
    // One report per level gained: from 3 to 5 it sends 4 and 5, and it sends none when the level
    // has not risen.
    for (int level = before + 1; level <= vip.level; ++level) {
        AnalyticsTool::VipLevelUp(level);
    }

    SetText(lbTitle, "Vip Level");
    SetText(lbSubTitle, "Level Up!!");
    if (texVipIcon) {
        texVipIcon->SetImage(ResourceManager::Instance().GetOtherIconTexture(
            "vip_rank_" + std::to_string(vip.level) + "_middle", true));
    }
    SetText(lbLevel, std::to_string(vip.level));
    SetText(lbProgress, UIVip::ProgressText(vip));
    if (progressBar) {
        progressBar->SetValue(UIVip::Progress(vip));
    }

    RaiseStageRecharges(before);
    GainFreeRechargeCount(before);
    StartRoutine(CoOpenReward());
}

void UIPopupVipLevelUp::RaiseStageRecharges(int beforeLevel) {
    const TableManager::VIPLevelData* old = VipRow(beforeLevel);
    const TableManager::VIPLevelData* now = VipRow(DataManager::Instance().serverVipData.level);
    if (old == nullptr || now == nullptr) {
        return;
    }
    // With 3 recharges at the old level and 5 at the new one the growth is 2. If neither kind
    // grows, the walk over the journey is skipped.
    const int normalGrowth = now->stage_recharge_cnt - old->stage_recharge_cnt;
    const int subGrowth = now->sub_stage_recharge_cnt - old->sub_stage_recharge_cnt;
    if (normalGrowth <= 0 && subGrowth <= 0) {
        return;
    }
    const auto& chapters = TableManager::Instance().chapterDataDic;
    auto& records = DataManager::Instance().serverJourneyData.userChapterDataDic;
    for (auto chapter = records.begin(); chapter != records.end(); ++chapter) {
        const auto row = chapters.find(chapter->first);
        // A chapter without a table row counts as a normal one.
        const bool sub = row != chapters.end() && row->second.chapter_type == kSubStageChapterType;
        const int growth = sub ? subGrowth : normalGrowth;
        const int cap = sub ? now->sub_stage_recharge_cnt : now->stage_recharge_cnt;
        if (growth <= 0) {
            continue;
        }
        auto& stages = chapter.value().stageDataDic;
        for (auto stage = stages.begin(); stage != stages.end(); ++stage) {
            // A reference, so the sum lands in the stored stage record. With growth 2 and cap 5, a
            // stage with 1 left gets 3 and a stage with 4 left stops at 5.
            int& left = stage.value().recharge_cnt;
            left = std::min(left + growth, cap);
        }
    }
}

void UIPopupVipLevelUp::GainFreeRechargeCount(int beforeLevel) {
    const TableManager::VIPLevelData* old = VipRow(beforeLevel);
    const TableManager::VIPLevelData* now = VipRow(DataManager::Instance().serverVipData.level);
    if (old == nullptr || now == nullptr) {
        return;
    }
    PlayerData& info = *DataManager::Instance().m_cMyInfo;
    // Adding the difference keeps what was already spent: with 1 left and a rise from 2 to 5, the
    // player has 4. Unlike the stage recharges, no cap applies here.
    info.stage_free_recharge_cnt += now->stage_free_recharge_cnt - old->stage_free_recharge_cnt;
    info.sub_stage_free_recharge_cnt +=
        now->sub_stage_free_recharge_cnt - old->sub_stage_free_recharge_cnt;
}

engine::Routine UIPopupVipLevelUp::CoOpenReward() {
    // The popup may be gone when the wait ends, so members are reached only through this Ref,
    // checked again after the delay.
    engine::Ref<UIPopupVipLevelUp> self(this);
    co_await engine::WaitForSeconds{kRewardDelaySeconds};
    if (UIPopupVipLevelUp* live = self.Get()) {
        // The whole parameter array travels as parameter 1, behind the state, which is where the
        // reward popup unpacks it.
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupVipReward,
            Utils::ToParameter(UIPopupVipReward::ePopupState::VipReward, live->param_), false);
    }
}
