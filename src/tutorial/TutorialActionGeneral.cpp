// The actions that belong to no page: cut scenes, the jump into the first stage, message boxes,
// notices, the reward supply, content unlocks, waits and checks of the game state.

#include <stdexcept>
#include <string>

#include "core/DateTime.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TolerantConverters.h"
#include "dressroom/UIDressRoom.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "story/CommonCutSceneScript.h"
#include "story/StoryTypes.h"
#include "story/UIChapter.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialActionSupport.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager2.h"
#include "tutorial/TutorialPageMoves.h"
#include "ui/IMainLobbyPage.h"
#include "ui/UIManager.h"

using namespace tutorial_support;

namespace {

// Carries out tutorial steps and settles each one's completion source, src, in one of three ways:
// at once, from a routine after some frames or seconds, or from a callback of a popup, a cut
// scene, the network or an event. TrySetResult ends a step normally, TrySetCanceled mostly means
// that the game is not in the state the step expects, and TrySetException reports something that
// could not be found. Callbacks and routines hold their own copy of src, since the action has
// usually returned before they run. The reward steps also share the server's tutorial records in
// DataManager, where supply_yn decides whether the server is asked at all.
constexpr const char* kTag = "Tutorial";
constexpr int kFindObjFrames = 60;

// Runs the function on the next frame, so whatever the current frame still does to the page is
// finished when it looks. The function is taken by value because it must live through the wait.
engine::Routine CoAfterFrame(std::function<void()> then) {
    co_await engine::NextFrame{};
    then();
}

engine::Routine CoDelay(TutorialCmplSrc src, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    src->TrySetResult();
}

// Counts frames, not time, so the length of the wait depends on the frame rate. With zero or fewer
// frames the step ends without waiting.
engine::Routine CoFrames(TutorialCmplSrc src, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
    }
    src->TrySetResult();
}

engine::Routine CoAllPopupClosed(TutorialCmplSrc src) {
    // One frame passes before the first look, so a popup opened later in the frame that started
    // this step is still waited for.
    co_await engine::NextFrame{};
    engine::WaitUntil allClosed{[] {
        const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
        // Having no current page entry counts as closed; otherwise the step would hang when the
        // page stack is empty. With an entry, both the dictionary and the single popup instance
        // must be empty.
        return !current || (current->popupDic.empty() && !current->popupInstance);
    }};
    co_await allClosed;
    src->TrySetResult();
}

// The step does not end when this returns: src is settled by the callback handed to the reward
// popup.
void OpenSupplyRewards(const TutorialCmplSrc& src, std::vector<RewardInfo> rewards) {
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(std::move(rewards)), {}, [src] { src->TrySetResult(); },
                                               0, {}, true);
}

// The table's rewards, shown without changing the cache.
void ShowTableRewards(const TutorialCmplSrc& src, int tutorialId) {
    OpenSupplyRewards(src, SupplyTableRewards(tutorialId, false));
}

void ApplySupply(const TutorialCmplSrc& src, int tutorialId, const boost::json::object& msg) {
    // Marks the supply in the local record first, so a later RequestSuppliment for the same
    // tutorial shows the table's rewards and sends no second request.
    DataManager::Instance().serverTutorialDataDic[tutorialId].supply_yn = "Y";
    OpenSupplyRewards(src, GrantSupplyAnswer(tutorialId, msg));
}

}  // namespace

