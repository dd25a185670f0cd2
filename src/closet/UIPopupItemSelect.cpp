/*
 * Offers the choices of a ticket and books the result, for two kinds of ticket: one for a single
 * item or wear, one for a whole set. Both popups fill their grid from SelectTickets::Options and
 * mark the pick in the cell data. The item popup passes the pick to the purchase popup, while the
 * set popup sends its own request. The Apply functions work out the gains against what is held,
 * take off the ticket, update the detail page and then show the rewards.
 */
#include "closet/UIPopupItemSelect.h"

#include "closet/ClosetUi.h"

#include "closet/UIClosetItemDetail.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/UIManager.h"

namespace {

using ClosetUi::SetLabel;
using ClosetUi::Show;

// The item detail page while it is the current page.
UIClosetItemDetail* LiveDetail() {
    // Looked up anew at each use, since the player may have moved to another page in the meantime.
    // Callers must handle null.
    return UIManager::Instance().GetCurrentPageInstance<UIClosetItemDetail>();
}

// The server reports the new total, so the gain is the difference: a total of 3 with 2 held shows
// 1. This must run before the reward is booked, otherwise the gain would come out as 0 and isNew
// as false.
RewardInfo WearEntry(int wearId, int total, std::uint64_t recordId) {
    DataManager& data = DataManager::Instance();
    const int held = data.GetUserItemCount(eUserItemType::wear, wearId);
    RewardInfo entry(eRewardType::Wear, total - held, wearId, data.CheckNewCollectionWear(wearId));
    entry.sortId = recordId;
    entry.isNew = !data.IsHaveUserItem(eUserItemType::wear, wearId);
    return entry;
}

// Books the rewards first, then moves the same vector into the popup, so anything the booking
// writes into the entries is shown too. The closing action finds the detail page at that time and
// does nothing if it isn't current.
void ShowRewards(std::vector<RewardInfo> rewards) {
    DataManager::Instance().OnGainedReward(&rewards, true, false);
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(std::move(rewards)), "", [] {
            if (UIClosetItemDetail* page = LiveDetail()) {
                page->ItemSelectResultComplete();
            }
        });
}

}  // namespace

namespace SelectTickets {

// Returns copies of the rows for this ticket, in table order. A ticket without rows gives an empty
// list, and so an empty grid.
std::vector<TableManager::ItemSelectTicketData> Options(int ticketId) {
    std::vector<TableManager::ItemSelectTicketData> rows;
    for (const auto& [id, row] : TableManager::Instance().itemSelectTicketDataDic) {
        if (row.ticket_id == ticketId) {
            rows.push_back(row);
        }
    }
    return rows;
}

void ApplyItemResult(int ticketId, int used, const RecvItemSelectReward& result) {
    DataManager& data = DataManager::Instance();
    std::vector<RewardInfo> rewards;
    // The reply names either an item or a wear. An item_id of 0 means it is a wear.
    if (result.item_id != 0) {
        // Count is again new total less held: a total of 10 with 4 held gives 6.
        RewardInfo entry(eRewardType::Item, result.cnt - data.GetUserItemCount(eUserItemType::item, result.item_id),
                         result.item_id, false);
        entry.isNew = !data.IsHaveUserItem(eUserItemType::item, result.item_id);
        rewards.push_back(entry);
    } else {
        rewards.push_back(WearEntry(result.wear_id, result.cnt, result.id));
    }
    // The change is relative, so using 3 tickets passes -3. It comes before the page update, which
    // can then read the lowered count.
    data.ChangeNormalItemNum(ticketId, -used);
    if (UIClosetItemDetail* page = LiveDetail()) {
        page->ItemSelectResultUpdate();
    }
    ShowRewards(std::move(rewards));
}

void ApplySetResult(int ticketId, const std::vector<ServerWearData>& result) {
    std::vector<RewardInfo> rewards;
    // All entries are built before any is booked, so each one is measured against the count held
    // before this ticket.
    for (const ServerWearData& wear : result) {
        rewards.push_back(WearEntry(wear.wear_id, wear.cnt, wear.id));
    }
    // One ticket per set, matching the count of 1 that UIPopupSetSelect sends in its request.
    DataManager::Instance().ChangeNormalItemNum(ticketId, -1);
    if (UIClosetItemDetail* page = LiveDetail()) {
        page->ItemSelectResultUpdate();
    }
    ShowRewards(std::move(rewards));
}

}  // namespace SelectTickets

