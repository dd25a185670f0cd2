/*
 * Plays the tutorials of tutorialClientDataDic2, one at a time. Init makes page and popup events
 * run CheckTutorialStartOnEvt, which picks the first tutorial whose conditions hold and awaits
 * StartTutorial. That builds a TutorialAction from the rows, plays it, records the completion,
 * cleans up through TutorialFinished and looks for the next one to start. curTutorialAction and
 * the player's inprogress_tutorial mark a tutorial as running and must be cleared before another
 * can start. Completion is read from the server's tutorial records once they are loaded, and from
 * the account's tutorial_complete_yn before that.
 */
#include "tutorial/TutorialManager2.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/ServerJourneyData.h"
#include "story/CommonCutSceneScript.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialBuilder.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager.h"
#include "net/NetworkManager.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "Tutorial";
constexpr const char* kTriggerKey = "TUTORIAL_TRIGGER";

// Compares without regard to case on the flag's side only, so the letter must be passed as a
// capital: "y" and "Y" both match 'Y'. An empty flag or one longer than a character matches
// nothing.
bool IsFlag(const std::string& flag, char letter) {
    return flag.size() == 1 &&
           std::toupper(static_cast<unsigned char>(flag[0])) == letter;
}

// Dereferences the player's info directly, so it must exist before any of the queries or starts
// below run.
PlayerData& MyInfo() {
    return *DataManager::Instance().m_cMyInfo;
}

// A number with no enumerator comes back as its digits, so the finish log line always has
// something to show.
std::string TutorialName(int tutorialId) {
    const char* name = boost::describe::enum_to_string(static_cast<eTutorialId>(tutorialId), nullptr);
    return name != nullptr ? name : std::to_string(tutorialId);
}

// Null while the engine does not exist, as well as when the scene has no such root; GuideObj and
// TutorialFinished both test for it.
engine::GameObject* UIRoot() {
    return engine::Engine::Exists() ? engine::Engine::Get().FindRoot("UI Root") : nullptr;
}

// "Tutorial{0}-{1}": the key of a step's wait subscription.
std::string WaitKey(int tutorialId, int step) {
    // Tutorial 7, step 3 gives "Tutorial7-3". TutorialFinished removes listeners by this text, so
    // it has to equal the key they were added under.
    return "Tutorial" + std::to_string(tutorialId) + "-" + std::to_string(step);
}

}  // namespace

// Tutorials whose start is reported to the server: StartTutorial waits for the answer before
// playing their first step. Tutorials not in the set begin playing at once.
const std::set<int>& TutorialManager2::SEND_START() {
    static const std::set<int> ids{7, 12, 16, 17, 31};
    return ids;
}

// Tutorials whose finish is reported to the server; their record turns complete only when the
// answer arrives. A tutorial not listed, such as 8, is marked complete in the local records alone.
const std::set<int>& TutorialManager2::SEND_FINISH() {
    static const std::set<int> ids{3,  6,  7,  10, 11, 12, 13, 15, 16, 17, 18,
                                   19, 22, 24, 25, 26, 27, 28, 29, 31, 34};
    return ids;
}

// Starts a routine and keeps its handle so that Clear can stop it. Ended handles are dropped
// first, which keeps the list from growing with every page event, and a routine already over when
// StartRoutine returns is not kept.
void TutorialManager2::Run(engine::Routine routine) {
    std::erase_if(m_routines, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle.IsRunning()) {
        m_routines.push_back(handle);
    }
}

// Both events share one key and lead to the same start check. A parameter list without a second
// entry is passed on as 0, which does no harm to the check because the handlers do not use the
// number.
void TutorialManager2::Init() {
    MonoSingleton::Init();
    IngameEvtManager& bus = IngameEvtManager::Instance();
    bus.AddListener(eEvtType::Enter, kTriggerKey, [](const std::vector<std::string>& param) {
        TutorialManager2::Instance().OnEnterPage(param.size() > 1 ? Utils::IntConvert(param[1]) : 0);
        return false;
    });
    bus.AddListener(eEvtType::OpenPopup, kTriggerKey, [](const std::vector<std::string>& param) {
        TutorialManager2::Instance().OnOpenPopup(param.size() > 1 ? Utils::IntConvert(param[1]) : 0);
        return false;
    });
}

