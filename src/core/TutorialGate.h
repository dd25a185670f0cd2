#pragma once
// What the floors below the tutorials ask of them, without naming them: whether one is playing
// (the page stack's keys then only show a toast, a server error or the end of a maintenance stops
// it), whether the advice mode is on, which tutorials are done, and whether the first runner's
// tutorial plays.
//
// The tutorial manager registers itself at the game's start-up; Get() then reaches it as its own
// Instance() would, creating it on first use. Without a registration (a build without the
// tutorials) no tutorial plays and none is done.

class TutorialGate {
public:
    virtual ~TutorialGate() = default;

    virtual bool IsTutorialPlaying() const = 0;
    virtual bool IsJangsAdvice() const = 0;
    virtual bool IsForceTutorialAllCompleted() const = 0;
    virtual bool IsClearPrecedingTutorialBeforeJourney() const = 0;
    virtual bool IsCompleted(int tutorialId) const = 0;
    // A tutorial of the first runner is playing: the lobby's day check then lets requests pass.
    virtual bool IsFirstRunnerPlaying() const = 0;
    // Stops the tutorial that is playing; nothing when none is.
    virtual void StopPlaying() = 0;

    static TutorialGate& Get();
    static void Register(TutorialGate& (*instance)());
};
