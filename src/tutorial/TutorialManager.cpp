/*
 * Leads the player through the tutorials, where a step is a whole tutorial and its table rows are
 * the single messages. _currStepList holds the rows of _currTutorialStep, and _currStepIdx is the
 * row on show. On lobby entry an unfinished tutorial resumes through ActiveTutorial and
 * RunStarter, which opens the page it begins on; when the player opens a page, the OnOpened
 * methods can begin a new one there through StartTutorial. ActiveMessageBox shows a row,
 * SetNextStep advances, and after the last row FinishTutorial records the result and may begin the
 * next step.
 */
#include "tutorial/TutorialManager.h"

#include <memory>

#include "analytics/AnalyticsTool.h"
#include "brandzone/UIBrandAmbassador.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "engine/widgets/layers.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "story/CommonCutSceneScript.h"
#include "story/UIChapter.h"
#include "tutorial/TutorialActionSupport.h"
#include "tutorial/TutorialManager2.h"
#include "tutorial/TutorialMessageBox.h"
#include "tutorial/TutorialPageMoves.h"
#include "ui/ICoveredScene.h"
#include "ui/IMainLobbyPage.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

using namespace TutorialPageMoves;
using Step = TutorialManager::eTutorialStep;

namespace {

constexpr const char* kTag = "Tutorial";

bool ReadsYes(const std::string& flag) { return Utils::ConvertYN(flag); }

PlayerData& Me() { return *DataManager::Instance().m_cMyInfo; }

// The player's ambassador data holds a room complexity.
bool HasRoomComplexity() {
    const auto& data = DataManager::Instance().ambassadorGetData;
    return data.has_value() && !data->room_complexity.is_null();
}

bool LobbyIsCurrent() {
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    return current && current->pageEnum == eUIPage::UIMainLobby;
}

// The chapter whose page a step starts on, or 0 for a step that starts elsewhere.
int StarterChapter(Step step) {
    // RunStarter asks here first: a step with a chapter goes to StartOnChapterPage and never
    // reaches RunStarter's own switch, so a step listed in both would use just this one.
    switch (step) {
        case Step::Shop:
        case Step::LuckyShop:
        case Step::MoveCountryJourney:
        case Step::Likeability:
            return TutorialManager::CHAPTER_JANG;
        case Step::CraftReform_1:
        case Step::FashionAcademy:
        case Step::FashionWeek:
        case Step::DailyMission:
            return TutorialManager::CHAPTER_GIRL_1;
        case Step::CraftDesign_1:
        case Step::Goddess:
        case Step::Labyrinth_4:
        case Step::Closet_1:
            return TutorialManager::CHAPTER_GIRL_2;
        case Step::CraftSoul_1:
        case Step::Dispatch:
            return TutorialManager::CHAPTER_GOD_1;
        case Step::Club:
        case Step::SecretLab:
            return TutorialManager::CHAPTER_GIRL_3;
        default:
            return 0;
    }
}

}  // namespace

// The first two sets name the steps whose start or finish waits for a server request; the others
// go on locally. The three tables tie a step to what sets it off: a cleared stage, an opened page
// or popup by object name, or a stage's dress room. The steps that FinishTutorial chains to the
// next one are not in SEND_FINISH; adding one there would break its chain, because FinishTutorial
// returns once the request is sent.
TutorialManager::TutorialManager()
    : SEND_START{Step::GetRoute, Step::SetProfile, Step::Tag, Step::Diary,
                 Step::BrandAmbbassador_1, Step::BrandAmbbassador_2, Step::BrandAmbbassador_3},
      SEND_FINISH{Step::MoveCountryJourney, Step::GetRoute, Step::CraftReform_3,
                  Step::FashionAcademy, Step::SetProfile, Step::FashionWeek, Step::Tag,
                  Step::Goddess, Step::Labyrinth_4, Step::Bingo, Step::Club, Step::DailyMission,
                  Step::Closet_2, Step::BrandAmbbassador_1, Step::BrandAmbbassador_2,
                  Step::BrandAmbbassador_3, Step::SecretLab},
      CONDITION_BY_STAGE_CLEAR{{Step::MoveCountryJourney, 10103}, {Step::CraftReform_1, 21104},
                               {Step::FashionAcademy, 21105},     {Step::FashionWeek, 21110},
                               {Step::CraftDesign_1, 21201},      {Step::Goddess, 21213},
                               {Step::Likeability, 10104},        {Step::CraftSoul_1, 22101},
                               {Step::Club, 51103},               {Step::Dispatch, 22111},
                               {Step::DailyMission, 21107},       {Step::Closet_1, 21212},
                               {Step::SecretLab, 51104}},
      CONDITION_BY_CONTENT_ENTRY{{Step::Bingo, "UIEventBingo"},
                                 {Step::SetProfile, "UIPopupProfile"},
                                 {Step::Diary, "UIPopupShop"},
                                 {Step::BrandAmbbassador_1, "UIBrandAmbassador"},
                                 {Step::BrandAmbbassador_2, "UIDressRoom"},
                                 {Step::BrandAmbbassador_3, "UIBrandAmbassador"}},
      CONDITION_BY_STAGE_DRESSROOM{{Step::GetRoute, 21102}, {Step::Tag, 21203}} {}

