#pragma once
// The first tutorial runner, kept beside its successor (TutorialManager2): numbered step
// tutorials whose rows come from tutorial_client.json, each row shown in the legacy message box,
// progress kept in the server's tutorial records, and the supply of a tutorial's rewards. The
// same runner shows the advisor's advices (rows of jang_advice.json) for the page the player is
// on, with the page put into a plain state first and restored afterwards.
//
// No flow of the game starts a step tutorial or an advice any more. What the rest of the game
// still reaches: IsTutorialPlaying (the request sender's day check, the design page's soul list),
// TutorialStep, and ActiveMessageBox (the vending pick, the get-path and wear-need popups), which
// without a started step creates the box and shows nothing. The runner shares with its successor
// the server's tutorial records and the player's inprogress_tutorial and tutorial_complete_yn.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/MonoSingleton.h"
#include "core/Utils.h"
#include "engine/routine.h"
#include "tables/TableManager.h"
#include "tables/eUIPopup.h"
#include "ui/eGuideContents.h"

class TutorialMessageBox;
class UIBase;
class UIChapter;
struct ServerUserChapterData;

class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    enum class eTutorialStep {
        None = 0,
        Labyrinth_1 = 1,
        Shop = 2,
        Labyrinth_2 = 3,
        LuckyShop = 4,
        Labyrinth_3 = 5,
        MoveCountryJourney = 6,
        GetRoute = 7,
        CraftReform_1 = 8,
        CraftReform_2 = 9,
        CraftReform_3 = 10,
        FashionAcademy = 11,
        SetProfile = 12,
        FashionWeek = 13,
        CraftDesign_1 = 14,
        CraftDesign_2 = 15,
        Tag = 16,
        Diary = 17,
        Goddess = 18,
        Labyrinth_4 = 19,
        Likeability = 20,
        CraftWorkshop_1 = 21,
        CraftWorkshop_2 = 22,
        CraftSoul_1 = 23,
        CraftSoul_2 = 24,
        Bingo = 25,
        Club = 26,
        Dispatch = 27,
        DailyMission = 28,
        Closet_1 = 29,
        Closet_2 = 30,
        BrandAmbbassador_1 = 31,
        BrandAmbbassador_2 = 32,
        BrandAmbbassador_3 = 33,
        SecretLab = 34,
        END = 35,
    };
    enum class eType { tutorial = 0, advice = 1 };
    enum class eActionType { None = 0, Touch = 1, Hightlight = 2, Press = 3 };
    // The advisor's advices, one per page kind (the guide button works the kind out).
    using eJangAdvice = ::eJangAdvice;

    static constexpr int CHAPTER_JANG = 10100;
    static constexpr int CHAPTER_GIRL_1 = 21100;
    static constexpr int CHAPTER_GIRL_2 = 21200;
    static constexpr int CHAPTER_GOD_1 = 22100;
    static constexpr int CHAPTER_GIRL_3 = 51100;
    const std::set<eTutorialStep> SEND_START;
    const std::set<eTutorialStep> SEND_FINISH;
    const tsl::ordered_map<eTutorialStep, int> CONDITION_BY_STAGE_CLEAR;
    const tsl::ordered_map<eTutorialStep, std::string> CONDITION_BY_CONTENT_ENTRY;
    const tsl::ordered_map<eTutorialStep, int> CONDITION_BY_STAGE_DRESSROOM;

    TutorialManager();

    // ---- properties ----
    bool IsTutorialPlaying() const { return _isTutorialPlaying; }
    void SetIsTutorialPlaying(bool playing) { _isTutorialPlaying = playing; }
    eTutorialStep TutorialStep() const { return _currTutorialStep; }
    void SetTutorialStep(eTutorialStep step) { _currTutorialStep = step; }
    bool isJangAdvice() const { return _currAdviceStep != eJangAdvice::none; }
    eJangAdvice currAdviceStep() const { return _currAdviceStep; }
    int currStepIdx() const { return _currStepIdx; }
    eType Type() const { return _type; }
    const std::vector<TableManager::TutorialClientData>& CurrentStepList() const {
        return _currStepList;
    }
    const std::vector<std::string>& EffectParentList() const { return _effectParentList; }
    TutorialMessageBox* MessageBox() const;

    // ---- lobby entry and resume ----
    engine::Routine CoCheckTutorialAllFinish();
    void RequestGetTutorialCallBack(const ParameterArray& param);
    void CheckCurrentProgressingTutorial();
    void ActiveTutorial(int step);

    // ---- triggers and queries ----
    void StartTutorial(int step);
    void OnStartedTutorial();
    void OnOpenedChapterPage(UIChapter* uiChapter, const ServerUserChapterData& userChapterData);
    void OnOpenedContent(UIBase* uiBase);
    void OnOpenedStageDressRoom(int stageId);
    bool IsClearConditionStage(int stageId) const;
    int HookingChapterId(int chapterId) const;
    bool IsCompletedTutorial(int step) const;
    bool IsCompletedTutorial() const;

    // ---- rows ----
    void ActiveMessageBox();
    void InactiveMessageBox();
    void SetNextStep();

    // ---- supply ----
    void RequestSupplyTutorialItem();
    void RequestSupplyTutorialItemCallBack(const ParameterArray& param);
    void SupplyEnd();
    void TestTutorialSupplyCallback();

    // ---- finish ----
    void FinishTutorial();
    void OnFinishedTutorial();
    void CheckTutorialAllClear();

    // ---- helpers ----
    void UpdateChapterData(int chapterId, std::function<void()> action);
    static std::vector<TableManager::StoryData> GetCurrentStoryDataList(int stage_id);

    // ---- test hooks ----
    void TestTutorial(int step);
    void SetTestTutorialStep(int step) { _testTutorialStep = step; }
    bool GetRealSimulationOnoff() const { return _realSimulation; }
    void SetRealSimulationOnoff(bool on) { _realSimulation = on; }

    // ---- the advisor ----
    bool CanProcessingJangAdvice(eJangAdvice kind);
    void ActiveJangAdvice(eJangAdvice kind);
    void InactiveJangAdvice();

    void Update() override;
    void Clear() override;

    static std::string StepName(eTutorialStep step);

