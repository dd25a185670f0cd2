#include "tutorial/TutorialBuilder.h"

#include <iterator>
#include <utility>

#include "engine/log.h"

namespace {

using ActionMethod = void (TutorialAction::*)(const TutorialCmplSrc&, const TutorialAction::Params&);

struct ActionRow {
    eTutorialActionType code;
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
};

const ActionRow* FindAction(int action) {
    for (const ActionRow& row : kActionTable) {
        if (static_cast<int>(row.code) == action) {
            return &row;
        }
    }
    return nullptr;
}

const LaterPageAction* FindLater(int action) {
    for (const LaterPageAction& row : LaterPageActions()) {
        if (static_cast<int>(row.code) == action) {
            return &row;
        }
    }
    return nullptr;
}

constexpr LaterPageAction kLaterPageActions[] = {
    {eTutorialActionType::DressRoom_GuideToTouchShop, "UIShop"},
    {eTutorialActionType::Shop_GuideToTouchWearTab, "UIShop"},
    {eTutorialActionType::Shop_GuideToTouchWearSlot, "UIShop"},
    {eTutorialActionType::Shop_GuideToTouchPurchase, "UIShop"},
    {eTutorialActionType::Shop_GuideToTouchPurchaseConfirm, "UIPopupCommonSpend"},
    {eTutorialActionType::LuckyShop_GuideToTouchTab, "UIGachaShop"},
    {eTutorialActionType::LuckyShop_GuideToTouch1Gacha, "UIGachaShop"},
    {eTutorialActionType::DressRoom_GuideToTouchHint, "UIPopupDressRoomHint"},
    {eTutorialActionType::DressRoomHint_HighlightProperties, "UIPopupDressRoomHint"},
    {eTutorialActionType::ItemDetail_HighlightProperties, "UIPopupCommonItemDetail"},
    {eTutorialActionType::ItemDetail_GuideToTouchLink, "UIPopupCommonItemDetail"},
    {eTutorialActionType::DressRoom_GuideToTouchRequiredWear, "UIPopupGetPath"},
    {eTutorialActionType::DressRoom_GuideToTouchGetRoute, "UIPopupGetPath"},
    {eTutorialActionType::Design_GuideToTouchWearTab, "UIDesign"},
    {eTutorialActionType::Design_GuideToTouchWearSlot, "UIDesign"},
    {eTutorialActionType::DesignCraft_HighlightMaterialSlot, "UIDesign"},
    {eTutorialActionType::DesignCraft_GuideToTouchMaterialSlot, "UIDesign"},
    {eTutorialActionType::DesignCraft_GuideToTouchTargetWear, "UIDesign"},
    {eTutorialActionType::DesignCraft_GuideToTouchCraft, "UIDesign"},
    {eTutorialActionType::StyleArena_HighlightThemeText, "UIStyleArena"},
    {eTutorialActionType::StyleArena_HighlightDuration, "UIStyleArena"},
    {eTutorialActionType::StyleArena_HighlightTierIcon, "UIStyleArena"},
    {eTutorialActionType::StyleArena_HighlightOppositePlayerSlots, "UIStyleArena"},
    {eTutorialActionType::StyleArena_HighlightRewardIcon, "UIStyleArena"},
    {eTutorialActionType::StyleArena_GuideToTouchShop, "UIStyleArena"},
    {eTutorialActionType::Profile_HighlightSettingBtn, "UIPopupProfile"},
    {eTutorialActionType::Profile_HighlightEditBtn, "UIPopupProfile"},
    {eTutorialActionType::Profile_HighlightSetBtn, "UIPopupProfile"},
    {eTutorialActionType::FashionWeek_HighlightThemeText, "UIFashionWeek"},
    {eTutorialActionType::FashionWeek_HighlightDuration, "UIFashionWeek"},
    {eTutorialActionType::FashionWeek_HighlightJoinBtn, "UIFashionWeek"},
    {eTutorialActionType::FashionWeek_HighlightVoteBtn, "UIFashionWeek"},
    {eTutorialActionType::FashionWeek_GuideToTouchShop, "UIFashionWeek"},
    {eTutorialActionType::PopupDesign_HighlightTargetWearTag, "UIPopupDesignCraft"},
    {eTutorialActionType::Hint_HighlightTag, "UIPopupDressRoomHint"},
    {eTutorialActionType::UIChapter_GuideToTouchDifficultyBtn, "UIChapter"},
    {eTutorialActionType::UIChapter_GuideToTouchFriendNote, "UIChapter"},
    {eTutorialActionType::FriendNote_GuideToTouchCharacterSlot, "UIPopupFriendNote"},
    {eTutorialActionType::FriendNote_GuideToTouchGive, "UIPopupFriendNote"},
    {eTutorialActionType::PopupGift_HighlightGiftSlot, "UIPopupGift"},
    {eTutorialActionType::PopupGift_GuideToTouchIncreaseGIftCount, "UIPopupGift"},
    {eTutorialActionType::PopupGift_GuideToTouchGive, "UIPopupGift"},
    {eTutorialActionType::PopupJangsWorkshop_HighlightMaterial, "UIPopupJangsWorkshop"},
    {eTutorialActionType::PopupJangsWorkshop_HighlightCatalyist, "UIPopupJangsWorkshop"},
    {eTutorialActionType::PopupJangsWorkshop_HighlightSuccessProbability, "UIPopupJangsWorkshop"},
    {eTutorialActionType::PopupJangsWorkshop_GuideToTouchCatalyistIncreaseBtn, "UIPopupJangsWorkshop"},
    {eTutorialActionType::PopupJangsWorkshop_GuideToTouchCraftBtn, "UIPopupJangsWorkshop"},
    {eTutorialActionType::PopupJangsWorkshop_GuideToTouchCloseBtn, "UIPopupJangsWorkshop"},
    {eTutorialActionType::PopupJangsWorkshopSlots_GuideToTouchCraftingBtn, "UIPopupJangsWorkshopSlots"},
    {eTutorialActionType::PopupJangsWorkshopSltos_HighlightRemainTime, "UIPopupJangsWorkshopSlots"},
    {eTutorialActionType::PopupJangsWorkshopSltos_GuideToTouchFinishImmediately, "UIPopupJangsWorkshopSlots"},
    {eTutorialActionType::PopupJangsWorkshopSltos_GuideToTouchShowResult, "UIPopupJangsWorkshopSlots"},
    {eTutorialActionType::Bingo_HighlightRewardInfoBtn, "UIEventBingo"},
    {eTutorialActionType::ClubList_GuideToTouchMakeClubBtn, "UIClubList"},
    {eTutorialActionType::StageInfo_GuideToTouchDispatchBtn, "UIPopupStageInfo"},
    {eTutorialActionType::DispatchItemSelect_GuideToTouchWearSlot, "UIPopupDispatchItemSelect"},
    {eTutorialActionType::DispatchItemSelect_GuideToTouchConfirm, "UIPopupDispatchItemSelect"},
    {eTutorialActionType::DispatchSelectDetail_HighlightSelectedCar, "UIPopupDispatchSelectDetail"},
    {eTutorialActionType::DispatchSelectDetail_HighlightSlot, "UIPopupDispatchSelectDetail"},
    {eTutorialActionType::DispatchSelectDetail_GuideToTouchSlot, "UIPopupDispatchSelectDetail"},
    {eTutorialActionType::DispatchSelectDetail_GuideToTouchTab, "UIPopupDispatchSelectDetail"},
    {eTutorialActionType::DispatchSelectDetail_HighlightMaterial, "UIPopupDispatchSelectDetail"},
    {eTutorialActionType::DispatchSelectDetail_GuideToTouchConfirm, "UIPopupDispatchSelectDetail"},
    {eTutorialActionType::DispatchInfo_HighlightMiliegeIcon, "UIPopupDispatchInfo"},
    {eTutorialActionType::DispatchInfo_GuideToTouchGoDispatchBtn, "UIPopupDispatchInfo"},
    {eTutorialActionType::StageInfo_HighlightDispatchBtn, "UIPopupStageInfo"},
    {eTutorialActionType::DailyMission_HighlightTab, "UIPopupDailyMission"},
    {eTutorialActionType::DailyMission_HighlightProcessingBtn, "UIPopupDailyMission"},
    {eTutorialActionType::Closet_GuideToTouchWearSlot, "UICloset"},
    {eTutorialActionType::ClosetDetail_GuideToTouchDisassemble, "UIClosetItemDetail"},
    {eTutorialActionType::ClosetSellPopup_GuideToTouchCountCtrlBtn, "UIPopupItemSell"},
    {eTutorialActionType::BrandAmbassador_HighlightPromotionBtn, "UIBrandAmbassador"},
    {eTutorialActionType::BrandAmbassador_HighlightJoinToBrand, "UIBrandAmbassador"},
    {eTutorialActionType::UIDesign_HighlightSecretLabMaterial, "UIDesign"},
    {eTutorialActionType::UIDesign_HighlightSecretLabTargetPotion, "UIDesign"},
    {eTutorialActionType::UIDesign_GuideToTouchSecretLabTab, "UIDesign"},
    {eTutorialActionType::UIDesign_HighlightSecretLabStudyAllMaterialItems, "UIDesign"},
    {eTutorialActionType::UIDesign_HighlightSecretLabStudyTargetItem, "UIDesign"},
};

}  // namespace

