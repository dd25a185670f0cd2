#pragma once
// One tutorial's steps and the runner that plays them.
//
// Each appended table row is a step: its action, its parameters and a completion source. `Play`
// starts the steps group by group: a row whose join_previous is false opens a group, the rows
// after it that join belong to it. A group's steps start together, in row order, within one
// frame; the next group starts one frame after the last step of the previous group is done. The
// first group starts two frame-waits after Play begins (one when the first row itself joins).
//
// Outcome: 0 when the run reached its end, -1 whenever it was cancelled (the cancel flag is read
// after each row is put in its group and once more at the end), or the failure of a step: a step
// that throws while it starts, or whose source is set to an error or to cancelled, ends the run
// with that failure as soon as its group is looked at; later rows never start and the other steps
// of that group are left as they are.
//
// The runner is an engine routine: the group waits are frame waits on the engine's clock, so a
// step finished from a touch handler, an event callback or Cancel lets the run go on at the
// routine stage of that frame. Main thread only; one tutorial runs at a time, which the tutorial
// manager guarantees, so the process-wide values below are plain statics.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialCompletionSource.h"

class UIDressRoom;

class TutorialAction {
public:
    using Params = std::vector<std::string>;
    // Every action: given its step's source and parameters, it ends its step only by setting the
    // source (done at once, or later from a touch, an event, a wait or an answer).
    using TASK_TutorialAction = std::function<void(const TutorialCmplSrc&, const Params&)>;

    struct TutorialTaskParam {
        TableManager::TutorialClientData2 tutorialData;
        TASK_TutorialAction task;
        Params param;
        TutorialCmplSrc cmplSrc;
    };

    // The run's outcome, written when Play ends: `ended` with `value` 0 or -1, or a step's
    // failure (`failure` Error or Cancelled, with the error's message).
    struct PlayResult {
        bool ended = false;
        int value = 0;
        TutorialCompletionSource::eState failure = TutorialCompletionSource::eState::Pending;
        std::string error;
    };

    explicit TutorialAction(int tutorialId);

    void Add(const TableManager::TutorialClientData2& tutorialData, TASK_TutorialAction task,
             Params param);
    // Plays the steps; the result is written into `result` before the routine returns.
    engine::Routine Play(std::shared_ptr<PlayResult> result);
    // Sets the cancel flag, then every step's source to done, then empties the step list.
    void Cancel();
    // Sets the source of the step at that 0-based position to done; outside the list, nothing.
    void PassStride(int stride);
    const std::vector<TutorialTaskParam>& Tasks() const { return tasks; }
    bool IsCancelled() const { return *tutorialCancelToken; }

    // The tutorial being built or played, -1 for none; pages compare it with their tutorial.
    static inline std::int32_t sTutorialId = -1;
    // Steps started in the current run; while an action runs, its step's 1-based position.
    static inline std::int32_t sStride = 0;
    // The advisor's tutorial and position; nothing in the runner changes them.
    static inline std::int32_t sJangsAdviceId = -1;
    static inline std::int32_t sJangsAdviceStride = 0;

    // ---- general actions ----
    void ActiveCutscene(const TutorialCmplSrc& src, const Params& param);
    void MoveToJangsJourney(const TutorialCmplSrc& src, const Params& param);
    void MoveContents(const TutorialCmplSrc& src, const Params& param);
    void ShowScript(const TutorialCmplSrc& src, const Params& param);
    void RemoveGuideEffect(const TutorialCmplSrc& src, const Params& param);
    void InactiveTouchBlock(const TutorialCmplSrc& src, const Params& param);
    void RequestSuppliment(const TutorialCmplSrc& src, const Params& param);
    void SetNoticePopup(const TutorialCmplSrc& src, const Params& param);
    void ContentsOpen(const TutorialCmplSrc& src, const Params& param);
    void Delay(const TutorialCmplSrc& src, const Params& param);
    void DelayUntilFindObj(const TutorialCmplSrc& src, const Params& param);
    void WaitUntilEvtFired(const TutorialCmplSrc& src, const Params& param);
    void WaitUntilAllPopupClosed(const TutorialCmplSrc& src, const Params& param);
    void DressRoom_CheckStage(const TutorialCmplSrc& src, const Params& param);
    void UIChapter_CheckChapter(const TutorialCmplSrc& src, const Params& param);
    void JangsWorkshop_CheckEmptySlot(const TutorialCmplSrc& src, const Params& param);

