#pragma once
// The wears a stage needs: one where-to-get cell per required wear with the player's count, and a
// search button that narrows the dress room to the required wears the player owns.

#include <tsl/ordered_map.h>

#include "core/eWearType.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class UIPopupWearNeed : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> wearNeedLabel;
    engine::Ref<engine::Label> wearNeedCountLabel;
    engine::Ref<engine::Label> descriptionLabel;
    engine::Ref<engine::Label> warningLabel;
    engine::Ref<UIReuseGrid> reuseGrid;
    tsl::ordered_map<eWearType, int> needWearDic;

    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void SetUI();
    void OnClickSlot(int index);
    void OnClickSearchButton();
    void SearchWearNotFound();
    engine::Routine CoOpenAnimationComplete();
};