// ---- the item ticket ----

void UIPopupItemSelect::SetData(const ParameterArray& param) {
    ticketId = UIParam::GetOr<int>(param, 0, 0);
    // This cover also serves as the lock on the confirm button: OnClickConfirm returns while it is
    // active, and the first pick hides it.
    Show(selectBtnInactiveObj, true);
    SetLabel(titleLabel, Text("item_name_" + std::to_string(ticketId)));
    SetLabel(descLabel, Text("select_ticket_desc"));
    SetLabel(selectBtnLabel, Text("txt_event_stage_shop_change"));
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const DataManager& data = DataManager::Instance();
    engine::Ref<UIPopupItemSelect> self(this);
    for (const auto& row : SelectTickets::Options(ticketId)) {
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->slotState = eCommonWearCompactSlotState::itemselect;
        // A ticket_type of 1 means a wear and any other value an item. The ownership test below
        // must use the same split, because the ids are looked up in different stores.
        cell->rewardType = row.ticket_type == 1 ? eRewardType::Wear : eRewardType::Item;
        cell->id = row.select_obj_id;
        // The ticket row's own id, kept next to the object id because OnClickConfirm passes on the
        // row and not the object.
        cell->sub_id = row.id;
        cell->count = row.select_obj_cnt;
        cell->isHold = data.IsHaveUserItem(row.ticket_type == 1 ? eUserItemType::wear : eUserItemType::item,
                                           row.select_obj_id);
        cell->slotClickAction = [self](int index) {
            if (UIPopupItemSelect* live = self.Get()) {
                live->OnClickSlot(index);
            }
        };
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupItemSelect::OnClickSlot(int index) {
    UIReuseGrid* grid = reuseGrid.Get();
    // A click on the slot already chosen is ignored, so a pick can be changed but not taken back.
    if (grid == nullptr || index == selectedIndex || !grid->GetCellData<CommonWearCompactCellData>(index)) {
        return;
    }
    if (auto previous = grid->GetCellData<CommonWearCompactCellData>(selectedIndex)) {
        previous->isPutOn = false;
    }
    Show(selectBtnInactiveObj, false);
    selectedIndex = index;
    grid->GetCellData<CommonWearCompactCellData>(index)->isPutOn = true;
    // Called after both flags have changed, so the old mark and the new one are redrawn together.
    grid->UpdateAllCellData(false);
}

// Sends no request and spends no ticket itself. It only passes the chosen row, with a count of 1,
// to the purchase popup.
void UIPopupItemSelect::OnClickConfirm() {
    if (selectBtnInactiveObj && selectBtnInactiveObj->ActiveSelf()) {
        return;
    }
    UIReuseGrid* grid = reuseGrid.Get();
    auto chosen = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(selectedIndex) : nullptr;
    if (!chosen) {
        return;
    }
    UIPopup::OnClickConfirm();
    UIManager& ui = UIManager::Instance();
    ui.AddPopupDic(eUIPopup::UIPopupItemSelect, Utils::ToParameter(ticketId));
    constexpr int kItemSelectMode = 2;  // UIPopupShopPurchase::eType itemSelect
    ui.AddPopup(eUIPopup::UIPopupShopPurchase, Utils::ToParameter(kItemSelectMode, chosen->sub_id, 1), false);
}

// ---- the set ticket ----

void UIPopupSetSelect::SetData(const ParameterArray& param) {
    ticketId = UIParam::GetOr<int>(param, 0, 0);
    SetLabel(titleLabel, Text("item_name_" + std::to_string(ticketId)));
    SetLabel(selectDescLabel, Text("set_select_ticket_select"));
    SetLabel(choiceDescLabel, Text("set_select_ticket_choice"));
    // The two panels are opposites: the hint is shown until OnClickSlot swaps it for the preview
    // of the chosen set.
    Show(notSelectObj, true);
    Show(selectObj, false);
    engine::Ref<UIPopupSetSelect> self(this);
    if (CommonButtonCtrl* button = selectBtn.Get()) {
        button->SetButton(0, [self](int) {
            if (UIPopupSetSelect* live = self.Get()) {
                live->OnClickConfirm();
            }
        }, Text("txt_event_stage_shop_change"));
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (const auto& row : SelectTickets::Options(ticketId)) {
        auto cell = std::make_shared<SetSelectTicketSlot::Cell>();
        cell->setId = row.select_obj_id;
        cell->clickAction = [self](int index) {
            if (UIPopupSetSelect* live = self.Get()) {
                live->OnClickSlot(index);
            }
        };
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupSetSelect::OnClickSlot(int index) {
    UIReuseGrid* grid = reuseGrid.Get();
    auto cell = grid != nullptr ? grid->GetCellData<SetSelectTicketSlot::Cell>(index) : nullptr;
    if (!cell || index == selectedIndex) {
        return;
    }
    Show(selectObj, true);
    Show(notSelectObj, false);
    // Needs the old selectedIndex, so the index may be overwritten only after the previous cell
    // has been cleared.
    if (auto previous = grid->GetCellData<SetSelectTicketSlot::Cell>(selectedIndex)) {
        previous->isSelect = false;
    }
    cell->isSelect = true;
    grid->UpdateAllCellData(false);
    selectedIndex = index;
    const TableManager& tables = TableManager::Instance();
    const auto set = tables.wearSetDataDic.find(cell->setId);
    // A set missing from the table falls back to brand 0, which then picks both the brand text and
    // the logo.
    const int brand = set != tables.wearSetDataDic.end() ? set->second.brand_id : 0;
    SetLabel(choiceSetNameLabel, Text("set_name_" + std::to_string(cell->setId)));
    SetLabel(choiceSetBrandLabel, Text("brand_name_" + std::to_string(brand)));
    if (engine::Sprite* logo = brandSprite.Get()) {
        logo->SetSpriteName(tables.GetStringBrandLogoSpriteName(brand));
    }
    if (UIMultiRoleCharacter* figure = choiceSetChar.Get()) {
        figure->SetWearBySet(cell->setId, false, false, false);
    }
}

void UIPopupSetSelect::OnClickConfirm() {
    UIReuseGrid* grid = reuseGrid.Get();
    auto cell = grid != nullptr ? grid->GetCellData<SetSelectTicketSlot::Cell>(selectedIndex) : nullptr;
    if (!cell) {
        return;
    }
    // The reply may arrive after the popup has closed, so the callback captures the ticket id by
    // value and not the popup.
    const int ticket = ticketId;
    NetworkManager::Instance().RequestSetSelectTicket([ticket](const ParameterArray& result) {
        // Without a list of wears in the reply nothing is booked, and the ticket count stays as it
        // was.
        if (const auto* wears = UIParam::Get<std::vector<ServerWearData>>(result, 0)) {
            SelectTickets::ApplySetResult(ticket, *wears);
        }
    }, ticketId, cell->setId, 1);
}

void SetSelectTicketSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell_ = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell_) {
        return;
    }
    Show(selectObj, cell_->isSelect);
    // A pick refreshes the grid's cells, but only the selection mark changes. Remembering the set
    // last drawn avoids dressing the figure again each time. The mark is set above this test
    // because it must follow every refresh, and a slot reused for another set fails the test and
    // is redrawn in full.
    if (shownSet_ == cell_->setId) {
        return;
    }
    shownSet_ = cell_->setId;
    SetLabel(setNameLabel, Text("set_name_" + std::to_string(cell_->setId)));
    if (UIMultiRoleCharacter* figure = character.Get()) {
        figure->SetWearBySet(cell_->setId, false, false, false);
    }
}

void SetSelectTicketSlot::OnClick() {
    if (cell_ && cell_->clickAction) {
        // The index is read from the cell at click time, so a reused slot reports the row it shows
        // now.
        cell_->clickAction(cell_->Index());
    }
}