// The names are picked by the enum's number, so the list must keep the enum's order and grow with
// it: 7 gives "GetRoute". A number outside None to END comes back as digits, so 40 gives "40".
std::string TutorialManager::StepName(eTutorialStep step) {
    static const char* const kNames[] = {
        "None",          "Labyrinth_1",     "Shop",          "Labyrinth_2",
        "LuckyShop",     "Labyrinth_3",     "MoveCountryJourney", "GetRoute",
        "CraftReform_1", "CraftReform_2",   "CraftReform_3", "FashionAcademy",
        "SetProfile",    "FashionWeek",     "CraftDesign_1", "CraftDesign_2",
        "Tag",           "Diary",           "Goddess",       "Labyrinth_4",
        "Likeability",   "CraftWorkshop_1", "CraftWorkshop_2", "CraftSoul_1",
        "CraftSoul_2",   "Bingo",           "Club",          "Dispatch",
        "DailyMission",  "Closet_1",        "Closet_2",      "BrandAmbbassador_1",
        "BrandAmbbassador_2", "BrandAmbbassador_3", "SecretLab", "END"};
    const int index = static_cast<int>(step);
    return index >= 0 && index <= static_cast<int>(Step::END) ? kNames[index]
                                                               : std::to_string(index);
}

TutorialMessageBox* TutorialManager::MessageBox() const { return tutorialMessageBox.Get(); }

// The box hangs under this manager and not under "UI Root", so the root's scale has to be copied
// to it on each update. The root is looked up again whenever the held reference is empty.
void TutorialManager::Update() {
    TutorialMessageBox* box = tutorialMessageBox.Get();
    if (box == nullptr) {
        return;
    }
    if (!_uiRootTran) {
        _uiRootTran = engine::GameObject::Find("UI Root");
    }
    if (engine::GameObject* root = _uiRootTran.Get()) {
        box->Owner()->GetTransform().localScale = root->GetTransform().localScale;
    }
}

// Drops the message box along with any other child, so the next ActiveMessageBox builds a new one.
// The current step, row index and row list stay as they are; starting a tutorial overwrites them.
void TutorialManager::Clear() {
    MonoSingleton::Clear();
    StopAllRoutines();
    _isTutorialPlaying = false;
    tutorialMessageBox = {};
    // Counts down, so removing a child can't shift the ones still to be visited.
    for (size_t i = Owner()->ChildCount(); i-- > 0;) {
        engine::Destroy(Owner()->Child(i));
    }
}

// ---- lobby entry and resume ----

engine::Routine TutorialManager::CoCheckTutorialAllFinish() {
    if (IsCompletedTutorial() && !_realSimulation) {
        OpenMainLobbyPage();
        co_return;
    }
    engine::WaitUntil hasSession{[] { return !GameManager::Instance().GetSession().empty(); }};
    co_await hasSession;
    NetworkManager::Instance().RequestGetTutorial([](const ParameterArray& results) {
        TutorialManager::Instance().RequestGetTutorialCallBack(results);
    });
}

void TutorialManager::RequestGetTutorialCallBack(const ParameterArray& param) {
    // An answer without a payload leaves the records as they are, and the check still runs, so the
    // player isn't left waiting for a page.
    if (const auto* envelope = UIParam::Get<boost::json::value>(param, 0)) {
        DataManager::Instance().InitServerTutorialData(*envelope);
    }
    CheckCurrentProgressingTutorial();
}

// A tutorial marked as in progress comes first. Otherwise steps 1 to 5, Labyrinth_1 to
// Labyrinth_3, must be complete before the lobby opens: with 1 and 2 complete, step 3 starts. A
// step with no server record counts as unfinished, so without records step 1 starts. Later steps
// are left to the OnOpened methods.
void TutorialManager::CheckCurrentProgressingTutorial() {
    if (Me().inprogress_tutorial != 0) {
        ActiveTutorial(Me().inprogress_tutorial);
        return;
    }
    for (int step = 1; step <= 5; ++step) {
        if (!IsCompletedTutorial(step)) {
            ActiveTutorial(step);
            return;
        }
    }
    _isTutorialPlaying = false;
    OpenMainLobbyPage();
}

