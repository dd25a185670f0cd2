/*
 * Shows what a roll of several dice brought, from a positional parameter list. SetData unpacks the
 * list into members, fills one row per die through EventRollplayResultSlot::Set, then shows either
 * the goal and lap rewards or a note that there are none. The reward lists stay in members because
 * OnClose needs two of them again: it merges the tile and lap rewards and hands them to the common
 * reward popup.
 */
#include "events/UIPopupEventRollPlayResult.h"

#include <memory>
#include <string>

#include "core/TextFormat.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;
// Switches the whole object that carries the component, not just the component; a reference that
// is empty or gone is skipped.
template <class C>
void Show(const engine::Ref<C>& part, bool shown) {
    if (C* live = part.Get()) {
        live->Owner()->SetActive(shown);
    }
}
// Returns a copy, or a value-initialised T when Get finds nothing: 0 for a number, an empty list
// for a vector. SetData can therefore read every position without checks of its own.
template <class T>
T Item(const ParameterArray& param, std::size_t index) {
    const T* value = UIParam::Get<T>(param, index);
    return value != nullptr ? *value : T{};
}

}  // namespace

void EventRollplayResultSlot::Set(int count, int diceNum, const RewardInfo& rewardInfo) {
    SetText(lbNum, std::to_string(count));
    SetText(lbStart, Text("dice_event_start_tile"));
    // A PetTicket entry stands for the start tile here: the row shows the start text in place of
    // an icon and a count.
    const bool start = rewardInfo.rewardType == eRewardType::PetTicket;
    Show(lbStart, start);
    Show(lbItemCount, !start);
    if (texIcon) {
        texIcon->SetEnabled(!start);
    }
    if (start) {
        SetText(lbItemCount, "");
    } else {
        const RewardInfo::UIData shown = RewardInfo::GetRewardUIData(&rewardInfo, eIconSize::icon);
        if (texIcon) {
            texIcon->SetImage(shown.texture);
        }
        SetText(lbItemCount, shown.count);
    }
    // Faces count from 1 and the array from 0, so a value of 4 shows objDice[3] alone. A value
    // outside 1 to 6 shows no face.
    for (size_t i = 0; i < objDice.size(); ++i) {
        UIRefs::SetShown(objDice[i], diceNum == static_cast<int>(i) + 1);
    }
}

void UIPopupEventRollPlayResult::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    const int dice = Item<int>(param, 0);
    _tileRewardsAll = Item<std::vector<RewardInfo>>(param, 1);
    _tileRewards = Item<std::vector<RewardInfo>>(param, 2);
    _runsRewards = Item<std::vector<RewardInfo>>(param, 3);
    _completeRewards = Item<std::vector<RewardInfo>>(param, 4);
    const std::vector<int> values = Item<std::vector<int>>(param, 5);
    const int reached = Item<int>(param, 6);

    SetText(lbTitle, TextFormat::Format(Text("dice_event_result_title"), {dice}));
    SetText(lbConfirm, Text("common_confirm"));
    SetText(lbDesc, Text("dice_event_result_desc"));
    SetText(lbRunDesc, Text("dice_event_result_runs_desc"));
    SetText(lbCompleteDesc, Text("dice_event_result_complete_desc"));
    SetText(lbRunsDiableDesc, Text("dice_event_result_no_desc"));
    // The dashes stay for whichever of the two lists is empty; the branches below overwrite them.
    SetText(lbRunsCount, "-");
    SetText(lbCompleteCount, "-");

    for (size_t i = 0; i < slots.size(); ++i) {
        EventRollplayResultSlot* slot = slots[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // Dice and entries are paired by position; a die without its entry is not shown.
        const bool shown = i < values.size() && i < _tileRewardsAll.size();
        // With 4 values and 4 entries, the first 4 rows show and the other 6 are hidden.
        slot->Owner()->SetActive(shown);
        if (shown) {
            slot->Set(static_cast<int>(i) + 1, values[i], _tileRewardsAll[i]);
        }
    }
    const bool any = !_runsRewards.empty() || !_completeRewards.empty();
    UIRefs::SetShown(objRuns, any);
    UIRefs::SetShown(objRunsDiable, !any);
    if (!any) {
        return;
    }
    if (_runsRewards.empty()) {
        Show(runsWearSlot, false);
    } else {
        // The number comes from the caller's parameter, not from the size of the list; the slot
        // shows only the first goal reward.
        SetText(lbRunsCount, std::to_string(reached));
        Show(runsWearSlot, true);
        if (runsWearSlot) {
            auto cell = std::make_shared<CommonWearCompactCellData>();
            cell->slotState = eCommonWearCompactSlotState::reward;
            cell->rewardType = eRewardType::Wear;
            cell->id = _runsRewards.front().Id;
            cell->count = 1;
            runsWearSlot->UpdateData(cell);
        }
    }
    if (UIReuseGrid* grid = reuseComplete.Get()) {
        // Cleared even when there are no lap rewards, so that cells of an earlier call do not
        // stay.
        grid->RemoveCellAll();
        if (!_completeRewards.empty()) {
            // Counts the entries, not the sum of their Count fields.
            SetText(lbCompleteCount, std::to_string(_completeRewards.size()));
            for (const RewardInfo& reward : _completeRewards) {
                auto cell = std::make_shared<CommonWearCompactCellData>();
                cell->slotState = eCommonWearCompactSlotState::reward;
                cell->id = reward.Id;
                cell->rewardType = reward.rewardType;
                cell->count = reward.Count;
                grid->AddItem(cell, false);
            }
        }
        grid->UpdateAllCellData(true);
        // Child 0 keeps its scale; a grid with fewer than two children is left as it is.
        for (size_t i = 1; i < grid->Owner()->ChildCount(); ++i) {
            grid->Owner()->Child(i)->GetTransform().localScale = {0.8f, 0.8f};
        }
    }
}

void UIPopupEventRollPlayResult::OnClose() {
    UIPopup::OnClose();
    // MergeRewardInfo gets _tileRewards, not the per-die _tileRewardsAll that the rows were drawn
    // from.
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(
        RewardInfo::MergeRewardInfo({_tileRewards, _completeRewards})));
}
