/*
 * Fills four popups and carries out their confirm and close actions, reading shared state from
 * DataManager. The charge popup prices a purchase from the count already bought and hands control
 * to the caller's action; ApplyRecharge then books the purchase and refreshes the popup if it is
 * still current. The result popup does more than display: its SetData moves the academy points
 * forward and credits coins, so its differences have to be taken before the stored values change.
 * Its closing step depends on the two point totals SetData leaves behind. The crown reward popup
 * likewise hands out its rewards while it is being filled.
 */
#include "academy/UIPopupFashionAcademy.h"

#include <memory>
#include <optional>

#include "academy/AcademyRules.h"
#include "academy/UIFashionAcademyReady.h"
#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

std::string Count(int value) { return TextFormat::ToString(value, "N0"); }
ServerAcademyData& Academy() { return DataManager::Instance().serverAcademyData; }

// Takes the maximum over the rows' own level field, so the table's order and keys do not matter;
// an empty table gives 0.
int HighestVipLevel() {
    int highest = 0;
    for (const auto& [level, row] : TableManager::Instance().vipLevelDataDic) {
        highest = std::max(highest, row.level);
    }
    return highest;
}

}  // namespace

// ---- the charge popup ----

void UIPopupFashionAcademyCharge::SetData(const ParameterArray& param) {
    // Without a PopupData argument the one already held stays in force, including its action.
    if (const auto* data = UIParam::Get<PopupData>(param, 0)) {
        popupData = *data;
    }
    const bool research = popupData.popupState == PopupData::ePopupState::fashionAcademyResearch;
    // This choice also decides which payment check FasionAcademyConfirm runs.
    wealthType = research ? eWealthType::coin : eWealthType::total_sapphire;
    if (!research) {
        SetFashionAcademyRechargeUI();
    } else {
        // Nothing prices a research: its cost stays as it is and only its limit toasts answer.
        SetText(confrimBtnCostLabel, cost == 0 ? Text("txt_free") : Count(cost));
    }
    SetText(lbTitle, Text("txt_information"));
    SetText(lbConfirm, Text(research ? "common_research" : "fasionacademy_ticket_charge"));
    SetText(lbCancel, Text("common_cancel"));
    SetShown(reSearchObj, research);
    SetShown(ticketChargeObj, !research);
}

void UIPopupFashionAcademyCharge::SetFashionAcademyRechargeUI() {
    if (engine::Texture* icon = texWealthIcon.Get()) {
        icon->SetImage(ResourceManager::Instance().GetWealthIcon(wealthType, eIconSize::small));
    }
    const ServerAcademyData& academy = Academy();
    // The price depends on how many recharges were already bought, so it has to be worked out
    // again after each purchase.
    cost = UIFashionAcademyReady::GetRecharageCost(academy.play_recharge_cnt);
    // daily_play_cnt counts plays used: with a maximum of 5, a count of 4 shows the price text and
    // a count of 5 shows the out-of-plays message.
    SetText(lbDesc1, academy.daily_play_cnt < academy.max_play_cnt
                         ? Utils::CreateStringBuilderStrFormat(Text("fa_charge_des"), {std::to_string(cost)})
                         : Text("fasionacademy_start_fail_msg"));
    // The label shows purchases left, not purchases made: with a limit of 5 and 2 bought it reads
    // (3/5) and isPass is true; with 5 bought it reads (0/5) and isPass is false.
    const int limit = AcademyRules::RechargeLimit();
    SetText(lbDesc2, Text("fasionacademy_ticket_charge_msg") +
                         Utils::CreateStringBuilderStrFormat(
                             "\n({0}/{1})", {std::to_string(limit - academy.play_recharge_cnt),
                                             std::to_string(limit)}));
    SetText(confrimBtnCostLabel, Count(cost));
    isPass = academy.play_recharge_cnt < limit;
}

void UIPopupFashionAcademyCharge::OnClickConfirm() { FasionAcademyConfirm(); }