// Resumes a tutorial from its first row, whichever row the player had reached. Unlike
// StartTutorial it sends no start request and leaves inprogress_tutorial alone. For a step without
// rows it logs and returns, keeping the former state.
void TutorialManager::ActiveTutorial(int step) {
    if (auto* scene = dynamic_cast<ICoveredScene*>(GameManager::Instance().GetCurScene())) {
        scene->SetActiveCover(false);
    }
    engine::Log::Debug(kTag, "ActiveProgressingTutorial - currentTutorialStep : " + std::to_string(step));
    const auto& table = TableManager::Instance().tutorialClientDataDic;
    const auto rows = table.find(step);
    if (rows == table.end()) {
        engine::Log::Error(kTag, "can not found tutorial type : " + std::to_string(step));
        return;
    }
    _type = eType::tutorial;
    _isTutorialPlaying = true;
    _currStepIdx = 0;
    _currStepList = rows->second;
    _currTutorialStep = static_cast<eTutorialStep>(step);
    RunStarter(_currTutorialStep);
}

// The box is raised only after the chapter page is open: a row's targets are found by path, and
// one that isn't there yet gets no effect. StartOnLobby and StartOnStageDressRoom keep the same
// order.
void TutorialManager::StartOnChapterPage(int chapterId) {
    PutUnder(eUIPage::UIMainLobby);
    UpdateChapterData(chapterId, [chapterId] {
        OpenChapterPage(chapterId);
        TutorialManager::Instance().ActiveMessageBox();
    });
}

void TutorialManager::StartOnLobby() {
    if (!LobbyIsCurrent()) {
        OpenMainLobbyPage();
    }
    ActiveMessageBox();
}

void TutorialManager::StartOnStageDressRoom(int stageId, int chapterId) {
    PutUnder(eUIPage::UIMainLobby);
    PutUnder(eUIPage::UIChapter, ChapterPage(chapterId));
    PutUnder(eUIPage::UIStory);
    UpdateChapterData(chapterId, [stageId, chapterId] {
        OpenDressRoomForStage(stageId, chapterId);
        TutorialManager::Instance().ActiveMessageBox();
    });
}

// Opens the page only if the ambassador season is in the wanted state; otherwise the tutorial is
// switched off and the player goes to the lobby. `wanted` carries the numeric value of an
// eAmbassadorSeasonState.
void TutorialManager::StartOnAmbassadorSeason(int wanted, std::function<void()> open) {
    using State = UIBrandAmbassador::eAmbassadorSeasonState;
    UIBrandAmbassador::CheckSeasonState([wanted, open](State state) {
        bool go = static_cast<int>(state) == wanted;
        // The openBrand state also needs a known season whose end date has another Day() than the
        // server's present time; OnOpenedContent compares the day in the same way.
        if (go && state == State::openBrand) {
            const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
            const auto season = seasons.find(UIBrandAmbassador::GetSeasonId());
            go = season != seasons.end() && TimeManager::Instance().presentServerTime().Day() !=
                                                season->second.GetEndDate().Day();
        }
        TutorialManager& self = TutorialManager::Instance();
        if (!go) {
            self.SetPlaying(false);
            LobbyUnlessCurrent();
            return;
        }
        PutUnder(eUIPage::UIMainLobby);
        open();
        self.ActiveMessageBox();
    });
}

// Takes the first chapter in the table with chapter_type 2, or id 0 if there is none, and opens
// the story page on stage 10101. No message box is raised here: OnOpenedStageDressRoom does that
// when a stage's dress room opens.
void TutorialManager::ActiveTutorialLabyrinth_1() {
    int chapterId = 0;
    for (const auto& [id, chapter] : TableManager::Instance().chapterDataDic) {
        if (chapter.chapter_type == 2) {
            chapterId = id;
            break;
        }
    }
    PutUnder(eUIPage::UIMainLobby);
    UpdateChapterData(chapterId, [chapterId] {
        Open(eUIPage::UIStory,
             Utils::ToParameter(eUIPage::UIJourney, StageRecord(10101, chapterId), false));
    });
}

void TutorialManager::PlayIntroCutScene() {
    SoundManager::Instance().PlayBGM(eSoundID::bgm_cutscene_corvena_intro_01, true);
    const std::string cutName = "Corvena_Intro";
    engine::Template cut = ResourceManager::Instance().LoadAssetBundleCutScene(0, 0, cutName);
    engine::GameObject* layer = engine::GameObject::Find("UI Root/CutScene");
    engine::GameObject* made = layer != nullptr ? cut.Instantiate(layer) : nullptr;
    // Without the layer or the cut scene the tutorial goes straight on, so a missing asset doesn't
    // hold the player here. Otherwise the labyrinth step follows from the cut scene's close event.
    if (made == nullptr) {
        engine::Log::Error(kTag, "can not found cut scene : " + cutName);
        ActiveTutorialLabyrinth_1();
        return;
    }
    made->SetLayer(engine::Layers::NameToLayer("UI"));
    made->GetTransform().localPosition = {};
    made->GetTransform().localScale = {1.0f, 1.0f};
    if (auto* script = made->GetComponent<CommonCutSceneScript>()) {
        script->SetText(CommonCutSceneScript::GatherTexts("corvena_intro"));
        script->AddCloseCutSceneEvent(
            [] { TutorialManager::Instance().ActiveTutorialLabyrinth_1(); });
    }
}

