#include "reliability/road_player.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include <boost/json.hpp>

#include "academy/UIRank.h"
#include "app/GameStartup.h"
#include "brandzone/mall/UIBrandZoneHome.h"
#include "club/UIClubList.h"
#include "club/UIClubRaid.h"
#include "app/runner.h"
#include "app/screen_printer.h"
#include "craft/UICreationTheaterField.h"
#include "craft/UICreationTheaterMessenger.h"
#include "craft/UIDesign.h"
#include "ui/CommonWearSlot.h"
#include "closet/UIClosetItemDetail.h"
#include "closet/UICollectionSetDetail.h"
#include "closet/UIPopupWearSearch.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SceneBase.h"
#include "dressroom/UIDressRoom.h"
#include "ui/WearTemplates.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "engine/dispatch.h"
#include "engine/find_shown.h"
#include "engine/input.h"
#include "engine/io_loop.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "engine/web_socket.h"
#include "engine/widgets/label.h"
#include "lobby/UIMainLobby.h"
#include "login/LoginScenes.h"
#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "core/TimeManager.h"
#include "player/DataManager.h"
#include "tables/eUserItemType.h"
#include "reliability/tour_legs.h"
#include "shop/UIPopupVendingReward.h"
#include "ui/CaptureShareScreen.h"
#include "social/ChatSlot.h"
#include "player/state/social/FriendItemCellData.h"
#include "social/UIChat.h"
#include "shop/UIShop.h"
#include "shop/gacha/UIPopupGachaPurchaseAllComplete.h"
#include "story/UIChapter.h"
#include "story/contest/UIContest.h"
#include "support/tutorial_pointer.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace reliability {
namespace {

// What the hidden interface shows over everything: a tap on it only wakes the interface.
constexpr std::string_view kWakeCatcher = "collider";

using namespace std::chrono_literals;
using engine::FindShown;

constexpr const char* kPopups = "UI Root/Popup/";
using logintest::kDownloadConfirm;
using logintest::kNicknameConfirm;
using logintest::kNicknameField;
constexpr const char* kLoginNotice = logintest::kNoticeLeft;
// The lobby entry queue's popups, each closed as it comes: the attendance board, the day's
// notices, the welcome missions.
constexpr std::array kLobbyEntryCloses = {
    logintest::kAttendanceClose,
    "UI Root/Popup/UIPopupNoticeContents/UIPopupNormal/button_close",
    logintest::kWelcomeClose,
};

// The sign-up's buttons, each tapped whenever it shows: a new guest who picks France and agrees
// to everything.
constexpr std::array kSignUp = {
    logintest::kStart, logintest::kCountry, logintest::kCountryConfirm, logintest::kAllAgree,
    logintest::kGuest, logintest::kGuestConfirm, kDownloadConfirm,
};

UIMainLobby* Lobby() {
    return UIManager::Instance().GetCurrentPageInstance<UIMainLobby>();
}

bool InScene(eSceneType type) {
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    return scene != nullptr && scene->GetCurSceneType() == type;
}

eUIPage CurrentPage() {
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    return current != nullptr ? current->pageEnum : eUIPage::End;
}

bool PopupOpen() {
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    return current != nullptr && current->popupInstance.Get() != nullptr;
}

// The lobby with its entry queue done and nothing asked of the server.
bool LobbyIdle() {
    UIMainLobby* lobby = Lobby();
    return InScene(eSceneType::MainLobby) && lobby != nullptr && lobby->IsBuilt() &&
           lobby->mainLobbyFlow.IsEmpty() && CurrentPage() == eUIPage::UIMainLobby &&
           !PopupOpen() && !NetworkManager::Instance().HasPendingRequest();
}

// The shown labels' texts below `root`, joined.
std::string TextsOf(const engine::GameObject* root) {
    std::vector<engine::Label*> labels;
    root->GetComponentsInChildren<engine::Label>(labels);
    std::string text;
    for (const engine::Label* label : labels) {
        if (label->Owner()->ActiveInHierarchy() && !label->Text().empty()) {
            text += (text.empty() ? "" : " | ") + label->Text();
        }
    }
    return text;
}

// The common notice holding the text of `key`: a page's own notice, no failure's.
bool CommonNoticeSays(const char* key) {
    const engine::GameObject* notice =
        FindShown(engine::GameObject::Find("UI Root/Popup"), "UIPopupCommonNotice");
    const std::string text = TableManager::Instance().GetString(key);
    return notice != nullptr && !text.empty() && TextsOf(notice).find(text) != std::string::npos;
}

// The chat's once-a-day notice, which it shows as it opens.
bool ChatNoticeShown() {
    return CommonNoticeSays("chat_notice");
}

// ---- the tutorials road ----

constexpr const char* kStorySkip = "UI Root/Page/UIStory/bottomButtonParentObj/skipButton";
// The common question's yes: the story's skip asked, or a stage result offered again.
constexpr const char* kSelectConfirm =
    "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";
constexpr const char* kRewardConfirm = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
constexpr const char* kLevelUpConfirm = "UI Root/Popup/UIPopupLevelUp/UIPopupNormal/btnConfirm";
// The contest's way out at its end, which the first tutorial leaves to the player.
constexpr const char* kContestExit = "UI Root/Page/UIContest/JangTalkObj/gridJangBtn/btnExit";

// ---- the legs from the lobby ----

// The dress room from the closet's category: a blouse, a one-piece that takes it off, undo, and
// the look saved into the first slot.
bool PlayDressRoom(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string room = "UI Root/Page/UIDressRoom/";
    const std::string grid = room + "movableObject/panelHolder/ScrollView/reuseGrid/";
    if (!player.Tap(menu + "bottomMenu2")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel2/list/submenu_2") ||
        !player.Tap(room + "topUI/typeTabs/typeTab2") ||
        !player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot") ||
        !player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot") ||
        !player.Tap(grid + "DressRoomWearSlot_0/btnSlot") || !player.Tap(room + "bgTexture") ||
        !player.Tap(room + "bgTexture") || !player.Tap(grid + "UIDressRoomBaseSlot_2/btnSlot") ||
        !player.Tap(grid + "DressRoomWearSlot_0/btnSlot") ||
        !player.Tap(room + "topUI/subButtonBar/subButton7") ||
        !player.Tap(room + "bottomUI/btnSave") ||
        !player.Tap("UI Root/Popup/UIPopupSetSave/UIPopupNormal/slot0/btnSlot") ||
        !player.Tap("UI Root/Popup/UIPopupSetSaveConfirm/UIPopupNormal/grid/btnConfirm")) {
        return false;
    }
    if (!player.RunUntil([] { return RoadPlayer::LookSaved() || !Shown(kPopups); }, 15000ms)) {
        return false;
    }
    if (!RoadPlayer::LookSaved()) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    player.Tap("UI Root/Popup/UIPopupSetSave/UIPopupNormal/button_close", 3000ms);
    return true;
}

// The journey's category, its story entry and the first stage's start; its front story skipped
// (a stage played again may go straight to the dress room), a look that meets the stage, the
// contest played back, and its end panel's exit back to the chapter map with the stage crowned.
bool PlayJourney(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string room = "UI Root/Page/UIDressRoom/";
    const std::string grid = room + "movableObject/panelHolder/ScrollView/reuseGrid/";
    if (!player.Tap(menu + "bottomMenu1")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel1/list/submenu_1") ||
        !player.RunUntil(
            [] { return Shown(road::kFirstSpot) && !NetworkManager::Instance().HasPendingRequest(); },
            30000ms)) {
        player.Note("never shown: " + std::string(road::kFirstSpot));
        return false;
    }
    // A leg walked again after a reset finds the stage crowned on the map, as the server holds
    // it: a person does not play it again.
    if (RoadPlayer::StageCleared()) {
        player.Note("the first stage is crowned already");
        return true;
    }
    if (!player.Tap(std::string(road::kFirstSpot), 30000ms)) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap("UI Root/Popup/UIPopupStageInfo/UIPopupNormal/btnStart", 30000ms)) {
        return false;
    }
    const std::string typeTab = room + "topUI/typeTabs/typeTab2";
    if (!player.RunUntil([&] { return Shown(road::kStoryText) || Shown(typeTab); }, 30000ms)) {
        return false;
    }
    if (Shown(road::kStoryText) &&
        (!player.Tap("UI Root/Page/UIStory/bottomButtonParentObj/skipButton") ||
         !player.Tap("UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"))) {
        return false;
    }
    // The dress room opens on the wardrobe's first level, or where the dress room leg left it
    // (the one-pieces): the clothes tab, back to its categories, tops, blouses, the rose blouse.
    if (!player.Tap(typeTab, 30000ms)) {
        return false;
    }
    player.Wait(0.5);
    if (!Shown(grid + "UIDressRoomBaseSlot_0/btnSlot")) {
        player.Tap(room + "bgTexture");
    }
    if (!player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot") ||
        !player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot") ||
        !player.Tap(grid + "DressRoomWearSlot_0/btnSlot")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(room + "bottomUI/btnJourney")) {
        return false;
    }
    // The rounds play, then the result and the end panel. A result that did not come offers its
    // request again after its notice, which a player confirms and takes. A notice before the
    // contest (its start refused) breaks the leg off: the road confirms it and walks the leg
    // again from the lobby.
    const std::string exit = "UI Root/Page/UIContest/JangTalkObj/gridJangBtn/btnExit";
    const std::string retry = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";
    const auto inContest = [] {
        return UIManager::Instance().GetCurrentPageInstance<UIContest>() != nullptr;
    };
    if (!player.RunUntil([&] { return inContest() || NoticeShown(); }, 30000ms) || !inContest()) {
        return false;
    }
    for (int asked = 0; !Shown(exit); ++asked) {
        // Left the contest (a notice's reset to the title): the road goes on from there.
        if (asked > 6 || !player.RunUntil(
                             [&] {
                                 return Shown(exit) || Shown(retry) || NoticeShown() ||
                                        !inContest();
                             },
                             90000ms) ||
            !inContest()) {
            return false;
        }
        if (!player.ConfirmNotices() && Shown(retry)) {
            player.Tap(retry);
        }
    }
    if (!player.Tap(exit)) {
        return false;
    }
    return player.RunUntil(
        [] {
            return RoadPlayer::StageCleared() && Shown(road::kSecondSpot) &&
                   UIManager::Instance().GetCurrentPageInstance<UIChapter>() != nullptr &&
                   !NetworkManager::Instance().HasPendingRequest();
        },
        30000ms);
}

// The side menu's daily missions: every cleared mission's reward taken at once (the lobby
// visit of the first day is one), the reward confirmed and the popup closed.
// The list is dragged to its top first: the legs that reach the rows below its fold leave it
// scrolled, and the missions row is then above the list's clip, where a tap reaches the room.
bool PlayDailyMissions(RoadPlayer& player) {
    const std::string popup = "UI Root/Popup/UIPopupDailyMission/UIPopupNormal/";
    const std::string menu = "UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/sidemenuScrollview/"
                             "sidemenuGrid/";
    engine::Input::DragObject(menu + "icon_bingo", {0.0f, -900.0f}, 30);
    player.Wait(1.0);
    if (!player.Tap(menu + "icon_dailymission") ||
        !player.Tap(popup + "btnAllReward") ||
        !player.Tap("UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm")) {
        return false;
    }
    if (!player.RunUntil(RoadPlayer::MissionClaimed, 15000ms)) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    player.Tap(popup + "button_close", 3000ms);
    return true;
}

