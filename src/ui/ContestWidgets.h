#pragma once
// The contest's two widgets: a contestant's score board (the round's score and attribute in a
// gem, the running total filling a three-step bar) and the stage's tinted curtain with its
// spotlight, which the academy and fashion-week pages tint and animate too.
//
// The bar animates on the engine's scaled clock, so a time scale of 0 (an open exit
// confirmation) stops it where it is. Main thread only.

#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "tables/eUIPage.h"
#include "ui/UIBase.h"

namespace contestrules {

// How full one bar segment is for value v between its steps `low` and `high`. Steps that leave
// no room (a first step of 0, or two equal steps) fill the segment once v reaches the upper step
// instead of dividing by nothing.
float SegmentFraction(float value, float low, float high);

}  // namespace contestrules

class UIContestPlayer : public UIBase {
public:
    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> scoreInGemLabel;
    engine::Ref<engine::Label> attributeLabelInGem;
    engine::Ref<engine::Sprite> attributeBg;
    // The segments, each with its slider: up to the first step, to the second, to the third, and
    // the full bar once the third is reached.
    std::array<engine::Ref<engine::GameObject>, 4> progressBar;
    engine::Ref<engine::ParticleSystem> prtMatching;
    engine::Ref<engine::ParticleSystem> prtUnmatching;
    engine::Ref<engine::GameObject> objBonusScore;
    engine::Ref<engine::Label> lbBonusScoreName;
    engine::Ref<engine::Label> lbBonusScore;
    int nowScore = 0;
    int stackedScore = 0;
    std::array<int, 3> scoreStep{};

    void Init(int step1, int step2, int step3);
    void SetScoreAndAttributeInGem(int score, int bonusScore, int attributeId);
    void SetTrainingScore(int score);
    // From the stacked score to the stacked score plus the shown score over `duration` seconds.
    void PlayProgressBarAnimation(float duration);
    void UpdateProgressBar(float value);
    void UpdateStackedScore();

    bool IsBarAnimating() const { return barRoutine_.IsRunning(); }
    float SegmentValue(int index) const;
    bool SegmentShown(int index) const;

private:
    void SetSegment(int index, float value);
    void ShowSegment(int index, bool shown);
    engine::Routine CoBar(float from, float to, float duration);

    engine::RoutineHandle barRoutine_;
};

class UICurtainBackground : public UIBase {
public:
    enum class eSpotLightState { open = 0, next = 1, right = 2, left = 3 };

    engine::Ref<engine::Sprite> bgRenderer;
    engine::Ref<engine::GameObject> spotLightObject;
    engine::Ref<engine::Animator> spotLightCtrl;

    void SetCurtainBackground(eUIPage page);
    void ActiveSpotLight(bool shown);
    void SetSpotLightAnimation(eSpotLightState state);
};