void TutorialManager::StartAmbassadorStep(eTutorialStep step) {
    using State = UIBrandAmbassador::eAmbassadorSeasonState;
    if (step == Step::BrandAmbbassador_1) {
        StartOnAmbassadorSeason(static_cast<int>(State::openBrand),
                                [] { Open(eUIPage::UIBrandAmbassador); });
    } else if (step == Step::BrandAmbbassador_2) {
        StartOnAmbassadorSeason(static_cast<int>(State::openRegistration), [] {
            Open(eUIPage::UIDressRoom,
                 Utils::ToParameter(eUIPage::UIBrandAmbassador, false,
                                    DataManager::Instance().currentDiaryPageDetailData.brand_id,
                                    false));
        });
    } else {
        StartOnAmbassadorSeason(static_cast<int>(State::openFeed),
                                [] { Open(eUIPage::UIBrandAmbassador); });
    }
}

void TutorialManager::RunStarter(eTutorialStep step) {
    const int number = static_cast<int>(step);
    // Shuts out None (0) and END (35), as well as numbers outside the enum that ActiveTutorial may
    // have cast.
    if (number < 1 || number > 34) {
        return;
    }
    const std::string name = step == Step::Likeability ? "ActiveTutorialLakeability"
                                                        : "ActiveTutorial" + StepName(step);
    engine::Log::Debug(kTag, "Tutorial manager " + name);
    if (const int chapterId = StarterChapter(step); chapterId != 0) {
        StartOnChapterPage(chapterId);
        return;
    }
    switch (step) {
        case Step::Labyrinth_1:
            PlayIntroCutScene();
            return;
        case Step::Labyrinth_2:
            StartOnStageDressRoom(10102, CHAPTER_JANG);
            return;
        case Step::Labyrinth_3:
        case Step::CraftReform_2:
        case Step::CraftReform_3:
        case Step::CraftDesign_2:
        case Step::CraftWorkshop_2:
        case Step::CraftSoul_2:
        case Step::Closet_2:
            StartOnLobby();
            return;
        case Step::GetRoute:
            PutUnder(eUIPage::UIMainLobby);
            PutUnder(eUIPage::UIChapter, ChapterPage(CHAPTER_GIRL_1));
            UpdateChapterData(CHAPTER_GIRL_1, [] {
                OpenDressRoomForStage(21102, CHAPTER_GIRL_1);
                TutorialManager::Instance().ActiveMessageBox();
            });
            return;
        case Step::SetProfile:
            LobbyUnlessCurrent();
            // The popup is built from the profile answer, so both it and the message box wait for
            // the request. An empty answer passes an empty value on to the popup.
            NetworkManager::Instance().RequestGetProfile(
                Me().user_id, [](const ParameterArray& results) {
                    UIManager::Instance().AddPopup(
                        eUIPopup::UIPopupProfile,
                        Utils::ToParameter(results.empty() ? std::any() : results[0], 0), true);
                    TutorialManager::Instance().ActiveMessageBox();
                });
            return;
        case Step::Tag:
            StartOnStageDressRoom(21203, CHAPTER_GIRL_2);
            return;
        case Step::Diary:
            LobbyUnlessCurrent();
            UIManager::Instance().AddPopup(eUIPopup::UIPopupShop, Utils::ToParameter(false), false);
            ActiveMessageBox();
            return;
        case Step::CraftWorkshop_1:
            PutUnder(eUIPage::UIMainLobby);
            Open(eUIPage::UIGirlTempleCharacter, Utils::ToParameter(1));
            ActiveMessageBox();
            return;
        case Step::Bingo:
            PutUnder(eUIPage::UIMainLobby);
            OpenBingoPage([] { TutorialManager::Instance().ActiveMessageBox(); });
            return;
        case Step::BrandAmbbassador_1:
        case Step::BrandAmbbassador_2:
        case Step::BrandAmbbassador_3:
            StartAmbassadorStep(step);
            return;
        default:
            return;
    }
}

// ---- triggers and queries ----

void TutorialManager::StartTutorial(int step) {
    // Begins a tutorial on the page that is already open, so no starter runs. The step is noted as
    // in progress at once, but for a step in SEND_START the playing flag and the first row wait
    // for the server's answer. An unknown step gets an empty row list, for which ActiveMessageBox
    // logs an error.
    const auto& table = TableManager::Instance().tutorialClientDataDic;
    const auto rows = table.find(step);
    _type = eType::tutorial;
    _currStepIdx = 0;
    _currStepList = rows != table.end() ? rows->second : std::vector<TableManager::TutorialClientData>{};
    _currTutorialStep = static_cast<eTutorialStep>(step);
    Me().inprogress_tutorial = step;
    engine::Log::Debug(kTag, "Tutorial Manager => Start Tutorial : " + StepName(_currTutorialStep));
    if (SEND_START.contains(_currTutorialStep)) {
        NetworkManager::Instance().RequestStartTutorial(
            step, [] { TutorialManager::Instance().OnStartedTutorial(); });
        return;
    }
    OnStartedTutorial();
}

