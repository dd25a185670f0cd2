/*
 * Lists the wears in needWearDic with the player's count for each and lets the player search the
 * dress room for the owned ones. SetData has to fill needWearDic before OnStart, because OnStart
 * calls SetUI, which builds the cells from it. A tap on a cell opens the path popup for that wear,
 * and the search button hands the owned wears to the current UIDressRoom page.
 */
#include "dressroom/UIPopupWearNeed.h"

#include <memory>
#include <vector>

#include "core/TutorialGate.h"
#include "dressroom/UIDressRoom.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/UIManager.h"

void UIPopupWearNeed::OnAwake() {
    UIPopup::OnAwake();
    for (const auto* label : {&titleLabel, &wearNeedLabel}) {
        if (engine::Label* live = label->Get()) {
            live->SetText(Text("txt_need_wear"));
        }
    }
    if (descriptionLabel) {
        descriptionLabel->SetText(Text("hint_des2"));
    }
    if (warningLabel) {
        warningLabel->SetText(Text("txt_cloth_search_msg"));
    }
}

// A missing parameter empties the list, so needs from an earlier call never remain.
void UIPopupWearNeed::SetData(const ParameterArray& param) {
    if (const auto* look = UIParam::Get<tsl::ordered_map<eWearType, int>>(param, 0)) {
        needWearDic = *look;
    } else {
        needWearDic.clear();
    }
}

void UIPopupWearNeed::OnStart() {
    UIPopup::OnStart();
    SetUI();
}

void UIPopupWearNeed::SetUI() {
    const UIDressRoom* page = UIManager::Instance().GetCurrentPageInstance<UIDressRoom>();
    // The owned number comes from the dress room page and is 0 when that page is not current. With
    // five needed wears and two found, the label reads "2/5".
    const int owned = page != nullptr ? page->CheckNeedWearList() : 0;
    if (wearNeedCountLabel) {
        wearNeedCountLabel->SetText(std::to_string(owned) + "/" + std::to_string(needWearDic.size()));
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const auto& wears = TableManager::Instance().wearDataDic;
    engine::Ref<UIPopupWearNeed> self(this);
    for (const auto& [type, wearId] : needWearDic) {
        // A wear without a table row gets no cell, though it still counts in the total above.
        if (!wears.contains(wearId)) {
            continue;
        }
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->slotState = eCommonWearCompactSlotState::hasroute;
        cell->id = wearId;
        cell->rewardType = eRewardType::Wear;
        cell->count = DataManager::Instance().GetUserItemCount(eUserItemType::wear, wearId);
        cell->slotClickAction = [self](int index) {
            if (UIPopupWearNeed* live = self.Get()) {
                live->OnClickSlot(index);
            }
        };
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupWearNeed::OnClickSlot(int index) {
    UIReuseGrid* grid = reuseGrid.Get();
    // A null cell covers both a missing grid and an index without cell data.
    auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    if (!cell) {
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupGetPath,
                                   Utils::ToParameter(cell->id, eUserItemType::wear), true);
}

void UIPopupWearNeed::OnClickSearchButton() {
    std::vector<TableManager::WearData> owned;
    const auto& wears = TableManager::Instance().wearDataDic;
    for (const auto& [type, wearId] : needWearDic) {
        const auto wear = wears.find(wearId);
        if (wear != wears.end() && DataManager::Instance().IsHaveUserItem(eUserItemType::wear, wearId)) {
            owned.push_back(wear->second);
        }
    }
    // With nothing owned the popup stays open and only shows a toast; otherwise the page takes the
    // wears and the popup closes.
    if (owned.empty()) {
        SearchWearNotFound();
        return;
    }
    if (UIDressRoom* page = UIManager::Instance().GetCurrentPageInstance<UIDressRoom>()) {
        page->SetNeedAndHintWear(owned, false);
    }
    OnClose();
}

void UIPopupWearNeed::SearchWearNotFound() {
    UIManager::Instance().SetToastPopup(Text("txt_cloth_error"));
}

engine::Routine UIPopupWearNeed::CoOpenAnimationComplete() {
    // Waits for the next frame before the tutorial gate is told to act.
    co_await engine::NextFrame{};
    TutorialGate::Get().ActiveMessageBox();
}
