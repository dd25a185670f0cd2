/*
 * Drives a contestant's score display and the curtain behind the stage. Init resets the totals and
 * the bar, then a score setter puts the round's score in nowScore. PlayProgressBarAnimation runs
 * CoBar, which calls UpdateProgressBar with values climbing from stackedScore by nowScore.
 * UpdateStackedScore then folds the round into the total, so it belongs after the animation has
 * been started. The curtain keeps no state of its own and passes tints and triggers straight to
 * its widgets.
 */
#include "ui/ContestWidgets.h"

#include <algorithm>

#include "core/Utils.h"
#include "engine/engine.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIRefs.h"

namespace contestrules {

float SegmentFraction(float value, float low, float high) {
    if (high <= low) {
        return value >= high ? 1.0f : 0.0f;
    }
    // A value of 150 between 100 and 300 gives 50 / 200 = 0.25; values outside the steps clamp to
    // 0 or 1.
    return std::clamp((value - low) / (high - low), 0.0f, 1.0f);
}

}  // namespace contestrules

namespace {

using UIRefs::SetText;

std::string Whole(int value) { return Utils::CreateStringBuilderStrFormat("{0:n0}", {value}); }

}  // namespace

void UIContestPlayer::Init(int step1, int step2, int step3) {
    stackedScore = 0;
    nowScore = 0;
    SetText(scoreLabel, "0");
    SetText(scoreInGemLabel, "0");
    SetText(lbBonusScoreName, Text("contentname_UIGirlTemple"));
    scoreStep = {step1, step2, step3};
    for (int i = 0; i < 3; ++i) {
        SetSegment(i, 0.0f);
    }
    // The fourth segment is filled here but hidden, because UpdateProgressBar only shows it and
    // never sets its value.
    SetSegment(3, 1.0f);
    ShowSegment(3, false);
}

// The bonus is display only: nowScore takes `score` alone, so the bar climbs by a bonus only if
// the caller has already counted it in `score`.
void UIContestPlayer::SetScoreAndAttributeInGem(int score, int bonusScore, int attributeId) {
    nowScore = score;
    SetText(scoreInGemLabel, Whole(score));
    if (objBonusScore) {
        objBonusScore->SetActive(bonusScore != 0);
    }
    if (bonusScore != 0) {
        SetText(lbBonusScore, Whole(bonusScore));
    }
    SetText(attributeLabelInGem, Text(Utils::GetAttributeName(attributeId)));
    const auto& colours = DataManager::Instance().eTypeColor;
    // Attribute ids start at 1 while the colour list starts at 0, so id 1 reads entry 0. An id
    // outside the list keeps the current colour.
    if (attributeBg && attributeId >= 1 && static_cast<size_t>(attributeId) <= colours.size()) {
        attributeBg->SetColor(colours[static_cast<size_t>(attributeId - 1)]);
    }
}

void UIContestPlayer::SetTrainingScore(int score) {
    nowScore = score;
    SetText(scoreInGemLabel, Whole(score));
    SetText(attributeLabelInGem, Text("contentname_UITraining"));
    if (attributeBg) {
        attributeBg->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    }
}

// With 300 stacked and 120 shown, the bar runs from 300 to 420. Calling UpdateStackedScore first
// would make it run from 420 to 540.
void UIContestPlayer::PlayProgressBarAnimation(float duration) {
    // Two running animations would write the same label and sliders in turn.
    if (barRoutine_.IsRunning()) {
        StopRoutine(barRoutine_);
    }
    const auto from = static_cast<float>(stackedScore);
    barRoutine_ = StartRoutine(CoBar(from, from + static_cast<float>(nowScore), duration));
}

engine::Routine UIContestPlayer::CoBar(float from, float to, float duration) {
    float elapsed = 0.0f;
    UpdateProgressBar(from);
    // A duration of 0 or less skips the loop, so nothing is divided by it, and the bar jumps to
    // its end. The end points were passed by value, so UpdateStackedScore may run meanwhile.
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Get().Time().deltaTime;
        UpdateProgressBar(from + (to - from) * std::min(elapsed / duration, 1.0f));
    }
    // Sets the exact end value, since the label drops fractions and a rounding error in the
    // interpolation could show one point too few.
    UpdateProgressBar(to);
}

// With steps 100, 300 and 600, a value of 450 fills segment 1 and sets segment 2 to 150 / 300 =
// 0.5. Exactly 100 still belongs to segment 0, while exactly 600 already shows the full bar.
void UIContestPlayer::UpdateProgressBar(float value) {
    SetText(scoreLabel, Whole(static_cast<int>(value)));
    const auto s0 = static_cast<float>(scoreStep[0]);
    const auto s1 = static_cast<float>(scoreStep[1]);
    const auto s2 = static_cast<float>(scoreStep[2]);
    if (value <= s0) {
        SetSegment(0, contestrules::SegmentFraction(value, 0.0f, s0));
    } else if (value <= s1) {
        SetSegment(0, 1.0f);
        ShowSegment(0, true);
        ShowSegment(1, true);
        SetSegment(1, contestrules::SegmentFraction(value, s0, s1));
    } else if (value < s2) {
        SetSegment(1, 1.0f);
        ShowSegment(1, true);
        ShowSegment(2, true);
        SetSegment(2, contestrules::SegmentFraction(value, s1, s2));
    } else {
        SetSegment(2, 1.0f);
        ShowSegment(2, true);
        ShowSegment(3, true);
    }
}

void UIContestPlayer::UpdateStackedScore() { stackedScore += nowScore; }

float UIContestPlayer::SegmentValue(int index) const {
    const auto& segment = progressBar[static_cast<size_t>(index)];
    const auto* slider = segment ? segment->GetComponent<engine::Slider>() : nullptr;
    return slider != nullptr ? slider->Value() : 0.0f;
}

bool UIContestPlayer::SegmentShown(int index) const {
    const auto& segment = progressBar[static_cast<size_t>(index)];
    return segment && segment->ActiveSelf();
}

void UIContestPlayer::SetSegment(int index, float value) {
    const auto& segment = progressBar[static_cast<size_t>(index)];
    if (auto* slider = segment ? segment->GetComponent<engine::Slider>() : nullptr) {
        slider->SetValue(value);
    }
}

void UIContestPlayer::ShowSegment(int index, bool shown) {
    UIRefs::SetShown(progressBar[static_cast<size_t>(index)], shown);
}

void UICurtainBackground::SetCurtainBackground(eUIPage page) {
    // Pages without a case of their own get opaque black.
    engine::Color tint{0.0f, 0.0f, 0.0f, 1.0f};
    switch (page) {
        case eUIPage::UIFashionWeekReady: tint = {160.0f / 255, 160.0f / 255, 160.0f / 255, 1.0f}; break;
        case eUIPage::UIFashionAcademyReady: tint = {150.0f / 255, 175.0f / 255, 1.0f, 1.0f}; break;
        case eUIPage::UIContest: tint = {30.0f / 255, 230.0f / 255, 230.0f / 255, 1.0f}; break;
        default: break;
    }
    if (bgRenderer) {
        bgRenderer->SetColor(tint);
    }
}

void UICurtainBackground::ActiveSpotLight(bool shown) { UIRefs::SetShown(spotLightObject, shown); }

void UICurtainBackground::SetSpotLightAnimation(eSpotLightState state) {
    // Indexed by the value of eSpotLightState, so the order here must match the enum.
    static constexpr const char* kTriggers[] = {"open", "next", "right", "left"};
    if (spotLightCtrl) {
        spotLightCtrl->SetTrigger(kTriggers[static_cast<int>(state)]);
    }
}