void TutorialAction::ActiveCutscene(const TutorialCmplSrc& src, const Params& param) {
    TutorialManager2::Instance().ActiveCutsceneBlock(true);
    const std::string name = param.empty() ? std::string() : param[0];
    const std::optional<eSoundID> music =
        param.size() > 1 ? ParseSoundID(param[1]) : std::optional<eSoundID>();
    if (!music) {
        src->TrySetCanceled();
    }
    SoundManager::Instance().PlayBGM(music.value_or(eSoundID::None), true);
    engine::Template cutTemplate = ResourceManager::Instance().LoadAssetBundleCutScene(0, 0, name);
    engine::GameObject* root =
        engine::Engine::Exists() ? engine::Engine::Get().FindRoot("UI Root") : nullptr;
    // The cut scene hangs under the "CutScene" child of "UI Root". If the engine, the root or that
    // child is missing, layer is null and the step fails before anything is instantiated.
    engine::GameObject* layer = root ? root->FindChild("CutScene") : nullptr;
    if (!cutTemplate || layer == nullptr) {
        engine::Log::Error(kTag, "can not found cut scene : " + name);
        src->TrySetException("can not found cutscene : " + name);
        return;
    }
    engine::GameObject* cut = cutTemplate.Instantiate(layer);
    if (cut == nullptr) {
        src->TrySetException("can not found cutscene : " + name);
        return;
    }
    // The new object takes over the layer of its parent, and its position and scale are set
    // explicitly, so the values stored in the template don't count.
    cut->SetLayer(layer->Layer());
    cut->SetWorldPosition({0.0f, 0.0f});
    cut->GetTransform().localScale = {1.0f, 1.0f};
    if (auto* script = cut->GetComponent<CommonCutSceneScript>()) {
        script->SetText(CommonCutSceneScript::GatherTexts(name));
        // The step lasts until the cut scene closes. The block is lifted before src is settled, so
        // the step that follows does not start under it.
        script->AddCloseCutSceneEvent([src] {
            TutorialManager2::Instance().ActiveCutsceneBlock(false);
            src->TrySetResult();
        });
    }
}

void TutorialAction::MoveToJangsJourney(const TutorialCmplSrc& src, const Params& param) {
    const int stageId = ParamInt(param, 0);
    int chapterId = 0;
    // Takes the first chapter of type 2 in the table's order. Zero stands for none found, which
    // relies on no such chapter having the id 0.
    for (const auto& [id, chapter] : TableManager::Instance().chapterDataDic) {
        if (chapter.chapter_type == 2) {
            chapterId = id;
            break;
        }
    }
    if (chapterId == 0) {
        src->TrySetException("no chapter of the first journey");
        return;
    }
    // The rest waits for the chapter data, because the stage record is looked up only after the
    // update. The ids are captured by value, as this function has returned by then.
    TutorialManager2::Instance().UpdateChapterData(chapterId, [src, stageId, chapterId] {
        const ServerStageData stage = TutorialPageMoves::StageRecord(stageId, chapterId);
        TutorialManager2::Instance().InactiveTouchBlock();
        // A player reaches a stage's story from the lobby through the chapter map, and the
        // contest's exit takes the entries off down to that map's: the stack reads so here too,
        // where a new player's story opens with no page behind it.
        UIManager& ui = UIManager::Instance();
        // This has to come first, since back() below is undefined on an empty list. An empty stack
        // becomes lobby, chapter map, story; a stack that already ends in the chapter map only
        // gets the story.
        if (ui.uiBaseInfoList.empty()) {
            TutorialPageMoves::PutUnder(eUIPage::UIMainLobby);
        }
        if (ui.uiBaseInfoList.back()->pageEnum != eUIPage::UIChapter) {
            TutorialPageMoves::PutUnder(eUIPage::UIChapter, TutorialPageMoves::ChapterPage(chapterId));
        }
        ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIStory),
                         Utils::ToParameter(eUIPage::UIJourney, stage, false));
        src->TrySetResult();
    });
}

void TutorialAction::MoveContents(const TutorialCmplSrc& /*src*/, const Params& /*param*/) {
    throw std::logic_error("MoveContents is not a tutorial action of this game");
}

// Expects two texts in entries 0 and 1 and the position of the box in entry 2. Without a guide
// object no text appears, but the step still ends so the tutorial can go on.
void TutorialAction::ShowScript(const TutorialCmplSrc& src, const Params& param) {
    const int position = ParamInt(param, 2);
    if (TutorialGuideObj* guide = Guide()) {
        guide->SetMessageBox(position, param[0], param[1], false);
    }
    src->TrySetResult();
}

