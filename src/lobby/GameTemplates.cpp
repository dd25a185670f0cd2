/*
 * Gathers the game's UI templates into rows that pair a resource path with the function that
 * builds it, and hands them to UITemplateList. Rows() holds the table kept here, covering the
 * framework popups, top bar, rewards, downloads, login, lobby and dressroom. Register() passes
 * that table on first, then the row lists that other modules, such as the story, shops and club,
 * make for themselves. A failure in one list does not stop the others; it only turns the combined
 * result false. Nothing is built while the rows are gathered, since they carry functions and not
 * finished templates.
 */
#include "lobby/GameTemplates.h"

#include <string>

#include "academy/AcademyTemplates.h"
#include "closet/ClosetTemplates.h"
#include "club/ClubTemplates.h"
#include "dressroom/DressRoomTemplates.h"
#include "dressroom/deco/DecoTemplates.h"
#include "events/EventTemplates.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/NavPopupTemplates.h"
#include "lobby/UIHUD.h"
#include "lobby/UIHUDSideMenu.h"
#include "lobby/UIHomeContentsMenu.h"
#include "lobby/UIPopupGetPath.h"
#include "login/ConfigurationTemplates.h"
#include "login/FAQAnswerSlot.h"
#include "login/UIGameInspectionNotice.h"
#include "login/UIPopupAccountSelect.h"
#include "login/UIPopupNationSelectList.h"
#include "login/UIPopupNicknameSetting.h"
#include "login/UIPopupTermsInfo.h"
#include "login/WebViewController.h"
#include "missions/MissionTemplates.h"
#include "shop/inapp/InAppTemplates.h"
#include "shop/ShopTemplates.h"
#include "shop/exchange/ExchangeTemplates.h"
#include "shop/inapp/InappPopupTemplates.h"
#include "shop/vending/VendingTemplates.h"
#include "story/StoryTemplates.h"
#include "story/contest/ContestTemplates.h"
#include "story/UIResourceDownload.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialMessageBox.h"
#include "ui/UIAssetBundleGame.h"
#include "ui/UIFrameworkTemplates.h"
#include "ui/UIPopupAssetBundleDownloadInGame.h"
#include "ui/UIPopupCollectionEvent.h"
#include "ui/UIPopupCommonRewardList.h"
#include "ui/UIPopupCompactRewardList.h"
#include "ui/UIRewardPopupTemplates.h"

