/*
 * Checks the table of templates three ways: its names against the fixed list below, the tree each
 * row builds, and the page or popup id each row carries. The rows come from
 * GameStartup::TemplateRows(), while RegisterTemplates() fills the engine::Templates registry that
 * the first two tests read back, so both register before they ask the registry for anything. The
 * third test works on the rows alone and needs no registration. A new template therefore needs a
 * row, an entry at its place in the list, and, under the page and popup paths, an id that spells
 * the same name.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "support/engine_harness.h"
#include "ui/UIRootLayers.h"

namespace {

// Every template the game registers, by its resource path: a row that goes missing, or one that
// comes without its page, shows here.
const std::vector<std::string> kGameTemplates{
    "Character/standing/Standing_Jiwoo",
    "Character/standing/Standing_Rival",
    "CutScene/cutscene_korea_1_1_1",
    "CutScene/lucky_globalpickup_normal",
    "CutScene/lucky_globalpickup_rare",
    "CutScene/lucky_unique",
    "CutScene/lucky_unique_2",
    "CutScene/luckyshop_iris",
    "CutScene/vending_capsule",
    "CutScene/vending_capsule_rare",
    "Fx/Fx_Bingo_Close",
    "Fx/Fx_Bingo_Trail_diagonal",
    "Fx/Fx_Bingo_Trail_diagonal_R",
    "Fx/Fx_Bingo_Trail_horizontal",
    "Fx/Fx_Bingo_Trail_vertical",
    "Fx/Fx_Infoframe_",
    "Fx/Fx_Infoframe_2",
    "Fx/Fx_Korea_Grass",
    "Fx/Fx_PopupCraft",
    "Fx/Fx_PopupCraft_big",
    "Fx/Fx_StageActive",
    "Fx/Fx_UIFashionAcademyLose",
    "Fx/Fx_UIFashionAcademyWin",
    "Fx/Fx_UIShopPurchase03",
    "Fx/Fx_VendingPityReward",
    "Fx/Fx_WearInfoPopup",
    "Fx/Fx_WearInfoPopup_Back",
    "Fx/Fx_bingo",
    "Fx/TouchFx",
    "Fx/openeffect",
    "JourneyMap/JourneyMap_Korea_1",
    "JourneyMap/JourneyMap_Korea_2",
    "JourneyMap/JourneyMap_Korea_Common",
    "JourneyMap/JourneyMap_Labyrinth_1",
    "UI/Components/ArenaScoreMarker",
    "UI/Components/BingoRewardPercentageSlot",
    "UI/Components/BingoRewardSlot",
    "UI/Components/BingoSlot",
    "UI/Components/BrandZoneDropdownItem",
    "UI/Components/ChatAppellationSlot",
    "UI/Components/ChatItemSlot",
    "UI/Components/ClosetBaseSlot",
    "UI/Components/ClosetWearSlot",
    "UI/Components/ClubJourneyStageSlot",
    "UI/Components/CommonCompactWearSlot",
    "UI/Components/CommonMiniWearSlot",
    "UI/Components/CommonTagSlot",
    "UI/Components/CommonWearSlot",
    "UI/Components/DailyMissionitemSlot",
    "UI/Components/DecoBrandSearchSlot",
    "UI/Components/DecoFriendLoadSlot",
    "UI/Components/DecoFriendWearInfoSlot",
    "UI/Components/DecoSearchIntroduceSlot",
    "UI/Components/DecoTogetherSlot",
    "UI/Components/DressRoomDecoController",
    "UI/Components/DressRoomDecoListSlot",
    "UI/Components/DressRoomWearSlot",
    "UI/Components/EventGachaShopImageSlot",
    "UI/Components/EventPackageSlot",
    "UI/Components/FAQAnswerSlot",
    "UI/Components/FashionAcademyTagSetSlot",
    "UI/Components/FriendSlot",
    "UI/Components/FriendUserSlot",
    "UI/Components/InAppAdSlot",
    "UI/Components/InAppCommonItemSlot",
    "UI/Components/InAppPackageInfoSlot",
    "UI/Components/InAppSapphireItemSlot",
    "UI/Components/LoveStudyListSlot",
    "UI/Components/MyspaceSearchHistoryChip",
    "UI/Components/PageMoveSlot",
    "UI/Components/SetSelectTicketSlot",
    "UI/Components/TagMatchWearSlot",
    "UI/Components/TutorialGuideObj",
    "UI/Components/TutorialMessageBox",
    "UI/Components/UIAchievementSlot",
    "UI/Components/UIAssetBundleGame",
    "UI/Components/UIAttendanceSlot2",
    "UI/Components/UIBrandSearchSlot",
    "UI/Components/UIBrandZoneBookmarkCell",
    "UI/Components/UIBrandZoneBrandExhibitionSlot",
    "UI/Components/UIBrandZoneCollectionSetItemSlot",
    "UI/Components/UIBrandZoneCorvenaSelectionOrdinaryItemSlot",
    "UI/Components/UIBrandZoneCorvenaSelectionSeasonalItemSlot",
    "UI/Components/UIBrandZoneStorySlot",
    "UI/Components/UIBrandZoneWearSlot",
    "UI/Components/UIBrandZoneWearTabSlot",
    "UI/Components/UICircularLayoutCell",
    "UI/Components/UICollectionBrandSlot",
    "UI/Components/UICollectionSetItemSlot",
    "UI/Components/UICountrySearchSlot",
    "UI/Components/UIDecoCard",
    "UI/Components/UIDesignJang",
    "UI/Components/UIDressRoomBaseSlot",
    "UI/Components/UIDressRoomBgSlot",
    "UI/Components/UIDressRoomSetSlot",
    "UI/Components/UIDressRoomSkinSlot",
    "UI/Components/UIDressRoomUserSetSlot",
    "UI/Components/UIFashionWeekRewardSlot",
    "UI/Components/UIFashionWeekRewardSlotItem",
    "UI/Components/UIFavoriteBrandCell",
    "UI/Components/UIGameInspectionNotice",
    "UI/Components/UIGetPathSlot",
    "UI/Components/UIHUD",
    "UI/Components/UIHUDSideMenu",
    "UI/Components/UIHUDSidemenuSlot",
    "UI/Components/UIHomeContentsMenu",
    "UI/Components/UIHomeContentsSubmenuCell",
    "UI/Components/UIMultiRoleCharacter",
    "UI/Components/UIMyspaceCharacterListWidgetSlot",
    "UI/Components/UINationSelectSlot",
    "UI/Components/UIPopupCollectionRewardInfoSlot",
    "UI/Components/UIPopupNoticeListSlot",
    "UI/Components/UIProbNodeCell",
    "UI/Components/UIRankUserSlot",
    "UI/Components/UIRewardListClubSlot",
    "UI/Components/UIRewardListDiarySlot",
    "UI/Components/UIRewardListRankSlot",
    "UI/Components/UISeasonPassCompactSlot",
    "UI/Components/UISeasonPassMissionListSlot",
    "UI/Components/UISeasonPassRewardSlot",
    "UI/Components/UISelectableBrandCell",
    "UI/Components/UIStageRewardItemSlot",
    "UI/Components/UIStageSpot",
    "UI/Components/UITagSearchSlot",
    "UI/Components/UIVendingTabBtn",
    "UI/Components/UIWearInfoSlot",
    "UI/Components/VendingPityRewardCard",
    "UI/Components/VendingRewardInfoGroup",
    "UI/Components/VendingRewardInfoSlot",
    "UI/Components/VendingRewardItemSlot",
    "UI/Components/VipAdvantageSlot",
    "UI/Components/VipRewardSlot",
    "UI/Components/WelcomeMissionMissionSlot",
    "UI/Page/UIAchievement",
    "UI/Page/UIBrandZoneBrandExhibition",
    "UI/Page/UIBrandZoneCollection",
    "UI/Page/UIBrandZoneCorvenaSelection",
    "UI/Page/UIBrandZoneDesigner",
    "UI/Page/UIBrandZoneHome",
    "UI/Page/UIBrandZoneMain",
    "UI/Page/UIBrandZoneShopEntry",
    "UI/Page/UIBrandZoneStory",
    "UI/Page/UIBrandZoneStoryPlay",
    "UI/Page/UIChapter",
    "UI/Page/UICloset",
    "UI/Page/UIClosetItemDetail",
    "UI/Page/UICollectionBrandSelect",
    "UI/Page/UICollectionSetDetail",
    "UI/Page/UICollectionSetSelect",
    "UI/Page/UIContest",
    "UI/Page/UICountrySelect",
    "UI/Page/UIDesign",
    "UI/Page/UIDressRoom",
    "UI/Page/UIDressRoomDeco",
    "UI/Page/UIEventArenaStadium",
    "UI/Page/UIEventBingo",
    "UI/Page/UIExchangeShop",
    "UI/Page/UIFashionAcademyReady",
    "UI/Page/UIFashionWeekReady",
    "UI/Page/UIFashionWeekVote",
    "UI/Page/UIFriend",
    "UI/Page/UIGachaShop",
    "UI/Page/UIInAppShop",
    "UI/Page/UIMainLobby",
    "UI/Page/UIRank",
    "UI/Page/UIResourceDownload",
    "UI/Page/UISeasonPass",
    "UI/Page/UISeasonResultTopRank",
    "UI/Page/UIShop",
    "UI/Page/UIStory",
    "UI/Page/UIVendingShop",
    "UI/Page/UIVip",
    "UI/Popup/UILoading",
    "UI/Popup/UIPopupAccountSelect",
    "UI/Popup/UIPopupAssetbundleDownloadInGame",
    "UI/Popup/UIPopupAtelier",
    "UI/Popup/UIPopupAttendance2",
    "UI/Popup/UIPopupAttendanceReturn",
    "UI/Popup/UIPopupBatchDisassemble",
    "UI/Popup/UIPopupBingoReward",
    "UI/Popup/UIPopupBingoSelectReward",
    "UI/Popup/UIPopupBoxOpen",
    "UI/Popup/UIPopupBrandInfo",
    "UI/Popup/UIPopupBrandZoneBrandExhibitionWearDetail",
    "UI/Popup/UIPopupChapterList",
    "UI/Popup/UIPopupChapterReward",
    "UI/Popup/UIPopupChapterUnlock",
    "UI/Popup/UIPopupCharge",
    "UI/Popup/UIPopupClosetItemSell",
    "UI/Popup/UIPopupCollectionEvent",
    "UI/Popup/UIPopupCollectionRewardInfo",
    "UI/Popup/UIPopupCollectionSearch",
    "UI/Popup/UIPopupCommonBuyWealthAd",
    "UI/Popup/UIPopupCommonConfirm",
    "UI/Popup/UIPopupCommonCount",
    "UI/Popup/UIPopupCommonInput",
    "UI/Popup/UIPopupCommonItemDetail",
    "UI/Popup/UIPopupCommonNotice",
    "UI/Popup/UIPopupCommonPlayAd",
    "UI/Popup/UIPopupCommonReward",
    "UI/Popup/UIPopupCommonRewardList",
    "UI/Popup/UIPopupCommonSelect",
    "UI/Popup/UIPopupCommonSpend",
    "UI/Popup/UIPopupCompactRewardList",
    "UI/Popup/UIPopupConfiguration",
    "UI/Popup/UIPopupContentUnlock",
    "UI/Popup/UIPopupCountrySelect",
    "UI/Popup/UIPopupCutIn_GachaAction",
    "UI/Popup/UIPopupDailyMission",
    "UI/Popup/UIPopupDecoFriendLoad",
    "UI/Popup/UIPopupDecoPermissionSetting",
    "UI/Popup/UIPopupDecoSearch",
    "UI/Popup/UIPopupDecoTogetherList",
    "UI/Popup/UIPopupDecoWearInfo",
    "UI/Popup/UIPopupDecorationPurchase",
    "UI/Popup/UIPopupDesignCraft",
    "UI/Popup/UIPopupEventLuckyShop",
    "UI/Popup/UIPopupEventluckyShop_GachaAction",
    "UI/Popup/UIPopupExchangeShopPurchase",
    "UI/Popup/UIPopupFAQ",
    "UI/Popup/UIPopupFashionAcademyCharge",
    "UI/Popup/UIPopupFashionAcademyConfirm",
    "UI/Popup/UIPopupFashionAcademyHint",
    "UI/Popup/UIPopupFashionAcademyResult",
    "UI/Popup/UIPopupFashionAcademySeasonInfo",
    "UI/Popup/UIPopupFashionAcademyWinpointReward",
    "UI/Popup/UIPopupFollowManage",
    "UI/Popup/UIPopupFollowNotice",
    "UI/Popup/UIPopupFriendAdd",
    "UI/Popup/UIPopupFriendMain",
    "UI/Popup/UIPopupGachaAddressInput",
    "UI/Popup/UIPopupGachaPurchaseAllComplete",
    "UI/Popup/UIPopupGachaPurchaseConfirm",
    "UI/Popup/UIPopupGachaRewardInfo",
    "UI/Popup/UIPopupGachaRewardList",
    "UI/Popup/UIPopupGameGuide",
    "UI/Popup/UIPopupGetPath",
    "UI/Popup/UIPopupGuideMission",
    "UI/Popup/UIPopupGuideStory",
    "UI/Popup/UIPopupHint",
    "UI/Popup/UIPopupInappPackageInfo",
    "UI/Popup/UIPopupInappPlayAd",
    "UI/Popup/UIPopupInappWearSearch",
    "UI/Popup/UIPopupIntroductionSetting",
    "UI/Popup/UIPopupItemSelect",
    "UI/Popup/UIPopupLanguageSelect",
    "UI/Popup/UIPopupLevelUp",
    "UI/Popup/UIPopupLikeabilityUp",
    "UI/Popup/UIPopupLuckyShopNormal",
    "UI/Popup/UIPopupMissionAccept",
    "UI/Popup/UIPopupMissionNotice",
    "UI/Popup/UIPopupMyspaceSearch",
    "UI/Popup/UIPopupMyspaceUpgradeCapacity",
    "UI/Popup/UIPopupNationSelectList",
    "UI/Popup/UIPopupNicknameSetting",
    "UI/Popup/UIPopupNoticeContents",
    "UI/Popup/UIPopupNoticeList",
    "UI/Popup/UIPopupPageMoveSelect",
    "UI/Popup/UIPopupPersonalShop",
    "UI/Popup/UIPopupProbability",
    "UI/Popup/UIPopupProfile",
    "UI/Popup/UIPopupPropDetail",
    "UI/Popup/UIPopupPropSell",
    "UI/Popup/UIPopupReview",
    "UI/Popup/UIPopupSapphirePurchase",
    "UI/Popup/UIPopupSeasonResult",
    "UI/Popup/UIPopupSeasonpassPurchase",
    "UI/Popup/UIPopupSelectBrand",
    "UI/Popup/UIPopupSequentialAttendance",
    "UI/Popup/UIPopupSetSave",
    "UI/Popup/UIPopupSetSaveConfirm",
    "UI/Popup/UIPopupSetSelect",
    "UI/Popup/UIPopupShop",
    "UI/Popup/UIPopupShopPurchase",
    "UI/Popup/UIPopupSoulSelect",
    "UI/Popup/UIPopupStageAutoPlay",
    "UI/Popup/UIPopupStageCountCharge",
    "UI/Popup/UIPopupStageDifficultyNotice",
    "UI/Popup/UIPopupStageInfo",
    "UI/Popup/UIPopupSubContents",
    "UI/Popup/UIPopupTagMatch",
    "UI/Popup/UIPopupTermsInfo",
    "UI/Popup/UIPopupTierLevelUp",
    "UI/Popup/UIPopupToastMsg",
    "UI/Popup/UIPopupVendingCurrencySelect",
    "UI/Popup/UIPopupVendingReward",
    "UI/Popup/UIPopupVendingRewardInfoList",
    "UI/Popup/UIPopupVendingSetDetail",
    "UI/Popup/UIPopupVipLevelUp",
    "UI/Popup/UIPopupVipReward",
    "UI/Popup/UIPopupWearNeed",
    "UI/Popup/UIPopupWearSearch",
    "UI/Popup/UIPopupWebView",
    "UI/Popup/UIPopupWelcomeMission",
    "UI/Popup/UIPopupWishlist",
    "UI/Prefabs/BottomLetterBox",
    "UI/Prefabs/LeftLetterBox",
    "UI/Prefabs/NetworkBlock",
    "UI/Prefabs/RightLetterBox",
    "UI/Prefabs/TopLetterBox",
    "UI/Prefabs/UIPopupAssetBundleDownload",
    "UI/Prefabs/UIPopupNotice",
    "UI/Prefabs/UIPopupTermsInfo",
    "UI/Prefabs/WebView",
    "UI/UIPrefabs/CommonLoadingPrefab",
    "UI/UIPrefabs/StageMove",
    "UI/UIPrefabs/TextLoadingPrefab",
};

// Adds nothing to the engine fixture but the suite's name. Registration is left to the tests that
// need it, so the call's own result can be checked there.
class GameTemplatesTest : public support::EngineTest {};

TEST_F(GameTemplatesTest, TheListRegistersEveryTemplateOfTheGameOnce) {
    const std::vector<UITemplateRow> rows = GameStartup::TemplateRows();
    // A multiset keeps repeated names where a set would fold them together: two rows for
    // "UI/Page/UIShop" give a count of 2 and fail the check below.
    std::multiset<std::string> listed;
    for (const UITemplateRow& row : rows) {
        listed.insert(row.name);
    }
    // The walk visits a repeated name once per copy, so a path with two rows is reported twice.
    // That is one duplicate, not two.
    for (const std::string& name : listed) {
        EXPECT_EQ(listed.count(name), 1u) << name << " stands in more than one row";
    }
    // Only an expectation, so when registration reports failure the comparison below still runs
    // and shows which names differ.
    EXPECT_TRUE(GameStartup::RegisterTemplates());
    // Vectors compare by position, so Names() has to return the paths in the order of the list,
    // which is plain byte order: capitals come before the underscore and small letters.
    // "Fx/TouchFx" thus stands before "Fx/openeffect", and "UIPopupEventLuckyShop" before
    // "UIPopupEventluckyShop_GachaAction". A path added at the end of its group instead of at its
    // sorted place fails here even though it is registered.
    EXPECT_EQ(engine::Templates::Names(), kGameTemplates);
}

// Each row makes a tree of its own, named as its template, so a row cannot point at its
// neighbour's builder unseen. The web view's root keeps the name the platform gives its view.
TEST_F(GameTemplatesTest, EveryRowBuildsItsOwnTemplate) {
    // Maps a template's path to the root name it has instead of the path's last part. A row not
    // listed here is held to the general rule, so an exception has to be entered on purpose.
    const std::map<std::string, std::string> otherRoots{{"UI/Prefabs/WebView", "DefaultWebView"}};
    // Fatal, because the loop below looks every template up by name; going on without a filled
    // registry would bury the cause under one failure per row.
    ASSERT_TRUE(GameStartup::RegisterTemplates());
    // The layers are made before the first row is built, so every builder runs with the UI roots
    // already in place.
    UIRootLayers::Create();
    // One parent takes all the trees, and the test removes none of them in between. The root is
    // therefore taken from what Instantiate returns and not searched by name:
    // "UI/Popup/UIPopupTermsInfo" and "UI/Prefabs/UIPopupTermsInfo" both end in the same name and
    // hang here together.
    engine::GameObject* parent = engine::GameObject::Create("Built");
    for (const UITemplateRow& row : GameStartup::TemplateRows()) {
        // One loop covers all rows, so the trace is what ties a failure to its template.
        SCOPED_TRACE(row.name);
        engine::GameObject* root = engine::Templates::Instantiate(row.name, parent);
        // Fatal, since the root is dereferenced next. The test stops at the first row that builds
        // nothing, and the rows after it stay unchecked in that run.
        ASSERT_NE(root, nullptr);
        const auto other = otherRoots.find(row.name);
        // The expected name is what follows the last slash: in "UI/Page/UIShop" that slash is at
        // 7, so the text from 8 on, "UIShop", is compared. A path without a slash would be
        // compared whole, because npos + 1 wraps to 0.
        EXPECT_EQ(root->Name(), other != otherRoots.end()
                                    ? other->second
                                    : row.name.substr(row.name.rfind('/') + 1));
    }
}

// The page stack opens a page or popup by its id at the path the id names: a page's or popup's
// row carries its id, and only such a row stands under those paths, but for the two popups that
// have no id and are built by their template's name (the event draw cut-in, the lucky shop's
// animation popup).
TEST_F(GameTemplatesTest, EveryPageAndPopupRowNamesItsId) {
    // Both paths begin with "UI/Popup/", so this set has to be asked before the general popup
    // branch below; the other way round, these rows would fail for having no id.
    const std::set<std::string> withoutId{"UI/Popup/UIPopupEventluckyShop_GachaAction",
                                          "UI/Popup/UIPopupLuckyShopNormal"};
    for (const UITemplateRow& row : GameStartup::TemplateRows()) {
        SCOPED_TRACE(row.name);
        // Page and popup are optionals, and this asks whether they hold a value, not what the
        // value is: an id whose enum value is 0 still counts as present. A row may have one of
        // them or neither.
        EXPECT_FALSE(row.page && row.popup);
        if (row.name.starts_with("UI/Page/")) {
            // Fatal, because the next line reads the optional, and reading an empty one is
            // undefined behaviour.
            ASSERT_TRUE(row.page.has_value());
            // Ties the id to the path in both directions: the row "UI/Page/UIShop" passes only
            // with an id whose UIPageName is "UIShop". A row copied from its neighbour with the
            // old id left in fails here.
            EXPECT_EQ(row.name, "UI/Page/" + UIPageName(*row.page));
        } else if (withoutId.contains(row.name)) {
            // Being without an id is required here, not merely allowed. Should one of these popups
            // gain an id, its name has to leave the set so that the popup branch checks it.
            EXPECT_FALSE(row.page || row.popup);
        } else if (row.name.starts_with("UI/Popup/")) {
            // The same guard as for pages: the id has to be there before it is read, and a popup
            // row without one ends the test.
            ASSERT_TRUE(row.popup.has_value());
            EXPECT_EQ(row.name, "UI/Popup/" + UIPopupName(*row.popup));
        } else {
            // Takes in the slots, effects, cutscenes and prefabs. The path decides, not the name:
            // "UI/Prefabs/UIPopupNotice" reads like a popup but lies outside "UI/Popup/", so an id
            // on it would be an error.
            EXPECT_FALSE(row.page || row.popup);
        }
    }
}

}  // namespace