const std::vector<LaterPageAction>& LaterPageActions() {
    static const std::vector<LaterPageAction> rows(std::begin(kLaterPageActions),
                                                   std::end(kLaterPageActions));
    return rows;
}

TutorialBuilder::TutorialBuilder() : actionInst(std::make_shared<TutorialAction>(1)) {}

TutorialBuilder& TutorialBuilder::Create(int tutorialId) {
    TutorialAction::sTutorialId = tutorialId;
    return *this;
}

bool TutorialBuilder::IsKnown(int action) {
    return FindAction(action) != nullptr || FindLater(action) != nullptr;
}

TutorialBuilder& TutorialBuilder::Append(const TableManager::TutorialClientData2& tutorialData,
                                         int action, std::vector<std::string> param) {
    TutorialAction* runner = actionInst.get();
    if (const ActionRow* row = FindAction(action)) {
        const ActionMethod method = row->action;
        actionInst->Add(tutorialData,
                        [runner, method](const TutorialCmplSrc& src, const TutorialAction::Params& p) {
                            (runner->*method)(src, p);
                        },
                        std::move(param));
    } else if (const LaterPageAction* later = FindLater(action)) {
        const eTutorialActionType code = later->code;
        actionInst->Add(tutorialData,
                        [runner, code](const TutorialCmplSrc& src, const TutorialAction::Params& p) {
                            runner->WaitsForLaterPage(code, src, p);
                        },
                        std::move(param));
    }
    return *this;
}

void TutorialAction::WaitsForLaterPage(eTutorialActionType code, const TutorialCmplSrc& src,
                                       const Params& param) {
    const LaterPageAction* later = FindLater(static_cast<int>(code));
    const std::string page = later != nullptr ? std::string(later->page) : std::string("?");
    engine::Log::Warning("Tutorial", "tutorial step " + TutorialActionTypeName(code) +
                                         " skipped: its page " + page + " is not built (" +
                                         std::to_string(param.size()) + " parameters)");
    src->TrySetResult();
}
