/*
 * Runs the dispatch collection page: two tabs over one grid, with a panel for the selected entry.
 * SetData loads both lists, then RefreshTab sorts the current one and refills the grid, and the
 * first cell becomes the selection. A tap goes through the cell's callback to Select, which stores
 * the table row and redraws the panel and the cells' marks. The tab and the selection belong
 * together, because the tab decides which concrete type the selected row has.
 */
#include "academy/UIDispatch.h"

#include <algorithm>

#include "academy/DispatchLists.h"
#include "academy/DispatchRules.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "shop/UIPopupShopPurchase.h"
#include "tables/TableText.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/IContentsMove.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/eMoveContents.h"

namespace {

constexpr const char* kTag = "UIDispatch";
using Sell = TableManager::DispatchItem::eSellType;
using UIRefs::SetShown;
using UIRefs::SetText;

TableManager& Tables() { return TableManager::Instance(); }
std::string N0(int value) { return Utils::CreateStringBuilderStrFormat("{0:N0}", {value}); }

}  // namespace

void UIDispatch::OnStart() {
    UIPage::OnStart();
    SoundManager::Instance().PlayBGM(eSoundID::bgm_event_journey_bgm_01, true);
}

// The order matters: the lists must be loaded before RefreshTab fills the grid, and the grid must
// be filled before its first cell can be selected. Setting the tab here makes the page open on
// vehicles whatever was shown before.
void UIDispatch::SetData(const ParameterArray&) {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SetText(lbTitle, Text("contentname_UIDispatch"));
    const char* tabs[] = {"dispatch_car", "dispatch_teammate"};
    for (size_t i = 0; i < 2; ++i) {
        SetText(lbTabActive[i], Text(tabs[i]));
        SetText(lbTabInactive[i], Text(tabs[i]));
    }
    SetText(lbPurchase, Text("luckyshop_cnt_01"));
    vehicleList = DispatchLists::Vehicles();
    teammateList = DispatchLists::Teammates();
    tab = eDispatchItem::vehicle;
    RefreshTab();
    SetInfomationFirstItem();
    RefreshProgress();
    RefreshMileage();
}

// Takes the same path as a purchase, so the tab and the selected entry are kept.
void UIDispatch::Refresh() { OnPurchasedItem(); }

void UIDispatch::OnClose() { UIPage::OnClose(); }

// Serves std::sort, so ListsBefore must be a strict ordering: an entry may not come before itself.
bool UIDispatch::CompareVehicle(const TableManager::DispatchVehicle& a, const TableManager::DispatchVehicle& b) {
    return DispatchRules::ListsBefore(eDispatchItem::vehicle, a.id, b.id);
}

bool UIDispatch::CompareTeamMate(const TableManager::DispatchTeammate& a, const TableManager::DispatchTeammate& b) {
    return DispatchRules::ListsBefore(eDispatchItem::teammate, a.id, b.id);
}

// Sorts only the open tab's list; the other one is sorted when its tab is opened. Every RefreshTab
// comes through here, so an entry that has become owned moves to its new place.
void UIDispatch::SortList() {
    if (tab == eDispatchItem::vehicle) {
        std::sort(vehicleList.begin(), vehicleList.end(), &UIDispatch::CompareVehicle);
    } else {
        std::sort(teammateList.begin(), teammateList.end(), &UIDispatch::CompareTeamMate);
    }
}