    // ---- dress room, chapter, top bar, lobby, common popups, first contest ----
    void DressRoom_HighlightAllWearTab(const TutorialCmplSrc& src, const Params& param);
    void DressRoom_GuideToTouchWearTab(const TutorialCmplSrc& src, const Params& param);
    void DressRoom_GuideToTouchWearSlot(const TutorialCmplSrc& src, const Params& param);
    void DressRoom_GuideToTouchStart(const TutorialCmplSrc& src, const Params& param);
    void UIChapter_GuideToTouchStageSpot(const TutorialCmplSrc& src, const Params& param);
    void UIChapter_GuideToTouchStageStart(const TutorialCmplSrc& src, const Params& param);
    void UIHUD_GuideToTouchBackBtn(const TutorialCmplSrc& src, const Params& param);
    void UIMainLobby_GuideToTouchBottomMenu(const TutorialCmplSrc& src, const Params& param);
    void UIMainLobby_GuideToTouchBottomSubMenu(const TutorialCmplSrc& src, const Params& param);
    void DressRoom_GudieToTouchWearSubTab(const TutorialCmplSrc& src, const Params& param);
    void DressRoom_GudieToLongTouchWearSlot(const TutorialCmplSrc& src, const Params& param);
    void UIHUD_GuideToTouchLobbyBtn(const TutorialCmplSrc& src, const Params& param);
    void UIHUD_HighlightJagnsAdvice(const TutorialCmplSrc& src, const Params& param);
    void PopupCommonSelect_GuideToTouchConfirm(const TutorialCmplSrc& src, const Params& param);
    void PopupCommonSpend_GuideToTouchConfirm(const TutorialCmplSrc& src, const Params& param);
    void StageInfo_HighlightRewardItem(const TutorialCmplSrc& src, const Params& param);
    void StageInfo_GuideToTouchCloseBtn(const TutorialCmplSrc& src, const Params& param);
    void UIHUDSIdemenu_GuideToTouchBtn(const TutorialCmplSrc& src, const Params& param);
    void UIMainLobby_OpenBottomMenu(const TutorialCmplSrc& src, const Params& param);
    void UIMainLobby_HighlightBottomSubMenu(const TutorialCmplSrc& src, const Params& param);
    void UIMainLobby_CloseAllMenu(const TutorialCmplSrc& src, const Params& param);
    void UIMainLobby_NextFlow(const TutorialCmplSrc& src, const Params& param);
    void UIChapter_OpenPersonalShop(const TutorialCmplSrc& src, const Params& param);
    void Tutorial1_PauseContestAnimation(const TutorialCmplSrc& src, const Params& param);
    void Tutorial1_HighlightSoulGems(const TutorialCmplSrc& src, const Params& param);
    void Tutorial1_ResumeContestAnimation(const TutorialCmplSrc& src, const Params& param);