void TutorialAction::RemoveGuideEffect(const TutorialCmplSrc& src, const Params& /*param*/) {
    // Having no guide object simply means there is nothing to clear. Otherwise the pointer goes as
    // well, including the one that the difficulty button step leaves up after it has ended.
    if (TutorialGuideObj* guide = TutorialManager2::Instance().PeekGuideObj()) {
        guide->InactiveMessageBox();
        guide->DestroyPointingEffectObj();
        guide->DestroyAllHighlightObj();
    }
    src->TrySetResult();
}

void TutorialAction::InactiveTouchBlock(const TutorialCmplSrc& src, const Params& /*param*/) {
    TutorialManager2::Instance().InactiveTouchBlock();
    src->TrySetResult();
}

void TutorialAction::RequestSuppliment(const TutorialCmplSrc& src, const Params& /*param*/) {
    // Copied from the shared static, because the answer arrives later, when another tutorial may
    // be the current one.
    const int tutorialId = sTutorialId;
    auto& records = DataManager::Instance().serverTutorialDataDic;
    const auto record = records.find(tutorialId);
    // Without a record there is no way to tell whether the rewards were already given, so the step
    // is canceled and the server is not asked.
    if (record == records.end()) {
        engine::Log::Error(kTag, "can not found server data id : " + std::to_string(tutorialId));
        src->TrySetCanceled();
        return;
    }
    if (record->second.supply_yn == "Y") {
        engine::Log::Error(kTag, "already gained tutorial item : " + std::to_string(tutorialId));
        if (record->second.complete_yn == "Y") {
            engine::Log::Error(kTag, "already completed tutorial : " + std::to_string(tutorialId));
        }
        // Supplied but not complete: the rewards were given, the step must still end.
        ShowTableRewards(src, tutorialId);
        return;
    }
    NetworkManager::Instance().RequestSupplyTutorial(
        tutorialId, [src, tutorialId](const ParameterArray& results) {
            const int* granted = UIParam::Get<int>(results, 0);
            const auto* msg = UIParam::Get<boost::json::value>(results, 1);
            // The supply counts as granted only if the first result is 1 and the second holds a
            // JSON object; as_object below depends on that last check.
            if (granted != nullptr && *granted == 1 && msg != nullptr && msg->is_object()) {
                ApplySupply(src, tutorialId, msg->as_object());
                return;
            }
            engine::Log::Error(kTag, "tutorial supply granted nothing : " + std::to_string(tutorialId));
            // The record is marked here too, so another run of this step stops at the check above.
            // The popup then shows the table's rewards and its callback ends the step.
            DataManager::Instance().serverTutorialDataDic[tutorialId].supply_yn = "Y";
            ShowTableRewards(src, tutorialId);
        });
}

void TutorialAction::SetNoticePopup(const TutorialCmplSrc& src, const Params& param) {
    const TableManager& tables = TableManager::Instance();
    // The entries are keys into the string table. Missing ones become empty strings, so a step may
    // give fewer than three.
    auto text = [&](size_t i) { return i < param.size() ? tables.GetString(param[i]) : std::string(); };
    UIManager::Instance().SetCommonNoticePopup(text(0), text(1), text(2),
                                               [src] { src->TrySetResult(); });
}

void TutorialAction::ContentsOpen(const TutorialCmplSrc& src, const Params& param) {
    const int content = ParamInt(param, 0);
    // Asks for the lobby interface, not for a certain page class, so whichever current page
    // implements it can open the content.
    auto* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>();
    if (lobby == nullptr) {
        src->TrySetException("ui base info is not UIMainLobby");
        return;
    }
    lobby->OpenContent(static_cast<eLimitedContents>(content));
    src->TrySetResult();
}

void TutorialAction::Delay(const TutorialCmplSrc& src, const Params& param) {
    // The entry is read as an integer number of seconds, so 2 waits two seconds.
    RunRoutine(CoDelay(src, static_cast<float>(ParamInt(param, 0))));
}

void TutorialAction::DelayUntilFindObj(const TutorialCmplSrc& src, const Params& /*param*/) {
    // Waits a fixed 60 frames, about one second at 60 frames per second; no object is looked up.
    RunRoutine(CoFrames(src, kFindObjFrames));
}

