/*
 * Maps the numeric action codes of the tutorial data to TutorialAction methods and queues the
 * matching calls on one runner. A constant table pairs codes with method pointers, and a single
 * lookup serves both the IsKnown query and Append, so the two cannot disagree about a code. Append
 * wraps the method it finds in a callable that supplies the runner as the object, and passes it to
 * the runner with the row and its parameters. The runner is made in the constructor and kept for
 * the builder's whole life, while the tutorial id is written to a static member of TutorialAction
 * and so is shared by all builders.
 */
#include "tutorial/TutorialBuilder.h"

#include <iterator>
#include <utility>

#include "engine/log.h"

namespace {

using ActionMethod = void (TutorialAction::*)(const TutorialCmplSrc&, const TutorialAction::Params&);

// One pairing of a code with the method that carries it out. To support a further code, add a row
// to the table: lookup, IsKnown and Append all work from the rows and need no change. A row must
// be written out in full, because code and method names do not always match:
// StageInfo_GuideToTouchStageStart runs UIChapter_GuideToTouchStageStart, and
// PopupDesign_HighlightTargetWearTag runs DesignCraft_HighlightTargetWearTag.
struct ActionRow {
    // The key of the row. Nothing at compile time keeps codes unique across the table; if two rows
    // carried the same code, the lookup would stop at the earlier one and the later would never
    // run.
    eTutorialActionType code;
    // A pointer to a member function, which names the method but no object, so the table can be a
    // compile-time constant that exists before any runner does. The object is supplied in Append.
    // The type also fixes the signature: a method that does not take the completion source and the
    // parameters as const references cannot be entered in a row.
    ActionMethod action;
};

// The codes whose actions this build has, each with the operation that runs its step.
constexpr ActionRow kActionTable[] = {
        {eTutorialActionType::Cutscene, &TutorialAction::ActiveCutscene},
        {eTutorialActionType::JangsJourney, &TutorialAction::MoveToJangsJourney},
        {eTutorialActionType::MoveContents, &TutorialAction::MoveContents},
        {eTutorialActionType::ShowScript, &TutorialAction::ShowScript},
        {eTutorialActionType::RemoveGuideEffect, &TutorialAction::RemoveGuideEffect},
        {eTutorialActionType::InactiveTouchBlock, &TutorialAction::InactiveTouchBlock},
        {eTutorialActionType::RequestSuppliment, &TutorialAction::RequestSuppliment},
        {eTutorialActionType::SetNoticePopup, &TutorialAction::SetNoticePopup},
        {eTutorialActionType::ContentsOpen, &TutorialAction::ContentsOpen},
        {eTutorialActionType::UIDressRoom_HighlightAllWearTab, &TutorialAction::DressRoom_HighlightAllWearTab},
        {eTutorialActionType::UIDressRoom_GuideToTouchWearTab, &TutorialAction::DressRoom_GuideToTouchWearTab},
        {eTutorialActionType::UIDressRoom_GuideToTouchWearSlot, &TutorialAction::DressRoom_GuideToTouchWearSlot},
        {eTutorialActionType::UIDressRoom_GuideToTouchStart, &TutorialAction::DressRoom_GuideToTouchStart},
        {eTutorialActionType::UIChapter_GuideToTouchStageSpot, &TutorialAction::UIChapter_GuideToTouchStageSpot},
        {eTutorialActionType::StageInfo_GuideToTouchStageStart, &TutorialAction::UIChapter_GuideToTouchStageStart},
        {eTutorialActionType::UIHUD_GuideToTouchBackBtn, &TutorialAction::UIHUD_GuideToTouchBackBtn},
        {eTutorialActionType::UIMainLobby_GuideToTouchBottomMenu, &TutorialAction::UIMainLobby_GuideToTouchBottomMenu},
        {eTutorialActionType::UIMainLobby_GuideToTouchBottomSubMenu, &TutorialAction::UIMainLobby_GuideToTouchBottomSubMenu},
        {eTutorialActionType::DressRoom_GudieToTouchWearSubTab, &TutorialAction::DressRoom_GudieToTouchWearSubTab},
        {eTutorialActionType::DressRoom_GudieToLongTouchWearSlot, &TutorialAction::DressRoom_GudieToLongTouchWearSlot},
        {eTutorialActionType::UIHUD_GuideToTouchLobbyBtn, &TutorialAction::UIHUD_GuideToTouchLobbyBtn},
        {eTutorialActionType::UIHUD_HighlightJagnsAdvice, &TutorialAction::UIHUD_HighlightJagnsAdvice},
        {eTutorialActionType::PopupCommonSelect_GuideToTouchConfirm, &TutorialAction::PopupCommonSelect_GuideToTouchConfirm},
        {eTutorialActionType::PopupCommonSpend_GuideToTouchConfirm, &TutorialAction::PopupCommonSpend_GuideToTouchConfirm},
        {eTutorialActionType::StageInfo_HighlightRewardItem, &TutorialAction::StageInfo_HighlightRewardItem},
        {eTutorialActionType::StageInfo_GuideToTouchCloseBtn, &TutorialAction::StageInfo_GuideToTouchCloseBtn},
        {eTutorialActionType::UIHUDSIdemenu_GuideToTouchBtn, &TutorialAction::UIHUDSIdemenu_GuideToTouchBtn},
        {eTutorialActionType::UIMainLobby_OpenBottomMenu, &TutorialAction::UIMainLobby_OpenBottomMenu},
        {eTutorialActionType::UIMainLobby_HighlightBottomSubMenu, &TutorialAction::UIMainLobby_HighlightBottomSubMenu},
        {eTutorialActionType::UIMainLobby_CloseAllMenu, &TutorialAction::UIMainLobby_CloseAllMenu},
        {eTutorialActionType::UIMainLobby_NextFlow, &TutorialAction::UIMainLobby_NextFlow},
        {eTutorialActionType::UIChapter_OpenPersonalShop, &TutorialAction::UIChapter_OpenPersonalShop},
        {eTutorialActionType::Tutorial1_PauseContestAnimation, &TutorialAction::Tutorial1_PauseContestAnimation},
        {eTutorialActionType::Tutorial1_HighlightSoulGems, &TutorialAction::Tutorial1_HighlightSoulGems},
        {eTutorialActionType::Tutorial1_ResumeContestAnimation, &TutorialAction::Tutorial1_ResumeContestAnimation},
        {eTutorialActionType::Delay, &TutorialAction::Delay},
        {eTutorialActionType::DelayUntilFindObj, &TutorialAction::DelayUntilFindObj},
        {eTutorialActionType::WaitUntilEvtFired, &TutorialAction::WaitUntilEvtFired},
        {eTutorialActionType::WaitUntilAllPopupClosed, &TutorialAction::WaitUntilAllPopupClosed},
        {eTutorialActionType::DressRoom_CheckStage, &TutorialAction::DressRoom_CheckStage},
        {eTutorialActionType::UIChapter_CheckChapter, &TutorialAction::UIChapter_CheckChapter},
        {eTutorialActionType::JangsWorkshop_CheckEmptySlot, &TutorialAction::JangsWorkshop_CheckEmptySlot},
        {eTutorialActionType::DressRoom_GuideToTouchShop, &TutorialAction::DressRoom_GuideToTouchShop},
        {eTutorialActionType::Shop_GuideToTouchWearTab, &TutorialAction::Shop_GuideToTouchWearTab},
        {eTutorialActionType::Shop_GuideToTouchWearSlot, &TutorialAction::Shop_GuideToTouchWearSlot},
        {eTutorialActionType::Shop_GuideToTouchPurchase, &TutorialAction::Shop_GuideToTouchPurchase},
        {eTutorialActionType::Shop_GuideToTouchPurchaseConfirm, &TutorialAction::Shop_GuideToTouchPurchaseConfirm},
        {eTutorialActionType::LuckyShop_GuideToTouchTab, &TutorialAction::LuckyShop_GuideToTouchTab},
        {eTutorialActionType::LuckyShop_GuideToTouch1Gacha, &TutorialAction::LuckyShop_GuideToTouch1Gacha},
        {eTutorialActionType::DressRoom_GuideToTouchHint, &TutorialAction::DressRoom_GuideToTouchHint},
        {eTutorialActionType::DressRoomHint_HighlightProperties, &TutorialAction::Hint_HighlightProperties},
        {eTutorialActionType::ItemDetail_HighlightProperties, &TutorialAction::ItemDetail_HighlightProperties},
        {eTutorialActionType::ItemDetail_GuideToTouchLink, &TutorialAction::ItemDetail_GuideToTouchLink},
        {eTutorialActionType::Hint_HighlightTag, &TutorialAction::Hint_HighlightTag},
        {eTutorialActionType::DressRoom_GuideToTouchRequiredWear, &TutorialAction::DressRoom_GuideToTouchRequiredWear},
        {eTutorialActionType::DressRoom_GuideToTouchGetRoute, &TutorialAction::DressRoom_GuideToTouchGetRoute},
        {eTutorialActionType::Design_GuideToTouchWearTab, &TutorialAction::Design_GuideToTouchWearTab},
        {eTutorialActionType::Design_GuideToTouchWearSlot, &TutorialAction::Design_GuideToTouchWearSlot},
        {eTutorialActionType::DesignCraft_HighlightMaterialSlot, &TutorialAction::DesignCraft_HighlightMaterialSlot},
        {eTutorialActionType::DesignCraft_GuideToTouchMaterialSlot, &TutorialAction::DesignCraft_GuideToTouchMaterialSlot},
        {eTutorialActionType::DesignCraft_GuideToTouchTargetWear, &TutorialAction::DesignCraft_GuideToTouchTargetWear},
        {eTutorialActionType::DesignCraft_GuideToTouchCraft, &TutorialAction::DesignCraft_GuideToTouchCraft},
        {eTutorialActionType::PopupDesign_HighlightTargetWearTag, &TutorialAction::DesignCraft_HighlightTargetWearTag},
        {eTutorialActionType::StyleArena_HighlightThemeText, &TutorialAction::StyleArena_HighlightThemeText},
        {eTutorialActionType::StyleArena_HighlightDuration, &TutorialAction::StyleArena_HighlightDuration},
        {eTutorialActionType::StyleArena_HighlightTierIcon, &TutorialAction::StyleArena_HighlightTierIcon},
        {eTutorialActionType::StyleArena_HighlightOppositePlayerSlots, &TutorialAction::StyleArena_HighlightOppositePlayerSlots},
        {eTutorialActionType::StyleArena_HighlightRewardIcon, &TutorialAction::StyleArena_HighlightRewardIcon},
        {eTutorialActionType::StyleArena_GuideToTouchShop, &TutorialAction::StyleArena_GuideToTouchShop},
        {eTutorialActionType::Profile_HighlightSettingBtn, &TutorialAction::Profile_HighlightSettingBtn},
        {eTutorialActionType::Profile_HighlightEditBtn, &TutorialAction::Profile_HighlightEditBtn},
        {eTutorialActionType::Profile_HighlightSetBtn, &TutorialAction::Profile_HighlightSetBtn},
        {eTutorialActionType::FashionWeek_HighlightThemeText, &TutorialAction::FashoinWeek_HighlightThemeText},
        {eTutorialActionType::FashionWeek_HighlightDuration, &TutorialAction::FashionWeek_HighlightDuration},
        {eTutorialActionType::FashionWeek_HighlightJoinBtn, &TutorialAction::FashionWeek_HighlightJoinBtn},
        {eTutorialActionType::FashionWeek_HighlightVoteBtn, &TutorialAction::FashionWeek_HighlightVoteBtn},
        {eTutorialActionType::FashionWeek_GuideToTouchShop, &TutorialAction::FashionWeek_GuideToTouchShop},
        {eTutorialActionType::UIChapter_GuideToTouchDifficultyBtn, &TutorialAction::UIChapter_GuideToTouchDifficultyBtn},
        {eTutorialActionType::UIChapter_GuideToTouchFriendNote, &TutorialAction::UIChapter_GuideToTouchFriendNote},
        {eTutorialActionType::FriendNote_GuideToTouchCharacterSlot, &TutorialAction::FriendNote_GuideToTouchCharacterSlot},
        {eTutorialActionType::FriendNote_GuideToTouchGive, &TutorialAction::FriendNote_GuideToTouchGive},
        {eTutorialActionType::PopupGift_HighlightGiftSlot, &TutorialAction::PopupGift_HighlightGiftSlot},
        {eTutorialActionType::PopupGift_GuideToTouchIncreaseGIftCount, &TutorialAction::PopupGift_GuideToTouchIncreaseGIftCount},
        {eTutorialActionType::PopupGift_GuideToTouchGive, &TutorialAction::PopupGift_GuideToTouchGive},
        {eTutorialActionType::Bingo_HighlightRewardInfoBtn, &TutorialAction::Bingo_HighlightRewardInfoBtn},
        {eTutorialActionType::ClubList_GuideToTouchMakeClubBtn, &TutorialAction::ClubList_GuideToTouchMakeClubBtn},
        {eTutorialActionType::DailyMission_HighlightTab, &TutorialAction::DailyMission_HighlightTab},
        {eTutorialActionType::DailyMission_HighlightProcessingBtn, &TutorialAction::DailyMission_HighlightProcessingBtn},
        {eTutorialActionType::Closet_GuideToTouchWearSlot, &TutorialAction::Closet_GuideToTouchWearSlot},
        {eTutorialActionType::ClosetDetail_GuideToTouchDisassemble, &TutorialAction::ClosetDetail_GuideToTouchDisassemble},
        {eTutorialActionType::ClosetSellPopup_GuideToTouchCountCtrlBtn, &TutorialAction::ClosetSellPopup_GuideToTouchCountCtrlBtn},
        {eTutorialActionType::UIDesign_HighlightSecretLabMaterial, &TutorialAction::UIDesign_HighlightSecretLabMaterial},
        {eTutorialActionType::UIDesign_HighlightSecretLabTargetPotion, &TutorialAction::UIDesign_HighlightSecretLabTargetPotion},
        {eTutorialActionType::UIDesign_GuideToTouchSecretLabTab, &TutorialAction::UIDesign_GuideToTouchSecretLabTab},
        {eTutorialActionType::UIDesign_HighlightSecretLabStudyAllMaterialItems, &TutorialAction::UIDesign_HighlightSecretLabStudyAllMaterialItems},
        {eTutorialActionType::UIDesign_HighlightSecretLabStudyTargetItem, &TutorialAction::UIDesign_HighlightSecretLabStudyTargetItem},
        {eTutorialActionType::PopupJangsWorkshop_HighlightMaterial, &TutorialAction::PopupJangsWorkshop_HighlightMaterial},
        {eTutorialActionType::PopupJangsWorkshop_HighlightCatalyist, &TutorialAction::PopupJangsWorkshop_HighlightCatalyist},
        {eTutorialActionType::PopupJangsWorkshop_HighlightSuccessProbability, &TutorialAction::PopupJangsWorkshop_HighlightSuccessProbability},
        {eTutorialActionType::PopupJangsWorkshop_GuideToTouchCatalyistIncreaseBtn, &TutorialAction::PopupJangsWorkshop_GuideToTouchCatalyistIncreaseBtn},
        {eTutorialActionType::PopupJangsWorkshop_GuideToTouchCraftBtn, &TutorialAction::PopupJangsWorkshop_GuideToTouchCraftBtn},
        {eTutorialActionType::PopupJangsWorkshop_GuideToTouchCloseBtn, &TutorialAction::PopupJangsWorkshop_GuideToTouchCloseBtn},
        {eTutorialActionType::PopupJangsWorkshopSlots_GuideToTouchCraftingBtn, &TutorialAction::PopupJangsWorkshopSlots_GuideToTouchCraftingBtn},
        {eTutorialActionType::PopupJangsWorkshopSltos_HighlightRemainTime, &TutorialAction::PopupJangsWorkshopSltos_HighlightRemainTime},
        {eTutorialActionType::PopupJangsWorkshopSltos_GuideToTouchFinishImmediately, &TutorialAction::PopupJangsWorkshopSltos_GuideToTouchFinishImmediately},
        {eTutorialActionType::PopupJangsWorkshopSltos_GuideToTouchShowResult, &TutorialAction::PopupJangsWorkshopSltos_GuideToTouchShowResult},
        {eTutorialActionType::StageInfo_GuideToTouchDispatchBtn, &TutorialAction::StageInfo_GuideToTouchDispatchBtn},
        {eTutorialActionType::DispatchItemSelect_GuideToTouchWearSlot, &TutorialAction::DispatchItemSelect_GuideToTouchWearSlot},
        {eTutorialActionType::DispatchItemSelect_GuideToTouchConfirm, &TutorialAction::DispatchItemSelect_GuideToTouchConfirm},
        {eTutorialActionType::DispatchSelectDetail_HighlightSelectedCar, &TutorialAction::DispatchSelectDetail_HighlightSelectedCar},
        {eTutorialActionType::DispatchSelectDetail_HighlightSlot, &TutorialAction::DispatchSelectDetail_HighlightSlot},
        {eTutorialActionType::DispatchSelectDetail_GuideToTouchSlot, &TutorialAction::DispatchSelectDetail_GuideToTouchSlot},
        {eTutorialActionType::DispatchSelectDetail_GuideToTouchTab, &TutorialAction::DispatchSelectDetail_GuideToTouchTab},
        {eTutorialActionType::DispatchSelectDetail_HighlightMaterial, &TutorialAction::DispatchSelectDetail_HighlightMaterial},
        {eTutorialActionType::DispatchSelectDetail_GuideToTouchConfirm, &TutorialAction::DispatchSelectDetail_GuideToTouchConfirm},
        {eTutorialActionType::DispatchInfo_HighlightMiliegeIcon, &TutorialAction::DispatchInfo_HighlightMiliegeIcon},
        {eTutorialActionType::DispatchInfo_GuideToTouchGoDispatchBtn, &TutorialAction::DispatchInfo_GuideToTouchGoDispatchBtn},
        {eTutorialActionType::StageInfo_HighlightDispatchBtn, &TutorialAction::StageInfo_HighlightDispatchBtn},
        {eTutorialActionType::BrandAmbassador_HighlightPromotionBtn, &TutorialAction::BrandAmbassador_HighlightPromotionBtn},
        {eTutorialActionType::BrandAmbassador_HighlightJoinToBrand, &TutorialAction::BrandAmbassador_HighlightJoinToBrand},
};

// Returns the row for a code, or null when there is none. Null is an ordinary answer here and not
// an error, and both callers test for it. The code comes in as a plain int, as the data supplies
// it, so any number may be passed.
const ActionRow* FindAction(int action) {
    // The table is searched from the top each time, so rows need no sorting and a new one may go
    // anywhere. An unknown code costs a full pass over the table.
    for (const ActionRow& row : kActionTable) {
        // The row's enum value is converted to int, not the incoming number to the enum. A number
        // that stands for no action thus stays a plain number that simply equals none of the rows.
        if (static_cast<int>(row.code) == action) {
            // The address points into the constant table, which lives as long as the program.
            // Callers may keep it and must not free it. The loop variable has to be a reference
            // for this: with a copy, the address would be dead on return.
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// Makes the single runner that every later call works on. Nothing in the builder replaces it, so
// one builder gives one runner: calling Build twice hands out two shared owners of the same
// object, and a step appended after Build still reaches the runner already handed out. For a
// separate tutorial, use a new builder.
TutorialBuilder::TutorialBuilder() : actionInst(std::make_shared<TutorialAction>(1)) {}

// Despite its name this creates no runner and drops no steps; it only sets the id and returns the
// builder for chaining. Calling it a second time on the same builder changes the id but keeps all
// steps appended so far.
TutorialBuilder& TutorialBuilder::Create(int tutorialId) {
    // The id is a static member, so it belongs to no particular runner. When two builders are in
    // use, the last Create decides the value for both: Create(3) on one and then Create(7) on the
    // other leaves 7 for each of them.
    TutorialAction::sTutorialId = tutorialId;
    return *this;
}

// Lets a caller test a code before appending it, which is the way to notice an unknown one, since
// Append gives no sign of it. It is static and reads only the constant table, so it needs no
// builder and has no effect on any runner.
bool TutorialBuilder::IsKnown(int action) {
    return FindAction(action) != nullptr;
}

// Steps are passed to the runner in the order of the Append calls. The parameter list is taken by
// value so that it can be moved on; a caller that no longer needs its list can move it in and
// avoid a copy.
TutorialBuilder& TutorialBuilder::Append(const TableManager::TutorialClientData2& tutorialData,
                                         int action, std::vector<std::string> param) {
    // The callable receives a plain pointer and thus does not keep the runner alive. Since the
    // callable is given to that same runner, capturing the shared pointer instead would make a
    // stored callable own its own runner, and the count would never reach zero. The price is a
    // rule: the callable may be run only while somebody holds the runner.
    TutorialAction* runner = actionInst.get();
    // With an unknown code the whole block is skipped and the parameters are dropped with the
    // call. Three Append calls of which the second has an unknown code therefore add two steps,
    // the first and the third, with no gap between them.
    if (const ActionRow* row = FindAction(action)) {
        // The method pointer is copied out of the row so that the callable captures just the two
        // things it needs, the runner and the method, and does not depend on the table lookup when
        // it runs.
        const ActionMethod method = row->action;
        // The callable does no work until it is called, and then uses the completion source and
        // parameters it is given at that time. The parameters are not captured: they travel as a
        // separate argument, so every action fits the same callable form, whatever it reads from
        // them.
        actionInst->Add(tutorialData,
                        [runner, method](const TutorialCmplSrc& src, const TutorialAction::Params& p) {
                            (runner->*method)(src, p);
                        },
                        std::move(param));
    }
    // The builder is returned on both paths, whether a step was added or not, so a chain of calls
    // carries on after an unknown code.
    return *this;
}