void TutorialManager2::Clear() {
    MonoSingleton::Clear();
    // Routines are stopped before the action is released. StartTutorial holds its own reference to
    // the action, so resetting curTutorialAction alone would not end a play still being awaited.
    for (const engine::RoutineHandle& handle : m_routines) {
        StopRoutine(handle);
    }
    m_routines.clear();
    // The touch block is the guide's: a reset before any guide was built, or after the scene
    // took it away, has none to hide.
    if (TutorialGuideObj* guide = PeekGuideObj()) {
        guide->InactiveMessageBox();
        guide->InactiveTouchBlock();
        guide->DestroyPointingEffectObj();
        guide->DestroyAllHighlightObj();
    }
    // inprogress_tutorial and the loaded progress are not touched here. As long as
    // inprogress_tutorial stays at 1 or more, page events start nothing.
    curTutorialAction.reset();
    m_heldPlaying = false;
    TutorialAction::sTutorialId = NONE_TUTORIAL;
}

// ---- state queries ----

bool TutorialManager2::IsTutorialPlaying() const {
    // m_heldPlaying makes the answer true even with no action present; Clear drops both.
    return curTutorialAction != nullptr || m_heldPlaying;
}

bool TutorialManager2::IsJangsAdvice() const {
    return TutorialAction::sJangsAdviceId != -1;
}

int TutorialManager2::JangsAdviceId() const { return TutorialAction::sJangsAdviceId; }

// Gives 0 unless the first runner's playing flag is set, even if it still has a step stored. 0 is
// also the number of its None step.
int TutorialManager2::FirstRunnerStep() const {
    const TutorialManager& first = TutorialManager::Instance();
    return first.IsTutorialPlaying() ? static_cast<int>(first.TutorialStep()) : 0;
}

bool TutorialManager2::IsFirstRunnerPlaying() const {
    return TutorialManager::Instance().IsTutorialPlaying();
}

bool TutorialManager2::IsCompleted(int tutorialId) const {
    // Until the records are loaded the account's flag answers for every tutorial alike. Afterwards
    // the tutorial's own record decides, and a missing record means not completed.
    if (!_tutorialDataInitialized) {
        return MyInfo().tutorial_complete_yn == "Y";
    }
    const auto& records = DataManager::Instance().serverTutorialDataDic;
    const auto record = records.find(tutorialId);
    return record != records.end() && IsFlag(record->second.complete_yn, 'Y');
}

bool TutorialManager2::IsTutorialAllCompleted() const {
    return MyInfo().tutorial_complete_yn == "Y";
}

// A finished account passes whatever the single records say, and before the records are loaded the
// account's flag is the whole answer. Once they are loaded, an empty list passes.
bool TutorialManager2::AllCompleted(std::span<const int> tutorials) const {
    const bool accountDone = MyInfo().tutorial_complete_yn == "Y";
    if (!_tutorialDataInitialized || accountDone) {
        return accountDone;
    }
    const auto& records = DataManager::Instance().serverTutorialDataDic;
    for (int id : tutorials) {
        const auto record = records.find(id);
        // A missing record is a tutorial not done, as IsCompleted counts it.
        if (record == records.end() || IsFlag(record->second.complete_yn, 'N')) {
            return false;
        }
    }
    return true;
}

bool TutorialManager2::IsForceTutorialAllCompleted() const {
    return AllCompleted(FORCE_TUTORIAL);
}

bool TutorialManager2::IsClearPrecedingTutorialBeforeJourney() const {
    return AllCompleted(TUTORIAL_BEFORE_OPEN_JOURNEY);
}