    // ---- shops, hint, item detail, design, style arena, profile, fashion week ----
    void DressRoom_GuideToTouchShop(const TutorialCmplSrc& src, const Params& param);
    void Shop_GuideToTouchWearTab(const TutorialCmplSrc& src, const Params& param);
    void Shop_GuideToTouchWearSlot(const TutorialCmplSrc& src, const Params& param);
    void Shop_GuideToTouchPurchase(const TutorialCmplSrc& src, const Params& param);
    void Shop_GuideToTouchPurchaseConfirm(const TutorialCmplSrc& src, const Params& param);
    void LuckyShop_GuideToTouchTab(const TutorialCmplSrc& src, const Params& param);
    void LuckyShop_GuideToTouch1Gacha(const TutorialCmplSrc& src, const Params& param);
    void DressRoom_GuideToTouchHint(const TutorialCmplSrc& src, const Params& param);
    void Hint_HighlightProperties(const TutorialCmplSrc& src, const Params& param);
    void ItemDetail_HighlightProperties(const TutorialCmplSrc& src, const Params& param);
    void ItemDetail_GuideToTouchLink(const TutorialCmplSrc& src, const Params& param);
    void Hint_HighlightTag(const TutorialCmplSrc& src, const Params& param);
    void DressRoom_GuideToTouchRequiredWear(const TutorialCmplSrc& src, const Params& param);
    void DressRoom_GuideToTouchGetRoute(const TutorialCmplSrc& src, const Params& param);
    void Design_GuideToTouchWearTab(const TutorialCmplSrc& src, const Params& param);
    void Design_GuideToTouchWearSlot(const TutorialCmplSrc& src, const Params& param);
    void DesignCraft_HighlightMaterialSlot(const TutorialCmplSrc& src, const Params& param);
    void DesignCraft_GuideToTouchMaterialSlot(const TutorialCmplSrc& src, const Params& param);
    void DesignCraft_GuideToTouchTargetWear(const TutorialCmplSrc& src, const Params& param);
    void DesignCraft_GuideToTouchCraft(const TutorialCmplSrc& src, const Params& param);
    void DesignCraft_HighlightTargetWearTag(const TutorialCmplSrc& src, const Params& param);
    void StyleArena_HighlightThemeText(const TutorialCmplSrc& src, const Params& param);
    void StyleArena_HighlightDuration(const TutorialCmplSrc& src, const Params& param);
    void StyleArena_HighlightTierIcon(const TutorialCmplSrc& src, const Params& param);
    void StyleArena_HighlightOppositePlayerSlots(const TutorialCmplSrc& src, const Params& param);
    void StyleArena_HighlightRewardIcon(const TutorialCmplSrc& src, const Params& param);
    void StyleArena_GuideToTouchShop(const TutorialCmplSrc& src, const Params& param);
    void Profile_HighlightSettingBtn(const TutorialCmplSrc& src, const Params& param);
    void Profile_HighlightEditBtn(const TutorialCmplSrc& src, const Params& param);
    void Profile_HighlightSetBtn(const TutorialCmplSrc& src, const Params& param);
    void FashoinWeek_HighlightThemeText(const TutorialCmplSrc& src, const Params& param);
    void FashionWeek_HighlightDuration(const TutorialCmplSrc& src, const Params& param);
    void FashionWeek_HighlightJoinBtn(const TutorialCmplSrc& src, const Params& param);
    void FashionWeek_HighlightVoteBtn(const TutorialCmplSrc& src, const Params& param);
    void FashionWeek_GuideToTouchShop(const TutorialCmplSrc& src, const Params& param);

    // ---- chapter, friend note, gifts, bingo, club, daily missions, closet, secret lab ----
    void UIChapter_GuideToTouchDifficultyBtn(const TutorialCmplSrc& src, const Params& param);
    void UIChapter_GuideToTouchFriendNote(const TutorialCmplSrc& src, const Params& param);
    void FriendNote_GuideToTouchCharacterSlot(const TutorialCmplSrc& src, const Params& param);
    void FriendNote_GuideToTouchGive(const TutorialCmplSrc& src, const Params& param);
    void PopupGift_HighlightGiftSlot(const TutorialCmplSrc& src, const Params& param);
    void PopupGift_GuideToTouchIncreaseGIftCount(const TutorialCmplSrc& src, const Params& param);
    void PopupGift_GuideToTouchGive(const TutorialCmplSrc& src, const Params& param);
    void Bingo_HighlightRewardInfoBtn(const TutorialCmplSrc& src, const Params& param);
    void ClubList_GuideToTouchMakeClubBtn(const TutorialCmplSrc& src, const Params& param);
    void DailyMission_HighlightTab(const TutorialCmplSrc& src, const Params& param);
    void DailyMission_HighlightProcessingBtn(const TutorialCmplSrc& src, const Params& param);
    void Closet_GuideToTouchWearSlot(const TutorialCmplSrc& src, const Params& param);
    void ClosetDetail_GuideToTouchDisassemble(const TutorialCmplSrc& src, const Params& param);
    void ClosetSellPopup_GuideToTouchCountCtrlBtn(const TutorialCmplSrc& src, const Params& param);
    void UIDesign_HighlightSecretLabMaterial(const TutorialCmplSrc& src, const Params& param);
    void UIDesign_HighlightSecretLabTargetPotion(const TutorialCmplSrc& src, const Params& param);
    void UIDesign_GuideToTouchSecretLabTab(const TutorialCmplSrc& src, const Params& param);
    void UIDesign_HighlightSecretLabStudyAllMaterialItems(const TutorialCmplSrc& src, const Params& param);
    void UIDesign_HighlightSecretLabStudyTargetItem(const TutorialCmplSrc& src, const Params& param);