void TutorialManager::OnStartedTutorial() {
    _isTutorialPlaying = true;
    ActiveMessageBox();
}

// Looks for a tutorial set off by a cleared stage of the chapter just opened, and starts at most
// one. A best_clear_star of 1 is enough: one star on 21104 starts CraftReform_1 unless that is
// complete. If several match, the first in the table's order wins.
void TutorialManager::OnOpenedChapterPage(UIChapter* uiChapter,
                                          const ServerUserChapterData& userChapterData) {
    if (IsCompletedTutorial()) {
        return;
    }
    const auto showMoveJourney = [uiChapter] {
        if (uiChapter != nullptr && uiChapter->moveJourneyButton) {
            uiChapter->moveJourneyButton->SetActive(true);
        }
    };
    if (_isTutorialPlaying) {
        if (userChapterData.chapter_id == CHAPTER_JANG &&
            _currTutorialStep == Step::MoveCountryJourney) {
            showMoveJourney();
        }
        return;
    }
    for (const auto& [step, stageId] : CONDITION_BY_STAGE_CLEAR) {
        const auto record = userChapterData.stageDataDic.find(stageId);
        if (record == userChapterData.stageDataDic.end() || record->second.best_clear_star < 1 ||
            IsCompletedTutorial(static_cast<int>(step))) {
            continue;
        }
        // The button is made active before the tutorial starts, because PlaceRowEffects passes
        // over a target that is inactive.
        if (step == Step::MoveCountryJourney) {
            showMoveJourney();
        }
        StartTutorial(static_cast<int>(step));
        return;
    }
}

void TutorialManager::OnOpenedContent(UIBase* uiBase) {
    if (IsCompletedTutorial() || _isTutorialPlaying || uiBase == nullptr) {
        return;
    }
    const std::string& name = uiBase->Owner()->Name();
    // Matches the page by its object name. UIBrandAmbassador stands for two steps, so a step that
    // fails its season check is passed over with `continue`, which leaves the other one its
    // chance.
    for (const auto& [step, objectName] : CONDITION_BY_CONTENT_ENTRY) {
        if (IsCompletedTutorial(static_cast<int>(step)) || objectName != name) {
            continue;
        }
        if (objectName == "UIBrandAmbassador") {
            const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
            const auto season = seasons.find(UIBrandAmbassador::GetSeasonId());
            const bool known = season != seasons.end();
            if (step == Step::BrandAmbbassador_1 && known &&
                TimeManager::Instance().presentServerTime().Day() ==
                    season->second.GetEndDate().Day()) {
                continue;
            }
            if (step == Step::BrandAmbbassador_3 &&
                (!known || !season->second.IsPlaySeason() ||
                 HasRoomComplexity())) {
                continue;
            }
        }
        StartTutorial(static_cast<int>(step));
        return;
    }
}

// If a tutorial is playing, its current row may have been waiting for this page, so the labyrinth
// and shop steps show that row now. With none playing, the stage can set one off: 21102 starts
// GetRoute and 21203 starts Tag, unless complete.
void TutorialManager::OnOpenedStageDressRoom(int stageId) {
    if (IsCompletedTutorial()) {
        return;
    }
    if (_isTutorialPlaying) {
        // A Shop step already recorded as complete isn't shown again; the run goes on with
        // Labyrinth_2, the step that follows it.
        if (_currTutorialStep == Step::Shop && IsCompletedTutorial(static_cast<int>(Step::Shop))) {
            StartTutorial(static_cast<int>(Step::Labyrinth_2));
            return;
        }
        switch (_currTutorialStep) {
            case Step::Labyrinth_1:
            case Step::Shop:
            case Step::Labyrinth_2:
            case Step::Labyrinth_3:
                ActiveMessageBox();
                return;
            default:
                return;
        }
    }
    for (const auto& [step, stage] : CONDITION_BY_STAGE_DRESSROOM) {
        if (stage == stageId && !IsCompletedTutorial(static_cast<int>(step))) {
            StartTutorial(static_cast<int>(step));
            return;
        }
    }
}

// Tells whether clearing this stage can still set off a tutorial: 21104 gives true until
// CraftReform_1 is complete, while a stage that isn't in the table gives false.
bool TutorialManager::IsClearConditionStage(int stageId) const {
    if (IsCompletedTutorial()) {
        return false;
    }
    for (const auto& [step, stage] : CONDITION_BY_STAGE_CLEAR) {
        const bool done = IsCompletedTutorial(static_cast<int>(step));
        if (stage == stageId && !done) {
            return true;
        }
    }
    return false;
}

