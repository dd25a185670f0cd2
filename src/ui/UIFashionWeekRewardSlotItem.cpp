/*
 * Fills a reward cell with the data its recycling list hands over; the cast decides whether the
 * data is accepted, and each widget is filled only if it is set.
 */
#include "ui/UIFashionWeekRewardSlotItem.h"

#include "core/TextFormat.h"

void UIFashionWeekRewardSlotItem::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto data = std::dynamic_pointer_cast<CellData>(cellData);
    if (!data) {
        return;
    }
    data_ = data;
    const RewardInfo::UIData shown = RewardInfo::GetRewardUIData(data->data.get(), eIconSize::icon);
    if (nameLbl) {
        nameLbl->SetText(shown.name);
    }
    if (costLbl) {
        // A count of "1" with a maxValue of 5 reads "1-5".
        costLbl->SetText(data->maxValue != 0
                             ? TextFormat::Format("{0}-{1}", {shown.count, data->maxValue})
                             : shown.count);
    }
    if (objectIcon) {
        objectIcon->SetImage(shown.texture);
        objectIcon->MakePixelPerfect();
    }
}
