#pragma once
// The VIP level-up popup (eUIPopup UIPopupVipLevelUp), opened by whoever reported the new level
// (the mail box) once the server's VIP record and the reward goods are applied. It shows the new
// level and raises the client's counts that follow the level until the next login brings the
// server's own: the heart maximum, today's stage recharges of every stage in the journey (never
// past the new level's count) and the free recharges. After five seconds it gives way to the
// VIP reward popup with its own parameters.
//
// Parameters: [0] the level before (int), [1] the levels gained (int), [2] the goods already
// applied (RewardInfoList), shown when the reward popup closes, [3] a flag handed on (bool).
//
// Template: "UI/Popup/UIPopupVipLevelUp" (VipTemplates).

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "ui/UIPopup.h"

class UIPopupVipLevelUp : public UIPopup {
public:
    static constexpr float kRewardDelaySeconds = 5.0f;

    engine::Ref<engine::Texture> texVipIcon;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbSubTitle;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Label> lbProgress;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    // The free recharges the player gains from `beforeLevel` to the present level.
    void GainFreeRechargeCount(int beforeLevel);
    // Today's stage recharges raised by the growth from `beforeLevel` to the present level.
    static void RaiseStageRecharges(int beforeLevel);

private:
    engine::Routine CoOpenReward();

    ParameterArray param_;
};
