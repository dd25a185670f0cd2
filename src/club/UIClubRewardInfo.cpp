/*
 * Turns a reward id into grid cells and a ticket id into a list of odds. A mood row expands its
 * reward into icons and keeps a ticket aside; pressing the more button hands that ticket id to the
 * popup, which picks the matching table rows and feeds them to the percentage cells. The cells are
 * reused, so each UpdateData has to overwrite what the previous record left behind.
 */
#include "club/UIClubRewardInfo.h"

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/UIFashionWeekRewardSlotItem.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Say;
using ClubView::Show;

namespace {

constexpr const char* kTag = "Club";

}  // namespace

// ---- a mood level's rewards ----

void UIClubRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // A record of another type casts to null and leaves the cell as it was.
    auto row = std::dynamic_pointer_cast<CellData>(cellData);
    if (!row) {
        return;
    }
    cell_ = row;
    Say(lbMood, Text("club_mascot_mood"));
    Say(lbLevel, "Lv." + std::to_string(row->moodLevel));
    Say(lbMore, Text("common_more_information"));
    // The button and ticket id are reset before SetReward, which sets them only when it meets a
    // ticket; otherwise a reused row would keep the previous row's ticket.
    Show(objMore, false);
    _itemTicketId = 0;
    _rewardId = row->rewardId;
    SetReward();
}

void UIClubRewardSlot::SetReward() {
    if (!TableManager::Instance().rewardDataDic.contains(_rewardId)) {
        engine::Log::Error(kTag, "Can not found reward id : " + std::to_string(_rewardId));
        return;
    }
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(_rewardId);
    if (!grid) {
        return;
    }
    grid->ClearItem(false);
    for (const RewardInfo& reward : rewards) {
        // A random ticket is no icon of its own: its odds open from the more button.
        if (reward.rewardType == eRewardType::ItemTicket) {
            // One id is kept, so with several tickets in a reward the last one is what the more
            // button opens.
            _itemTicketId = reward.Id;
            Show(objMore, true);
            continue;
        }
        auto icon = std::make_shared<UIFashionWeekRewardSlotItem::CellData>();
        icon->data = std::make_shared<RewardInfo>(reward);
        grid->AddItem(icon, false);
    }
    // InitData runs only for a grid not yet set up; a reused row goes straight to the redraw
    // below.
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
    if (engine::GameObject* touch = grid->Owner()->FindChild("Touch_Panel")) {
        touch->SetActive(false);
    }
}

void UIClubRewardSlot::OnClickedMore() {
    if (_itemTicketId != 0) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupClubRewardInfo,
                                       Utils::ToParameter(_itemTicketId), false);
    }
}

// ---- one outcome of a ticket ----

std::string ClubRewardPercentageSlot::PercentText(int prob) {
    return TextFormat::ToString(static_cast<double>(prob) * 0.0001, "0.##");
}

void ClubRewardPercentageSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto row = std::dynamic_pointer_cast<Cell>(cellData);
    if (!row) {
        return;
    }
    cell_ = row;
    if (rewardIconTexture) {
        rewardIconTexture->SetImage(ResourceManager::Instance().GetItemIcon(row->itemId, eIconSize::icon));
    }
    ClubView::SayPlain(nameLabel, TableManager::Instance().GetStringName(eUserItemType::item, row->itemId));
    Say(rewardCntLabel, TextFormat::ToString(row->count, "N0"));
    Say(probLabel, PercentText(row->prob));
    // The limit is exclusive and uses the unrounded value: 100,000 is 10 % and normal, while
    // 99,999 is 9.9999 % and low although two decimals show it as 10.
    const bool low = static_cast<double>(row->prob) * 0.0001 < 10.0;
    Show(lowRateObj, low);
    Show(normalRateObj, !low);
}

// ---- a ticket's odds ----

void UIPopupClubRewardInfo::SetData(const ParameterArray& param) {
    itemTicketId = UIParam::GetOr<int>(param, 0, 0);
    Say(lbTitle, Text("common_reward_Info"));
    Say(lbDesc, Text("club_reward_info_desc"));
    Say(lbRandom, Text("txt_bingo_random_msg"));
    if (!grid) {
        return;
    }
    grid->ClearItem(false);
    // The table is keyed by its own row id, not by ticket, so the whole of it is scanned; a ticket
    // without rows leaves the list empty.
    for (const auto& [id, row] : TableManager::Instance().ItemTicketDatDic) {
        if (row.item_ticket_id != itemTicketId) {
            continue;
        }
        auto outcome = std::make_shared<ClubRewardPercentageSlot::Cell>();
        outcome->itemId = row.item_id;
        outcome->prob = row.odds;
        outcome->count = row.cnt;
        grid->AddItem(outcome, false);
    }
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}