void UIDispatch::RefreshTab() {
    for (size_t i = 0; i < 2; ++i) {
        // The enum's value doubles as the index into the tab arrays, so vehicle and teammate must
        // stay in the order of the labels set in SetData.
        const bool current = static_cast<size_t>(tab) == i;
        SetShown(objTabActive[i], current);
        SetShown(objTabInactive[i], !current);
    }
    SortList();
    if (!reuseGrid) {
        return;
    }
    reuseGrid->ClearItem(false);
    // The callback is stored in the cells, so it captures a Ref and tests it before calling the
    // page instead of relying on a bare this.
    engine::Ref<UIDispatch> self(this);
    const auto click = [self](int index) {
        if (self) self->OnClickedItemSlot(index);
    };
    std::vector<int> ids;
    if (tab == eDispatchItem::vehicle) {
        for (const auto& row : vehicleList) ids.push_back(row.id);
    } else {
        for (const auto& row : teammateList) ids.push_back(row.id);
    }
    // Gathered over the whole loop, so one refresh reports to the server at most once, however
    // many new teammates it lists.
    bool hadNewTeammate = false;
    for (const int id : ids) {
        auto cell = DispatchLists::Cell(tab, id, hadNewTeammate);
        cell->slotClickAction = click;
        reuseGrid->AddItem(cell, false);
    }
    reuseGrid->UpdateAllCellData(true);
    if (hadNewTeammate) {
        DispatchLists::TellTeammatesSeen();
    }
}

// Reads the grid rather than the list, so it selects what is really in the first place after
// sorting. With no first cell, nothing is selected anew.
void UIDispatch::SetInfomationFirstItem() {
    const auto first = reuseGrid ? reuseGrid->GetCellData<CommonWearCompactCellData>(0) : nullptr;
    if (first) {
        Select(first->id);
    }
}

void UIDispatch::OnClickedItemSlot(int index) {
    const auto cell = reuseGrid ? reuseGrid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    if (cell) {
        Select(cell->id);
    }
}

// Copies the row into its concrete type behind the base pointer, so the selection doesn't point
// into the table. An id missing from the table clears the selection; the panel then logs a warning
// and keeps its old content.
void UIDispatch::Select(int id) {
    if (tab == eDispatchItem::vehicle) {
        const auto row = Tables().dispatchVehicleDic.find(id);
        selectItem = row != Tables().dispatchVehicleDic.end()
                         ? std::make_shared<TableManager::DispatchVehicle>(row->second) : nullptr;
    } else {
        const auto row = Tables().dispatchTeammateDic.find(id);
        selectItem = row != Tables().dispatchTeammateDic.end()
                         ? std::make_shared<TableManager::DispatchTeammate>(row->second) : nullptr;
    }
    RefreshInfomation();
    RefreshSelectedItemSlotState();
}

void UIDispatch::RefreshSelectedItemSlotState() {
    if (!reuseGrid) {
        return;
    }
    for (int i = 0; i < reuseGrid->MaxCellData(); ++i) {
        if (auto cell = reuseGrid->GetCellData<CommonWearCompactCellData>(i)) {
            // Written on every cell, true or false, so the mark of the previous selection goes
            // away in the same pass. Without a selection all marks are cleared.
            cell->isPutOn = selectItem && cell->id == selectItem->id;
        }
    }
    reuseGrid->UpdateAllCellData(false);
}

// Gives none for an empty selection as well as for an owned entry, so a caller that gets any other
// value may use selectItem without a null check.
Sell UIDispatch::SellType() const {
    if (!selectItem || DataManager::Instance().HasDispatchItem(tab, selectItem->id)) {
        return Sell::none;
    }
    return selectItem->GetSellType();
}

void UIDispatch::RefreshInfomation() {
    if (!selectItem) {
        engine::Log::Warning(kTag, "item is null");
        return;
    }
    const int id = selectItem->id;
    if (texIcon) {
        texIcon->SetImage(ResourceManager::Instance().GetDispatchItemIcon(tab, id, eIconSize::middle));
    }
    SetText(lbName, Tables().GetStringDispatchItemName(tab, id));
    SetText(lbDesc, Tables().GetStringDispatchItemDesc(tab, id));
    // Ownership wins over the table: an owned vehicle sold for sapphires comes back as none, so it
    // shows the in-stock text and no price.
    const Sell sell = SellType();
    SetShown(objHold, sell != Sell::sapphire);
    SetShown(objPurchase, sell == Sell::sapphire);
    SetShown(objNotHold, false);
    SetShown(objCannotBuy, false);
    // Only the VIP and stage cases fill this. For the others it stays empty, which hides the
    // how-to-get box at the end.
    std::string howTo;
    switch (sell) {
        case Sell::none:
            SetText(lbHold, Text("dispatch_in_stock"));
            break;
        case Sell::sapphire:
            SetText(lbPrice, N0(selectItem->price));
            break;
        case Sell::vip:
            SetText(lbHold, Text("content_name_iapshop"));
            howTo = Utils::CreateStringBuilderStrFormat(Text("dispatch_obtain_vip_level"), {selectItem->vip_level});
            break;
        case Sell::stage:
            SetText(lbHold, Text("content_name_journey"));
            howTo = Tables().GetStringOpenConditionStage(selectItem->stage_id);
            break;
    }
    SetText(lbHowToGet, howTo);
    SetShown(objHowToGet, !howTo.empty());
}