// Until MoveCountryJourney is complete, the caller gets CHAPTER_JANG in place of whichever chapter
// it asked for.
int TutorialManager::HookingChapterId(int chapterId) const {
    if (IsCompletedTutorial() || IsCompletedTutorial(static_cast<int>(Step::MoveCountryJourney))) {
        return chapterId;
    }
    return CHAPTER_JANG;
}

// A step without a server record is logged and counts as not complete, so callers treat it as
// still to be played.
bool TutorialManager::IsCompletedTutorial(int step) const {
    const auto& records = DataManager::Instance().serverTutorialDataDic;
    const auto record = records.find(step);
    if (record == records.end()) {
        engine::Log::Error(kTag, "can not found server tutorial data");
        return false;
    }
    return ReadsYes(record->second.complete_yn);
}

// The flag for the whole account, not for one step. CheckTutorialAllClear sets it after the
// server's answer, and the OnOpened methods return early on it.
bool TutorialManager::IsCompletedTutorial() const { return Me().tutorial_complete_yn == "Y"; }

// ---- rows ----

void TutorialManager::ActiveMessageBox() {
    // The box is made on first use and kept under the manager's own object, so it doesn't go with
    // a page that closes. After Clear has destroyed it, the next call makes it again here.
    if (!tutorialMessageBox) {
        engine::Template boxTemplate = ResourceManager::Instance().LoadAssetBundleUIObject(
            eUIType::Components, "TutorialMessageBox");
        engine::GameObject* made = boxTemplate.Instantiate(Owner());
        if (made == nullptr) {
            engine::Log::Error(kTag, "can not found message box");
            return;
        }
        made->GetTransform().localPosition = {};
        _uiRootTran = engine::GameObject::Find("UI Root");
        if (engine::GameObject* root = _uiRootTran.Get()) {
            made->GetTransform().localScale = root->GetTransform().localScale;
        }
        tutorialMessageBox = made->GetComponent<TutorialMessageBox>();
    }
    TutorialMessageBox* box = tutorialMessageBox.Get();
    if (box == nullptr) {
        return;
    }
    engine::Log::Debug(kTag, "Tutorial manager => step : " + StepName(_currTutorialStep) +
                                 ", index : " + std::to_string(_currStepIdx));
    // The index can lie past the end, for instance at 0 with an empty list, and the row below is
    // taken without a check of its own.
    if (_currStepIdx < 0 || static_cast<size_t>(_currStepIdx) >= _currStepList.size()) {
        engine::Log::Error(kTag, "out of range tutorial step list");
        return;
    }
    const TableManager::TutorialClientData& row = _currStepList[static_cast<size_t>(_currStepIdx)];
    box->Owner()->SetActive(true);
    // A script id of "0" marks a row without words: the message part is hidden, but the row's
    // effects are still placed.
    if (row.tutorial_script_id != "0") {
        box->SetMessageBox(row.script_position, row.tutorial_teller, row.tutorial_script_id,
                           _type == eType::advice);
    } else {
        box->InactiveMessageBox();
    }
    // The former row's effects go first, even if this row has no action of its own; otherwise they
    // would stay over the new one.
    box->DestroyEffectObj();
    if (static_cast<eActionType>(row.action_type) != eActionType::None) {
        _effectParentList.clear();
        // Splits the paths at '&': "A&B" gives A and B, and a text without '&' gives one path, the
        // whole text.
        std::string rest = row.effect_parent;
        for (size_t cut = rest.find('&'); cut != std::string::npos; cut = rest.find('&')) {
            _effectParentList.push_back(rest.substr(0, cut));
            rest.erase(0, cut + 1);
        }
        _effectParentList.push_back(rest);
        PlaceRowEffects(row);
    }
}

// Places the row's action on each path that leads to an active object. A missing or inactive
// target is logged and passed over, so one such path doesn't cost the others their effect.
// ActiveMessageBox makes sure that the box exists before the call.
void TutorialManager::PlaceRowEffects(const TableManager::TutorialClientData& row) {
    TutorialMessageBox* box = tutorialMessageBox.Get();
    for (const std::string& path : _effectParentList) {
        engine::GameObject* target = engine::GameObject::Find(path);
        if (target == nullptr || !target->ActiveInHierarchy()) {
            engine::Log::Debug(kTag, "objName : " + path + " targetObj is null.");
            continue;
        }
        switch (static_cast<eActionType>(row.action_type)) {
            case eActionType::Touch:
                box->SetTouchEffect(*target, row.is_pivot_change);
                break;
            case eActionType::Hightlight:
                box->SetHightlightEffect(*target, row.is_pivot_change);
                break;
            case eActionType::Press:
                box->SetPressEffect(*target, row.is_pivot_change);
                break;
            case eActionType::None:
                break;
        }
    }
}