// The lobby's shop category, its lucky shop: a ten-draw for the sapphires a new account starts
// with, paid from the free pool, its result revealed cell by cell (each new wear shown on its own
// first, and confirmed) and closed.
bool PlayLuckyShop(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    const std::string resultConfirm =
        "UI Root/Popup/UIPopupGachaPurchaseAllComplete/UIPopupNormal/btnConfirm";
    if (!player.Tap(menu + "bottomMenu3")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel3/list/submenu_1") ||
        !player.Tap("UI Root/Page/UIGachaShop/foot/Buy10Button", 15000ms) ||
        !player.Tap("UI Root/Popup/UIPopupSapphirePurchase/UIPopupNormal/btnFreeSapphire") ||
        !player.Tap("UI Root/Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm")) {
        return false;
    }
    const auto revealed = [&resultConfirm] {
        const auto* result =
            UIManager::Instance().GetCurrentPopupInstance<UIPopupGachaPurchaseAllComplete>();
        return result != nullptr && result->IsRevealComplete() && Shown(resultConfirm);
    };
    // A refused or failed draw shows its notice instead: the road confirms it and walks the leg
    // again from the lobby.
    for (int cells = 0; !revealed(); ++cells) {
        if (cells > 30 ||
            !player.RunUntil([&] { return revealed() || Shown(reward) || NoticeShown(); },
                             20000ms) ||
            NoticeShown()) {
            return false;
        }
        if (!revealed()) {
            player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
            player.Tap(reward);
        }
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    return player.Tap(resultConfirm) && RoadPlayer::LuckyDrawn();
}

// The closet from the bottom menu's wardrobe entry: a wear's detail page, then back to the lobby;
// then the collection's entry of the journey category: the sample brand, whose set page reports
// the set the starter wears complete, and the set's detail page.
bool PlayCollection(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    // Back a page at a time, each press once the page it left has gone; a notice on the way is
    // confirmed first, by the road, before the leg is walked again.
    const auto backTo = [&player](const std::function<bool()>& there) {
        for (int presses = 0; presses < 4 && !there() && !NoticeShown(); ++presses) {
            const eUIPage left = CurrentPage();
            player.PressBack();
            player.RunUntil([&] { return there() || CurrentPage() != left || NoticeShown(); },
                            3000ms);
            player.RunUntil([&] { return there() || NoticeShown(); }, 300ms);
        }
        return there();
    };
    if (!player.Tap(menu + "bottomMenu2")) {
        return false;
    }
    player.Wait(0.5);
    const auto inDetail = [] {
        return UIManager::Instance().GetCurrentPageInstance<UIClosetItemDetail>() != nullptr;
    };
    if (!player.Tap(menu + "bottomMenuPanel2/list/submenu_1") ||
        !player.Tap("UI Root/Page/UICloset/wearList/ScrollView/reuseGrid/"
                    "ClosetWearSlot_0x0/btnSlot",
                    15000ms) ||
        !player.RunUntil(inDetail, 10000ms) || !backTo(LobbyIdle)) {
        return false;
    }
    player.Wait(1.0);
    const std::string brand =
        "UI Root/Page/UICollectionBrandSelect/brandList/ScrollView/reuseGrid/"
        "UICollectionBrandSlot_0/";
    if (!player.Tap(menu + "bottomMenu1")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel1/list/submenu_2") ||
        !player.RunUntil([&brand] { return Shown(brand + "setCountLabel"); }, 15000ms) ||
        !player.Tap(brand + "btnSlot") ||
        !player.RunUntil(
            [] {
                return (RoadPlayer::SetCollected() &&
                        !NetworkManager::Instance().HasPendingRequest()) ||
                       NoticeShown();
            },
            15000ms) ||
        NoticeShown()) {
        return false;
    }
    return player.Tap("UI Root/Page/UICollectionSetSelect/setListObj/setList/ScrollView/reuseGrid/"
                      "UICollectionSetItemSlot_0x0/btnSlot") &&
           player.RunUntil(
               [] {
                   return UIManager::Instance().GetCurrentPageInstance<UICollectionSetDetail>() !=
                          nullptr;
               },
               10000ms);
}

// The top bar's add-sapphire button: the in-app shop, its VIP panel's page and back; then the
// package tab's monthly package bought through the local store, whose receipt the stand-in
// verifies before it grants, and its three rewards confirmed.
bool PlayInAppShop(RoadPlayer& player) {
    const std::string shop = "UI Root/Page/UIInAppShop/";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    if (!player.Tap("UI Root/HUD/UIHUD/topGoods/secondWealth/addButton") ||
        !player.Tap(shop + "vipPanel/btnVip", 15000ms) ||
        !player.RunUntil([] { return Shown("UI Root/Page/UIVip/levelInfo/btnRightArrow"); },
                         15000ms)) {
        return false;
    }
    player.Wait(0.5);
    player.PressBack();
    if (!player.Tap(shop + "tabs/tabPackage", 15000ms)) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(shop + "objViewPackage/subTabs/tabPackageMonthly")) {
        return false;
    }
    player.Wait(1.0);
    if (!player.Tap(shop +
                    "objViewPackage/ScrollView/reuseGridPackage/InAppCommonItemSlot_1/"
                    "objCommonCmp/btnBuy")) {
        return false;
    }
    // The package's rewards one after another; a failed purchase or grant shows its notice
    // instead, which the road confirms before it walks the leg again.
    for (int shown = 0; !(RoadPlayer::VipRaised() && !Shown(reward)); ++shown) {
        if (shown > 6 ||
            !player.RunUntil(
                [&] { return Shown(reward) || NoticeShown() || RoadPlayer::VipRaised(); },
                20000ms) ||
            NoticeShown()) {
            return false;
        }
        if (Shown(reward)) {
            player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
            player.Tap(reward);
        }
    }
    return !NetworkManager::Instance().HasPendingRequest() ||
           player.RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); },
                           10000ms);
}

// The dress room's photo-deco exit: the decorations load and the composer opens; the stickers
// tab, the heart placed on the card, the frame chosen, the card completed and saved to the
// gallery (its permission granted); then out of the composer, whose leaving asks first, and back
// to the lobby.
bool PlayPhotoDeco(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string deco = "UI Root/Page/UIDressRoomDeco/";
    const std::string confirm = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";
    engine::Platform::Locals().permissions.SetState(engine::Permission::GalleryWrite,
                                                    engine::PermissionState::Granted);
    if (!player.Tap(menu + "bottomMenu2")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel2/list/submenu_2") ||
        !player.Tap("UI Root/Page/UIDressRoom/bottomUI/btnDeco", 15000ms) ||
        !player.Tap(confirm) || !player.Tap(deco + "menu/categoryTab3", 15000ms) ||
        !player.Tap(deco + "menu/ScrollView/reuseGrid/DressRoomDecoListSlot_0/btnSlot") ||
        !player.Tap(deco + "bottomBar/btnFrameSelect") ||
        !player.Tap(deco + "frameSelectObj/btnComplete") ||
        !player.Tap(deco + "shareBtnObj/btnSave") ||
        !player.RunUntil([] { return RoadPlayer::PhotoSaved(); }, 5000ms)) {
        return false;
    }
    for (int presses = 0; presses < 4 && !Shown(confirm); ++presses) {
        player.Wait(0.5);
        player.PressBack();
    }
    if (!player.Tap(confirm, 3000ms)) {
        return false;
    }
    return player.RunUntil(
        [] { return UIManager::Instance().GetCurrentPageInstance<UIDressRoom>() != nullptr; },
        10000ms);
}

// The closet's search popup, on the closet's tops (a result is shown within the open category,
// and the closet opens on the hair): the rose blouse found by name, the search cancelled, then
// the wears carrying both sample tags.
bool PlayWearSearch(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string closet = "UI Root/Page/UICloset/";
    const std::string search = "UI Root/Popup/UIPopupWearSearch/UIPopupNormal/";
    const std::string tags = search + "tagInfo/tagList/ScrollView/tagReuseGrid/";
    if (!player.Tap(menu + "bottomMenu2")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel2/list/submenu_1") ||
        !player.RunUntil([&] { return Shown(closet + "scopeSearchBtn"); }, 15000ms) ||
        !player.Tap(closet + "LeftItemScrollView/Grid/ClosetBaseSlot_2/btnSlot")) {
        return false;
    }
    player.Wait(0.5);
    // The popup's controls take taps once it has been up a moment, as its close button does.
    if (!player.Tap(closet + "scopeSearchBtn") ||
        !player.RunUntil([&] { return Shown(search + "tabs/tabName"); }, 10000ms)) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    if (!player.Tap(search + "tabs/tabName") || !player.Tap(search + "nameInfo/input")) {
        return false;
    }
    engine::Input::TypeText(road::kSearchName);
    player.Wait(0.5);
    if (!player.Tap(search + "objBottomBtn2/btnSearchWear") ||
        !player.Tap(closet + "scopeSearchCancelBtn")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(closet + "scopeSearchBtn") ||
        !player.RunUntil([&] { return Shown(tags + "UITagSearchSlot_0x0/btnSlot"); }, 10000ms)) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(tags + "UITagSearchSlot_0x0/btnSlot") ||
        !player.Tap(tags + "UITagSearchSlot_1x0/btnSlot")) {
        return false;
    }
    player.Wait(0.5);
    return player.Tap(search + "objBottomBtn1/btnSearch") &&
           player.RunUntil([&] { return Shown(closet + "scopeSearchCancelBtn"); }, 10000ms);
}

// The top bar's wish list: its first slot opened (its notice confirmed), then the Moonlight set
// pinned on it through the collection pages, and back on the wish list with the set's needs.
bool PlayWishList(RoadPlayer& player) {
    const std::string wish = "UI Root/Popup/UIPopupWishlist/UIPopupNormal/";
    const std::string notice = "UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm";
    const auto slotOpen = [] {
        return DataManager::Instance().serverWishList.contains(road::kWishSlot);
    };
    if (!player.Tap("UI Root/HUD/UIHUD/charInfo/objWishList") ||
        !player.RunUntil([&] { return Shown(wish + "objWishListTop/setSlot0"); }, 10000ms)) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    if (!slotOpen()) {
        // The slot opens for free at the player's level, once its notice is confirmed; a failed
        // opening shows the error notice instead, which the road confirms.
        if (!player.Tap(wish + "objWishListTop/setSlot0") || !player.Tap(notice) ||
            !player.RunUntil([&] { return slotOpen() || NoticeShown(); }, 15000ms) ||
            NoticeShown()) {
            return false;
        }
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    }
    const std::string set =
        "UI Root/Page/UICollectionSetSelect/setListObj/setList/ScrollView/reuseGrid/"
        "UICollectionSetItemSlot_0x0/btnSlot";
    if (!player.Tap(wish + "objNoneFrame/btnSelectSet") ||
        !player.Tap("UI Root/Page/UICollectionBrandSelect/brandList/ScrollView/reuseGrid/"
                    "UICollectionBrandSlot_1/btnSlot",
                    15000ms) ||
        !player.RunUntil([&] { return Shown(set); }, 15000ms)) {
        return false;
    }
    player.Wait(2.0);
    if (!player.RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); },
                         10000ms) ||
        !player.Tap(set)) {
        return false;
    }
    return player.RunUntil(
               [&] {
                   return (RoadPlayer::WishPinned() && Shown(wish + "objSetFrame")) ||
                          NoticeShown();
               },
               15000ms) &&
           !NoticeShown();
}

// The shop category's capsule entry: the draw page's vending tab, its free pick of the day, then
// a pick paid in free sapphires through the choice of currency; each pick's cut scene skipped,
// its cards confirmed and its summary closed. A leg walked again takes only the picks the
// machine has not counted yet: the free pick is the day's once.
bool PlayVending(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string page = "UI Root/Page/UIVendingShop/";
    const std::string skip = "UI Root/CutScene/vending_capsule/objSkipBtn";
    const std::string currency = "UI Root/Popup/UIPopupVendingCurrencySelect/UIPopupNormal/objBtn2";
    const std::string card = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    const std::string done =
        "UI Root/Popup/UIPopupVendingReward/UIPopupNormal/vendingTotalRewardComp/btnDone";
    if (!player.Tap(menu + "bottomMenu3")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel3/list/submenu_3") ||
        !player.Tap(page + "tabGrid/TabBtn_Vending_1/btnTab", 15000ms)) {
        return false;
    }
    player.Wait(1.0);
    const auto summary = [&done] {
        const auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupVendingReward>();
        return popup != nullptr && popup->ShowedSummary() && Shown(done);
    };
    for (int picks = 0; !RoadPlayer::VendingPicked(); ++picks) {
        if (picks >= road::kVendingPicks ||
            !player.RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); },
                             10000ms) ||
            !player.Tap(page + "foot/pickBtn_x1") ||
            !player.RunUntil([&] { return Shown(skip) || Shown(currency) || NoticeShown(); },
                             15000ms) ||
            NoticeShown()) {
            return false;
        }
        if (Shown(currency) && (!player.Tap(currency) ||
                                !player.RunUntil([&] { return Shown(skip) || NoticeShown(); },
                                                 15000ms) ||
                                NoticeShown())) {
            return false;
        }
        player.Wait(0.5);
        if (!player.Tap(skip)) {
            return false;
        }
        for (int cards = 0; !summary(); ++cards) {
            if (cards > 12 ||
                !player.RunUntil([&] { return summary() || Shown(card) || NoticeShown(); },
                                 20000ms) ||
                NoticeShown()) {
                return false;
            }
            if (!summary()) {
                player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
                player.Tap(card);
            }
        }
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
        if (!player.Tap(done)) {
            return false;
        }
        player.Wait(1.0);
    }
    return true;
}

// The wear count of the currency shop's first row when the leg first opened the shop, by
// account: a reset (or a restart of the sweep's client) walks the leg again on the same account,
// and the wear bought before it must not be bought twice.
std::map<std::string, int>& ShopWearBefore() {
    static std::map<std::string, int> before;
    return before;
}

