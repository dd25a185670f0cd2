#include "core/TutorialGate.h"

namespace {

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
};

using Instance = TutorialGate& (*)();

// A function's own static, so a registration made while the libraries load finds it ready.
Instance& Registered() {
    static Instance instance = nullptr;
    return instance;
}

}  // namespace

TutorialGate& TutorialGate::Get() {
    if (const Instance instance = Registered()) {
        return instance();
    }
    static NoTutorials none;
    return none;
}

void TutorialGate::Register(TutorialGate& (*instance)()) {
    Registered() = instance;
}
