/*
 * Expands one reward table id into a list of rewards and shows each as a row in a reusing grid.
 * The popup only fills the cell data; each slot draws itself in UpdateData and keeps its cell for
 * the later click on its button.
 */
#include "closet/UIPopupCollectionRewardInfo.h"

#include "closet/ClosetUi.h"

#include "core/SoundManager.h"
#include "engine/log.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace {

using ClosetUi::SetLabel;
using ClosetUi::Show;

}  // namespace

void UIPopupCollectionRewardInfo::SetData(const ParameterArray& param) {
    const int rewardId = UIParam::GetOr<int>(param, 1, 0);
    // Checked before anything is drawn: an unknown id is logged and leaves both the labels and the
    // grid untouched.
    if (!TableManager::Instance().rewardDataDic.contains(rewardId)) {
        engine::Log::Debug("UIPopupCollectionRewardInfo", "can not found reward id : " + std::to_string(rewardId));
        return;
    }
    SetLabel(lbTitle, Text("set_reward_check_title"));
    SetLabel(lbSetName, UIParam::Text(param, 0));
    SetLabel(lbConfirmBtn, Text("common_confirm"));
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (const RewardInfo& reward : RewardInfo::CreateRewardList(rewardId)) {
        auto cell = std::make_shared<UIPopupCollectionRewardInfoSlot::Cell>();
        cell->rewardInfo = reward;
        grid->AddItem(cell, false);
    }
    // Cells are added without a refresh, so this single call draws them all.
    grid->UpdateAllCellData(true);
}

// Slots are reused for different rows, so the button's visibility and the name's height are set
// both ways on each call, never just switched on.
void UIPopupCollectionRewardInfoSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell_ = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell_) {
        return;
    }
    const RewardInfo::UIData shown = RewardInfo::GetRewardUIData(&cell_->rewardInfo, eIconSize::icon);
    if (engine::Texture* icon = texIcon.Get()) {
        icon->SetImage(shown.texture);
    }
    SetLabel(lbName, shown.name);
    SetLabel(lbCount, shown.count);
    SetLabel(lbShowBtn, Text("common_see"));
    const eRewardType type = cell_->rewardInfo.rewardType;
    const bool wear = type == eRewardType::Wear || type == eRewardType::SetReward;
    if (engine::GameObject* button = objShowBtn.Get()) {
        button->SetActive(wear);
    }
    if (engine::Label* name = lbName.Get()) {
        // Rows with the button put the name at -39, and rows without it at -62.55.
        name->Owner()->GetTransform().localPosition.y = wear ? WEAR_POSITION_Y : ITEM_POSITION_Y;
    }
}

void UIPopupCollectionRewardInfoSlot::OnClickedShow() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // A slot that never received a matching cell plays the sound but opens nothing.
    if (cell_) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                       Utils::ToParameter(cell_->rewardInfo.Id, eRewardType::Wear, 0), false);
    }
}