// Ends in one of three ways: a limit toast when isPass is false, a sapphire check that runs the
// action through a callback, or a direct wealth check followed by the action. Nothing is deducted
// here; for a recharge that happens in ApplyRecharge.
void UIPopupFashionAcademyCharge::FasionAcademyConfirm() {
    const bool research = popupData.popupState == PopupData::ePopupState::fashionAcademyResearch;
    if (!isPass) {
        // A player at the top VIP level gets the plain limit text; anyone below it gets the
        // variant with VIP information.
        const bool topVip = DataManager::Instance().serverVipData.level == HighestVipLevel();
        const char* key = research ? (topVip ? "fa_research_cnt_limit" : "fa_research_cnt_limit_vip_info")
                                   : (topVip ? "fa_recharge_cnt_limit" : "fa_recharge_cnt_limit_vip_info");
        UIManager::Instance().SetToastPopup(Text(key));
        return;
    }
    // The callback captures this local copy rather than the popup, so it can still run if the
    // popup is gone by then.
    UIAction action = popupData.confrimAction;
    if (wealthType == eWealthType::total_sapphire) {
        UIManager::Instance().CheckSapphireUse(cost, [action] {
            if (action) {
                action();
            }
        });
        return;
    }
    if (UIManager::Instance().CheckWealth(wealthType, cost) && action) {
        action();
    }
}

// Passing the stored popupData back through SetData keeps the mode and action while the price,
// remaining count and isPass are recomputed from current academy data.
void UIPopupFashionAcademyCharge::Refresh() {
    UIPopup::Refresh();
    SetData(Utils::ToParameter(popupData));
}

void UIPopupFashionAcademyCharge::ApplyRecharge() {
    DataManager& data = DataManager::Instance();
    ServerAcademyData& academy = data.serverAcademyData;
    // Read before the count goes up, otherwise the next recharge's price would be charged.
    const int price = UIFashionAcademyReady::GetRecharageCost(academy.play_recharge_cnt);
    // Logged before UseSapphire so the comparison sees the balance from before the payment: 30
    // free against a price of 50 gives true.
    FirebaseLogManager::Instance().OnStyleArenaChargeTicket(data.m_cMyInfo->free_sapphire < price, price);
    data.m_cMyInfo->UseSapphire(price);
    ++academy.play_recharge_cnt;
    UIManager::Instance().SetToastPopup(Text("txt_msg_stylearena_recharge_completed"));
    // A key bought with plays still left gives nothing back below none played.
    academy.daily_play_cnt = std::max(0, academy.daily_play_cnt - 1);
    // Comes last so the popup redraws with the new counts; when another popup is current there is
    // nothing to refresh.
    if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupFashionAcademyCharge>()) {
        popup->Refresh();
    }
}

// ---- the auto-play confirm ----

void UIPopupFashionAcademyConfirm::SetData(const ParameterArray& param) {
    if (const auto* action = UIParam::Get<UIAction>(param, 0)) {
        action_ = *action;
    }
    const ServerAcademyData& academy = Academy();
    // Looks up the best score for the current tag set; a set with no recorded score shows 0.
    const auto best = academy.playTagSetHighScoreDic.find(academy.tag_set_id);
    const int score = best != academy.playTagSetHighScoreDic.end() ? best->second : 0;
    SetText(lbTitle, Text("fa_complete"));
    SetText(lbDesc, Text("fasionacademy_start_complete_msg"));
    SetText(lbPoint, Utils::CreateStringBuilderStrFormat(Text("txt_vs_point"), {Count(score)}));
    SetText(lbConfirm, Text("common_confirm"));
    SetText(lbCancel, Text("common_cancel"));
}

void UIPopupFashionAcademyConfirm::OnClickConfirm() {
    // Copied before OnClose so that the call below does not rely on this popup's members after
    // closing.
    UIAction action = action_;
    OnClose();
    if (action) {
        action();
    }
}

// ---- the auto-play result ----

