#pragma once
// The experience bar of the contest result and the auto-play result: fills by the gained
// experience over 60 frames, and when the gain crosses into a new level it fills the rest of the
// old level, flashes the level-up marker, and starts again from empty in the new one.

#include <string>

#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget.h"
#include "ui/UIBase.h"

class UIExpBar : public UIBase {
public:
    static constexpr int kSteps = 60;

    engine::Ref<engine::Slider> ExpBar;
    engine::Ref<engine::Widget> LvUpObj;  // optional
    int CurExp = 0;
    int GetExp = 0;
    int TotalExp = 0;
    int TargetExp = 0;
    int Lv = 0;
    engine::Ref<engine::Label> lvLabel;  // optional

    void OnStart() override;
    // The bar set to `exp` (a fraction of the level) at once.
    void DontMoveExp(float exp);
    void SetExp(int nCurExp, int nTotalExp, int nGetExp, int nLv,
                const engine::Ref<engine::Label>& levelLabel);

    float Value() const { return ExpBar ? ExpBar->Value() : 0.0f; }
    bool IsAnimating() const { return routine_.IsRunning(); }

private:
    void HideMarker();
    void FlashMarker();
    void SetLevelText(int level);
    engine::Routine CoExp();
    engine::Routine CoMarkerFade();

    engine::RoutineHandle routine_;
    engine::RoutineHandle marker_;
};