// The shop category's shop entry: the currency shop on its first row, a wear for coins, bought
// through the side panel's buy button and the purchase popup, its reward confirmed. A refused or
// failed purchase shows its notice instead, which the road confirms before it walks the leg again.
bool PlayCurrencyShop(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    if (!player.Tap(menu + "bottomMenu3")) {
        return false;
    }
    player.Wait(0.5);
    const auto firstRow = [] {
        const UIShop* shop = UIManager::Instance().GetCurrentPageInstance<UIShop>();
        return shop != nullptr && shop->curShopData.has_value() &&
               shop->curShopData->id == road::kShopRow;
    };
    if (!player.Tap(menu + "bottomMenuPanel3/list/submenu_4") ||
        !player.RunUntil(firstRow, 15000ms)) {
        return false;
    }
    const DataManager& data = DataManager::Instance();
    ShopWearBefore().try_emplace(data.m_cMyInfo->user_id, data.GetHaveWearCount(road::kShopWear));
    if (!player.Tap("UI Root/Page/UIShop/UIShopWearItemInfo/btnBuy", 15000ms) ||
        !player.Tap("UI Root/Popup/UIPopupShopPurchase/UIPopupNormal/btnBuy") ||
        !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 15000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    return player.Tap(reward) && RoadPlayer::ShopBought();
}

// The side menu's bingo: the board loaded and opened, one pick paid with a ticket a new account
// starts with, its rewards confirmed one by one. A board the server already holds a cell of (a
// leg walked again after a reset) is not picked again.
bool PlayBingo(RoadPlayer& player) {
    const std::string page = "UI Root/Page/UIEventBingo/";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    if (!player.Tap("UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/sidemenuScrollview/"
                    "sidemenuGrid/icon_bingo") ||
        !player.RunUntil([&page] { return Shown(page + "bingoPickBtnObj/btnPick") || NoticeShown(); },
                         15000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(1.0);
    if (RoadPlayer::BingoPicked()) {
        return true;
    }
    if (!player.Tap(page + "bingoPickBtnObj/btnPick") ||
        !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 15000ms) || NoticeShown()) {
        return false;
    }
    for (int shown = 0; shown < 8 && Shown(reward); ++shown) {
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
        player.Tap(reward);
        player.Wait(0.5);
    }
    return RoadPlayer::BingoPicked();
}

// The side menu's dice board: the board loaded and opened, one die rolled, the piece walked to
// its tile and the tile's reward confirmed. A board whose piece has left the start (a leg walked
// again after a reset) is not rolled again.
bool PlayDiceBoard(RoadPlayer& player) {
    const std::string roll = "UI Root/Page/UIEventDicegame/objBottom/btnRoll_1";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    if (!player.Tap("UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/sidemenuScrollview/"
                    "sidemenuGrid/icon_dice") ||
        !player.RunUntil([&roll] { return Shown(roll) || NoticeShown(); }, 15000ms) || NoticeShown()) {
        return false;
    }
    player.Wait(1.0);
    if (RoadPlayer::DiceRolled()) {
        return true;
    }
    if (!player.Tap(roll) ||
        !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 20000ms) || NoticeShown()) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    player.Tap(reward);
    player.Wait(0.5);
    return RoadPlayer::DiceRolled();
}

// The side menu's roulette: the popup opened, the day's free spin, the wheel stopped on the
// server's reward and that reward confirmed, then the popup closed. A roulette already spun (a
// leg walked again after a reset) is not spun again.
bool PlayRoulette(RoadPlayer& player) {
    const std::string spin = "UI Root/Popup/UIPopupEventRoulette/UIPopupNormal/btnSpin";
    const std::string close = "UI Root/Popup/UIPopupEventRoulette/UIPopupNormal/button_close";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    // The roulette's row sits below the menu's fold: the list is dragged up first.
    const std::string menu = "UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/sidemenuScrollview/"
                             "sidemenuGrid/";
    player.Wait(2.0);
    engine::Input::DragObject(menu + "icon_bingo", {0.0f, 250.0f}, 30);
    player.Wait(1.0);
    if (!player.Tap(menu + "icon_roulette") ||
        !player.RunUntil([&spin] { return Shown(spin) || NoticeShown(); }, 15000ms) || NoticeShown()) {
        return false;
    }
    player.Wait(1.0);
    if (!RoadPlayer::RouletteSpun()) {
        if (!player.Tap(spin) ||
            !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 20000ms) || NoticeShown()) {
            return false;
        }
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
        player.Tap(reward);
        if (!player.RunUntil([&close] { return Shown(close); }, 10000ms)) {
            return false;
        }
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    player.Tap(close);
    player.Wait(0.5);
    return RoadPlayer::RouletteSpun();
}

// The side menu's quiz: its lobby, the question page, the first answer slot (where answer 1 of
// every question kind is drawn) tapped and the answer's reward confirmed, then back to the lobby.
// A quiz already answered (a leg walked again after a reset) is not answered again.
bool PlayQuiz(RoadPlayer& player) {
    const std::string menu = "UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/sidemenuScrollview/"
                             "sidemenuGrid/";
    const std::string play = "UI Root/Page/UIEventQuizMain/objPlay/btnPlay";
    const std::string page = "UI Root/Page/UIEventQuizQnA";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    player.Wait(2.0);
    engine::Input::DragObject(menu + "icon_bingo", {0.0f, 350.0f}, 30);
    player.Wait(1.0);
    if (!player.Tap(menu + "icon_quiz") ||
        !player.RunUntil([&play] { return Shown(play) || NoticeShown(); }, 15000ms) || NoticeShown()) {
        return false;
    }
    player.Wait(1.0);
    if (!RoadPlayer::QuizAnswered()) {
        if (!player.Tap(play) || !player.RunUntil([&page] { return Shown(page); }, 10000ms)) {
            return false;
        }
        player.Wait(1.0);
        const std::string answer = Shown(page + "/objCharacterSelect") ? page + "/objCharacterSelect/btnSelect1"
                                                                        : page + "/objAnswers/btnAnswer1";
        if (!player.Tap(answer) ||
            !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 20000ms) || NoticeShown()) {
            return false;
        }
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
        player.Tap(reward);
        player.Wait(0.5);
        player.PressBack();
        player.Wait(1.0);
    }
    player.PressBack();
    player.Wait(1.0);
    return RoadPlayer::QuizAnswered();
}

// The lucky colour from the dress room's skill cards: the card hub's lucky-card button, the day's
// card opened when it is closed, its reward taken (confirmed when three or fewer of the day's
// wears are owned) and the new card's popup closed, then back to the lobby. A colour already
// taken today is not taken again.
bool PlayLuckyColor(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string page = "UI Root/Page/UILuckyColor/";
    const std::string ask = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";
    const std::string card = "UI Root/Popup/UIPopupSkillCardComposeResult/UIPopupNormal/objGet/btnGetConfirm";
    if (!player.Tap(menu + "bottomMenu2")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel2/list/submenu_2") ||
        !player.Tap("UI Root/Page/UIDressRoom/bottomUI/btnSkillCard") ||
        !player.Tap("UI Root/Page/UISkillCard/btnCardHub") ||
        !player.Tap("UI Root/Popup/UIPopupSkillCard/UIPopupNormal/btnLuckyCard") ||
        !player.RunUntil([&page] { return Shown(page + "btnReceive") || Shown(page + "lbCountdown"); }, 15000ms)) {
        return false;
    }
    player.Wait(1.0);
    if (!RoadPlayer::LuckyColorTaken()) {
        if (Shown(page + "objNormal/card/btnOpen") && !Shown(page + "objResult")) {
            player.Tap(page + "objNormal/card/btnOpen");
            player.Wait(2.0);
        }
        if (!player.Tap(page + "btnReceive") ||
            !player.RunUntil([&] { return Shown(ask) || Shown(card) || NoticeShown(); }, 15000ms) || NoticeShown()) {
            return false;
        }
        if (Shown(ask)) {
            player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
            player.Tap(ask);
        }
        if (player.RunUntil([&card] { return Shown(card); }, 15000ms)) {
            player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
            player.Tap(card);
            player.Wait(0.5);
        }
    }
    for (int page_ = 0; page_ < 3; ++page_) {
        player.PressBack();
        player.Wait(0.5);
    }
    return RoadPlayer::LuckyColorTaken();
}

// The brand zone: from the bottom menu's dial, Maison Rose's home and its collection, where the
// reward of the set the collection leg completed is taken (its material shown second).
bool PlayBrandZone(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string home = "UI Root/Page/UIBrandZoneHome/trMenu/btnCollection";
    const std::string set =
        "UI Root/Page/UIBrandZoneCollection/objCollectionView/collection/ScrollView/grid/"
        "UIBrandZoneCollectionSetItemSlot/objReward";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    if (!player.Tap(menu + "bottomMenu5")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel5/dial/submenu_5") ||
        !player.Tap("UI Root/Page/UIBrandZoneMain/allBrand/ScrollView/grid/brand_17/btnLogo", 15000ms)) {
        return false;
    }
    player.Wait(UIBrandZoneHome::kEnterSeconds + 0.5);
    if (!player.Tap(home, 15000ms) || !player.Tap(set, 15000ms) ||
        !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 15000ms) || NoticeShown()) {
        return false;
    }
    while (Shown(reward)) {
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
        if (!player.Tap(reward)) {
            return false;
        }
        player.Wait(0.5);
    }
    return RoadPlayer::BrandRewardTaken();
}

// The accounts whose style-arena ranking the leg opened in this play: the ranking leaves no mark
// the server keeps.
std::set<std::string>& ArenaRankedBy() {
    static std::set<std::string> accounts;
    return accounts;
}

// The "more" dial's entry `sub`, from the lobby, until `page` is shown with nothing in flight;
// false at once when a failure's notice shows instead. (A refused answer's notice stands with its
// request still counted as pending, as the client resets on its confirm: waiting for nothing in
// flight would spend the whole patience under it.)
bool EnterFromDial(RoadPlayer& player, const std::string& sub, const std::string& page) {
    const std::string menu = road::kLobbyMenu;
    const std::string entry = menu + "bottomMenuPanel5/dial/" + sub;
    // A dial a popup opened from was left open under it: its button would close it again.
    if (!Shown(entry)) {
        if (!player.Tap(menu + "bottomMenu5")) {
            return false;
        }
        player.Wait(0.5);
    }
    return player.Tap(entry) &&
           player.RunUntil(
               [&] {
                   return NoticeShown() ||
                          (Shown(page) && !NetworkManager::Instance().HasPendingRequest());
               },
               15000ms) &&
           !NoticeShown();
}

// The style arena from the dial: its week loaded, then its ranking opened. A refused load or
// ranking shows its notice instead, which the road confirms before it walks the leg again.
bool PlayStyleArena(RoadPlayer& player) {
    const std::string page = "UI Root/Page/UIFashionAcademyReady/";
    if (!EnterFromDial(player, "submenu_6", page + "bottomUI/btnBattle") ||
        !player.Tap(page + "bottomUI/btnRank")) {
        return false;
    }
    const auto ranked = [] { return UIManager::Instance().GetCurrentPageInstance<UIRank>() != nullptr; };
    if (!player.RunUntil([&] { return ranked() || NoticeShown(); }, 15000ms) || !ranked()) {
        return false;
    }
    ArenaRankedBy().insert(DataManager::Instance().m_cMyInfo->user_id);
    return true;
}

// The fashion week from the dial: its season loaded, the vote page's pair, and a vote for the
// left entry. A refused request shows its notice instead, confirmed by the road.
bool PlayFashionWeek(RoadPlayer& player) {
    const std::string vote = "UI Root/Page/UIFashionWeekVote/sideL/btnCharacterL";
    if (!EnterFromDial(player, "submenu_7", "UI Root/Page/UIFashionWeekReady/bottomUI/btnVote") ||
        !player.Tap("UI Root/Page/UIFashionWeekReady/bottomUI/btnVote") ||
        !player.RunUntil([&] { return Shown(vote) || NoticeShown(); }, 15000ms) || !Shown(vote) ||
        !player.Tap(vote)) {
        return false;
    }
    return player.RunUntil([] { return RoadPlayer::WeekVoted() || NoticeShown(); }, 15000ms) &&
           RoadPlayer::WeekVoted();
}

// The temple from the journey's labyrinth garden: the first girl's page (her red dot released)
// and one favourite gift sent. A refused request shows its notice instead, confirmed by the road.
bool PlayTemple(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string buttons = "UI Root/Page/UIChapter/journeyObj/buttons/";
    const std::string slot = "UI Root/Page/UIGirlTemple/uiPanel/grid/GirlTempleSelectSlot/btnOpen";
    const std::string gift = "UI Root/Popup/UIPopupGift/UIPopupNormal/";
    if (!player.Tap(menu + "bottomMenu1")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel1/list/submenu_1") ||
        !player.Tap(buttons + "labyrinthGardenBtnObj", 15000ms) ||
        !player.Tap(buttons + "girlTempleBtnObj", 15000ms) || !player.Tap(slot, 15000ms) ||
        !player.Tap("UI Root/Page/UIGirlTempleCharacter/btnSendGift", 15000ms) ||
        !player.Tap(gift + "countryGift/stepper/countController/btnPlus", 15000ms) ||
        !player.Tap(gift + "btnSendGift")) {
        return false;
    }
    return player.RunUntil([] { return RoadPlayer::GiftSent() || NoticeShown(); }, 15000ms) &&
           RoadPlayer::GiftSent();
}

// The coat's count when the design hub leg first opened the hub, by account, as the currency
// shop's leg keeps its wear's (the coat may come from a draw too).
std::map<std::string, int>& DesignWearBefore() {
    static std::map<std::string, int> before;
    return before;
}