// Until the tutorials that come before the journey are done, every chapter asked for is answered
// with CHAPTER_JANG; after that the id comes back unchanged.
int TutorialManager2::HookingChapterId(int chapterId) const {
    return IsClearPrecedingTutorialBeforeJourney() ? chapterId : CHAPTER_JANG;
}

// True when clearing this stage is the condition of a tutorial not yet completed. Once the
// tutorials before the journey are all done, no stage counts any more, whatever the single records
// hold.
bool TutorialManager2::IsClearConditionStage(int stageId) const {
    if (IsClearPrecedingTutorialBeforeJourney()) {
        return false;
    }
    for (const auto& [tutorial, stage] : CONDITION_BY_STAGE_CLEAR) {
        if (stage == stageId && !IsCompleted(tutorial)) {
            return true;
        }
    }
    return false;
}

void TutorialManager2::ActiveMessageBox() {
    TutorialManager::Instance().ActiveMessageBox();
}

void TutorialManager2::StopPlaying() {
    // A tutorial being played is dropped by a full reset, which marks no completion, rather than
    // cancelled through FinishTutorial.
    if (IsTutorialPlaying()) {
        Clear();
        return;
    }
    // A guide's touch block outlives a tutorial the game reset from under it: left up, it would
    // keep every notice after it out of the player's reach.
    if (TutorialGuideObj* guide = PeekGuideObj()) {
        guide->InactiveTouchBlock();
    }
}

// ---- the overlay ----

TutorialGuideObj* TutorialManager2::PeekGuideObj() const {
    // Never builds the guide, so cleanup code can use it without creating an overlay just to hide
    // it. Null before the first build and after the object is gone.
    return tutorialGuideObj.Get();
}

// Builds the guide on first use and returns the same one while it lives; after a scene has
// destroyed it, the next call builds another. It can return null, so callers must test the result.
TutorialGuideObj* TutorialManager2::GuideObj() {
    if (TutorialGuideObj* guide = tutorialGuideObj.Get()) {
        return guide;
    }
    // Drawn and hit-tested with the interface, above every layer: the overlay lives under the
    // scene's UI root rather than under the manager's own object, which no UI root sees.
    engine::GameObject* root = UIRoot();
    if (root == nullptr) {
        return nullptr;
    }
    engine::Template guideTemplate =
        ResourceManager::Instance().LoadAssetBundleUIObject(eUIType::Components, "TutorialGuideObj");
    engine::GameObject* object = guideTemplate.Instantiate(root);
    if (object == nullptr) {
        engine::Log::Error(kTag, "can not load TutorialGuideObj");
        return nullptr;
    }
    object->GetTransform().localPosition = {};
    tutorialGuideObj = object->GetComponent<TutorialGuideObj>();
    return tutorialGuideObj.Get();
}

void TutorialManager2::ActiveTouchBlock() {
    if (TutorialGuideObj* guide = GuideObj()) {
        guide->ActiveTouchBlock();
    }
}

// Hiding does not build a guide: with none there it logs an error and leaves.
void TutorialManager2::InactiveTouchBlock() {
    TutorialGuideObj* guide = PeekGuideObj();
    if (guide == nullptr) {
        engine::Log::Error(kTag, "can not found touch block");
        return;
    }
    guide->InactiveTouchBlock();
}

// Goes through GuideObj for both values, so even switching the block off can build the guide.
void TutorialManager2::ActiveCutsceneBlock(bool on) {
    if (TutorialGuideObj* guide = GuideObj()) {
        guide->SetBlock(on);
    }
}

// The last index is included: 2 passes strides 0, 1 and 2. A negative index, or no tutorial
// playing, does nothing.
void TutorialManager2::PassStrideUntil(int lastIndex) {
    if (!curTutorialAction || lastIndex < 0) {
        return;
    }
    for (int index = 0; index <= lastIndex; ++index) {
        curTutorialAction->PassStride(index);
    }
}

// ---- conditions ----

