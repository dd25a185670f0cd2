#pragma once
// The lucky colour of the day (eUIPage 16): the day's brand and ten wears with how many of them
// the player owns and the collection bonus that earns; once the reward time has come, the day's
// reward (a skill card the server chooses) is taken. On the first visit of a day with the reward
// ready the card stays closed until it is opened; its opening animation calls back at its start
// and its end.
//
// Template: "UI/Page/UILuckyColor" (events/LuckyColorTemplates.h), its card's clips "none",
// "01_normal", "02_open" (with the events "PlayAnimationSound" and "OnAnimationEnd") and
// "03_result".

#include <array>
#include <string_view>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "player/state/events/EventRecords.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UIBase.h"
#include "ui/UIPage.h"

// The sparkle behind one of the day's wears: running from the start when it plays, already
// running (prewarmed) when the result is shown at once.
class LuckyColorItemSlot : public UIBase {
public:
    bool isPlay = true;
    engine::Ref<engine::GameObject> effectHolder;
    engine::Template effectTemplate;

    void OnEnable() override;
    void PlayAnim(bool play);
};

class UILuckyColor : public UIPage, public engine::AnimationEventReceiver {
public:
    static constexpr int kWears = 10;
    static constexpr const char* kDayKey = "LUCKYCOLORUPTIME";

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::GameObject> objResult;
    engine::Ref<engine::Animator> cardAnimator;
    engine::Ref<engine::GameObject> btnOpen;
    engine::Ref<engine::GameObject> brandPanel;
    engine::Ref<engine::GameObject> collectPanel;
    engine::Ref<engine::Label> lbResult;
    engine::Ref<engine::Label> lbBrand;
    engine::Ref<engine::Sprite> sprBrandLogo;
    engine::Ref<engine::Label> lbCollect;
    engine::Ref<engine::Label> lbBonus;
    engine::Ref<engine::Label> lbCountdown;
    engine::Ref<engine::GameObject> btnReceive;
    engine::Ref<engine::Label> lbReceive;
    std::array<engine::Ref<CommonCompactWearSlot>, kWears> wearSlots;
    std::array<engine::Ref<LuckyColorItemSlot>, kWears> itemSlots;

    ServerLuckyColorData serverLuckyColorData;
    float fRemainedTime = 0.0f;
    // Off while the opening animation plays: back does nothing then.
    bool backKeyOn = true;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void Refresh() override;
    void OnClose() override;

    void SetWearSlot();
    void RefreshCollectStatus();
    void OnClickSlot(int index);
    void OnClickGetResult();
    void RequsetLuckyColorResult();
    void OnClickOpen();
    void PlayAnimationSound();
    void OnAnimationEnd();
    void OnClickBlank();
    void OnClickCancelBtn();
    void OnClickOkBtn();
    void TimeCheck();
    bool ShowAnimationCheckState();
    void AnimationSkip();
    void PlayResultAnimation(float delay);
    void SetPeriodTime(float seconds);
    void CalcPeriodTime();

    void OnAnimationEvent(std::string_view function) override;

    // How many of the day's wears the player owns.
    int OwnedCount() const;

private:
    engine::Routine CoPeriod();
    engine::RoutineHandle _period;
};
