/*
 * Gives access to the tutorial gate through one RegisteredInstance slot, which Get and Register
 * share. NoTutorials is the slot's fallback type, so callers can query the gate without first
 * testing whether tutorials exist.
 */
#include "core/TutorialGate.h"

#include "core/RegisteredInstance.h"

namespace {

// Completion queries answer false too, so code waiting for a finished tutorial sees it as not
// done. Chapter moves pass through unchanged, and JangsAdviceId keeps the base's -1.
class NoTutorials final : public TutorialGate {
public:
    bool IsTutorialPlaying() const override { return false; }
    bool IsJangsAdvice() const override { return false; }
    bool IsForceTutorialAllCompleted() const override { return false; }
    bool IsClearPrecedingTutorialBeforeJourney() const override { return false; }
    bool IsCompleted(int /*tutorialId*/) const override { return false; }
    int CurrentTutorialId() const override { return NONE_TUTORIAL; }
    int HookingChapterId(int chapterId) const override { return chapterId; }
    bool IsClearConditionStage(int /*stageId*/) const override { return false; }
    bool IsFirstRunnerPlaying() const override { return false; }
    void StopPlaying() override {}
    void ActiveMessageBox() override {}
    int FirstRunnerStep() const override { return 0; }
};

using Slot = RegisteredInstance<TutorialGate, NoTutorials>;

}  // namespace

TutorialGate& TutorialGate::Get() {
    return Slot::Get();
}

void TutorialGate::Register(TutorialGate& (*instance)()) {
    Slot::Register(instance);
}
