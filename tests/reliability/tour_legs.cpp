/*
 * Walks a player to screens that are only looked at and records, per account, that each one was
 * shown. A leg starts in the lobby, taps its way in, waits for a path that proves arrival, notes
 * the stretch and goes back to the lobby. The steps are chained with &&, so the first failure ends
 * the leg with false and nothing is noted before arrival. The notes sit in one process-wide set
 * under a key of account and name, so a question asked after another account signs in gets that
 * account's answer.
 */
#include "reliability/tour_legs.h"

#include <chrono>
#include <string>

#include "engine/input.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "reliability/road_player.h"
#include "ui/UIPopup.h"

namespace reliability {
namespace {

using namespace std::chrono_literals;

// Ends in a slash because the row's name is appended to it directly.
constexpr const char* kSideMenu =
    "UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/sidemenuScrollview/sidemenuGrid/";
constexpr const char* kDressRoomButtons = "UI Root/Page/UIDressRoom/bottomUI/";

// Needs m_cMyInfo to be set already, as it is dereferenced without a test.
std::string Account() {
    return DataManager::Instance().m_cMyInfo->user_id;
}

bool Idle() {
    return !NetworkManager::Instance().HasPendingRequest();
}

// Waits for `path` with nothing in flight; false on a notice (the road confirms it and walks the
// leg again) or when it never shows.
bool Reached(RoadPlayer& player, const std::string& path) {
    // A notice ends the wait too, so a refused leg does not sit out the 15 seconds. RunUntil does
    // not tell which condition stopped it, hence the second look at the notice.
    return player.RunUntil([&] { return (Shown(path) && Idle()) || NoticeShown(); }, 15000ms) &&
           !NoticeShown();
}

// Returns true so that it can stand inside a && chain. The mark stays even if the way back then
// fails, and a repeat changes nothing in the set.
bool Seen(const char* name) {
    TourSeenBy().insert(Account() + " " + name);
    return true;
}

// With 0 presses this only waits for the lobby, which is what ClosePopup needs after its own tap.
bool BackToLobby(RoadPlayer& player, int presses) {
    for (int i = 0; i < presses; ++i) {
        player.Wait(0.5);
        player.PressBack();
    }
    return player.RunUntil([] { return Shown(std::string(road::kLobbyMenu) + "bottomMenu1"); }, 10000ms);
}

// The dress room from the closet category, then one of its bottom buttons.
bool FromDressRoom(RoadPlayer& player, const char* button, const std::string& shown) {
    const std::string menu = road::kLobbyMenu;
    if (!player.Tap(menu + "bottomMenu2")) {
        return false;
    }
    player.Wait(0.5);
    // Waiting for the very button that is tapped next also proves that the dress room is up.
    if (!player.Tap(menu + "bottomMenuPanel2/list/submenu_2") ||
        !Reached(player, std::string(kDressRoomButtons) + button)) {
        return false;
    }
    player.Wait(0.5);
    return player.Tap(std::string(kDressRoomButtons) + button) && Reached(player, shown);
}

bool FromDial(RoadPlayer& player, const char* sub, const std::string& shown) {
    const std::string menu = road::kLobbyMenu;
    if (!player.Tap(menu + "bottomMenu5")) {
        return false;
    }
    player.Wait(0.5);
    return player.Tap(menu + "bottomMenuPanel5/dial/" + sub) && Reached(player, shown);
}

// A side menu row, the list dragged up by `drag` first for the rows below its fold.
bool FromSideMenu(RoadPlayer& player, const char* icon, float drag, const std::string& shown) {
    player.Wait(2.0);
    if (drag > 0.0f) {
        // The drag takes hold of icon_bingo, so that row has to be in view while the list is still
        // at its start.
        engine::Input::DragObject(std::string(kSideMenu) + "icon_bingo", {0.0f, drag}, 30);
        player.Wait(1.0);
    }
    return player.Tap(std::string(kSideMenu) + icon) && Reached(player, shown);
}

// The wait outlasts the close button's guard time by 0.1 s, so the tap comes after it.
bool ClosePopup(RoadPlayer& player, const std::string& close) {
    player.Wait(UIPopup::kCloseButtonGuardSeconds + 0.1);
    return player.Tap(close) && BackToLobby(player, 0);
}

// Two presses back, since the way in passed through the dress room.
bool PlayTraining(RoadPlayer& player) {
    return FromDressRoom(player, "btnTraining", "UI Root/Page/UITraining/buttons/objLeftSelectBtn") &&
           Seen("training") && BackToLobby(player, 2);
}

bool PlayAtelier(RoadPlayer& player) {
    return FromDressRoom(player, "btnAtelier", "UI Root/Popup/UIPopupAtelier/UIPopupNormal/btnSecretLabCraft") &&
           Seen("atelier") && BackToLobby(player, 2);
}

bool PlayAchievements(RoadPlayer& player) {
    return FromDial(player, "submenu_2", "UI Root/Page/UIAchievement") && Seen("achievements") &&
           BackToLobby(player, 1);
}

bool PlayRoomInventory(RoadPlayer& player) {
    const std::string tab = "UI Root/Page/UIMyspaceInventory/inventoryPropListWidget/maincategoryScrollview/"
                            "maincategoryBarGrid/tab_100";
    return FromDial(player, "submenu_9", tab) && Seen("room inventory") && BackToLobby(player, 1);
}

bool PlayAttendance(RoadPlayer& player) {
    const std::string close = "UI Root/Popup/UIPopupAttendance2/UIPopupNormal/button_close";
    return FromSideMenu(player, "icon_attendance", 0.0f, close) && Seen("attendance") && ClosePopup(player, close);
}

bool PlayLuckyDay(RoadPlayer& player) {
    const std::string close = "UI Root/Popup/UIPopupEventLuckyday/UIPopupNormal/button_close";
    return FromSideMenu(player, "icon_luckyday", 450.0f, close) && Seen("lucky day") && ClosePopup(player, close);
}

// The confirm button only proves arrival here; the popup is left with a back press.
bool PlaySapphireRewards(RoadPlayer& player) {
    return FromSideMenu(player, "icon_recharge", 550.0f, "UI Root/Popup/UIPopupEventChargeInfo/UIPopupNormal/btnConfirm") &&
           Seen("sapphire rewards") && BackToLobby(player, 1);
}

}  // namespace

// Built on the first call and shared afterwards. Each name repeats the text its function gives to
// Seen; if the two differed, TourSeen would not find the stretch by the leg's name.
const std::vector<TourLeg>& TourLegs() {
    static const std::vector<TourLeg> legs = {
        {"training", &PlayTraining},
        {"atelier", &PlayAtelier},
        {"achievements", &PlayAchievements},
        {"room inventory", &PlayRoomInventory},
        {"attendance", &PlayAttendance},
        {"lucky day", &PlayLuckyDay},
        {"sapphire rewards", &PlaySapphireRewards},
    };
    return legs;
}

std::set<std::string>& TourSeenBy() {
    static std::set<std::string> seen;
    return seen;
}

// The key must match Seen's exactly: account "42" and "training" give "42 training".
bool TourSeen(const char* name) {
    return TourSeenBy().contains(Account() + " " + name);
}

}  // namespace reliability
