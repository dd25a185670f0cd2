#include "ui/CommonCompactWearSlot.h"

#include "core/TextFormat.h"
#include "player/RewardInfo.h"

void CommonCompactWearSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto data = std::dynamic_pointer_cast<CommonWearCompactCellData>(cellData);
    if (!data) {
        return;
    }
    data_ = std::move(data);
    const RewardInfo::UIData ui =
        RewardInfo::GetRewardUIData(data_->rewardType, data_->id, eIconSize::icon);
    if (texIcon) {
        texIcon->SetImage(ui.texture);
    }
    if (lbName) {
        lbName->SetText(ui.name);
    }
    if (lbCount) {
        lbCount->Owner()->SetActive(data_->count >= 1);
        lbCount->SetText(data_->count >= 1 ? TextFormat::ToString(data_->count, "N0") : "");
    }
}