// The more category's design entry: the design hub on the tops, the coat's row tapped, crafted
// from the starter materials through the craft popup, its reward confirmed. A refused or failed
// craft shows its notice instead, which the road confirms before it walks the leg again.
bool PlayDesign(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string page = "UI Root/Page/UIDesign/";
    const std::string popup = "UI Root/Popup/UIPopupDesignCraft/UIPopupNormal/";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    if (!player.Tap(menu + "bottomMenu5")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel5/dial/submenu_1") ||
        !player.RunUntil([&] { return Shown(page + "categoryView/category2"); }, 15000ms) ||
        !player.Tap(page + "categoryView/category2")) {
        return false;
    }
    const DataManager& data = DataManager::Instance();
    DesignWearBefore().try_emplace(data.m_cMyInfo->user_id,
                                   data.GetHaveWearCount(road::kDesignWear));
    player.Wait(0.5);
    // The coat's row, wherever the sort put it (it sorts after the unowned rows once a draw gave
    // one).
    std::string row;
    if (const UIDesign* hub = UIManager::Instance().GetCurrentPageInstance<UIDesign>()) {
        for (const auto& cell : hub->reuseGrid->CellListData()) {
            const auto* slot = dynamic_cast<const CommonWearSlot*>(cell.Get());
            if (slot != nullptr && slot->Data() && slot->Data()->dataID == road::kDesignRecipe &&
                slot->Owner()->ActiveInHierarchy()) {
                row = slot->Owner()->Name();
            }
        }
    }
    if (row.empty() ||
        !player.Tap(page + "scrollViewParent/ScrollView/reuseGrid/" + row + "/btnSlot") ||
        !player.RunUntil([&] { return Shown(popup + "btnCraft"); }, 10000ms)) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    if (!player.Tap(popup + "btnCraft") ||
        !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 15000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    return player.Tap(reward) && RoadPlayer::DesignCrafted();
}

// The accounts whose welcome mail the mail box leg received in this play.
std::set<std::string>& MailReceivedBy() {
    static std::set<std::string> accounts;
    return accounts;
}

// The mail box from the dial: the new account's welcome mail received all at once and the
// reward confirmed; the box that comes back is closed. A refused load or receive shows its
// notice instead, which the road confirms before it walks the leg again.
bool PlayMailBox(RoadPlayer& player) {
    const std::string box = "UI Root/Popup/UIPopupMailBox/UIPopupNormal/";
    const std::string confirm = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    if (!EnterFromDial(player, "submenu_4", box + "button_close")) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    // An empty box: the welcome mail was received by an answer that was lost on its way.
    if (!Shown(box + "btnReceiveAll")) {
        MailReceivedBy().insert(DataManager::Instance().m_cMyInfo->user_id);
        player.Tap(box + "button_close");
        player.Wait(0.5);
        return true;
    }
    if (!player.Tap(box + "btnReceiveAll") || !player.Tap(confirm, 10000ms) ||
        !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 15000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    player.Tap(reward);
    MailReceivedBy().insert(DataManager::Instance().m_cMyInfo->user_id);
    if (player.RunUntil([&] { return Shown(box + "button_close"); }, 5000ms)) {
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
        player.Tap(box + "button_close");
    }
    player.Wait(0.5);
    return true;
}

// The accounts that dug the theatre's garden in this play.
std::set<std::string>& GardenDugBy() {
    static std::set<std::string> accounts;
    return accounts;
}

// The first designer's conversation from the theatre's main page: her first chat answered right
// (the sample's second choice) and its reward confirmed, then back to the main page. A refused
// answer shows its notice instead; an account whose talk already moved on finds no answer to give
// and only goes back.
bool TalkToLena(RoadPlayer& player) {
    const std::string main = "UI Root/Page/UICreationTheaterMain/objFront/";
    const std::string answer = "UI Root/Page/UICreationTheaterMessenger/objAnswer/gridAnswer/answer1";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    if (!player.Tap(main + "designers/ScrollView/gridDesigner/CreationTheaterDesignerListSlot_0x0/btnDesigner") ||
        !player.RunUntil([&] { return Shown("UI Root/Page/UICreationTheaterMessenger/head"); }, 15000ms)) {
        return false;
    }
    player.Wait(0.5);
    const auto* page = UIManager::Instance().GetCurrentPageInstance<UICreationTheaterMessenger>();
    if (page != nullptr && page->CurrConvId() == 1 && Shown(answer)) {
        if (!player.Tap(answer) ||
            !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 15000ms) || NoticeShown()) {
            return false;
        }
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
        player.Tap(reward);
        player.Wait(0.5);
    }
    player.PressBack();
    return player.RunUntil([&] { return Shown(main + "btnGarden"); }, 15000ms);
}

// The theatre from the dial: its main page, a conversation, then the garden, where one cell is dug with a shovel
// and the dug item's reward confirmed. A refused load or dig shows its notice instead, which the
// road confirms before it walks the leg again.
bool PlayTheatre(RoadPlayer& player) {
    const std::string field = "UI Root/Page/UICreationTheaterField/field/";
    std::string cell = field + "slot12";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    if (!EnterFromDial(player, "submenu_10", "UI Root/Page/UICreationTheaterMain/objFront/btnGarden") ||
        !TalkToLena(player) ||
        !player.Tap("UI Root/Page/UICreationTheaterMain/objFront/btnGarden") ||
        !player.RunUntil([&] { return Shown(cell); }, 15000ms)) {
        return false;
    }
    player.Wait(0.5);
    // A dig whose answer was lost has dug cell 12 on the server: the leg walked again digs the
    // first cell still covered, as a player would.
    if (const auto* page = UIManager::Instance().GetCurrentPageInstance<UICreationTheaterField>()) {
        for (const auto& slot : page->slots) {
            if (slot && !slot->IsDug()) {
                if (slot->Owner()->Name() == "slot12") {
                    break;
                }
                cell = field + slot->Owner()->Name();
                break;
            }
        }
    }
    if (!player.Tap(cell) ||
        !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 15000ms) || NoticeShown()) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    player.Tap(reward);
    GardenDugBy().insert(DataManager::Instance().m_cMyInfo->user_id);
    player.Wait(0.5);
    return true;
}

// The journey's chapter map from the lobby, its dispatch button to the collection of vehicles and
// teammates, and the teammate tab, which clears the teammates' new marks (and tells the server).
// A refused load or mark shows its notice instead, which the road confirms before it walks the
// leg again.
bool PlayDispatch(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string page = "UI Root/Page/UIDispatch/";
    const auto idle = [] { return !NetworkManager::Instance().HasPendingRequest(); };
    if (!player.Tap(menu + "bottomMenu1")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel1/list/submenu_1") ||
        !player.Tap("UI Root/Page/UIChapter/journeyObj/buttons/objDispatchBtn", 15000ms) ||
        !player.RunUntil([&] { return (Shown(page + "btnTeamMate") && idle()) || NoticeShown(); }, 15000ms) ||
        NoticeShown() || !player.Tap(page + "btnTeamMate") || !player.RunUntil(idle, 15000ms)) {
        return false;
    }
    player.Wait(0.5);
    return !NoticeShown() && RoadPlayer::DispatchSeen();
}

// The social category's club entry: without a club, the list, where the open sample club is
// joined; with one (a join whose answer was lost, then a sign-in again), the club's home. The
// home shown ends the leg. A refused load or join shows its notice instead, which the road
// confirms before it walks the leg again.
bool PlayClub(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string home = "UI Root/Page/UIClubMain/btnContents1";
    const std::string list = "UI Root/Page/UIClubList/btnMake";
    if (!player.Tap(menu + "bottomMenu4")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel4/list/submenu_2") ||
        !player.RunUntil([&] { return Shown(home) || Shown(list) || NoticeShown(); }, 15000ms) ||
        NoticeShown()) {
        return false;
    }
    if (!Shown(home)) {
        player.Wait(1.0);
        std::string join;
        if (const UIClubList* page = UIManager::Instance().GetCurrentPageInstance<UIClubList>()) {
            for (const auto& cell : page->reuseList->CellListData()) {
                const auto* slot = dynamic_cast<const ClubJoinSlot*>(cell.Get());
                if (slot != nullptr && slot->lbName && slot->lbName->Text() == road::kClubToJoin &&
                    slot->Owner()->ActiveInHierarchy()) {
                    join = "UI Root/Page/UIClubList/objList/ScrollView/reuseList/" +
                           slot->Owner()->Name() + "/body/objJoinAutoBtn";
                }
            }
        }
        if (join.empty() || !player.Tap(join) ||
            !player.RunUntil([&] { return Shown(home) || NoticeShown(); }, 15000ms) || NoticeShown()) {
            return false;
        }
    }
    player.Wait(0.5);
    return RoadPlayer::ClubJoined();
}

// The personal room from the dial: the editor's furniture tab, a second sofa placed, the room
// saved. A refused load or save shows its notice, confirmed by the road before the leg again.
bool PlayRoom(RoadPlayer& player) {
    const std::string page = "UI Root/Page/UIMyspaceInterior/";
    const std::string widget = page + "inventoryPropListWidget/";
    const std::string tab = widget + "maincategoryScrollview/maincategoryBarGrid/tab_100";
    const std::string sofa = widget + "contentRoot/inventoryScrollView/inventoryGrid/prop_30001";
    const std::string confirm = "UI Root/Popup/UIPopupCommonConfirm/UIPopupNormal/grid/btnConfirm";
    if (!EnterFromDial(player, "submenu_8", tab)) {
        return false;
    }
    player.Wait(1.0);
    if (!player.Tap(tab)) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(sofa, 10000ms)) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(page + "btnSave") || !player.Tap(confirm, 10000ms)) {
        return false;
    }
    return player.RunUntil([] { return RoadPlayer::RoomFurnished() || NoticeShown(); }, 15000ms) &&
           RoadPlayer::RoomFurnished();
}

