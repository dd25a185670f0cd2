#pragma once
// The table-scripted tutorials: triggers on the event bus, steps, pointer and message box.

#include <array>
#include <span>

#include "core/MonoSingleton.h"
#include "core/TutorialGate.h"
#include "engine/routine.h"

class TutorialManager2 : public MonoSingleton<TutorialManager2>, public TutorialGate {
public:
    void Init() override;
    void Clear() override;

    // True while a tutorial action runs. The step runner sets it; the page stack's back and up
    // keys read it and only show a toast meanwhile.
    bool IsTutorialPlaying() const override { return m_isTutorialPlaying; }
    // True while the tutorial's advice mode is on.
    bool IsJangsAdvice() const override { return m_isJangsAdvice; }
    // TutorialManager's isTutorialPlaying.
    bool IsFirstRunnerPlaying() const override;

    // Whether the forced tutorials are all done. Before the server's progress is loaded: the
    // account record's tutorial_complete_yn is exactly "Y". After: that, or no forced tutorial's
    // progress record reads "N" ignoring case (a missing record counts as not done).
    bool IsForceTutorialAllCompleted() const override;
    // Whether the tutorials before the story journey are all done, by the same rule over
    // TUTORIAL_BEFORE_OPEN_JOURNEY.
    bool IsClearPrecedingTutorialBeforeJourney() const override;
    // Whether one tutorial is done. Before the server's progress is loaded: the account record's
    // tutorial_complete_yn is exactly "Y". After: its progress record reads "Y" ignoring case (a
    // missing record counts as not done).
    bool IsCompleted(int tutorialId) const override;

    // The forced tutorials, resumed at lobby entry until done.
    static constexpr std::array<int, 3> FORCE_TUTORIAL = {1, 2, 3};
    // The tutorials that precede the opening of the story journey.
    static constexpr std::array<int, 6> TUTORIAL_BEFORE_OPEN_JOURNEY = {1, 2, 3, 4, 5, 6};
    // Set once the server's progress has been loaded; stays set through resets.
    bool _tutorialDataInitialized = false;

    void SetTutorialPlaying(bool playing) { m_isTutorialPlaying = playing; }
    // Clears the manager when a tutorial is playing.
    void StopPlaying() override;

    // ---- lobby start ----
    // The lobby scene's start-up check. An account whose tutorial_complete_yn is "Y" gets the
    // main lobby page at once, without a request. Otherwise it waits until a session exists,
    // fetches the progress (GET /v1/tutorial), hides the lobby's cover and opens the main lobby
    // page: the forced tutorials' own steps, which would resume one in progress, are not built
    // yet, so none is resumed. A failed fetch leaves the cover up, as the error popup's reset
    // rebuilds the scene.
    engine::Routine CoCheckTutorialAllFinish();
    void SetJangsAdvice(bool advice) { m_isJangsAdvice = advice; }

    // ---- content moves ----
    // The chapter a story map opens at: the asked one once the tutorials before the journey are
    // done, the tutorial chapter until then.
    int HookingChapterId(int chapterId) const;
    static constexpr int CHAPTER_JANG = 10100;
    // The tutorial being built or played, NONE_TUTORIAL when none is; the step runner sets it.
    static constexpr int NONE_TUTORIAL = -1;
    int CurrentTutorialId() const { return m_currentTutorialId; }
    void SetCurrentTutorialId(int tutorialId) { m_currentTutorialId = tutorialId; }

private:
    // The shared rule of the list queries: the account's flag before the progress is loaded or
    // when it is "Y"; else no tutorial of the list whose record is missing or reads "N".
    bool AllCompleted(std::span<const int> tutorials) const;

    bool m_isTutorialPlaying = false;
    bool m_isJangsAdvice = false;
    int m_currentTutorialId = NONE_TUTORIAL;
};