// Stops the manager's routines, then removes the effects and hides the box. The step, index and
// rows stay, so a later ActiveMessageBox shows the current row again.
void TutorialManager::InactiveMessageBox() {
    StopAllRoutines();
    TutorialMessageBox* box = tutorialMessageBox.Get();
    if (box == nullptr) {
        engine::Log::Error(kTag, "can not found message box");
        return;
    }
    box->DestroyEffectObj();
    box->Owner()->SetActive(false);
}

// Moves on by one row. With three rows, the calls go from index 0 to 1 and 2, and at 3, the size
// of the list, the tutorial ends.
void TutorialManager::SetNextStep() {
    ++_currStepIdx;
    engine::Log::Debug(kTag, "Tutorial manager : SetNextStep idx : " + std::to_string(_currStepIdx));
    if (static_cast<size_t>(_currStepIdx) < _currStepList.size()) {
        const auto& row = _currStepList[static_cast<size_t>(_currStepIdx)];
        // The row isn't shown yet, but the index already points at it, so the next
        // ActiveMessageBox shows it, for example when OnOpenedStageDressRoom calls it.
        if (row.is_delay_message == 1) {
            engine::Log::Debug(kTag, "Tutorial manager : " + StepName(_currTutorialStep) +
                                         " is_delay_message");
            InactiveMessageBox();
            return;
        }
        ActiveMessageBox();
        if (_type == eType::tutorial && row.is_tutorial_supply == 1) {
            engine::Log::Debug(kTag, "Tutorial manager : " + StepName(_currTutorialStep) + " Supply");
            // The next button's collider is switched off before the supply is requested, so a tap
            // on it can't pass this row while the answer is pending.
            if (TutorialMessageBox* box = tutorialMessageBox.Get();
                box != nullptr && box->nextButtonCollider) {
                box->nextButtonCollider->SetColliderEnabled(false);
            }
            RequestSupplyTutorialItem();
        }
        return;
    }
    engine::Log::Debug(kTag, "Tutorial manager : " + StepName(_currTutorialStep) + " Text End");
    if (_type == eType::advice) {
        InactiveJangAdvice();
    } else {
        FinishTutorial();
    }
}

// ---- supply ----

void TutorialManager::RequestSupplyTutorialItem() {
    const int step = static_cast<int>(_currTutorialStep);
    const auto& records = DataManager::Instance().serverTutorialDataDic;
    const auto record = records.find(step);
    if (record == records.end()) {
        engine::Log::Error(kTag, "can not found server data id : " + StepName(_currTutorialStep));
        return;
    }
    // A resumed tutorial starts from row 0 again and can reach a supply row that was served
    // before. The items aren't requested twice: an unfinished tutorial just moves to the next row,
    // a complete one finishes.
    if (ReadsYes(record->second.supply_yn)) {
        engine::Log::Error(kTag, "already gained tutorial item : " + StepName(_currTutorialStep));
        if (!ReadsYes(record->second.complete_yn)) {
            if (TutorialMessageBox* box = tutorialMessageBox.Get()) {
                box->OnClickNext(0);
            }
        } else {
            engine::Log::Error(kTag, "already completed tutorial : " + StepName(_currTutorialStep));
            FinishTutorial();
        }
        return;
    }
    NetworkManager::Instance().RequestSupplyTutorial(step, [](const ParameterArray& results) {
        TutorialManager::Instance().RequestSupplyTutorialItemCallBack(results);
    });
}

void TutorialManager::RequestSupplyTutorialItemCallBack(const ParameterArray& param) {
    const int step = static_cast<int>(_currTutorialStep);
    const auto* msg = UIParam::Get<boost::json::value>(param, 1);
    // An answer with only its status carries no reward object: the table's rows still show.
    std::vector<RewardInfo> rewards =
        msg != nullptr && msg->is_object()
            ? tutorial_support::GrantSupplyAnswer(step, msg->as_object())
            : tutorial_support::SupplyTableRewards(step, true);
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(std::move(rewards)), {},
        [] { TutorialManager::Instance().SupplyEnd(); }, 0, {}, true);
}

void TutorialManager::SupplyEnd() {
    // For these steps the end of the reward popup also counts as a tap on next. The other steps
    // stay on their row.
    switch (_currTutorialStep) {
        case Step::CraftReform_1:
        case Step::CraftDesign_1:
        case Step::CraftWorkshop_1:
        case Step::CraftSoul_1:
        case Step::Closet_1:
            if (TutorialMessageBox* box = tutorialMessageBox.Get()) {
                box->OnClickNext(0);
            }
            return;
        default:
            return;
    }
}

