/*
 * Fills two popup lists, the club's chapters and a club stage's clear rewards. Each popup's
 * SetData empties its grid, adds one cell record per entry and refreshes the grid, which then
 * passes the records to the slots through UpdateData. Chapter cells carry just an id and the
 * selection; the slot looks up the rest in the tables and the server's chapter data when it is
 * filled. A click on an open chapter goes to the current page through IChapterPage.
 */
#include "club/UIClubChapterList.h"

#include "club/ClubTourRules.h"
#include "core/ResourceManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "player/state/club/ClubEventRecords.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/IChapterPage.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Say;
using ClubView::Show;

// ---- a chapter ----

void ChapterListClubSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // The slot shares the record with the grid and does not copy it. With data of another type the
    // cell is empty and clicks are ignored.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (cell) {
        SetData();
    }
}

engine::Color ChapterListClubSlot::GetTextColor(int chapterNum) {
    return ClubTourRules::ChapterTextColor(chapterNum);
}

std::string ChapterListClubSlot::GetSpriteName(int chapterNum) {
    return ClubTourRules::ChapterSpriteName(chapterNum);
}

// The same grey goes into all three channels with full alpha, so the sprite is darkened or
// lightened but not tinted.
engine::Color ChapterListClubSlot::GetSlotColor(int state) {
    const float grey = ClubTourRules::ChapterSlotGrey(state);
    return {grey, grey, grey, 1.0f};
}

void ChapterListClubSlot::SetData() {
    const auto& chapters = TableManager::Instance().clubChapterDataDic;
    const auto row = chapters.find(cell->chapter_id);
    // A chapter missing from the table gets number 0, so the colour and sprite lookups still have
    // a value to work with.
    const int number = row != chapters.end() ? row->second.chapter_num : 0;
    // The name comes from the chapter's id, while the colour and the sprite follow its
    // chapter_num; the two numbers need not be equal.
    Say(chapterNumLabel, Text("chapter_name_" + std::to_string(cell->chapter_id)));
    if (chapterNumLabel) {
        chapterNumLabel->SetColor(GetTextColor(number));
    }
    const ClubChapterDics held = ClubChapterDics::MakeDic(DataManager::Instance().serverClubChapterData);
    const auto chapter = held.userClubChapterDic.find(cell->chapter_id);
    // A chapter the club has no record of counts as locked, as does any is_open other than "Y".
    // The result is kept in isOpen for OnClickSlot, so a change in the server data shows after the
    // next fill.
    isOpen = chapter != held.userClubChapterDic.end() && chapter->second.is_open == "Y";
    if (sprite) {
        sprite->SetSpriteName(GetSpriteName(number));
        // An open and selected chapter gives state 0, an open one 1 and a locked one 2, even when
        // the locked one is selected.
        sprite->SetColor(GetSlotColor(ClubTourRules::ChapterSlotState(isOpen, cell->isSelected)));
    }
    Show(selectObj, cell->isSelected);
    Show(lockObj, !isOpen);
}

void ChapterListClubSlot::OnClickSlot() {
    if (!cell) {
        return;
    }
    // A locked chapter answers with a message and the page stays where it is.
    if (!isOpen) {
        UIManager::Instance().SetToastPopup(Text("server_error_6003"));
        return;
    }
    // Asks for the interface and not a certain page, so any current page that implements
    // IChapterPage can take the move; with another page nothing happens.
    if (auto* map = UIManager::Instance().GetCurrentPageInstance<IChapterPage>()) {
        map->ClubChapterMove(cell->chapter_id);
    }
}

void UIPopupClubChapterList::OnAwake() {
    UIPopup::OnAwake();
    Say(titleLabel, Text("chapter_list"));
}

void UIPopupClubChapterList::SetData(const ParameterArray& param) {
    // Without a parameter the current chapter is 0, which selects nothing unless the table has a
    // row with id 0.
    const int current = UIParam::GetOr<int>(param, 0, 0);
    if (!reuseGrid) {
        return;
    }
    reuseGrid->ClearItem(false);
    for (const auto& [id, row] : TableManager::Instance().clubChapterDataDic) {
        auto chapter = std::make_shared<ChapterListClubSlot::Cell>();
        chapter->chapter_id = row.id;
        chapter->isSelected = row.id == current;
        reuseGrid->AddItem(chapter, false);
    }
    reuseGrid->UpdateAllCellData(true);
}

// ---- a stage's clear reward ----

void ClubStageCompleteRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    // A nonzero coin amount makes this a coin cell: name and icon come from the coin reward, and
    // item_id and cnt are not read.
    if (cell->coin != 0) {
        const RewardInfo::UIData coin = RewardInfo::GetRewardUIData(eRewardType::Coin, 0, eIconSize::icon);
        Say(nameLabel, coin.name);
        if (itemTexture) {
            itemTexture->SetImage(coin.texture);
        }
        Say(itemCntLabel, std::to_string(cell->coin));
        return;
    }
    Say(nameLabel, Text("item_name_" + std::to_string(cell->item_id)));
    if (itemTexture) {
        itemTexture->SetImage(ResourceManager::Instance().GetItemIcon(cell->item_id, eIconSize::icon));
    }
    Say(itemCntLabel, std::to_string(cell->cnt));
}

void UIPopupClubCompleteRewardInfo::OnAwake() {
    UIPopup::OnAwake();
    Say(titleLabel, Text("club_stage_clear_reward_title"));
    Say(descLabel, Text("club_stage_clear_reward_desc"));
    Say(rewardLabel, Text("common_rewardlist"));
}

void UIPopupClubCompleteRewardInfo::SetData(const ParameterArray& param) {
    const int stageId = UIParam::GetOr<int>(param, 0, 0);
    if (!reuseGrid) {
        return;
    }
    reuseGrid->ClearItem(false);
    const auto& rewards = TableManager::Instance().clubStageClearRewardDataDic;
    const auto row = rewards.find(stageId);
    if (row != rewards.end()) {
        const auto& reward = row->second;
        // The table row holds its items in three fixed pairs of columns; gathering them here lets
        // one loop treat them alike.
        const std::pair<int, int> items[] = {
            {reward.item_1_id, reward.item_1_cnt}, {reward.item_2_id, reward.item_2_cnt}, {reward.item_3_id, reward.item_3_cnt}};
        for (const auto& [item, count] : items) {
            // An item id of 0 marks an unused pair. Ids 12, 0 and 15 give two cells, 12 and then
            // 15, with no gap between them.
            if (item != 0) {
                auto cell = std::make_shared<ClubStageCompleteRewardSlot::Cell>();
                cell->item_id = item;
                cell->cnt = count;
                reuseGrid->AddItem(cell, false);
            }
        }
    }
    auto coin = std::make_shared<ClubStageCompleteRewardSlot::Cell>();
    coin->coin = row != rewards.end() ? row->second.coin : 0;
    reuseGrid->AddItem(coin, false);
    reuseGrid->UpdateAllCellData(true);
}