bool TutorialManager2::CheckPrecedingTutorial(int tutorialId) const {
    // 0 in the table means no tutorial has to come first. Any other id must be in the table as
    // well as have a complete record; the account's flag is not consulted here.
    if (tutorialId == 0) {
        return true;
    }
    if (!TableManager::Instance().tutorialClientDataDic2.contains(tutorialId)) {
        return false;
    }
    const auto& records = DataManager::Instance().serverTutorialDataDic;
    const auto record = records.find(tutorialId);
    return record != records.end() && IsFlag(record->second.complete_yn, 'Y');
}

bool TutorialManager2::CheckPage(const std::string& startPage, eUIPage startPageType) const {
    // The text "0" means any page will do, and the page type is then ignored. Otherwise a page
    // must be showing, and having none counts as a mismatch.
    if (startPage == "0") {
        return true;
    }
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    return current && current->pageEnum == startPageType;
}

bool TutorialManager2::CheckPopup(const std::string& startPopup, eUIPopup startPopupType) const {
    // The popup only has to be among the open ones; it need not be the topmost. "0" asks for none.
    if (startPopup == "0") {
        return true;
    }
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    return current && current->popupDic.contains(startPopupType);
}

// The chapter page carries its chapter id as the second page parameter. Another page, too few
// parameters or a value that is not an int fails the condition unless the wanted id is 0.
bool TutorialManager2::CheckChapterId(int chapterId) const {
    if (chapterId == 0) {
        return true;
    }
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    if (!current || current->pageEnum != eUIPage::UIChapter || current->pageParam.size() < 2) {
        return false;
    }
    const int* shown = UIParam::Get<int>(current->pageParam, 1);
    return shown != nullptr && *shown == chapterId;
}

bool TutorialManager2::CheckStageId(int stageId) const {
    if (stageId == 0) {
        return true;
    }
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    if (!current || current->pageEnum != eUIPage::UIDressRoom || current->pageParam.size() <= 2) {
        return false;
    }
    // Only the presence of a page value in the first parameter matters; which page it names is not
    // compared.
    if (UIParam::Get<eUIPage>(current->pageParam, 0) == nullptr) {
        return false;
    }
    // The third parameter tells a stage's dress room from an ambassador's: only the former holds a
    // ServerStageData.
    const auto* stage = UIParam::Get<ServerStageData>(current->pageParam, 2);
    if (stage == nullptr) {
        engine::Log::Error(kTag, "it's not stage's DressRoom. It's brand ambassador's dressroom.");
        return false;
    }
    return stage->stage_id == stageId;
}

// 0 asks for no stage. A stage id missing from the stage table fails, so a row naming one keeps
// its tutorial from starting.
bool TutorialManager2::CheckPrecedingStage(int stageId) const {
    if (stageId == 0) {
        return true;
    }
    if (!TableManager::Instance().stageDataDic.contains(stageId)) {
        return false;
    }
    return CheckIsCleared(stageId);
}

bool TutorialManager2::CheckIsCleared(int stageId) const {
    return DataManager::Instance().serverJourneyData.IsCleared(stageId);
}

// ---- triggers, start and finish ----

void TutorialManager2::OnEnterPage(int /*page*/) {
    OnOpenPopup(0);
}

