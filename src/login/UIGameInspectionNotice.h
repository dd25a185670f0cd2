#pragma once
// The in-game maintenance banner, made once under "UI Root/SystemMsg" by
// UIManager::InitInspectionNotice when the maintenance poll finds a plan, and re-armed by every
// later plan. All its times are server times (TimeManager::presentServerTime).
//
// Once armed it watches the time left each frame: silent while more than three hours are left,
// then a reminder (the panel slides down from above the top edge, stays SHOW_DURATION seconds
// and slides back) every 10 minutes while an hour or more is left, every 5 minutes from 59
// minutes, every minute from 9 minutes, and for the last five minutes a standing banner that
// stays down with its countdown refreshed every frame. When the time has passed the banner
// disarms and hides until the next Init.
//
// Template: "UI/Components/UIGameInspectionNotice" (BuildTemplate): the root sits on the top
// edge of the 720 × 1280 layout and stays active (its Update runs the countdown); the panel
// below it is what slides and hides.

#include <string>

#include "core/DateTime.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "ui/IMaintenanceBanner.h"

class UIGameInspectionNotice : public engine::Component, public IMaintenanceBanner {
public:
    static constexpr engine::Vec2 POS_START{0.0f, 100.0f};  // hidden above the edge
    static constexpr engine::Vec2 POS_END{0.0f, -143.0f};   // shown
    static constexpr float POPUP_DURATION = 0.5f;            // one slide, seconds
    static constexpr float SHOW_DURATION = 7.0f;             // a reminder stays down, seconds
    // Time left from which reminders run, seconds.
    static constexpr double kNoticeWindowSeconds = 10800.0;

    engine::Ref<engine::Panel> panelMsg;
    engine::Ref<engine::GameObject> objMsg;
    engine::Ref<engine::Label> lbMsg;
    engine::Ref<engine::Sprite> sprIcon;

    // Arms the banner for a maintenance at `time` of kind `type` ("r" planned, "e" urgent; kept
    // in lower case), forgetting any earlier plan, reminder or slide; the panel starts hidden.
    void Init(const DateTime& time, const std::string& type) override;

    void Update() override;

    // One reminder: down, SHOW_DURATION seconds, up, hidden.
    void PlayAnimation();
    // The banner's text for the time left now.
    void SetMsg();

    // The smallest date-time when nothing is armed.
    const DateTime& InspectionTime() const { return _inspectionTime; }
    const std::string& InspectionType() const { return _inspectionType; }
    bool IsArmed() const { return _inspectionTime != DateTime::MinValue(); }
    bool IsShown() const;
    bool IsSequencePlaying() const { return _sequence.IsRunning(); }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    engine::GameObject* Panel() const;
    void HidePanel();
    void ShowStanding();
    engine::Routine CoSequence();
    engine::Routine CoSlide(float toY, bool easeIn);

    DateTime _inspectionTime;
    std::string _inspectionType;
    DateTime _lastNoticeTime;
    engine::RoutineHandle _sequence;
    engine::RoutineHandle _slideIn;  // the standing banner's slide, outside any reminder
};