    // The call-stack text some failures end with: where in the actions the step failed.
    static std::string CallSite(const char* action);

    // ---- the workshop, dispatch and the brand ambassador ----
    void PopupJangsWorkshop_HighlightMaterial(const TutorialCmplSrc& src, const Params& param);
    void PopupJangsWorkshop_HighlightCatalyist(const TutorialCmplSrc& src, const Params& param);
    void PopupJangsWorkshop_HighlightSuccessProbability(const TutorialCmplSrc& src, const Params& param);
    void PopupJangsWorkshop_GuideToTouchCatalyistIncreaseBtn(const TutorialCmplSrc& src, const Params& param);
    void PopupJangsWorkshop_GuideToTouchCraftBtn(const TutorialCmplSrc& src, const Params& param);
    void PopupJangsWorkshop_GuideToTouchCloseBtn(const TutorialCmplSrc& src, const Params& param);
    void PopupJangsWorkshopSlots_GuideToTouchCraftingBtn(const TutorialCmplSrc& src, const Params& param);
    void PopupJangsWorkshopSltos_HighlightRemainTime(const TutorialCmplSrc& src, const Params& param);
    void PopupJangsWorkshopSltos_GuideToTouchFinishImmediately(const TutorialCmplSrc& src, const Params& param);
    void PopupJangsWorkshopSltos_GuideToTouchShowResult(const TutorialCmplSrc& src, const Params& param);
    void StageInfo_GuideToTouchDispatchBtn(const TutorialCmplSrc& src, const Params& param);
    void DispatchItemSelect_GuideToTouchWearSlot(const TutorialCmplSrc& src, const Params& param);
    void DispatchItemSelect_GuideToTouchConfirm(const TutorialCmplSrc& src, const Params& param);
    void DispatchSelectDetail_HighlightSelectedCar(const TutorialCmplSrc& src, const Params& param);
    void DispatchSelectDetail_HighlightSlot(const TutorialCmplSrc& src, const Params& param);
    void DispatchSelectDetail_GuideToTouchSlot(const TutorialCmplSrc& src, const Params& param);
    void DispatchSelectDetail_GuideToTouchTab(const TutorialCmplSrc& src, const Params& param);
    void DispatchSelectDetail_HighlightMaterial(const TutorialCmplSrc& src, const Params& param);
    void DispatchSelectDetail_GuideToTouchConfirm(const TutorialCmplSrc& src, const Params& param);
    void DispatchInfo_HighlightMiliegeIcon(const TutorialCmplSrc& src, const Params& param);
    void DispatchInfo_GuideToTouchGoDispatchBtn(const TutorialCmplSrc& src, const Params& param);
    void StageInfo_HighlightDispatchBtn(const TutorialCmplSrc& src, const Params& param);
    void BrandAmbassador_HighlightPromotionBtn(const TutorialCmplSrc& src, const Params& param);
    void BrandAmbassador_HighlightJoinToBrand(const TutorialCmplSrc& src, const Params& param);

    // The whole integer a parameter holds; throws when it is missing or not a number, which
    // fails the step.
    static int ParamInt(const Params& param, size_t index);

private:
    void StartStep(TutorialTaskParam& step, size_t stepCount);

    std::vector<TutorialTaskParam> tasks;
    std::shared_ptr<bool> tutorialCancelToken;
};