// Despite the name this serves page entries too. It only filters out moments when nothing may
// start; which tutorial fits is decided by CheckTutorialStartOnEvt.
void TutorialManager2::OnOpenPopup(int /*popup*/) {
    if (curTutorialAction) {
        const auto& tasks = curTutorialAction->Tasks();
        // One step already settled ends the check here. If all steps are still pending the event
        // goes on, and it is inprogress_tutorial, set by StartTutorial, that holds it back at the
        // end of this method.
        const bool anyEnded = std::any_of(tasks.begin(), tasks.end(), [](const auto& step) {
            return !step.cmplSrc->IsPending();
        });
        if (anyEnded) {
            return;
        }
    }
    // The guide takes every touch: a tutorial started over a notice (an error's, which has just
    // ended the tutorial that played) would leave the notice unanswerable.
    const UIPopup* notice = UIManager::Instance().commonSelectPopup.Get();
    if (notice != nullptr && notice->Owner()->ActiveInHierarchy()) {
        return;
    }
    // The progress loaded stays through a reset, but its account has gone: until the next
    // account is signed in and in the lobby, a tutorial started from the sign-in's pages would
    // ask the server for its chapter with no session, again at every notice it raised.
    const GameManager& game = GameManager::Instance();
    const SceneBase* scene = game.GetCurScene();
    if (!game.isLogined || scene == nullptr || scene->GetCurSceneType() != eSceneType::MainLobby) {
        return;
    }
    if (_tutorialDataInitialized && MyInfo().inprogress_tutorial < 1) {
        Run(CheckTutorialStartOnEvt());
    }
}

// Takes the first tutorial in table order that is not completed and meets its conditions, then
// ends, so one event starts at most one. The table's order is therefore the priority between
// tutorials that fit the same page.
engine::Routine TutorialManager2::CheckTutorialStartOnEvt() {
    const TableManager& tables = TableManager::Instance();
    // Every page event walks the whole table: the walk itself allocates nothing, and the table is
    // not touched again once a start is awaited.
    for (const auto& [id, rows] : tables.tutorialClientDataDic2) {
        if (rows.empty()) {
            continue;
        }
        // The start conditions are read from the tutorial's first row alone; those on later rows
        // have no say in starting it.
        const TableManager::TutorialClientData2& first = rows.front();
        if (MyInfo().tutorial_complete_yn == "Y" || IsCompleted(id)) {
            continue;
        }
        const bool conditions = CheckPrecedingTutorial(first.preceding_tutorial) &&
                                CheckPage(first.start_page, first.StartPageType()) &&
                                CheckPopup(first.start_popup, first.StartPopupType()) &&
                                CheckStageId(first.stage_id) && CheckChapterId(first.chapter_id);
        const bool allowed = MyInfo().inprogress_tutorial <= 0 &&
                             TutorialAction::sJangsAdviceId <= 0 && first.is_use;
        if (!conditions || !allowed) {
            continue;
        }
        if (!CheckPrecedingStage(first.preceding_stage)) {
            continue;
        }
        // This routine lasts as long as the tutorial it awaits, so its handle in m_routines is
        // what lets Clear stop a tutorial started by an event.
        co_await StartTutorial(id);
        co_return;
    }
}

namespace {

// The tutorial's steps as its rows give them; a row that cleans the guide's effect first gets a
// removal step of its own, joined to what came before, and then runs joined to that removal.
std::shared_ptr<TutorialAction> BuildTutorial(
    int tutorialId, const std::vector<TableManager::TutorialClientData2>& rows) {
    // Three rows with the second marked clean_effect become four steps: row 1, the removal, row 2
    // joined to the removal, row 3. TutorialFinished counts steps by the same rule, so the two
    // must change together.
    TutorialBuilder builder;
    builder.Create(tutorialId);
    for (const TableManager::TutorialClientData2& row : rows) {
        if (!row.clean_effect) {
            builder.Append(row, row.action, row.ParamStrArr());
            continue;
        }
        // The removal takes over the row's own join_previous, so it keeps the row's place relative
        // to the step before. Fields not set here stay at their defaults.
        TableManager::TutorialClientData2 removal;
        removal.action = static_cast<int>(eTutorialActionType::RemoveGuideEffect);
        removal.tutorial_id = row.tutorial_id;
        removal.join_previous = row.join_previous;
        removal.is_use = row.is_use;
        builder.Append(removal, removal.action, {});
        TableManager::TutorialClientData2 own = row;
        own.join_previous = true;
        // 0 is what CheckChapterId and CheckStageId take as no condition, and the copy goes in
        // without the row's chapter and stage.
        own.chapter_id = 0;
        own.stage_id = 0;
        own.clean_effect = false;
        builder.Append(own, own.action, own.ParamStrArr());
    }
    return builder.Build();
}

}  // namespace

