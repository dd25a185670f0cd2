// The stamp tour's popups: the season ranking, the reward list with its rows, and last season's
// rank reward.

#include "club/UIClubRanking.h"
#include "club/UIClubStamptour.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/IMainLobbyPage.h"
#include "ui/UIFashionWeekRewardSlotItem.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Say;
using ClubView::Show;

// ---- a reward row ----

void ClubStamptourRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    Show(objRank, cell->isRankRewardSlot);
    Show(objStep, !cell->isRankRewardSlot);
    if (cell->isRankRewardSlot) {
        // RankMark turns the rank into an index into rankMarks, and only the mark at that index is
        // shown. Marks 0 to 2 stand for a single rank, so the number is left blank; from 3 up a
        // mark covers several ranks and the number is printed. With mark 3 for rank 7, the label
        // reads 7.
        const int mark = ClubTourRules::RankMark(cell->num);
        for (size_t i = 0; i < rankMarks.size(); ++i) {
            Show(rankMarks[i], static_cast<int>(i) == mark);
        }
        Say(lbRank, mark >= 3 ? std::to_string(cell->num) : "");
    } else {
        Say(lbStep, cell->isRepeatReward ? Text("stamptour_repeat_slot") : "Lv " + std::to_string(cell->num));
    }
    if (!rewardGrid) {
        return;
    }
    rewardGrid->ClearItem(false);
    for (const RewardInfo& reward : RewardInfo::CreateRewardList(cell->rewardId)) {
        auto icon = std::make_shared<UIFashionWeekRewardSlotItem::CellData>();
        // Each icon gets its own copy, because the reward list is a temporary that ends with the
        // loop.
        icon->data = std::make_shared<RewardInfo>(reward);
        rewardGrid->AddItem(icon, false);
    }
    // The grid is set up on first use only, and before the update that draws its cells.
    if (!rewardGrid->IsInit()) {
        rewardGrid->InitData();
    }
    rewardGrid->UpdateAllCellData(true);
}

// ---- the season ranking ----

void UIPopupClubStamptourRank::SetData(const ParameterArray& param) {
    Say(lbTitle, Text("contentname_UIRank"));
    Say(lbDesc, Text("stamptour_rank_desc"));
    // Read before the early return, so the reward button has its season even when there is no
    // ranking to show.
    season = UIParam::GetOr<int>(param, 1, 0);
    const auto* answer = UIParam::Get<RecvStampTourRankData>(param, 0);
    if (!grid || answer == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const std::string& me = DataManager::Instance().m_cMyInfo->user_id;
    for (const ClubTourRules::RankRow& row : ClubTourRules::SeasonRanking(ServerStampRankUserData::Of(*answer))) {
        auto entry = std::make_shared<ClubActivityTopRankSlot::Cell>();
        entry->nickName = row.user.nickname;
        entry->country = row.user.country_code;
        entry->score = row.score;
        entry->rank = row.rank;
        grid->AddItem(entry, false);
        // The player's own place is drawn from the same cell as the row in the grid. A player who
        // is not in the ranking has no such row, and myRankSlot is not filled here.
        if (row.user.user_id == me && myRankSlot) {
            myRankSlot->UpdateData(entry);
        }
    }
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}

void UIPopupClubStamptourRank::OnClickRewardInfo() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupClubStamptourRewardList, Utils::ToParameter(season), false);
}

// ---- the reward list ----

void UIPopupClubStamptourRewardList::SetData(const ParameterArray& param) {
    season = UIParam::GetOr<int>(param, 0, 0);
    Say(lbTitle, Text("common_rewardlist"));
    Say(lbRankTab, Text("common_rank_reward"));
    Say(lbStepTab, Text("stamptour_step_reward"));
    // Opens on the rank rewards. The season is set earlier because the step tab filters by it.
    OnClickTab(1);
}

