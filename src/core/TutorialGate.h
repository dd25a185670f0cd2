#pragma once
// What the floors below the tutorials ask of them, without naming them: whether one is playing
// and which (the page stack's keys then only show a toast, a server error or the end of a
// maintenance stops it, the shops and the contest hold back what would cover its steps), whether
// the advice mode is on, which tutorials are done, which chapter and stage a tutorial still
// waits on, and whether the first runner's tutorial plays.
//
// The tutorial manager registers itself at the game's start-up; Get() then reaches it as its own
// Instance() would, creating it on first use. Without a registration (a build without the
// tutorials) no tutorial plays and none is done.

class TutorialGate {
public:
    static constexpr int NONE_TUTORIAL = -1;

    virtual ~TutorialGate() = default;

    virtual bool IsTutorialPlaying() const = 0;
    virtual bool IsJangsAdvice() const = 0;
    // The advice that plays (its eJangAdvice), -1 for none.
    virtual int JangsAdviceId() const { return -1; }
    virtual bool IsForceTutorialAllCompleted() const = 0;
    virtual bool IsClearPrecedingTutorialBeforeJourney() const = 0;
    virtual bool IsCompleted(int tutorialId) const = 0;
    // The tutorial being built or played, NONE_TUTORIAL for none.
    virtual int CurrentTutorialId() const = 0;
    // The chapter a journey move lands on: the asked one once the tutorials before the journey
    // are done, else the first tutorial's chapter.
    virtual int HookingChapterId(int chapterId) const = 0;
    // A stage-clear tutorial still waits on this stage.
    virtual bool IsClearConditionStage(int stageId) const = 0;
    // A tutorial of the first runner is playing: the lobby's day check then lets requests pass.
    virtual bool IsFirstRunnerPlaying() const = 0;
    // Stops the tutorial that is playing; nothing when none is.
    virtual void StopPlaying() = 0;
    // Shows the first runner's message box (a popup that guides with it opened).
    virtual void ActiveMessageBox() = 0;
    // The step tutorial the first runner is playing (its eTutorialStep), 0 for none.
    virtual int FirstRunnerStep() const = 0;

    static TutorialGate& Get();
    static void Register(TutorialGate& (*instance)());
};