namespace GameTemplates {

namespace {

// Turns a bare component name into its full path: "UIDecoCard" becomes "UI/Components/UIDecoCard".
// Names that go through here must not carry the folder already, or it would appear twice.
// Constants used directly as a row's first value, such as kTemplate and kSlotTemplate, skip this
// step and serve as the whole key.
std::string Component(const char* name) {
    return std::string("UI/Components/") + name;
}

}  // namespace

// Returns the table by reference, and the same table on each call. The row order only groups
// related screens for the reader. A new template that belongs to this table needs one row with its
// path and its builder; one that belongs to a module with its own Rows(), such as the closet or
// the events, goes into that module's list and reaches the registry through Register().
const std::vector<UITemplateRow>& Rows() {
    namespace framework = UIFrameworkTemplates;
    namespace reward = UIRewardPopupTemplates;
    // Being a local static, the table is filled once, on the first call, and lives until the
    // program ends, so the returned reference stays valid. Builders are named without parentheses:
    // writing a call here would run it while the table is being filled. Paths that look alike can
    // be separate templates: UIPopupTermsInfo appears under both UI/Prefabs and UI/Popup, the
    // first with BuildTemplate and the second with BuildStackTemplate. A path also need not be
    // spelled like its class, so copy it from the row and do not derive it from the type name.
    static const std::vector<UITemplateRow> rows{
        // The framework's common popups, loading screens and overlays.
        {"UI/Popup/UIPopupToastMsg", framework::BuildToast},
        {"UI/Popup/UIPopupCommonNotice", framework::BuildNotice},
        {"UI/Popup/UIPopupCommonSelect", framework::BuildSelect},
        {"UI/Popup/UIPopupCommonSpend", framework::BuildSpend},
        {"UI/Popup/UIPopupCommonCount", framework::BuildCount},
        {"UI/Popup/UIPopupCommonInput", framework::BuildInput},
        {"UI/Popup/UIPopupCommonConfirm", framework::BuildConfirm},
        {"UI/Popup/UILoading", framework::BuildLoadingPopup},
        {"UI/UIPrefabs/CommonLoadingPrefab", framework::BuildCommonLoading},
        {"UI/UIPrefabs/TextLoadingPrefab", framework::BuildTextLoading},
        {"UI/Prefabs/TopLetterBox", framework::BuildTopLetterBox},
        {"UI/Prefabs/BottomLetterBox", framework::BuildBottomLetterBox},
        {"UI/Prefabs/RightLetterBox", framework::BuildRightLetterBox},
        {"UI/Prefabs/LeftLetterBox", framework::BuildLeftLetterBox},
        {"UI/Prefabs/NetworkBlock", framework::BuildNetworkBlock},
        {"UI/Prefabs/UIPopupNotice", framework::BuildSceneNotice},
        {"UI/Prefabs/UIPopupAssetBundleDownload", framework::BuildDownloadPrompt},
        {"Fx/TouchFx", framework::BuildTouchFx},
        // The top bar and the bottom menu, which the page stack lays out over every page.
        {"UI/Components/UIHUD", UIHUD::BuildTemplate},
        {UIHomeContentsMenu::kListCellTemplate, UIHomeContentsMenu::BuildListCellTemplate},
        {UIHomeContentsMenu::kDialCellTemplate, UIHomeContentsMenu::BuildDialCellTemplate},
        {UIHomeContentsMenu::kTemplate, UIHomeContentsMenu::BuildTemplate},
        {TutorialGuideObj::kTemplate, TutorialGuideObj::BuildTemplate},
        {TutorialMessageBox::kTemplate, TutorialMessageBox::BuildTemplate},
        // The reward and item-detail popups with their cells and effects.
        {"UI/Popup/UIPopupCommonReward", reward::BuildReward},
        {"UI/Popup/UIPopupCommonItemDetail", reward::BuildItemDetail},
        {Component(UIPopupCommonRewardList::kRankCell), reward::BuildRankCell},
        {Component(UIPopupCommonRewardList::kDiaryCell), reward::BuildDiaryCell},
        {Component(UIPopupCommonRewardList::kClubCell), reward::BuildClubCell},
        {Component(UIPopupCompactRewardList::kCell), reward::BuildCompactCell},
        {"UI/Popup/UIPopupCommonRewardList", reward::BuildRewardList},
        {"UI/Popup/UIPopupCompactRewardList", reward::BuildCompactList},
        {"UI/Components/ChatAppellationSlot", reward::BuildAppellationSlot},
        {"Fx/Fx_WearInfoPopup", reward::BuildWearInfoEffect},
        {"Fx/Fx_WearInfoPopup_Back", reward::BuildWearInfoBackEffect},
        {"UI/Popup/UIPopupCollectionEvent", UIPopupCollectionEvent::BuildTemplate},
        // The chapter download screens.
        {"UI/Page/UIResourceDownload", UIResourceDownload::BuildTemplate},
        {"UI/Popup/UIPopupAssetbundleDownloadInGame",
         UIPopupAssetBundleDownloadInGame::BuildTemplate},
        {"UI/Components/UIAssetBundleGame", UIAssetBundleGame::BuildTemplate},
        {UIHUDSideMenu::kSlotTemplate, UIHUDSideMenu::BuildSlotTemplate},
        {UIHUDSideMenu::kTemplate, UIHUDSideMenu::BuildTemplate},
        // The login scenes' parts and popups, and the settings.
        {"UI/Prefabs/UIPopupTermsInfo", UIPopupTermsInfo::BuildTemplate},
        {"UI/Popup/UIPopupTermsInfo", UIPopupTermsInfo::BuildStackTemplate},
        {"UI/Components/UIGameInspectionNotice", UIGameInspectionNotice::BuildTemplate},
        {"UI/Popup/UIPopupNicknameSetting", UIPopupNicknameSetting::BuildTemplate},
        {WebViewController::kTemplate, WebViewController::BuildTemplate},
        {"UI/Popup/UIPopupAccountSelect", UIPopupAccountSelect::BuildTemplate},
        {UIPopupNationSelectList::kSlotTemplate, UIPopupNationSelectList::BuildSlotTemplate},
        {"UI/Popup/UIPopupNationSelectList", UIPopupNationSelectList::BuildTemplate},
        {"UI/Popup/UIPopupConfiguration", ConfigurationTemplates::BuildConfiguration},
        {"UI/Popup/UIPopupFAQ", ConfigurationTemplates::BuildFAQ},
        {FAQAnswerSlot::kTemplate, ConfigurationTemplates::BuildFAQSlot},
        {"UI/Popup/UIPopupLanguageSelect", ConfigurationTemplates::BuildLanguageSelect},
        // The lobby's page and popups, and the navigation popups.
        {"UI/Page/UIMainLobby", LobbyTemplates::BuildMainLobby},
        {"UI/Popup/UIPopupNoticeContents", LobbyTemplates::BuildNoticeContents},
        {"UI/Components/UIPopupNoticeListSlot", LobbyTemplates::BuildNoticeListSlot},
        {"UI/Popup/UIPopupNoticeList", LobbyTemplates::BuildNoticeList},
        {"UI/Popup/UIPopupWebView", LobbyTemplates::BuildWebView},
        {"UI/Popup/UIPopupLevelUp", LobbyTemplates::BuildLevelUp},
        {UIPopupGetPath::kCellTemplate, UIPopupGetPath::BuildCellTemplate},
        {"UI/Popup/UIPopupGetPath", UIPopupGetPath::BuildTemplate},
        {"UI/Popup/UIPopupContentUnlock", NavPopupTemplates::BuildContentUnlock},
        {"UI/Popup/UIPopupSubContents", NavPopupTemplates::BuildSubContents},
        {"UI/Popup/UIPopupGameGuide", NavPopupTemplates::BuildGameGuide},
        {"UI/Components/PageMoveSlot", NavPopupTemplates::BuildPageMoveSlot},
        {"UI/Popup/UIPopupPageMoveSelect", NavPopupTemplates::BuildPageMoveSelect},
        // ---- dressroom ----
        {Component("UIMultiRoleCharacter"), DressRoomTemplates::BuildCharacter},
        {Component("DressRoomWearSlot"), DressRoomTemplates::BuildWearCell},
        {Component("UIDressRoomBaseSlot"), DressRoomTemplates::BuildBaseCell},
        {Component("UIDressRoomSkinSlot"), DressRoomTemplates::BuildSkinCell},
        {Component("UIDressRoomBgSlot"), DressRoomTemplates::BuildBackgroundCell},
        {Component("UIDressRoomSetSlot"), DressRoomTemplates::BuildSetCell},
        {Component("UIDressRoomUserSetSlot"), DressRoomTemplates::BuildUserSetCell},
        {Component("CommonWearSlot"), DressRoomTemplates::BuildPricedCell},
        {Component("CommonMiniWearSlot"), DressRoomTemplates::BuildMiniCell},
        {"UI/Page/UIDressRoom", DressRoomTemplates::BuildPage},
        {"UI/Popup/UIPopupSetSave", DressRoomTemplates::BuildSetSave},
        {"UI/Popup/UIPopupSetSaveConfirm", DressRoomTemplates::BuildSetSaveConfirm},
        {"UI/Popup/UIPopupWearNeed", DressRoomTemplates::BuildWearNeed},
        {Component("DressRoomDecoController"), DecoTemplates::BuildController},
        {Component("DressRoomDecoListSlot"), DecoTemplates::BuildListSlot},
        {Component("UIDecoCard"), DecoTemplates::BuildCard},
        {"UI/Page/UIDressRoomDeco", DecoTemplates::BuildComposer},
        {"UI/Popup/UIPopupDecorationPurchase", DecoTemplates::BuildDecorationPurchase},
        {Component("DecoFriendLoadSlot"), DecoTemplates::BuildFriendLoadSlot},
        {"UI/Popup/UIPopupDecoFriendLoad", DecoTemplates::BuildFriendLoad},
        {Component("DecoFriendWearInfoSlot"), DecoTemplates::BuildWearInfoSlot},
        {"UI/Popup/UIPopupDecoWearInfo", DecoTemplates::BuildWearInfo},
        {Component("DecoSearchIntroduceSlot"), DecoTemplates::BuildSearchIntroduceSlot},
        {"UI/Popup/UIPopupDecoSearch", DecoTemplates::BuildSearch},
        {Component("DecoTogetherSlot"), DecoTemplates::BuildTogetherSlot},
        {"UI/Popup/UIPopupDecoTogetherList", DecoTemplates::BuildTogetherList},
        {"UI/Popup/UIPopupDecoPermissionSetting", DecoTemplates::BuildPermissionSetting},
    };
    return rows;
}

// Collects the lists of the other modules first and registers afterwards, so each module's Rows()
// has run before the first row is handed over. The result is true only if every list was accepted.
// On false some lists may still have been registered, because nothing is rolled back, and the
// result does not tell which one failed.
bool Register() {
    // The story's maps, spots and cut scenes are rows the story builds for itself.
    const std::vector<UITemplateRow> story = StoryTemplates::Rows();
    // Each list is kept in a named local because the loop below works with their addresses; they
    // must stay alive until it ends. A further module needs two edits: a local here and its
    // address in the loop's list. With only the first, its rows would be fetched but never
    // registered.
    const std::vector<UITemplateRow> contest = ContestTemplates::Rows();
    const std::vector<UITemplateRow> missions = MissionTemplates::Rows();
    const std::vector<UITemplateRow> shops = ShopTemplates::Rows();
    const std::vector<UITemplateRow> closet = ClosetTemplates::Rows();
    const std::vector<UITemplateRow> vending = VendingTemplates::Rows();
    const std::vector<UITemplateRow> exchange = ExchangeTemplates::Rows();
    const std::vector<UITemplateRow> inappPopups = InappPopupTemplates::Rows();
    const std::vector<UITemplateRow> academy = AcademyTemplates::Rows();
    const std::vector<UITemplateRow> inapp = InAppTemplates::Rows();
    const std::vector<UITemplateRow> events = EventTemplates::Rows();
    const std::vector<UITemplateRow> club = ClubTemplates::Rows();
    // The table of this file goes in before the module lists, and its result is the starting value
    // that the loop then narrows down.
    bool registered = UITemplateList::Register(Rows());
    // The loop runs over pointers because a braced list of the vectors themselves would copy every
    // row. The order here is the order of registration, which matters if two lists ever carry the
    // same path.
    for (const std::vector<UITemplateRow>* rows :
         {&story, &contest, &missions, &shops, &closet, &vending, &exchange, &inappPopups,
          &academy, &inapp, &events, &club}) {
        // The call has to stand before the && operator. With the operands swapped, one failure
        // would short-circuit the expression and leave the remaining lists unregistered. As
        // written, if the shops fail, registered becomes false, the closet and the lists after it
        // are still registered, and their success cannot turn the result back to true.
        registered = UITemplateList::Register(*rows) && registered;
    }
    return registered;
}

}  // namespace GameTemplates