// With two trips out the label ends in "(2)". The red dot has its own check and doesn't depend on
// that count.
void UIDispatch::RefreshProgress() {
    const DataManager& data = DataManager::Instance();
    SetText(lbProgress, Utils::CreateStringBuilderStrFormat(
                            "{0}({1})", {Text("common_proceeding"), data.GetDispatchProgressCount()}));
    SetShown(objProgressNew, INewMarks::Get().CheckDispath());
}

void UIDispatch::RefreshMileage() { SetText(lbMileage, N0(DataManager::Instance().GetHaveItemCount(kMileageItemId))); }

void UIDispatch::OnClickedProgress() {
    constexpr int kDispatchSlots = 1;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshopSlots, Utils::ToParameter(kDispatchSlots), true);
}

void UIDispatch::OnClickedGet() {
    UIManager& ui = UIManager::Instance();
    switch (SellType()) {
        case Sell::sapphire:
            // The static casts hold only because Select built the row under this same tab. Each
            // branch hands the popup the concrete record, not the base type.
            if (tab == eDispatchItem::vehicle) {
                ui.AddPopup(eUIPopup::UIPopupShopPurchase,
                            Utils::ToParameter(UIPopupShopPurchase::eType::dispatch,
                                               *std::static_pointer_cast<TableManager::DispatchVehicle>(selectItem)));
            } else {
                ui.AddPopup(eUIPopup::UIPopupShopPurchase,
                            Utils::ToParameter(UIPopupShopPurchase::eType::dispatch,
                                               *std::static_pointer_cast<TableManager::DispatchTeammate>(selectItem)));
            }
            break;
        case Sell::vip:
            ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIInAppShop), Utils::ToParameter(1));
            break;
        case Sell::stage:
            OpenLastChapter();
            break;
        case Sell::none:
            break;
    }
}

// The journey move opens the player's last chapter, asking for it first when it is not cached.
void UIDispatch::OpenLastChapter() { IContentsMove::Get().MoveContents(eMoveContents::Journey); }

void UIDispatch::OnClickedCar() {
    // A tap on the open tab does nothing, so the selection stays and the grid isn't refilled.
    if (tab == eDispatchItem::vehicle) {
        return;
    }
    // Must change before the two calls below, since both filling the grid and Select read it.
    tab = eDispatchItem::vehicle;
    RefreshTab();
    SetInfomationFirstItem();
}

void UIDispatch::OnClickedTeamMate() {
    if (tab == eDispatchItem::teammate) {
        return;
    }
    tab = eDispatchItem::teammate;
    RefreshTab();
    SetInfomationFirstItem();
}

// RefreshTab fills the grid with cells again, so the selection mark has to be put back after it.
// The selected entry itself doesn't change, and its panel is left as it is.
void UIDispatch::OnCompleteDispatchSlot() {
    RefreshTab();
    RefreshSelectedItemSlotState();
    RefreshProgress();
    RefreshMileage();
}

// The list is refilled first, as the new entry may change its place. The panel then finds it owned
// and swaps the price for the in-stock text, and the mark is set on the new cells last.
void UIDispatch::OnPurchasedItem() {
    RefreshTab();
    RefreshInfomation();
    RefreshSelectedItemSlotState();
}
