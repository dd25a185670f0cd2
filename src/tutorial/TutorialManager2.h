#pragma once
// The table-scripted tutorials: they start by themselves on page and popup events when the
// conditions of their first row hold, play their steps through the step runner and the guide
// overlay, and are recorded on the server. The lobby resumes an unfinished forced tutorial at
// every entry; other subsystems ask the state queries.
//
// Contract:
// - Init subscribes the trigger under "TUTORIAL_TRIGGER" for Enter and OpenPopup (again at every
//   lobby entry, which replaces both). A trigger runs the start check only once the progress is
//   loaded and no tutorial is in progress; at most one tutorial starts per check, the first of
//   the table's order whose first row's conditions all hold.
// - StartTutorial and the start check run inside the event that triggers them up to their first
//   wait, so the account's inprogress_tutorial is set before another event can start a second.
// - A tutorial ends through TutorialFinished whatever its outcome: cleaned screen, forgotten
//   runner, inprogress_tutorial 0, the finish-all check, and every wait subscription of its steps
//   removed. Only a run that reached its end is recorded complete.
// - Clear (game reset, a server error while a tutorial plays) stops the tutorial's routines,
//   cleans the overlay and forgets the tutorial; the progress stays loaded.
// Main thread only.

#include <array>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/TutorialGate.h"
#include "engine/routine.h"
#include "tables/TableManager.h"
#include "tables/eUIPage.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/eTutorialId.h"
#include "ui/UIParam.h"

class TutorialGuideObj;

class TutorialManager2 : public MonoSingleton<TutorialManager2>, public TutorialGate {
public:
    void Init() override;
    void Clear() override;

    // ---- constants ----
    static constexpr std::array<int, 6> TUTORIAL_BEFORE_OPEN_JOURNEY = {1, 2, 3, 4, 5, 6};
    static constexpr std::array<int, 3> FORCE_TUTORIAL = {1, 2, 3};
    // Tutorial -> the stage whose clear it waits for, in this order.
    static constexpr std::array<std::pair<int, int>, 14> CONDITION_BY_STAGE_CLEAR = {{
        {1, 10101}, {6, 10103}, {8, 21104}, {11, 21105}, {13, 21110}, {14, 21201}, {18, 21213},
        {20, 10104}, {23, 22101}, {26, 51103}, {27, 22111}, {28, 21107}, {29, 21212}, {34, 51104},
    }};
    static const std::set<int>& SEND_START();
    static const std::set<int>& SEND_FINISH();
    static constexpr int CHAPTER_JANG = 10100;
    static constexpr int CHAPTER_GIRL_1 = 21100;
    static constexpr int CHAPTER_GIRL_2 = 21200;
    static constexpr int CHAPTER_GOD_1 = 22100;
    static constexpr int CHAPTER_GIRL_3 = 51100;
    // Frames between preparing a resumed tutorial's start page and starting it.
    static constexpr int RESUME_WAIT_FRAMES = 60;

    // Set once the server's progress has been loaded; stays set through resets.
    bool _tutorialDataInitialized = false;
    std::shared_ptr<TutorialAction> curTutorialAction;

    // ---- state queries ----
    // While a tutorial's runner exists (from its build to its end), or while a test or QA tool
    // holds the state through SetTutorialPlaying.
    bool IsTutorialPlaying() const override;
    // While the advisor's tutorial id is not -1.
    bool IsJangsAdvice() const override;
    int JangsAdviceId() const override;
    bool IsFirstRunnerPlaying() const override;
    // Before the progress is loaded: the account's tutorial_complete_yn is exactly "Y". After:
    // the tutorial's record reads "Y" ignoring case; no record, not done.
    bool IsCompleted(int tutorialId) const override;
    bool IsTutorialAllCompleted() const;
    // The account's flag before the progress is loaded or when it is "Y"; else no tutorial of
    // the list whose record is missing or reads "N" ignoring case.
    bool IsForceTutorialAllCompleted() const override;
    bool IsClearPrecedingTutorialBeforeJourney() const override;
    int HookingChapterId(int chapterId) const override;
    bool IsClearConditionStage(int stageId) const override;
    void StopPlaying() override;
    // The first runner's box: the popups below the tutorials ask for it through the gate.
    void ActiveMessageBox() override;
    int FirstRunnerStep() const override;