void TutorialAction::WaitUntilEvtFired(const TutorialCmplSrc& src, const Params& param) {
    const int type = ParamInt(param, 0);
    // Built from the tutorial id and the stride, so different steps listen under different keys:
    // tutorial 12 at stride 3 gives "Tutorial12-3".
    const std::string key =
        "Tutorial" + std::to_string(sTutorialId) + "-" + std::to_string(sStride);
    const Params expected = param;
    IngameEvtManager::Instance().AddListener(
        static_cast<eEvtType>(type), key, [src, expected](const std::vector<std::string>& fired) {
            // The event must repeat the step's entries in full, with the same count and order and
            // with the event type in front. A step with "4" and "101" is not met by "4" alone.
            // Returning false reports that this was not the awaited event.
            if (fired != expected) {
                return false;
            }
            src->TrySetResult();
            return true;
        });
}

void TutorialAction::WaitUntilAllPopupClosed(const TutorialCmplSrc& src, const Params& /*param*/) {
    RunRoutine(CoAllPopupClosed(src));
}

void TutorialAction::DressRoom_CheckStage(const TutorialCmplSrc& src, const Params& param) {
    const int stageId = ParamInt(param, 0);
    // The page is looked up inside the function, one frame later, and not captured here, because
    // it may be replaced in between.
    RunRoutine(CoAfterFrame([src, stageId] {
        const auto* room = UIManager::Instance().GetCurrentPageInstance<UIDressRoom>();
        // Not on the dress room, no stage to match: the tutorial's state is not the expected one.
        if (room != nullptr && room->serverStageData.stage_id == stageId) {
            src->TrySetResult();
        } else {
            src->TrySetCanceled();
        }
    }));
}

void TutorialAction::UIChapter_CheckChapter(const TutorialCmplSrc& src, const Params& param) {
    const int kind = ParamInt(param, 0);
    if (UIManager::Instance().GetCurrentPageInstance<UIChapter>() == nullptr) {
        src->TrySetException("ui base info is not UIChapter");
        return;
    }
    RunRoutine(CoAfterFrame([src, kind] {
        // Looked up a second time because the page can change during the frame that has passed;
        // the first check only lets a wrong page fail at once.
        const auto* chapter = UIManager::Instance().GetCurrentPageInstance<UIChapter>();
        if (chapter == nullptr) {
            src->TrySetException("ui base info is not UIChapter");
            return;
        }
        const eChapterState state = chapter->chapterState;
        const int difficulty = chapter->chapterData.difficulty;
        bool done = false;
        // Kinds 1 and 2 share the Journey state and differ in the difficulty alone: kind 2 on a
        // journey chapter of difficulty 1 cancels the step. Any number outside 0 to 3 asks for the
        // club journey.
        switch (kind) {
            case 0: done = state == eChapterState::LabyrinthGarden; break;
            case 1: done = state == eChapterState::Journey && difficulty == 1; break;
            case 2: done = state == eChapterState::Journey && difficulty == 2; break;
            case 3: done = state == eChapterState::EventJourney; break;
            default: done = state == eChapterState::ClubJourney; break;
        }
        if (done) {
            src->TrySetResult();
        } else {
            src->TrySetCanceled();
        }
    }));
}

void TutorialAction::JangsWorkshop_CheckEmptySlot(const TutorialCmplSrc& src, const Params& param) {
    const int slot = ParamInt(param, 0);
    for (const auto& [id, workshop] : DataManager::Instance().serverWorkshopDic) {
        // A start time that does not parse as a date means that nothing is being made in the slot.
        const bool running = DateTime::ParseExact(workshop.start_time).has_value();
        // The parameter counts slots from zero while slot_id counts from one, so 0 looks for
        // slot_id 1. The slot must also be open; a closed one does not count as empty.
        if (workshop.open_yn == "Y" && !running && workshop.slot_id == slot + 1) {
            src->TrySetResult();
            return;
        }
    }
    // Reached when the slot is closed, busy or unknown, and also when there are no workshop
    // records at all.
    src->TrySetCanceled();
}
