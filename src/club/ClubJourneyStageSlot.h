#pragma once
// One club stage of the club journey's list: its number, the points the club has made on it, a
// lock while the club has not opened it and a mark once cleared. A tap opens
// its stage info in the club journey state.

#include <memory>

#include "club/ClubJourneyStageData.h"
#include "engine/widgets/label.h"
#include "ui/UIReuseScrollViewCell.h"

class ClubJourneyStageSlot : public UIReuseScrollViewCell {
public:
    using Cell = ClubJourneyStageCellData;

    engine::Ref<engine::Label> stageNumLabel, pointLabel;
    engine::Ref<engine::GameObject> lockObj, clearObj;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickSlot();

    const std::shared_ptr<Cell>& Data() const { return cell_; }

private:
    std::shared_ptr<Cell> cell_;
};