void TutorialManager::TestTutorialSupplyCallback() {
    std::vector<RewardInfo> rewards;
    DataManager& data = DataManager::Instance();
    for (const auto& row : TableManager::Instance().tutorialSupplyDataList) {
        if (row.tutorial_id != _testTutorialStep) {
            continue;
        }
        RewardInfo reward;
        reward.rewardType = static_cast<eRewardType>(row.reward_type);
        reward.Id = row.reward_id;
        // Wear is counted as what the player still lacks: 3 in the table and 1 owned gives 2.
        // Other types show the table's count.
        reward.Count = reward.rewardType == eRewardType::Wear
                           ? row.cnt - data.GetUserItemCount(eUserItemType::wear, row.reward_id)
                           : row.cnt;
        rewards.push_back(reward);
    }
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(std::move(rewards)), {},
        [] { TutorialManager::Instance().SupplyEnd(); }, 0, {}, true);
}

// ---- finish ----

void TutorialManager::FinishTutorial() {
    engine::Log::Debug(kTag, "Tutorial Manager => Finish Tutorial : " + StepName(_currTutorialStep));
    const int step = static_cast<int>(_currTutorialStep);
    // These steps are closed only when the server has answered, and the switch below isn't
    // reached, so they don't chain to another step.
    if (SEND_FINISH.contains(_currTutorialStep)) {
        NetworkManager::Instance().RequestFinishTutorial(
            step, [] { TutorialManager::Instance().OnFinishedTutorial(); });
        return;
    }
    OnFinishedTutorial();
    switch (_currTutorialStep) {
        case Step::Labyrinth_1:
        case Step::Shop:
        case Step::Labyrinth_2:
        case Step::LuckyShop:
        case Step::CraftReform_1:
        case Step::CraftReform_2:
        case Step::CraftDesign_1:
        case Step::Likeability:
        case Step::CraftWorkshop_1:
        case Step::CraftSoul_1:
        case Step::Closet_1:
            // Relies on the enum's order, in which each of these steps is directly followed by its
            // sequel: Labyrinth_1 is 1 and Shop is 2, CraftReform_2 is 9 and CraftReform_3 is 10.
            StartTutorial(step + 1);
            return;
        default:
            return;
    }
}

// Closes the step locally. The record is marked before CheckTutorialAllClear reads the records, or
// the last step would still count as open. inprogress_tutorial goes back to 0 so that
// CheckCurrentProgressingTutorial doesn't resume a finished step.
void TutorialManager::OnFinishedTutorial() {
    const int step = static_cast<int>(_currTutorialStep);
    auto& records = DataManager::Instance().serverTutorialDataDic;
    if (const auto record = records.find(step); record != records.end()) {
        record->second.complete_yn = "Y";
    } else {
        engine::Log::Error(kTag, "can not found server tutorial data : " + std::to_string(step));
    }
    Me().inprogress_tutorial = 0;
    AnalyticsTool::TutorialComplete(step);
    CheckTutorialAllClear();
    _isTutorialPlaying = false;
    InactiveMessageBox();
    if (_currTutorialStep == Step::MoveCountryJourney) {
        if (auto* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>()) {
            lobby->RefreshMainlobbyFlow();
            lobby->CloseAllSubmenu();
        }
    }
}

// The whole set counts as finished when each record reads "Y". An "N" ends the check at once, and
// another value is caught by the count: 33 of 34 isn't enough. The account's flag is set after the
// server's answer, not before.
void TutorialManager::CheckTutorialAllClear() {
    const auto& records = DataManager::Instance().serverTutorialDataDic;
    size_t complete = 0;
    for (const auto& [id, record] : records) {
        if (record.complete_yn == "N") {
            return;
        }
        complete += record.complete_yn == "Y" ? 1 : 0;
    }
    if (complete != records.size()) {
        return;
    }
    engine::Log::Info(kTag, "---------------------------Clear All Tutorial!!!---------------------------");
    NetworkManager::Instance().RequestFinishAllTutorial([] { Me().tutorial_complete_yn = "Y"; });
}

// ---- helpers ----

void TutorialManager::UpdateChapterData(int chapterId, std::function<void()> action) {
    TutorialManager2::Instance().UpdateChapterData(chapterId, std::move(action));
}

std::vector<TableManager::StoryData> TutorialManager::GetCurrentStoryDataList(int stage_id) {
    return TutorialManager2::GetCurrentStoryDataList(stage_id);
}

// Starts a step by its number for a trial. The list of opened pages is emptied first, and
// _testTutorialStep is kept for TestTutorialSupplyCallback. An unknown step is logged here and
// again by ActiveTutorial, which then returns.
void TutorialManager::TestTutorial(int step) {
    UIManager::Instance().uiBaseInfoList.clear();
    _isTestTutorialPlaying = true;
    _testTutorialStep = step;
    if (!TableManager::Instance().tutorialClientDataDic.contains(step)) {
        engine::Log::Error(kTag, "can not found tutorial step : " + std::to_string(step));
    }
    ActiveTutorial(step);
}