// Plays one tutorial from start to record. An unknown id, an empty row list or a tutorial already
// playing ends it before any state is changed; past that point each way out calls
// TutorialFinished, unless the routine is stopped from outside.
engine::Routine TutorialManager2::StartTutorial(int tutorialId) {
    const TableManager& tables = TableManager::Instance();
    const auto found = tables.tutorialClientDataDic2.find(tutorialId);
    if (found == tables.tutorialClientDataDic2.end() || found->second.empty()) {
        engine::Log::Error(kTag, "wrong tutorial data");
        co_return;
    }
    // The lobby's resume and a page event can both ask for the same tutorial; one runner plays.
    if (curTutorialAction) {
        engine::Log::Warning(kTag, "tutorial already playing - " + std::to_string(tutorialId));
        co_return;
    }
    const std::vector<TableManager::TutorialClientData2> rows = found->second;
    // Put up before the server is asked, so the player cannot touch the page underneath while the
    // answer is awaited.
    ActiveTouchBlock();
    UIManager::Instance().ActivateAutoIdle(false);
    TutorialAction::sStride = 0;
    // From here the start checks see a tutorial in progress and begin no other.
    MyInfo().inprogress_tutorial = tutorialId;

    curTutorialAction = BuildTutorial(tutorialId, rows);
    // The routine's own reference keeps the action alive through the awaits below even if
    // curTutorialAction is reset meanwhile.
    const std::shared_ptr<TutorialAction> action = curTutorialAction;

    if (SEND_START().contains(tutorialId)) {
        // The flag is shared with the callback, so an answer arriving after this routine was
        // stopped still writes to live memory. The wait can use the bare pointer because the
        // routine's own copy outlives it.
        auto answered = std::make_shared<bool>(false);
        NetworkManager::Instance().RequestStartTutorial(tutorialId, [answered] { *answered = true; });
        co_await engine::WaitUntil{[answered = answered.get()] { return *answered; }};
    }
    engine::Log::Info(kTag, "Tutorial start : " + std::to_string(tutorialId));

    // Three outcomes follow: ended unset is a failed step, ended with a value other than 0 is a
    // tutorial stopped early, and ended with 0 is one played through. Only the last is recorded
    // and followed by a search for the next tutorial.
    auto result = std::make_shared<TutorialAction::PlayResult>();
    co_await action->Play(result);
    if (!result->ended) {
        // A step failed: the tutorial ends unrecorded and may start again later.
        engine::Log::Error(kTag, "tutorial step failed - " + std::to_string(tutorialId) + ", " +
                                     result->error);
        TutorialFinished(tutorialId);
        co_return;
    }
    if (result->value != 0) {
        engine::Log::Info(kTag, "tutorial stopped - " + std::to_string(tutorialId));
        TutorialFinished(tutorialId);
        co_return;
    }
    // Updates the local record, creating it if absent, so IsCompleted and the preceding-tutorial
    // check see the completion without loading the records again.
    auto markComplete = [tutorialId] {
        ServerTutorialData& record = DataManager::Instance().serverTutorialDataDic[tutorialId];
        record.tutorial_id = tutorialId;
        record.complete_yn = "Y";
    };
    if (SEND_FINISH().contains(tutorialId)) {
        auto answered = std::make_shared<bool>(false);
        NetworkManager::Instance().RequestFinishTutorial(tutorialId, [answered, markComplete] {
            // Marked before the flag is raised, so the record is complete when the routine goes
            // on. The callback holds all it needs by value and marks the record even if the
            // routine has been stopped.
            markComplete();
            *answered = true;
        });
        co_await engine::WaitUntil{[answered = answered.get()] { return *answered; }};
    } else {
        markComplete();
    }
    engine::Log::Info(kTag, "Tutorial finish : " + std::to_string(tutorialId));
    TutorialFinished(tutorialId);
    // Comes after TutorialFinished, which clears curTutorialAction and inprogress_tutorial; either
    // one would block the new start. A tutorial that names this one as its preceding tutorial can
    // thus follow without a page event.
    Run(CheckTutorialStartOnEvt());
}