private:
    // The starter of each step, named after it; a number outside 1 to 34 has none.
    void RunStarter(eTutorialStep step);
    void PlayIntroCutScene();
    void StartAmbassadorStep(eTutorialStep step);
    // The three starter shapes.
    void StartOnChapterPage(int chapterId);
    void StartOnLobby();
    void StartOnStageDressRoom(int stageId, int chapterId);
    // The ambassador starters: go on in `wanted`, else stop and show the lobby.
    void StartOnAmbassadorSeason(int wanted, std::function<void()> open);
    void ActiveTutorialLabyrinth_1();
    // A row's touch, highlight or press effect on each of its objects that is shown now.
    void PlaceRowEffects(const TableManager::TutorialClientData& row);
    void PrepareAdvicePage();
    void RestoreAdvicePage();
    void SetPlaying(bool playing) { _isTutorialPlaying = playing; }

    eType _type = eType::tutorial;
    bool _isTestTutorialPlaying = false;
    bool _realSimulation = false;
    bool _isTutorialPlaying = false;
    int _testTutorialStep = 0;
    eTutorialStep _currTutorialStep = eTutorialStep::None;
    eJangAdvice _currAdviceStep = eJangAdvice::none;
    int _currStepIdx = 0;
    std::vector<TableManager::TutorialClientData> _currStepList;
    engine::Ref<TutorialMessageBox> tutorialMessageBox;
    std::vector<std::string> _effectParentList;
    engine::Ref<engine::GameObject> _uiRootTran;
    tsl::ordered_map<eUIPopup, ParameterArray> _savedPopupDic;
    ParameterArray _savedPageParam;
};