// Both tabs share one grid, so each switch empties it and fills it again.
void UIPopupClubStamptourRewardList::OnClickTab(int tab) {
    Show(objRankTabOn, tab == 1);
    Show(objStepTabOn, tab == 0);
    if (!grid) {
        return;
    }
    grid->ClearItem(false);
    const TableManager& tables = TableManager::Instance();
    if (tab == 1) {
        // Rank rewards are listed without a season filter, unlike the step rewards below.
        for (const auto& row : tables.clubStampTourRankRewardList) {
            auto cell = std::make_shared<ClubStamptourRewardSlot::Cell>();
            cell->isRankRewardSlot = true;
            cell->rewardId = row.reward_id;
            cell->num = row.rank;
            grid->AddItem(cell, false);
        }
    } else {
        for (const auto& row : tables.clubStampTourStepRewardList) {
            if (row.season_id != season) {
                continue;
            }
            auto cell = std::make_shared<ClubStamptourRewardSlot::Cell>();
            cell->rewardId = row.reward_id;
            cell->num = row.step_level;
            // Type 2 is the repeating reward, whose row shows a fixed text in place of a level.
            cell->isRepeatReward = row.type == 2;
            grid->AddItem(cell, false);
        }
    }
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}

// ---- last season's rank reward ----

void UIPopupClubStamptourResult::SetData(const ParameterArray&) {
    Say(lbTitle, Text("stamptour_season_rank_reward_title"));
    Say(lbDesc, Text("stamptour_season_rank_reward_desc"));
    Say(lbButton, Text("tower_reward"));
    const auto& held = DataManager::Instance().clubTourSeasonRewardData;
    // Rank 0 stands for no held reward and lights no mark. Rank 2 lights rankMarks[1], since 1 + 1
    // = 2.
    const int rank = held ? held->final_rank : 0;
    for (size_t i = 0; i < rankMarks.size(); ++i) {
        Show(rankMarks[i], rank == static_cast<int>(i) + 1);
    }
    // Hidden first, so that the early return below or a short reward list leaves no empty place on
    // show.
    for (RewardPlace& place : rewardPlaces) {
        Show(place.root, false);
    }
    const auto& rows = TableManager::Instance().clubStampTourRankRewardList;
    const auto row = std::find_if(rows.begin(), rows.end(), [rank](const auto& r) { return r.rank == rank; });
    if (row == rows.end()) {
        return;
    }
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(row->reward_id);
    // Bounded by both sizes: of six rewards the first four are shown, and with two rewards the
    // last two places stay hidden.
    for (size_t i = 0; i < rewards.size() && i < rewardPlaces.size(); ++i) {
        RewardPlace& place = rewardPlaces[i];
        const RewardInfo::UIData shown = RewardInfo::GetRewardUIData(&rewards[i], eIconSize::icon);
        Show(place.root, true);
        Say(place.lbName, shown.name);
        Say(place.lbCount, shown.count);
        if (place.texIcon) {
            place.texIcon->SetImage(shown.texture);
        }
    }
}

void UIPopupClubStamptourResult::OnClickReward() {
    // The Ref is tested only for closing the popup. The toast, the dropped reward and the lobby's
    // next step do not need the popup, so they happen even if it is gone when the answer comes.
    engine::Ref<UIPopupClubStamptourResult> self(this);
    NetworkManager::Instance().RequestPostClubStampRank([self](const ParameterArray&) {
        UIManager& ui = UIManager::Instance();
        ui.SetToastPopup(Text("common_send_item_mailbox"));
        // Cleared once the request has been answered, so the held reward is not kept after it was
        // claimed.
        DataManager::Instance().clubTourSeasonRewardData.reset();
        if (self) {
            self->UIPopup::OnClose();
        }
        // Comes after the close, so the lobby's flow goes on with this popup out of the way. On
        // any other kind of page nothing more happens.
        if (IMainLobbyPage* lobby = ui.GetCurrentPageInstance<IMainLobbyPage>()) {
            lobby->MainLobbyFlowNext();
        }
    });
}