// Only cancels the action. The cleanup is left to TutorialFinished, which StartTutorial calls once
// Play has returned.
void TutorialManager2::FinishTutorial() {
    if (curTutorialAction) {
        curTutorialAction->Cancel();
    }
}

// The common end for tutorials completed, stopped or failed. It marks no completion itself;
// StartTutorial has done that beforehand where it is due.
void TutorialManager2::TutorialFinished(int tutorialId) {
    engine::Log::Info(kTag, "Tutorial Manager => Finish Tutorial : " + TutorialName(tutorialId));
    if (engine::GameObject* root = UIRoot()) {
        if (engine::GameObject* cutLayer = root->FindChild("CutScene")) {
            for (size_t i = 0; i < cutLayer->ChildCount(); ++i) {
                engine::GameObject* child = cutLayer->Child(i);
                // Only children with a cutscene script are closed and destroyed; anything else on
                // the layer stays.
                if (auto* cutScene = child->GetComponent<CommonCutSceneScript>()) {
                    cutScene->OnCloseCutScene();
                    engine::Destroy(child);
                }
            }
        }
    }
    if (TutorialGuideObj* guide = PeekGuideObj()) {
        guide->InactiveMessageBox();
        guide->InactiveTouchBlock();
        guide->DestroyPointingEffectObj();
        guide->DestroyAllHighlightObj();
        // Goes further than Clear by switching the whole guide object off. The object is kept, and
        // GuideObj hands the same one out for the next tutorial.
        guide->Owner()->SetActive(false);
    }
    // The steps' count, not the rows': a row marked clean_effect adds a removal step, and the
    // waits of the steps after it sit under numbers past the row count.
    size_t stepCount = 0;
    const auto& table = TableManager::Instance().tutorialClientDataDic2;
    if (const auto found = table.find(tutorialId); found != table.end()) {
        for (const auto& row : found->second) {
            // Five rows with two marked clean_effect make seven steps, so keys 1 to 7 are removed
            // below; counting rows would leave the listeners of steps 6 and 7 behind.
            stepCount += row.clean_effect ? 2 : 1;
        }
    }
    curTutorialAction.reset();
    TutorialAction::sTutorialId = NONE_TUTORIAL;
    MyInfo().inprogress_tutorial = 0;
    CheckTutorialAllClear();
    IngameEvtManager& bus = IngameEvtManager::Instance();
    // The listener of a step may sit under any event type, so each step's key is removed from
    // every type the bus knows.
    for (const auto& [type, list] : bus.listener) {
        for (size_t step = 1; step <= stepCount; ++step) {
            bus.RemoveListener(type, WaitKey(tutorialId, static_cast<int>(step)));
        }
    }
}

// ---- progress ----

void TutorialManager2::CheckTutorialAllClear() {
    const auto& records = DataManager::Instance().serverTutorialDataDic;
    const auto& table = TableManager::Instance().tutorialClientDataDic2;
    // Every tutorial of the table needs a complete record: an empty list is not all done, and
    // a record done in another case counts as done.
    if (table.empty()) {
        return;
    }
    for (const auto& [id, rows] : table) {
        const auto record = records.find(id);
        if (record == records.end() || !IsFlag(record->second.complete_yn, 'Y')) {
            return;
        }
    }
    engine::Log::Info(kTag,
                      "---------------------------Clear All Tutorial!!!---------------------------");
    // The account's flag turns to "Y" only when the server answers. From then on IsCompleted is no
    // longer needed to skip a tutorial: the start check passes over the whole table.
    NetworkManager::Instance().RequestFinishAllTutorial(
        [] { MyInfo().tutorial_complete_yn = "Y"; });
}