void UIPopupFashionAcademyResult::SetData(const ParameterArray& /*param*/) {
    DataManager& data = DataManager::Instance();
    ServerAcademyData& academy = data.serverAcademyData;
    const RecvContestData& contest = data.serverAcademyContestData;
    PlayerData& player = *data.m_cMyInfo;
    // All three outcome objects are hidden first because only the matching one is shown further
    // down.
    SetShown(objWin, false);
    SetShown(objLose, false);
    SetShown(objDraw, false);
    SetText(lbTitle, Text("fasionacademy_vs_result"));
    SetText(lbConfirm, Text("common_confirm"));

    SetText(lbTotalPoint, Count(contest.result_point));
    // The gain needs the old my_point, which is overwritten just below: 1200 before and 1230 now
    // shows 30, and keeps 1200 and 1230 for the tier check on close.
    SetText(lbGainPoint, Count(contest.result_point - academy.my_point));
    prevPoint = academy.my_point;
    currPoint = contest.result_point;
    academy.my_point = contest.result_point;

    // The contest data holds new totals, while the setters below are given differences: 500 coins
    // held and a total of 650 gives 150. Both differences are taken before either setter runs.
    const int addCoin = contest.coin - player.coin;
    const int addHonorCoin = contest.honor_coin - player.honor_coin;
    SetText(lbCoin, Count(addCoin));
    SetText(lbHonorCoin, Count(addHonorCoin));
    player.SetCoinAdded(addCoin);
    player.SetHonorCoinAdded(addHonorCoin);

    SetShown(objEventReward, false);
    // Declared outside the branch because the log call at the end points into it; it stays unset
    // when there is no event reward.
    std::optional<std::vector<RewardInfo>> eventRewards;
    if (contest.event_reward != RecvReward{}) {
        eventRewards = RewardInfo::CreateRewardList2(&contest.event_reward);
        if (!eventRewards->empty()) {
            // Only the first reward is drawn, but the whole list is passed to OnGainedReward.
            const RewardInfo::UIData look = RewardInfo::GetRewardUIData(&eventRewards->front(), eIconSize::icon);
            SetShown(objEventReward, true);
            if (engine::Texture* texture = texEventReward.Get()) {
                texture->SetImage(look.texture);
            }
            SetText(lbEventReward, look.count);
            data.OnGainedReward(&*eventRewards, false, false);
        }
    }

    // 0 is a win, 1 a loss and any other value a draw, which plays no sound.
    const int outcome = contest.Outcome();
    SoundManager& sound = SoundManager::Instance();
    if (outcome == 0) {
        SetShown(objWin, true);
        sound.PlaySFX(eSoundID::sfx_win_01);
    } else if (outcome == 1) {
        SetShown(objLose, true);
        sound.PlaySFX(eSoundID::sfx_lose_01);
    } else {
        SetShown(objDraw, true);
    }
    FirebaseLogManager::Instance().OnStyleArenaAutoPlay(outcome, academy.my_point, addCoin, addHonorCoin,
                                                        eventRewards ? &*eventRewards : nullptr);
}

bool UIPopupFashionAcademyResult::ProcCheckTierUp(int prev, int curr) {
    ServerAcademyData& academy = Academy();
    const std::optional<AcademyRules::TierUp> up =
        AcademyRules::CheckTierUp(prev, curr, academy.init_tier_reward_step);
    if (!up) {
        return false;
    }
    // The reached row is stored so that the next CheckTierUp starts from it.
    academy.init_tier_reward_step = up->row;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupTierLevelUp,
                                   Utils::ToParameter(up->row, up->isFirstTierUp));
    return true;
}

void UIPopupFashionAcademyResult::OnClose() {
    // The tier-up popup takes this popup's place when it opens.
    if (!ProcCheckTierUp(prevPoint, currPoint)) {
        UIPopup::OnClose();
    }
}

// ---- the crown reward ----

void UIPopupFashionAcademyWinpointReward::SetData(const ParameterArray& param) {
    SetText(titleLabel, Text("fasionacademy_count_reward"));
    SetText(confirmBtnLabel, Text("common_confirm"));
    const int rewardId = UIParam::GetOr<int>(param, 0, 0);
    std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(rewardId);
    // Runs before the grid is looked up, so the rewards are handed over even when there is no grid
    // to show them.
    DataManager::Instance().OnGainedReward(&rewards, false, false);
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        // Clearing first keeps cells from an earlier fill out of the new list; the cells are then
        // added one by one and updated together after the loop.
        grid->ClearItem(false);
        for (const RewardInfo& reward : rewards) {
            auto cell = std::make_shared<CommonWearCompactCellData>();
            cell->slotState = reward.rewardType == eRewardType::Wear ? eCommonWearCompactSlotState::stage
                                                                     : eCommonWearCompactSlotState::item;
            cell->count = reward.Count;
            cell->rewardType = reward.rewardType;
            cell->id = reward.Id;
            grid->AddItem(cell, false);
        }
        grid->UpdateAllCellData(true);
    }
    FirebaseLogManager::Instance().OnStyleArenaWinPointReward(&rewards);
}
