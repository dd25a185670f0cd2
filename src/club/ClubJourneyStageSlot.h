#pragma once
// One club stage of the club journey's list: "chapter - stage", its title and theme icon, the
// model look of the stage, and the club's progress toward its clear points; a cover while the club
// has not opened it. A tap on an open stage opens its stage info in the club journey state.

#include <memory>

#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "ui/ClubJourneyStageData.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIReuseScrollViewCell.h"

class ClubJourneyStageSlot : public UIReuseScrollViewCell {
public:
    using Cell = ClubJourneyStageCellData;

    engine::Ref<engine::Label> stageInfoLabel;
    engine::Ref<engine::Label> stageTitleLabel;
    engine::Ref<engine::Label> stageProgressLabel;
    engine::Ref<engine::Label> stageInactiveLabel;
    engine::Ref<engine::Texture> stageThemaTexture;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::GameObject> stageInactiveObj;
    engine::Ref<UIMultiRoleCharacter> character;
    std::shared_ptr<Cell> cell;
    int currStage = -1;
    bool isOpen = false;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void SetData();
    void SetWearData();
    void OnClickSlot();

    const std::shared_ptr<Cell>& Data() const { return cell; }
};