// A room visit from the friends page: its random visit opens another player's furnished room,
// which is liked. (The guestbook stays out of the leg: every play's article would add a writer
// whose profile the next play asks, so the road's requests would change from play to play.) A
// refused request shows its notice, confirmed by the road before the leg again.
bool PlayRoomVisit(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string room = "UI Root/Page/UIMyspaceVisitRoom/";
    const std::string confirm = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";
    if (!player.Tap(menu + "bottomMenu4")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel4/list/submenu_1") ||
        !player.Tap("UI Root/Page/UIFriend/btnRandomVisit", 15000ms) || !player.Tap(confirm, 10000ms) ||
        !player.RunUntil([&] { return Shown(room + "like") || NoticeShown(); }, 15000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(1.0);
    if (!player.Tap(room + "like/btnLike")) {
        return false;
    }
    return player.RunUntil([] { return RoadPlayer::RoomLiked() || NoticeShown(); }, 15000ms) &&
           RoadPlayer::RoomLiked();
}

std::set<std::string>& AmbassadorSeenBy() {
    static std::set<std::string> seen;
    return seen;
}

// The ambassador contest from the dial: the season asked for and, the player not having joined,
// the page on the brands to join. A refused season shows its notice instead, which the road
// confirms before it walks the leg again.
bool PlayAmbassador(RoadPlayer& player) {
    const std::string brands = "UI Root/Page/UIBrandAmbassador/homeObj/brandListObj/ScrollView/brandGrid";
    if (!EnterFromDial(player, "submenu_11", brands)) {
        return false;
    }
    AmbassadorSeenBy().insert(DataManager::Instance().m_cMyInfo->user_id);
    player.Wait(0.5);
    return true;
}

// The hub's visit of the sample player: her diary from the nickname search, followed, and her
// newest page opened in the viewer and liked; then back on the hub. What the server already
// holds (the follow, the like) is not done again.
bool VisitDiaryAuthor(RoadPlayer& player) {
    const std::string hub = "UI Root/Page/UIDiaryMain/";
    const std::string row = hub + "ScrollView/reuseGrid/DiaryUserSlot_0/body/btnSlot";
    const std::string follow = hub + "followComponents/otherLogTabObj/btnFollow";
    const std::string followed = hub + "followComponents/otherLogTabObj/btnUnFollow";
    const std::string page = hub + "ScrollView/reuseGrid/DiaryThumbnailControllSlot_0x0/body/btnSlot";
    const std::string like = "UI Root/Page/UIDiaryDetail/foot/btnLike";
    const std::string liked = "UI Root/Page/UIDiaryDetail/foot/likedObj";
    if (!player.Tap(hub + "objSearchInput")) {
        return false;
    }
    engine::Input::TypeText(road::kDiaryAuthor);
    engine::Input::PressKey(engine::Key::Return);
    if (!player.RunUntil([&] { return Shown(row) || NoticeShown(); }, 15000ms) || NoticeShown()) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(row) ||
        !player.RunUntil([&] { return Shown(follow) || Shown(followed) || NoticeShown(); }, 15000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(0.5);
    if (Shown(follow) && !RoadPlayer::DiaryFollowed()) {
        if (!player.Tap(follow) ||
            !player.RunUntil([] { return RoadPlayer::DiaryFollowed() || NoticeShown(); }, 15000ms) ||
            !RoadPlayer::DiaryFollowed()) {
            return false;
        }
    }
    int backs = 1;
    if (!RoadPlayer::DiaryLiked()) {
        if (!player.Tap(page) ||
            !player.RunUntil([&] { return Shown(like) || Shown(liked) || NoticeShown(); }, 15000ms) ||
            NoticeShown()) {
            return false;
        }
        player.Wait(0.5);
        if (Shown(like) && (!player.Tap(like) ||
                            !player.RunUntil([] { return RoadPlayer::DiaryLiked() || NoticeShown(); }, 15000ms) ||
                            !RoadPlayer::DiaryLiked())) {
            return false;
        }
        backs = 2;
    }
    // The viewer, then the visit, back to the hub's own lists.
    for (int step = 0; step < backs; ++step) {
        player.Wait(1.0);
        player.PressBack();
    }
    return player.RunUntil([&] { return Shown(hub + "btnCreate") && !Shown(followed); }, 15000ms);
}

// A question-and-answer page of the player's own from the hub: the first layout, an essay, the
// look worn sent from the dress room's diary mode, and the page sent, which brings the hub back on
// the player's own pages.
bool MakeDiaryPage(RoadPlayer& player) {
    const std::string layout =
        "UI Root/Popup/UIPopupDiaryLayoutSelect/UIPopupNormal/ScrollView/reuseGrid/DiaryLayoutSelectSlot_0/body/btnSlot";
    const std::string answer = "UI Root/Page/UIDiaryQnA/answerInput";
    const std::string send = "UI Root/Page/UIDiaryPageEdit/btnConfirm";
    if (!player.Tap("UI Root/Page/UIDiaryMain/btnCreate") || !player.Tap(layout) ||
        !player.Tap("UI Root/Popup/UIPopupDiaryLayoutSelect/UIPopupNormal/btnConfirm") ||
        !player.Tap(answer)) {
        return false;
    }
    engine::Input::TypeText("A walk by the river");
    player.Wait(0.5);
    if (!player.Tap("UI Root/Page/UIDiaryQnA/btnNext") ||
        !player.Tap("UI Root/Page/UIDressRoom/topUI/typeTabs/typeTab2", 20000ms)) {
        return false;
    }
    // The page's look needs a one-piece (or a top and a bottom): the one-pieces' first, the gown.
    const std::string grid = "UI Root/Page/UIDressRoom/movableObject/panelHolder/ScrollView/reuseGrid/";
    for (const std::string& step : {grid + "UIDressRoomBaseSlot_2/btnSlot", grid + "DressRoomWearSlot_0/btnSlot",
                                    std::string("UI Root/Page/UIDressRoom/bottomUI/btnDiary")}) {
        player.Wait(0.5);
        if (!player.Tap(step)) {
            return false;
        }
    }
    if (!player.Tap(send, 15000ms)) {
        return false;
    }
    return player.RunUntil([] { return RoadPlayer::DiaryPageMade() || NoticeShown(); }, 15000ms) &&
           RoadPlayer::DiaryPageMade();
}

// The diary from the social category: the hub on the newest pages; the sample player's diary
// visited, followed and her newest page liked; then a page of the player's own made. A refused
// request shows its notice, confirmed by the road before the leg again; what the hub's load says
// the server holds (the like given, the page made) is not done twice.
bool PlayDiary(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string hub = "UI Root/Page/UIDiaryMain/";
    if (!player.Tap(menu + "bottomMenu4")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel4/list/submenu_3") ||
        !player.RunUntil([&] { return Shown(hub + "objSearchInput") || NoticeShown(); }, 15000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(1.0);
    if ((!RoadPlayer::DiaryFollowed() || !RoadPlayer::DiaryLiked()) && !VisitDiaryAuthor(player)) {
        return false;
    }
    return RoadPlayer::DiaryPageMade() || MakeDiaryPage(player);
}

// The accounts that asked the sample player as a friend, that had their line in the lobby chat
// shown back, and that opened their own profile, in this play: the chat and the profile leave
// nothing on the client past their pages, and the request's relation is the server's record.
std::set<std::string>& ChattedBy() {
    static std::set<std::string> accounts;
    return accounts;
}

std::set<std::string>& ProfileOpenedBy() {
    static std::set<std::string> accounts;
    return accounts;
}

// The friends page from the social category: the sample player found by name and asked as a
// friend, then the day's hearts sent to every friend (a new account has none, so nothing goes).
// A request whose answer was lost is on the server: the list the page loads holds it, and the
// search shows no button to ask again. A refused request shows its notice, confirmed by the road
// before the leg again.
bool PlayFriends(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string page = "UI Root/Page/UIFriend/";
    const std::string ask =
        page + "objCenterPanel/ScrollView/centerReuseGrid/FriendUserSlot_0/body/btnSendRequest";
    if (!player.Tap(menu + "bottomMenu4")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel4/list/submenu_1") ||
        !player.RunUntil([&] { return Shown(page + "btnFriendSearch") || NoticeShown(); },
                         15000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(1.0);
    if (!RoadPlayer::FriendAsked()) {
        if (!player.Tap(page + "btnFriendSearch")) {
            return false;
        }
        player.Wait(0.5);
        if (!player.Tap(page + "objSearchInput")) {
            return false;
        }
        engine::Input::TypeText(road::kFriendName);
        player.Frame();
        engine::Input::PressKey(engine::Key::Return);
        if (!player.RunUntil([&] { return Shown(ask) || NoticeShown(); }, 10000ms) ||
            NoticeShown() || !player.Tap(ask) ||
            !player.RunUntil([] { return RoadPlayer::FriendAsked() || NoticeShown(); }, 15000ms) ||
            NoticeShown()) {
            return false;
        }
        player.Wait(1.0);
    }
    player.Tap(page + "btnHeartAllSend");
    player.Wait(1.0);
    return !NoticeShown() && RoadPlayer::FriendAsked();
}

// The lobby chat: its once-a-day notice confirmed, a line typed and sent, and the line shown back
// as the server stamped it with the player's own id. A socket that cannot be opened or that takes
// no line closes the page with its notice, confirmed by the road before the leg again.
bool PlayChat(RoadPlayer& player) {
    const std::string page = "UI Root/Page/UIChat/";
    const std::string notice = "UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm";
    if (!player.Tap("UI Root/Page/UIMainLobby/btnChat") ||
        !player.RunUntilOverSocket(
            [&] { return Shown(page + "objInput/btnSend") || NoticeShown(); }, 20000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(0.5);
    if (ChatNoticeShown()) {
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
        player.Tap(notice);
        player.Wait(0.5);
    }
    if (!player.Tap(page + "objInput/input")) {
        return false;
    }
    engine::Input::TypeText(road::kChatLine);
    player.Frame();
    const std::string me = DataManager::Instance().m_cMyInfo->user_id;
    const auto shownBack = [&me] {
        const UIChat* chat = UIManager::Instance().GetCurrentPageInstance<UIChat>();
        if (chat == nullptr) {
            return false;
        }
        const auto& rows = chat->Rows();
        return std::any_of(rows.begin(), rows.end(), [&me](const auto& row) {
            const auto* cell = dynamic_cast<const ChatSlot::Cell*>(row.get());
            return cell != nullptr && cell->chatData.user_id == me &&
                   cell->chatData.msg.text_msg == road::kChatLine;
        });
    };
    if (!player.Tap(page + "objInput/btnSend") ||
        !player.RunUntilOverSocket([&] { return shownBack() || NoticeShown(); }, 15000ms) ||
        NoticeShown()) {
        return false;
    }
    ChattedBy().insert(me);
    player.Wait(0.5);
    return true;
}

// The player's own profile from the top bar's thumbnail: the popup loads the account's profile
// and shows it with its settings button; then it is closed. A refused load shows its notice,
// confirmed by the road before the leg again.
bool PlayOwnProfile(RoadPlayer& player) {
    const std::string popup = "UI Root/Popup/UIPopupProfile/UIPopupNormal/";
    if (!player.Tap("UI Root/HUD/UIHUD/charInfo/userProfileCmp") ||
        !player.RunUntil([&] { return Shown(popup + "objSettingBtn") || NoticeShown(); },
                         15000ms) ||
        NoticeShown()) {
        return false;
    }
    ProfileOpenedBy().insert(DataManager::Instance().m_cMyInfo->user_id);
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    player.Tap(popup + "button_close", 3000ms);
    player.Wait(0.5);
    return true;
}

// The side menu's week sets, its last row (below the fold: the list is dragged up, and the row
// stands partly under the bottom menu, so it is tapped where it shows): the season's page, where
// the sample set the starter wears complete gives its reward once. A refused load or claim shows
// its notice instead, which the road confirms before it walks the leg again.
bool PlayEventSets(RoadPlayer& player) {
    const std::string menu = "UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/sidemenuScrollview/"
                             "sidemenuGrid/";
    const std::string face = "UI Root/Page/UISuperKDetail/reward/";
    const std::string reward = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
    player.Wait(2.0);
    engine::Input::DragObject(menu + "icon_bingo", {0.0f, 900.0f}, 30);
    player.Wait(1.0);
    const std::optional<engine::Vec2> row = engine::Input::ScreenPointOf(menu + "icon_menu_fashionweek");
    if (!row) {
        player.Note("never shown: " + menu + "icon_menu_fashionweek");
        return false;
    }
    engine::Input::Tap({row->x, row->y - 40.0f});
    const auto faced = [&] { return Shown(face + "objHoldReward") || Shown(face + "objRewardNotice"); };
    if (!player.RunUntil([&] { return faced() || NoticeShown(); }, 15000ms) || NoticeShown()) {
        return false;
    }
    player.Wait(1.0);
    if (!RoadPlayer::EventSetClaimed()) {
        if (!player.Tap(face + "objHoldReward") ||
            !player.RunUntil([&] { return Shown(reward) || NoticeShown(); }, 15000ms) || NoticeShown()) {
            return false;
        }
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
        player.Tap(reward);
        player.RunUntil([&] { return !Shown(reward) && !NetworkManager::Instance().HasPendingRequest(); },
                        5000ms);
        player.Wait(0.5);
    }
    // A back the page is not yet taking is lost, as a player's would be: they press it again.
    bool back = false;
    for (int press = 0; press < 5 && !back; ++press) {
        if (CurrentPage() != eUIPage::UIMainLobby) {
            player.PressBack();
        }
        back = player.RunUntil([] { return LobbyIdle() || NoticeShown(); }, 3000ms) && !NoticeShown();
    }
    if (!back) {
        return false;
    }
    // The list is dragged back to its top, where the legs after find their rows.
    engine::Input::DragObject(menu + "icon_recharge", {0.0f, -900.0f}, 30);
    player.Wait(1.0);
    return RoadPlayer::EventSetClaimed();
}

// The later tutorials whose start page this play has opened.
std::set<int>& LaterTutorialsOpened() {
    static std::set<int> opened;
    return opened;
}

std::set<std::string>& WorkshopPaidBy() {
    static std::set<std::string> accounts;
    return accounts;
}

// The workshop's job takes one of the blouses the currency shop leg bought: the player counts it
// as spent there, so the shop's purchase still shows as made.
void CountTheWorkshopsBlouse() {
    const std::string& account = DataManager::Instance().m_cMyInfo->user_id;
    const bool paid = RoadPlayer::WorkshopJobStarted() ||
                      DataManager::Instance().GetHaveWearCount(road::kWorkshopWear) > 0;
    if (!paid || !WorkshopPaidBy().insert(account).second) {
        return;
    }
    if (const auto before = ShopWearBefore().find(account); before != ShopWearBefore().end()) {
        --before->second;
    }
}

const ServerWorkshopData* WorkshopSlot(int id) {
    const auto& slots = DataManager::Instance().serverWorkshopDic;
    const auto found = slots.find(id);
    return found != slots.end() ? &found->second : nullptr;
}

// Taps a confirmation popup's confirm (the common select, then the sapphire spend) once shown.
bool ConfirmSpend(RoadPlayer& player) {
    return player.Tap("UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm", 10000ms) &&
           player.Tap("UI Root/Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm", 10000ms);
}

// In the slot list: the job finished now for sapphires, then collected (its result left with a
// tap, the made top's reward confirmed). Each step is played from what the client holds, so a leg
// walked again after a refusal goes on where it stopped. The second slot is not bought here: the
// finish leaves neither sapphire pool with its price.
bool FinishAndCollect(RoadPlayer& player) {
    const std::string list = "UI Root/Popup/UIPopupJangWorkshopSlots/UIPopupNormal/";
    const std::string row = list + "ScrollView/grid/UIJangWorkshopSlot_";
    const ServerWorkshopData* job = WorkshopSlot(1);
    if (job != nullptr && job->result_id == road::kWorkshopWear &&
        job->CalcState() == ServerWorkshopData::eState::Processing) {
        if (!player.Tap(row + "0/body/objState1/btnProcessing") || !ConfirmSpend(player) ||
            !player.RunUntil([] {
                const ServerWorkshopData* slot = WorkshopSlot(1);
                return (slot != nullptr && slot->complete_yn == "Y") || NoticeShown();
            }, 15000ms) || NoticeShown()) {
            return false;
        }
        player.Wait(0.5);
    }
    job = WorkshopSlot(1);
    if (job != nullptr && job->result_id == road::kWorkshopWear) {
        if (!player.Tap(row + "0/body/objState2/btnComplete") ||
            !player.RunUntil([&] { return Shown(list + "objSuccessAni") || NoticeShown(); }, 15000ms) ||
            NoticeShown()) {
            return false;
        }
        // The result holds the touches while it plays.
        player.Wait(1.2);
        if (!player.Tap(list + "objSuccessAni") ||
            !player.Tap("UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm", 10000ms)) {
            return false;
        }
        player.Wait(0.5);
    }
    return RoadPlayer::WorkshopDone();
}

// The dress room's atelier to the workshop's tops: the patchwork top's job started from its popup
// for coins (the starter ribbon and a cloth, and a blouse beside the one kept), then the working
// button's slot list, where the job is finished now with the VIP leg's sapphires and collected;
// back to the lobby. A refused request shows its notice instead, which
// the road confirms before it walks the leg again from where the client stands.
bool PlayWorkshop(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string design = "UI Root/Page/UIDesign/";
    const std::string job = "UI Root/Popup/UIPopupJangWorkshop/UIPopupNormal/";
    const std::string slots = "UI Root/Popup/UIPopupJangWorkshopSlots/UIPopupNormal/button_close";
    if (!player.Tap(menu + "bottomMenu2")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel2/list/submenu_2") ||
        !player.Tap("UI Root/Page/UIDressRoom/bottomUI/btnAtelier", 30000ms) ||
        !player.Tap("UI Root/Popup/UIPopupAtelier/UIPopupNormal/btnJangAtelierCraft", 10000ms) ||
        !player.Tap(design + "categoryView/category2", 20000ms)) {
        return false;
    }
    player.Wait(0.5);
    const bool made = DataManager::Instance().GetHaveWearCount(road::kWorkshopWear) > 0;
    if (!RoadPlayer::WorkshopJobStarted() && !made) {
        if (!player.Tap(design + "scrollViewParent/ScrollView/reuseGrid/CommonWearSlot_0x0/btnSlot", 10000ms) ||
            !player.Tap(job + "btnCraft", 10000ms) ||
            !player.Tap("UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm", 10000ms) ||
            !player.RunUntil([] { return RoadPlayer::WorkshopJobStarted() || NoticeShown(); }, 20000ms) ||
            NoticeShown()) {
            return false;
        }
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
        player.Tap(job + "button_close", 3000ms);
        player.Wait(0.5);
    }
    CountTheWorkshopsBlouse();
    if (!player.Tap(design + "UIDesignJang/bar/btnWorking") || !player.RunUntil([&] { return Shown(slots); }, 10000ms)) {
        return false;
    }
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    if (!FinishAndCollect(player)) {
        return false;
    }
    player.Tap(slots);
    player.Wait(0.5);
    for (int step = 0; step < 3 && !LobbyIdle(); ++step) {
        player.PressBack();
        player.RunUntil(LobbyIdle, 5000ms);
    }
    return LobbyIdle() && RoadPlayer::WorkshopDone();
}

std::set<std::string>& HallSeenBy() {
    static std::set<std::string> seen;
    return seen;
}

// The hall of fame from the "more" dial: the last finished season's mini-game answered with the
// second look, its reward confirmed, and the first rank's detail page it opens on; an account
// whose mini-game is answered goes to that detail page at once. A refused request shows its
// notice, confirmed by the road before the leg again.
bool PlayHallOfFame(RoadPlayer& player) {
    const std::string page = "UI Root/Page/UIBrandAmbassadorTopRank/";
    const std::string pick = page + "minigameObj/ScrollView/minigameGrid/AmbassadorMinigameSlot_1/btnSlot";
    const std::string list = page + "topRankObj";
    const std::string detail = "UI Root/Page/UIAmbassadorTopRankDetail/foot/congBtn";
    const std::string menu = road::kLobbyMenu;
    if (!player.Tap(menu + "bottomMenu5")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel5/dial/submenu_12") ||
        !player.RunUntil(
            [&] {
                // A refused answer's notice stands with its request still pending (its confirm
                // resets the client): it ends the wait on its own.
                return NoticeShown() || ((Shown(pick) || Shown(list) || Shown(detail)) &&
                                         !NetworkManager::Instance().HasPendingRequest());
            },
            15000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(1.0);
    if (Shown(pick)) {
        // An answer without its reward goes to the detail page at once.
        if (!player.Tap(pick) || !player.Tap(page + "minigameObj/minigameConfirmBtn") ||
            !player.RunUntil([&] { return Shown(kRewardConfirm) || Shown(detail) || NoticeShown(); },
                             15000ms) ||
            NoticeShown()) {
            return false;
        }
        if (Shown(kRewardConfirm)) {
            player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
            if (!player.Tap(kRewardConfirm)) {
                return false;
            }
        }
        if (!player.RunUntil([&] { return Shown(detail); }, 15000ms)) {
            return false;
        }
    }
    HallSeenBy().insert(DataManager::Instance().m_cMyInfo->user_id);
    player.Wait(0.5);
    return true;
}

// The club's star audition from the club home: the day's tier reward taken when it is offered,
// then a try dressed in the rose blouse and played back to its verdict. A try
// already spent (a leg walked again after a reset) is not tried again: the page's load shows it.
// A refused load, start or end shows its notice instead, which the road confirms before it walks
// the leg again.
bool PlayClubRaid(RoadPlayer& player) {
    const std::string menu = road::kLobbyMenu;
    const std::string raid = "UI Root/Page/UIClubMain/btnContents7";
    const std::string tier = "UI Root/Popup/UIPopupClubRaidTierReward/UIPopupNormal/btnConfirm";
    const std::string start = "UI Root/Page/UIClubRaid/startBtn";
    const std::string dressed = "UI Root/Page/UIDressRoom/bottomUI/btnJourney";
    const std::string verdict = "UI Root/Page/UIClubRaid/resultObj";
    if (!player.Tap(menu + "bottomMenu4")) {
        return false;
    }
    player.Wait(0.5);
    if (!player.Tap(menu + "bottomMenuPanel4/list/submenu_2") ||
        !player.RunUntil([&] { return Shown(raid) || NoticeShown(); }, 15000ms) || NoticeShown()) {
        return false;
    }
    player.Wait(0.5);
    // The page asks for the day first; the tier reward, when offered, opens over it after that.
    if (!player.Tap(raid) ||
        !player.RunUntil(
            [&] {
                return (Shown(start) && !NetworkManager::Instance().HasPendingRequest()) ||
                       NoticeShown();
            },
            15000ms) ||
        NoticeShown()) {
        return false;
    }
    player.Wait(1.0);
    if (Shown(tier)) {
        player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.5);
        if (!player.Tap(tier) ||
            !player.RunUntil([&] { return (Shown(start) && !Shown(tier)) || NoticeShown(); }, 15000ms) ||
            NoticeShown()) {
            return false;
        }
    }
    if (RoadPlayer::RaidTried()) {
        return true;
    }
    player.Wait(0.5);
    if (!player.Tap(start) ||
        !player.RunUntil([&] { return Shown(dressed) || NoticeShown(); }, 20000ms) || NoticeShown()) {
        return false;
    }
    // Dressed as for the journey: the clothes tab, back to its categories, the rose blouse.
    const std::string room = "UI Root/Page/UIDressRoom/";
    const std::string grid = room + "movableObject/panelHolder/ScrollView/reuseGrid/";
    if (!player.Tap(room + "topUI/typeTabs/typeTab2")) {
        return false;
    }
    player.Wait(0.5);
    if (!Shown(grid + "UIDressRoomBaseSlot_0/btnSlot")) {
        player.Tap(room + "bgTexture");
    }
    if (!player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot") ||
        !player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot") ||
        !player.Tap(grid + "DressRoomWearSlot_0/btnSlot")) {
        return false;
    }
    // An answer the page cannot play back gives the try up at once: a toast says so and the page
    // is back at the day, with no verdict and no notice to wait for.
    const auto backAtTheDay = [] {
        const auto* page = UIManager::Instance().GetCurrentPageInstance<UIClubRaid>();
        return page != nullptr && page->pageData.state == UIClubRaid::State::ready &&
               !NetworkManager::Instance().HasPendingRequest();
    };
    player.Wait(0.5);
    if (!player.Tap(dressed) ||
        !player.RunUntil([&] { return Shown(verdict) || NoticeShown() || backAtTheDay(); }, 60000ms)) {
        return false;
    }
    if (backAtTheDay() && !Shown(verdict) && !NoticeShown()) {
        player.Note("the try was given up without its playback");
        return RoadPlayer::RaidTried();
    }
    if (NoticeShown()) {
        // A try whose end was refused stays played back on the page, not ended: a person
        // confirms the notice, and the back key's offer to give up takes them back to the day.
        const auto* page = UIManager::Instance().GetCurrentPageInstance<UIClubRaid>();
        if (page == nullptr || page->pageData.state != UIClubRaid::State::contest) {
            return false;
        }
        const std::string giveUp = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";
        player.ConfirmNotices();
        player.Wait(0.5);
        player.PressBack();
        if (!player.RunUntil([&] { return Shown(giveUp); }, 5000ms) || !player.Tap(giveUp)) {
            return false;
        }
        player.Wait(0.5);
        return RoadPlayer::RaidTried();
    }
    player.Wait(1.0);
    return RoadPlayer::RaidTried();
}

struct Leg {
    const char* name;
    bool (*done)();
    bool (*play)(RoadPlayer&);
};

// The legs played from the idle lobby, in order; each is played until its mark is on the
// client. A feature whose road leaves the lobby adds its leg here.
// The design hub comes before the currency shop: its coat takes a copy of the shop's wear, which
// would unmake the shop's mark if it came after.
// The wish list comes before vending, as on the main road: a pick may give the Moonlight set's
// berry lips, and a finished set cannot be pinned.
constexpr std::array<Leg, 36> kLegs = {{
    {"dress room", &RoadPlayer::LookSaved, &PlayDressRoom},
    {"journey", &RoadPlayer::StageCleared, &PlayJourney},
    {"daily missions", &RoadPlayer::MissionClaimed, &PlayDailyMissions},
    {"lucky shop", &RoadPlayer::LuckyDrawn, &PlayLuckyShop},
    {"closet and collection", &RoadPlayer::SetCollected, &PlayCollection},
    {"VIP and in-app shop", &RoadPlayer::VipRaised, &PlayInAppShop},
    {"photo deco", &RoadPlayer::PhotoSaved, &PlayPhotoDeco},
    {"wear search", &RoadPlayer::SearchSaved, &PlayWearSearch},
    {"wish list", &RoadPlayer::WishPinned, &PlayWishList},
    {"vending", &RoadPlayer::VendingPicked, &PlayVending},
    {"design hub", &RoadPlayer::DesignCrafted, &PlayDesign},
    {"currency shop", &RoadPlayer::ShopBought, &PlayCurrencyShop},
    {"bingo", &RoadPlayer::BingoPicked, &PlayBingo},
    {"brand zone", &RoadPlayer::BrandRewardTaken, &PlayBrandZone},
    {"style arena", &RoadPlayer::ArenaRanked, &PlayStyleArena},
    {"fashion week", &RoadPlayer::WeekVoted, &PlayFashionWeek},
    {"dice board", &RoadPlayer::DiceRolled, &PlayDiceBoard},
    {"temple", &RoadPlayer::GiftSent, &PlayTemple},
    {"mail box", &RoadPlayer::MailReceived, &PlayMailBox},
    {"theatre", &RoadPlayer::GardenDug, &PlayTheatre},
    {"club", &RoadPlayer::ClubJoined, &PlayClub},
    {"room", &RoadPlayer::RoomFurnished, &PlayRoom},
    {"room visit", &RoadPlayer::RoomLiked, &PlayRoomVisit},
    {"roulette", &RoadPlayer::RouletteSpun, &PlayRoulette},
    {"quiz", &RoadPlayer::QuizAnswered, &PlayQuiz},
    {"lucky colour", &RoadPlayer::LuckyColorTaken, &PlayLuckyColor},
    {"ambassador", &RoadPlayer::AmbassadorSeen, &PlayAmbassador},
    {"diary", &RoadPlayer::DiaryFollowed, &PlayDiary},
    {"dispatch", &RoadPlayer::DispatchSeen, &PlayDispatch},
    {"friends", &RoadPlayer::FriendAsked, &PlayFriends},
    {"chat", &RoadPlayer::Chatted, &PlayChat},
    {"own profile", &RoadPlayer::OwnProfileOpened, &PlayOwnProfile},
    {"event sets", &RoadPlayer::EventSetClaimed, &PlayEventSets},
    {"workshop", &RoadPlayer::WorkshopDone, &PlayWorkshop},
    {"hall of fame", &RoadPlayer::HallSeen, &PlayHallOfFame},
    {"club raid", &RoadPlayer::RaidTried, &PlayClubRaid},
}};

// More tries of one leg than this and the road counts as blocked (a reset sends the player back
// through every leg whose mark the client no longer holds, so each leg counts its own).
constexpr int kLegTries = 4;

}  // namespace

bool LobbyIsIdle() {
    return LobbyIdle();
}

bool Shown(std::string_view path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

bool NoticeShown() {
    if (Shown(kLoginNotice)) {
        return true;
    }
    // The wish list asks before it opens a slot in the common notice too, and the chat shows
    // its rules there: those are the road's own, no failure's.
    const engine::GameObject* notice =
        FindShown(engine::GameObject::Find("UI Root/Popup"), "UIPopupCommonNotice");
    return notice != nullptr && !CommonNoticeSays("wishlist_expand_slot_title") &&
           !ChatNoticeShown();
}

void RoadPlayer::StartClient() {
    GameStartup::RegisterGame();
    engine_.LoadScene("Intro");
    Frame();
}

bool RoadPlayer::AtEnd() {
    return std::all_of(kLegs.begin(), kLegs.end(), [](const Leg& leg) { return leg.done(); }) &&
           std::all_of(TourLegs().begin(), TourLegs().end(), [](const TourLeg& leg) { return TourSeen(leg.name); }) &&
           LobbyIdle();
}

std::string RoadPlayer::Memory() {
    namespace json = boost::json;
    json::object memory;
    const auto sets = [&memory](const char* name, const std::set<std::string>& accounts) {
        json::array list;
        for (const std::string& account : accounts) {
            list.emplace_back(account);
        }
        memory[name] = std::move(list);
    };
    const auto counts = [&memory](const char* name, const std::map<std::string, int>& before) {
        json::object map;
        for (const auto& [account, count] : before) {
            map[account] = count;
        }
        memory[name] = std::move(map);
    };
    sets("arena", ArenaRankedBy());
    sets("mail", MailReceivedBy());
    sets("garden", GardenDugBy());
    sets("ambassador", AmbassadorSeenBy());
    sets("hall", HallSeenBy());
    sets("chat", ChattedBy());
    sets("profile", ProfileOpenedBy());
    sets("workshop", WorkshopPaidBy());
    sets("tour", TourSeenBy());
    counts("shop", ShopWearBefore());
    counts("design", DesignWearBefore());
    return json::serialize(memory);
}

bool RoadPlayer::Recall(const std::string& memory) {
    namespace json = boost::json;
    boost::system::error_code error;
    const json::value read = json::parse(memory, error);
    if (error || !read.is_object()) {
        return false;
    }
    const json::object& object = read.as_object();
    const auto sets = [&object](const char* name, std::set<std::string>& accounts) {
        accounts.clear();
        if (const json::array* list =
                object.contains(name) ? object.at(name).if_array() : nullptr) {
            for (const json::value& account : *list) {
                if (account.is_string()) {
                    accounts.emplace(account.get_string());
                }
            }
        }
    };
    const auto counts = [&object](const char* name, std::map<std::string, int>& before) {
        before.clear();
        if (const json::object* map =
                object.contains(name) ? object.at(name).if_object() : nullptr) {
            for (const auto& entry : *map) {
                if (entry.value().is_int64()) {
                    before[std::string(entry.key())] = static_cast<int>(entry.value().get_int64());
                }
            }
        }
    };
    sets("arena", ArenaRankedBy());
    sets("mail", MailReceivedBy());
    sets("garden", GardenDugBy());
    sets("ambassador", AmbassadorSeenBy());
    sets("hall", HallSeenBy());
    sets("chat", ChattedBy());
    sets("profile", ProfileOpenedBy());
    sets("workshop", WorkshopPaidBy());
    sets("tour", TourSeenBy());
    counts("shop", ShopWearBefore());
    counts("design", DesignWearBefore());
    recalled_ = true;
    return true;
}

std::vector<std::string> RoadPlayer::LegNames() {
    std::vector<std::string> names;
    for (const Leg& leg : kLegs) {
        names.emplace_back(leg.name);
    }
    return names;
}

bool RoadPlayer::TutorialsDone() {
    const TutorialManager2& tutorials = TutorialManager2::Instance();
    return !tutorials.IsTutorialPlaying() && tutorials.IsForceTutorialAllCompleted();
}

bool RoadPlayer::AtTutorialsEnd() {
    return TutorialsDone() && LobbyIdle() && LaterTutorialsWalked();
}

bool RoadPlayer::PhotoSaved() {
    return !engine::Platform::Gallery().List(CaptureShareScreen::kAlbum).empty();
}

bool RoadPlayer::SearchSaved() {
    const std::string saved = engine::Settings::GetString(UIPopupWearSearch::SAVED_NAME_KEY, "");
    return saved.find('"' + std::string(road::kSearchName) + '"') != std::string::npos;
}

bool RoadPlayer::WishPinned() {
    const auto& slots = DataManager::Instance().serverWishList;
    const auto slot = slots.find(road::kWishSlot);
    return slot != slots.end() && slot->second.saved_set_id == road::kWishSet;
}

bool RoadPlayer::VendingPicked() {
    const DataManager& data = DataManager::Instance();
    const auto machine = data.serverVendingData.find(road::kVendingMachine);
    const auto free = data.serverVendingFreePick.find(road::kVendingMachine);
    return machine != data.serverVendingData.end() &&
           machine->second.cnt >= road::kVendingPicks &&
           free != data.serverVendingFreePick.end() && !free->second.last_free_pick_time.empty();
}

bool RoadPlayer::GardenDug() {
    return GardenDugBy().contains(DataManager::Instance().m_cMyInfo->user_id);
}

bool RoadPlayer::RaidTried() {
    const auto& raid = DataManager::Instance().serverClubBossPlayData;
    return ClubJoined() && raid && raid->boss_try_cnt <= 0;
}

bool RoadPlayer::ClubJoined() {
    const auto& member = DataManager::Instance().serverUserClubMember;
    return member && member->club_id != 0 && member->member_type != 4 &&
           DataManager::Instance().serverClubData.detail.id == member->club_id;
}

bool RoadPlayer::MailReceived() {
    return MailReceivedBy().contains(DataManager::Instance().m_cMyInfo->user_id);
}

bool RoadPlayer::FriendAsked() {
    const auto& friends = DataManager::Instance().serverFriendData;
    const auto asked = friends.find(road::kFriendToAsk);
    return asked != friends.end() && (asked->second.status == FriendItemCellData::kRequestSent ||
                                      asked->second.status == FriendItemCellData::kFriend);
}

bool RoadPlayer::Chatted() {
    return ChattedBy().contains(DataManager::Instance().m_cMyInfo->user_id);
}

bool RoadPlayer::OwnProfileOpened() {
    return ProfileOpenedBy().contains(DataManager::Instance().m_cMyInfo->user_id);
}

bool RoadPlayer::EventSetClaimed() {
    const std::vector<int>& claimed = DataManager::Instance().fashionWeekEventSetCompleteRewardList;
    return std::find(claimed.begin(), claimed.end(), road::kEventSetGroup) != claimed.end();
}

bool RoadPlayer::WorkshopDone() {
    return DataManager::Instance().GetHaveWearCount(road::kWorkshopWear) > 0 && !WorkshopJobStarted();
}

bool RoadPlayer::WorkshopJobStarted() {
    const auto& slots = DataManager::Instance().serverWorkshopDic;
    return std::any_of(slots.begin(), slots.end(),
                       [](const auto& entry) { return entry.second.result_id == road::kWorkshopWear; });
}

bool RoadPlayer::ArenaRanked() {
    return ArenaRankedBy().contains(DataManager::Instance().m_cMyInfo->user_id);
}

bool RoadPlayer::WeekVoted() {
    const ServerFashionWeekData& week = DataManager::Instance().ServerFashionWeekData_;
    return week.daily_vote_cnt > 0 || week.season_vote_cnt > 0;
}

bool RoadPlayer::GiftSent() {
    const auto& girls = DataManager::Instance().serverTempleGirlDataDic;
    const auto first = girls.find(1);
    return first != girls.end() && first->second.level >= 2;
}

bool RoadPlayer::ShopBought() {
    const DataManager& data = DataManager::Instance();
    const auto before = ShopWearBefore().find(data.m_cMyInfo->user_id);
    return before != ShopWearBefore().end() &&
           data.GetHaveWearCount(road::kShopWear) > before->second;
}

bool RoadPlayer::AmbassadorSeen() {
    return AmbassadorSeenBy().contains(DataManager::Instance().m_cMyInfo->user_id);
}

bool RoadPlayer::DiceRolled() {
    return DataManager::Instance().serverEventDiceData.current_slot_id > 1;
}

bool RoadPlayer::RouletteSpun() {
    const auto& roulette = DataManager::Instance().serverRouletteData;
    return roulette && roulette->acc_cnt > 0;
}

bool RoadPlayer::QuizAnswered() {
    const auto& quiz = DataManager::Instance().serverEventQuizData;
    return quiz && quiz->collectPoint > 0;
}

bool RoadPlayer::DispatchSeen() {
    const auto& mates = DataManager::Instance().serverDispatchTeamMateDic;
    return !mates.empty() && std::none_of(mates.begin(), mates.end(), [](const auto& entry) {
        return entry.second.new_mark == "Y";
    });
}

bool RoadPlayer::LuckyColorTaken() {
    const auto& color = DataManager::Instance().serverLuckyColorData;
    if (!color) {
        return false;
    }
    const std::optional<DateTime> next = DateTime::TryParse(color->color_reward_uptime);
    return next && *next > TimeManager::Instance().presentServerTime();
}

bool RoadPlayer::BingoPicked() {
    return !DataManager::Instance().serverBingoData.collectBingoNumList.empty();
}

bool RoadPlayer::DesignCrafted() {
    const DataManager& data = DataManager::Instance();
    const auto before = DesignWearBefore().find(data.m_cMyInfo->user_id);
    return before != DesignWearBefore().end() &&
           data.GetHaveWearCount(road::kDesignWear) > before->second;
}

bool RoadPlayer::VipRaised() {
    return DataManager::Instance().serverVipData.total_exp >= road::kMonthlyVipPoints;
}

bool RoadPlayer::RoomFurnished() {
    const auto& stored = DataManager::Instance().serverMyspaceInteriorData;
    if (!stored) {
        return false;
    }
    return std::count_if(stored->placed_prop_list.begin(), stored->placed_prop_list.end(),
                         [](const MyspacePlacedPropData& prop) { return prop.prop_id == 30001; }) >= 2;
}

bool RoadPlayer::DiaryFollowed() {
    return !DataManager::Instance().diaryMyFollowingUserList.empty();
}

bool RoadPlayer::DiaryLiked() {
    return DataManager::Instance().serverUserDiaryData.pageFavoriteCount > 0;
}

bool RoadPlayer::DiaryPageMade() {
    return DataManager::Instance().serverUserDiaryData.createCount > 0;
}

bool RoadPlayer::HallSeen() {
    const auto& me = DataManager::Instance().m_cMyInfo;
    return me && HallSeenBy().contains(me->user_id);
}

bool RoadPlayer::RoomLiked() {
    const auto& mine = DataManager::Instance().serverMyspaceInteriorData;
    return mine && mine->vote_daily_cnt > 0;
}

bool RoadPlayer::BrandRewardTaken() {
    const auto& sets = DataManager::Instance().serverCollectionSetDataDic;
    const auto set = sets.find(road::kSampleSet);
    return set != sets.end() && set->second.isComplete && !set->second.isReward;
}

bool RoadPlayer::SetCollected() {
    const auto& sets = DataManager::Instance().serverCollectionSetDataDic;
    const auto set = sets.find(road::kSampleSet);
    return set != sets.end() && set->second.isComplete;
}

bool RoadPlayer::LuckyDrawn() {
    return DataManager::Instance().GetUserItemCount(eUserItemType::item, road::kLuckyMileage) >=
           road::kTenDrawMileage;
}

bool RoadPlayer::MissionClaimed() {
    const auto& missions = DataManager::Instance().serverDailyMissionData.missionDic;
    return std::any_of(missions.begin(), missions.end(), [](const auto& entry) {
        return entry.second.cleared_yn == "Y" && entry.second.reward_yn == "N";
    });
}

bool RoadPlayer::StageCleared() {
    const auto& chapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    const auto chapter = chapters.find(road::kFirstChapter);
    if (chapter == chapters.end()) {
        return false;
    }
    const auto stage = chapter->second.stageDataDic.find(road::kFirstStage);
    return stage != chapter->second.stageDataDic.end() && stage->second.best_clear_star > 0;
}

bool RoadPlayer::LookSaved() {
    const auto& looks = DataManager::Instance().userSetDataList;
    if (looks.empty() || !looks[0].has_value()) {
        return false;
    }
    const auto& look = looks[0]->userSetDic;
    const auto top = look.find(eWearType::top);
    const auto onePiece = look.find(eWearType::one_piece);
    return top != look.end() && top->second == 501 &&
           (onePiece == look.end() || onePiece->second == 0);
}

void RoadPlayer::Frame() {
    const bool settled = !app::Runner::WorkUnderWay();
    const double before = engine_.Time().realtimeSinceStartup;
    engine_.RunFrames(1);
    ++frames_;
    if (settled) {
        ++settledFrames_;
        settledSeconds_ += engine_.Time().realtimeSinceStartup - before;
    }
    // The stand-in answers on its own thread and the client's time-outs run on the real clock:
    // what is on its way is waited for here, between frames, as the runner waits.
    app::Runner::WaitForWork();
    if (pacedToSocket_ && !app::Runner::WorkUnderWay() && engine::Dispatcher::Pending() == 0 &&
        NetworkManager::IsExist()) {
        const int socket = NetworkManager::Instance().GetWebSocketState();
        if (socket == static_cast<int>(engine::WebSocketClient::State::Connecting) ||
            socket == static_cast<int>(engine::WebSocketClient::State::Open)) {
            engine::IoLoop::Get().Wait(engine_.Time().realtimeSinceStartup - before);
        }
    }
    if (frameHook_) {
        frameHook_();
    }
}

RoadPlayer::Patience::Patience(const RoadPlayer& player, std::chrono::milliseconds span)
    : player_(player),
      deadline_(player.SettledSeconds() + std::chrono::duration<double>(span).count()) {}

bool RoadPlayer::Patience::Spent() const {
    return player_.SettledSeconds() > deadline_;
}

bool RoadPlayer::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
    const Patience left(*this, patience);
    while (!done()) {
        if (left.Spent()) {
            return false;
        }
        Frame();
    }
    return true;
}

bool RoadPlayer::RunUntilOverSocket(const std::function<bool()>& done,
                                    std::chrono::milliseconds patience) {
    pacedToSocket_ = true;
    const bool met = RunUntil(done, patience);
    pacedToSocket_ = false;
    return met;
}

bool RoadPlayer::Tap(std::string_view path, std::chrono::milliseconds patience) {
    if (!RunUntil([path] { return Shown(path); }, patience)) {
        Note("never shown: " + std::string(path));
        return false;
    }
    // The lobby hides its interface after a while without a touch, and the first tap on the
    // screen only wakes it, as it would for a player, who then taps again.
    bool tapped = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) {
            Note("the interface was hidden; the tap woke it");
        }
        tapped = engine::Input::TapObject(path);
        Note(std::string(tapped ? "tap " : "tap missed ") + std::string(path));
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
        if (!tapped || engine::Input::LastTouchedName() != kWakeCatcher ||
            path.ends_with(kWakeCatcher)) {
            break;
        }
    }
    return tapped;
}

void RoadPlayer::PressBack() {
    Note("back");
    engine::Input::PressKey(engine::Key::Escape);
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
}

void RoadPlayer::Wait(double seconds) {
    const double until = engine_.Time().realtimeSinceStartup + seconds;
    while (engine_.Time().realtimeSinceStartup < until) {
        Frame();
    }
}

void RoadPlayer::Note(std::string line) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started_);
    journal_.push_back("frame " + std::to_string(frames_) + " (" + std::to_string(ms.count()) +
                       " ms): " + std::move(line));
}

std::string RoadPlayer::Report() const {
    std::string text = "after " + std::to_string(frames_) + " frames; the last moves:\n";
    const size_t from = journal_.size() > 25 ? journal_.size() - 25 : 0;
    for (size_t i = from; i < journal_.size(); ++i) {
        text += "  " + journal_[i] + "\n";
    }
    return text + app::PrintScreen(engine_);
}

bool RoadPlayer::PlayToEnd(std::chrono::milliseconds patience) {
    const Patience left(*this, patience);
    legTries_.clear();
    // A new play may sign up an account id a play before it had on an earlier stand-in; a play
    // that goes on from a recalled memory keeps what it did before.
    if (!recalled_) {
        ArenaRankedBy().clear();
        MailReceivedBy().clear();
        GardenDugBy().clear();
        AmbassadorSeenBy().clear();
        HallSeenBy().clear();
        ChattedBy().clear();
        ProfileOpenedBy().clear();
        TourSeenBy().clear();
        LaterTutorialsOpened().clear();
    }
    std::string scene;
    while (road_ == Road::Tutorials ? !AtTutorialsEnd() : !AtEnd()) {
        if (scene != engine_.ActiveSceneName()) {
            scene = engine_.ActiveSceneName();
            Note("scene " + scene);
        }
        if (left.Spent()) {
            return false;
        }
        if (!Move()) {
            Frame();
        }
    }
    return true;
}

bool RoadPlayer::Move() {
    if (road_ == Road::Tutorials) {
        return ConfirmNotices() || TakeChapterRetry() || PlayLogin() || PlayTutorialStep() ||
               PlayLobby();
    }
    return ConfirmNotices() || TakeChapterRetry() || LeaveAnAskingPage() || PlayLogin() || PlayLobby();
}

bool RoadPlayer::LeaveAnAskingPage() {
    const UIPopup* select = UIManager::Instance().commonSelectPopup.Get();
    if (select == nullptr || !select->Owner()->ActiveInHierarchy() ||
        select->Owner()->Name() != "UIPopupCommonSelect") {
        return false;
    }
    const engine::GameObject* body = FindShown(select->Owner(), "lbDesc");
    const auto* label = body != nullptr ? body->GetComponent<engine::Label>() : nullptr;
    if (label == nullptr ||
        label->Text() != TableManager::Instance().GetString("txt_stage_exit_popup3")) {
        return false;
    }
    Note("leave: " + label->Text());
    return Tap(kSelectConfirm);
}

bool RoadPlayer::TakeChapterRetry() {
    const UIPopup* select = UIManager::Instance().commonSelectPopup.Get();
    if (select == nullptr || !select->Owner()->ActiveInHierarchy() ||
        select->Owner()->Name() != "UIPopupCommonSelect") {
        return false;
    }
    const engine::GameObject* body = FindShown(select->Owner(), "lbDesc");
    const auto* label = body != nullptr ? body->GetComponent<engine::Label>() : nullptr;
    if (label == nullptr ||
        label->Text() != TableManager::Instance().GetString("txt_chapter_retry")) {
        return false;
    }
    Note("retry: " + label->Text());
    return Tap(kSelectConfirm);
}

bool RoadPlayer::PlayTutorialStep() {
    if (Shown(kStorySkip)) {
        return Tap(kStorySkip) && Tap(kSelectConfirm);
    }
    // In the contest the question is its result offered again, which a person takes.
    if (Shown(kSelectConfirm) && UIManager::Instance().GetCurrentPageInstance<UIContest>() != nullptr) {
        return Tap(kSelectConfirm);
    }
    // A stage played again after a reset may reach the next level: its popup over the contest's
    // end.
    for (const char* confirm : {kRewardConfirm, kLevelUpConfirm}) {
        if (Shown(confirm)) {
            Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
            return Tap(confirm, 1000ms);
        }
    }
    const std::string pointer = support::TutorialPointerPath();
    if (pointer.empty()) {
        // The last contest's end waits for the player's exit, with no pointer on it.
        if (Shown(kContestExit)) {
            return Tap(kContestExit);
        }
        return false;
    }
    // A pointer put up while its page still moves in takes taps once the page stands still.
    for (int attempt = 0; attempt < 30; ++attempt) {
        Frame();
        Frame();
        if (support::TutorialPointerPath() != pointer) {
            return true;
        }
        if (engine::Input::TapObject(pointer)) {
            Note("tap the pointer " + pointer);
            for (int i = 0; i < 3; ++i) {
                Frame();
            }
            return true;
        }
    }
    Note("the pointer took no tap: " + pointer);
    return true;
}

ShownNotice NoticeOnTop() {
    engine::GameObject* popups = engine::GameObject::Find("UI Root/Popup");
    engine::GameObject* notice = FindShown(popups, "UIPopupCommonNotice");
    // A common popup opened after the notice (a failed answer's own question) is drawn over it
    // and takes the taps: a person answers that one first.
    const UIPopup* latest = UIManager::Instance().commonSelectPopup.Get();
    if (notice != nullptr && latest != nullptr && latest->Owner() != notice &&
        latest->Owner()->ActiveInHierarchy()) {
        // A second notice opened over the first (a failed answer's own offer to try again) is
        // answered first too.
        notice = latest->Owner()->Name() == "UIPopupCommonNotice" ? latest->Owner() : nullptr;
    }
    engine::GameObject* confirm = notice != nullptr ? FindShown(notice, "btnConfirm") : nullptr;
    if (confirm == nullptr && Shown(kLoginNotice)) {
        notice = FindShown(popups, "UIPopupNotice");
        confirm = engine::GameObject::Find(kLoginNotice);
    }
    if (confirm == nullptr) {
        return {};
    }
    ShownNotice shown{confirm->Path(), TextsOf(notice)};
    // A notice says what went wrong: the common one's body is never blank.
    if (const engine::GameObject* body = FindShown(notice, "lbDesc")) {
        const auto* label = body->GetComponent<engine::Label>();
        shown.blank = label != nullptr && label->Text().empty();
    }
    return shown;
}

bool RoadPlayer::ConfirmNotices() {
    const ShownNotice notice = NoticeOnTop();
    if (notice.confirm.empty()) {
        return false;
    }
    ++noticesConfirmed_;
    Note("notice: " + notice.texts);
    if (notice.blank) {
        blankNotices_.push_back(notice.texts);
    }
    return Tap(notice.confirm);
}

bool RoadPlayer::PlayLogin() {
    for (const char* step : kSignUp) {
        if (Shown(step)) {
            return Tap(step);
        }
    }
    if (Shown(kNicknameField) && !NetworkManager::Instance().HasPendingRequest()) {
        if (!Tap(kNicknameField)) {
            return false;
        }
        engine::Input::TypeText(road::kNickname);
        Frame();
        Frame();
        engine::Input::PressKey(engine::Key::Return);
        Frame();
        Frame();
        if (!Tap(kNicknameConfirm)) {
            return false;
        }
        // The popup stays up while its name is sent.
        RunUntil([] { return !Shown(kNicknameField); }, 3000ms);
        return true;
    }
    return false;
}

// A tutorial that a failure's notice ended on the lobby leaves the lobby's entry queue unstarted
// (it moves on only while no tutorial plays, and the next entry of the lobby builds it anew): a
// person goes to a page and back, here the journey's chapter map.
bool RoadPlayer::LeaveAWaitingLobby() {
    constexpr size_t kEntryQueueSteps = 16;
    UIMainLobby* lobby = Lobby();
    const double now = engine_.Time().realtimeSinceStartup;
    if (lobby == nullptr || !lobby->IsBuilt() || CurrentPage() != eUIPage::UIMainLobby ||
        PopupOpen() || NetworkManager::Instance().HasPendingRequest() ||
        lobby->mainLobbyFlow.Remaining() != kEntryQueueSteps || now - lastBackAt_ <= 1.0) {
        return false;
    }
    lastBackAt_ = now;
    Note("the lobby's entry queue waits: to the journey and back");
    return Tap("UI Root/Page/UIMainLobby/uiHomeContentsMenu/bottomMenu1") &&
           Tap("UI Root/Page/UIMainLobby/uiHomeContentsMenu/bottomMenuPanel1/list/submenu_1");
}

bool RoadPlayer::PlayLeg(const char* name, bool (*play)(RoadPlayer&)) {
    // Once given up, the road waits out its patience; the journal says so once.
    if (int& tries = legTries_[name]; ++tries > kLegTries) {
        if (tries == kLegTries + 1) {
            Note(std::string("the ") + name + " leg broke off too often");
        }
        return false;
    }
    Note(std::string("leg: ") + name);
    legPlaying_ = name;
    legStartedAt_ = frames_;
    if (!play(*this)) {
        Note(std::string("the ") + name + " leg broke off");
    }
    return true;
}

bool RoadPlayer::PlayLobby() {
    for (const char* close : kLobbyEntryCloses) {
        if (Shown(close)) {
            // A close button takes taps once its popup has been up a moment.
            Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
            return Tap(close, 1000ms);
        }
    }
    if (road_ == Road::Tutorials) {
        // The guide leads between pages itself; once it is done, the road only goes back to the
        // lobby. (A tutorial that a failure's notice ended starts again only at the next sign-in.)
        // A contest is left by its own exit, after its result: the tutorials that follow the
        // forced ones play on the stages it clears.
        if (!TutorialsDone() || CurrentPage() == eUIPage::UIContest) {
            return false;
        }
        if (LobbyIdle()) {
            return PlayLaterTutorial();
        }
        if (LeaveAWaitingLobby()) {
            return true;
        }
    } else if (LobbyIdle()) {
        for (const Leg& leg : kLegs) {
            if (!leg.done()) {
                return PlayLeg(leg.name, leg.play);
            }
        }
        for (const TourLeg& leg : TourLegs()) {
            if (!TourSeen(leg.name)) {
                return PlayLeg(leg.name, leg.play);
            }
        }
        return false;
    }
    // Away from the lobby between legs (a leg broken off, a page left open): back to it, at
    // most once a second so a page can answer the key.
    const double now = engine_.Time().realtimeSinceStartup;
    if (InScene(eSceneType::MainLobby) && !NetworkManager::Instance().HasPendingRequest() &&
        (CurrentPage() != eUIPage::UIMainLobby || PopupOpen()) && now - lastBackAt_ > 1.0) {
        lastBackAt_ = now;
        PressBack();
        return true;
    }
    return false;
}

// ---- the tutorials road's later tutorials ----
// Once the forced tutorials have led to the lobby, the player opens the pages the later tutorials
// of the tables start on, as a player who explores does: the workshop from the dress room's
// atelier; the brand ambassador, the style arena and fashion week from the more menu; the bingo
// event from the side menu; the club list from the social menu; the profile from the top bar.
// Their guides lead on from there (the road taps their pointers), and the road then goes back to
// the lobby.

namespace {

struct LaterTutorial {
    int id;
    const char* name;
    std::vector<std::string> taps;
};

const std::vector<LaterTutorial>& LaterTutorials() {
    const std::string menu = road::kLobbyMenu;
    static const std::vector<LaterTutorial> later = {
        {21, "workshop tutorial",
         {menu + "bottomMenu2", menu + "bottomMenuPanel2/list/submenu_2", "UI Root/Page/UIDressRoom/bottomUI/btnAtelier",
          "UI Root/Popup/UIPopupAtelier/UIPopupNormal/btnJangAtelierCraft"}},
        {31, "ambassador tutorial", {menu + "bottomMenu5", menu + "bottomMenuPanel5/dial/submenu_11"}},
        {11, "style arena tutorial", {menu + "bottomMenu5", menu + "bottomMenuPanel5/dial/submenu_6"}},
        {13, "fashion week tutorial", {menu + "bottomMenu5", menu + "bottomMenuPanel5/dial/submenu_7"}},
        {25, "bingo tutorial",
         {"UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/sidemenuScrollview/sidemenuGrid/icon_bingo"}},
        {26, "club tutorial", {menu + "bottomMenu4", menu + "bottomMenuPanel4/list/submenu_2"}},
        {12, "profile tutorial", {"UI Root/HUD/UIHUD/charInfo/userProfileCmp"}},
    };
    return later;
}

bool InUse(int tutorial) {
    const auto& tables = TableManager::Instance().tutorialClientDataDic2;
    const auto rows = tables.find(tutorial);
    return rows != tables.end() && !rows->second.empty() && rows->second.front().is_use;
}

bool LaterTutorialDue(const LaterTutorial& later) {
    return InUse(later.id) && !TutorialManager2::Instance().IsCompleted(later.id) &&
           !LaterTutorialsOpened().contains(later.id);
}

// Opens the tutorial's start page; once it has started (or ended at once: the workshop's wants its
// first slot empty), the road goes on by its guide.
bool OpenLaterTutorial(RoadPlayer& player, const LaterTutorial& later) {
    for (const std::string& tap : later.taps) {
        if (!player.Tap(tap, 30000ms)) {
            return false;
        }
        player.Wait(0.5);
    }
    const int id = later.id;
    const bool started = player.RunUntil([id] {
        const TutorialManager2& tutorials = TutorialManager2::Instance();
        return (tutorials.IsTutorialPlaying() && tutorials.CurrentTutorialId() == id) || tutorials.IsCompleted(id);
    }, 10000ms);
    LaterTutorialsOpened().insert(id);
    return started;
}

// The first later tutorial still due, as PlayLaterTutorial names its leg.
bool PlayDueLaterTutorial(RoadPlayer& player) {
    for (const LaterTutorial& later : LaterTutorials()) {
        if (LaterTutorialDue(later)) {
            return OpenLaterTutorial(player, later);
        }
    }
    return false;
}

}  // namespace

bool RoadPlayer::PlayLaterTutorial() {
    for (const LaterTutorial& later : LaterTutorials()) {
        if (LaterTutorialDue(later)) {
            return PlayLeg(later.name, &PlayDueLaterTutorial);
        }
    }
    return false;
}

bool RoadPlayer::LaterTutorialsWalked() {
    return std::none_of(LaterTutorials().begin(), LaterTutorials().end(), LaterTutorialDue);
}

}  // namespace reliability