    // The tutorial being built or played (the runner's process-wide id), NONE_TUTORIAL for none.
    int CurrentTutorialId() const override { return TutorialAction::sTutorialId; }
    void SetCurrentTutorialId(int tutorialId) { TutorialAction::sTutorialId = tutorialId; }
    void SetTutorialPlaying(bool playing) { m_heldPlaying = playing; }
    void SetJangsAdvice(bool advice) { TutorialAction::sJangsAdviceId = advice ? 0 : -1; }

    // ---- triggers, start and finish ----
    void OnEnterPage(int page);
    void OnOpenPopup(int popup);
    engine::Routine CheckTutorialStartOnEvt();
    engine::Routine StartTutorial(int tutorialId);
    // Cancels the tutorial being played (the overlay's skip); nothing when none plays.
    void FinishTutorial();
    void TutorialFinished(int tutorialId);
    void ActiveTouchBlock();
    void InactiveTouchBlock();
    void ActiveCutsceneBlock(bool on);
    void PassStrideUntil(int lastIndex);
    // The overlay, created on first use; null when the template or "UI Root" is missing.
    TutorialGuideObj* GuideObj();
    TutorialGuideObj* PeekGuideObj() const;

    // ---- conditions of a first row ----
    bool CheckPrecedingTutorial(int tutorialId) const;
    bool CheckPage(const std::string& startPage, eUIPage startPageType) const;
    bool CheckPopup(const std::string& startPopup, eUIPopup startPopupType) const;
    bool CheckChapterId(int chapterId) const;
    bool CheckStageId(int stageId) const;
    bool CheckPrecedingStage(int stageId) const;
    bool CheckIsCleared(int stageId) const;

    // ---- lobby entry and start pages ----
    engine::Routine CoCheckTutorialAllFinish();
    void RequestGetTutorialCallBack(const ParameterArray& results);
    engine::Routine CheckCurrentProgressingTutorialOnLogin();
    // Prepares the tutorial's start page. False (no-go) when the tutorial must not start now: an
    // ambassador tutorial outside its season phase, known at once.
    bool GoToStartPage(int tutorialId);
    void UpdateChapterData(int chapterId, std::function<void()> continuation);
    static std::vector<TableManager::StoryData> GetCurrentStoryDataList(int stageId);

    // Runs a step's routine on the manager, so that Clear stops it with the tutorial.
    void RunActionRoutine(engine::Routine routine) { Run(std::move(routine)); }

#ifdef RUNWAY_QA_TOOLS
    // ---- testers' hooks ----
    // A switch a tester flips; nothing reads it but the getter.
    bool GetRealSimulationOnoff() const { return _liveMode; }
    void SetRealSimulationOnoff(bool on) { _liveMode = on; }
    // Poses as the tutorial pages think is running.
    void SetTestTutorialStep(int tutorialId) { TutorialAction::sTutorialId = tutorialId; }
    int GetTestTutorialStep() const { return TutorialAction::sTutorialId; }
    // Plays one tutorial from its rows without telling the server or running the regular finish;
    // it ends when the steps end or are cancelled. What it changed to let the steps run (the
    // touch block, the idle hide, the account's tutorial in progress, the runner, the running id)
    // is put back at its end, so a test leaves the account as the tester found it.
    engine::Routine StartTestTutorial(int tutorialId);
    // Cancels the tutorial being played; nothing when none plays.
    void FinishTestTutorial();

#endif
    // ---- progress ----
    // Sends the finish-all request once every tutorial of the table has a record reading "Y"
    // ignoring case.
    void CheckTutorialAllClear();

private:
    // Runs a routine on the manager and keeps its handle, so that Clear can stop it.
    void Run(engine::Routine routine);
    bool AllCompleted(std::span<const int> tutorials) const;
    // The lobby entry's progress request; a failure offers a retry, then the reset.
    engine::Routine CoRequestProgress();
    static bool IsAccountTutorialDone();

    bool m_heldPlaying = false;
#ifdef RUNWAY_QA_TOOLS
    bool _liveMode = false;
#endif
    engine::Ref<TutorialGuideObj> tutorialGuideObj;
    std::vector<engine::RoutineHandle> m_routines;
};
