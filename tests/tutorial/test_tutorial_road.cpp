// The main road's tutorial leg, played end to end against the stand-in over loopback from a fresh
// install: the lobby loads the progress and resumes the first forced tutorial, whose guide leads
// through the first stage's story and dress room, its contest, the chapter map and the second
// stage, then the second tutorial into the shop for a blouse and back, the third tutorial, the
// lucky-shop tutorial's draw and the journey's third stage, each step played by tapping where the
// pointer points, until the lobby, then the later tutorials (the workshop's two, the ambassador's, the
// style arena's, fashion week's, the bingo event's, the club list's, the friend note's, the reform
// and design crafts' and the stage hint's) on the pages a player opens for them, and the daily
// missions', dispatch's, the closet's and the secret lab's on the chapter maps of the stages they wait for; the journey's (the
// where-to-get lesson's and the hard difficulty's) on an account that starts past the garden;
// a skip through the overlay's own control; and a player who quits in the middle of a tutorial and
// comes back to its start page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "devserver/faults.h"
#include "dressroom/UIDressRoom.h"
#include "engine/log.h"
#include "engine/widgets/label.h"
#include "lobby/UIMainLobby.h"
#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tutorial/TutorialGuideObj.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager2.h"
#include "tutorial/eTutorialId.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "support/tutorial_pointer.h"
#include "support/stand_in.h"

namespace logintest {
namespace {

const std::string kStorySkip = "UI Root/Page/UIStory/bottomButtonParentObj/skipButton";
const std::string kSelectConfirm = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";
// The contest's way out at its end, which the first tutorial leaves to the player.
const std::string kContestExit = "UI Root/Page/UIContest/JangTalkObj/gridJangBtn/btnExit";

int Playing() {
    return TutorialManager2::Instance().IsTutorialPlaying()
               ? TutorialManager2::Instance().CurrentTutorialId()
               : TutorialManager2::NONE_TUTORIAL;
}

eUIPage CurrentPage() {
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    return current ? current->pageEnum : eUIPage::End;
}

// The current page is not a lobby still drawing its room.
bool LobbyBuiltOrAway() {
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    const auto* lobby = current ? dynamic_cast<UIMainLobby*>(current->pageInstance.Get()) : nullptr;
    return lobby == nullptr || lobby->IsBuilt();
}

// The shown labels whose text still holds a format's place ("{0}"), with their paths: none, when
// every text a page fills is filled.
void CollectUnfilled(const engine::GameObject& object, std::vector<std::string>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (const auto* label = object.GetComponent<engine::Label>()) {
        const std::string& text = label->Text();
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
            if (at + 2 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9' && text[at + 2] == '}') {
                out.push_back(object.Path() + ": " + text);
                break;
            }
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectUnfilled(*object.Child(i), out);
    }
}

std::vector<std::string> UnfilledTexts() {
    std::vector<std::string> out;
    if (const engine::GameObject* root = engine::GameObject::Find("UI Root")) {
        CollectUnfilled(*root, out);
    }
    return out;
}

// The later tutorials start on a page a player opens: the taps that open each such start page
// from a quiet lobby. A tutorial of the tables that starts on one of these pages is walked here.
struct StartRoute {
    const char* page;
    // The popup the start waits for over the page, "0" for none.
    const char* popup;
    std::vector<std::string> taps;
    // The start waits for a stage cleared, which a route opens only where the tables say.
    bool afterStage = false;
    // The chapter map the start wants, 0 for any page.
    int chapter = 0;
};

const std::string kMenu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
const std::vector<StartRoute> kStartRoutes = {
    // The workshop: the dress room's atelier and its workshop entry.
    {"UIDesign", "0",
     {kMenu + "bottomMenu2", kMenu + "bottomMenuPanel2/list/submenu_2", "UI Root/Page/UIDressRoom/bottomUI/btnAtelier",
      "UI Root/Popup/UIPopupAtelier/UIPopupNormal/btnJangAtelierCraft"}},
    // The brand ambassador, the style arena and fashion week: the more menu's entries.
    {"UIBrandAmbassador", "0", {kMenu + "bottomMenu5", kMenu + "bottomMenuPanel5/dial/submenu_11"}},
    {"UIFashionAcademyReady", "0", {kMenu + "bottomMenu5", kMenu + "bottomMenuPanel5/dial/submenu_6"}},
    {"UIFashionWeekReady", "0", {kMenu + "bottomMenu5", kMenu + "bottomMenuPanel5/dial/submenu_7"}},
    // The bingo event: the side menu's entry, open in the lobby.
    {"UIEventBingo", "0", {"UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/sidemenuScrollview/sidemenuGrid/icon_bingo"}},
    // The club list: the social menu's entry.
    {"UIClubList", "0", {kMenu + "bottomMenu4", kMenu + "bottomMenuPanel4/list/submenu_2"}},
    // The profile: the top bar's character card, over the lobby.
    {"UIMainLobby", "UIPopupProfile", {"UI Root/HUD/UIHUD/charInfo/userProfileCmp"}},
    // A chapter map once its stage is won: the journey menu's story entry opens the first girl's
    // chapter; its difficulty button switches to the hard journey, whose first stage's information
    // the spot opens.
    {"UIChapter", "0", {kMenu + "bottomMenu1", kMenu + "bottomMenuPanel1/list/submenu_1"}, true, 21100},
    {"UIChapter", "0",
     {kMenu + "bottomMenu1", kMenu + "bottomMenuPanel1/list/submenu_1",
      "UI Root/Page/UIChapter/journeyObj/buttons/difficultyBtnObj",
      "UI Root/Page/UIChapter/journeyObj/ScrollPanel/JourneyMap_Korea_1/ChapterBG/Spots/spot1/UIStageSpot/icon"},
     true, 22100},
    // The second girl's chapter map once its stage is won: the first girl's chapter, its chapter
    // list and the second chapter in it, where a look at the stage's information (closed
    // again) is the event the start waits for.
    {"UIChapter", "0",
     {kMenu + "bottomMenu1", kMenu + "bottomMenuPanel1/list/submenu_1",
      "UI Root/Page/UIChapter/journeyObj/buttons/chapterListBtnObj",
      "UI Root/Popup/UIPopupChapterList/UIPopupNormal/ScrollView/reuseGrid/ChapterListFilmSlot_0/slot1",
      "UI Root/Page/UIChapter/journeyObj/ScrollPanel/JourneyMap_Korea_2/ChapterBG/Spots/spot6/UIStageSpot/icon",
      "UI Root/Popup/UIPopupStageInfo/UIPopupNormal/button_close"},
     true, 21200},
    // The third girl's chapter map once its fourth stage is won: the first girl's chapter, its
    // chapter list and the third chapter in it, where a look at the stage's information (closed
    // again) is the event the start waits for.
    {"UIChapter", "0",
     {kMenu + "bottomMenu1", kMenu + "bottomMenuPanel1/list/submenu_1",
      "UI Root/Page/UIChapter/journeyObj/buttons/chapterListBtnObj",
      "UI Root/Popup/UIPopupChapterList/UIPopupNormal/ScrollView/reuseGrid/ChapterListFilmSlot_0/slot2",
      "UI Root/Page/UIChapter/journeyObj/ScrollPanel/JourneyMap_China_1/ChapterBG/Spots/spot4/UIStageSpot/icon",
      "UI Root/Popup/UIPopupStageInfo/UIPopupNormal/button_close"},
     true, 51100},
    // The friend note: the journey's map, its garden button and the garden's friend-note button
    // (the walk has played the garden's last lesson, so the journey opens on its own chapters).
    {"UIGirlTemple", "0",
     {kMenu + "bottomMenu1", kMenu + "bottomMenuPanel1/list/submenu_1",
      "UI Root/Page/UIChapter/journeyObj/buttons/labyrinthGardenBtnObj",
      "UI Root/Page/UIChapter/journeyObj/buttons/girlTempleBtnObj"}},
    // A design's craft popup: the more menu's design hub, its tops and the coat, the first design.
    {"UIDesign", "UIPopupDesignCraft",
     {kMenu + "bottomMenu5", kMenu + "bottomMenuPanel5/dial/submenu_1", "UI Root/Page/UIDesign/categoryView/category2",
      "UI Root/Page/UIDesign/scrollViewParent/ScrollView/reuseGrid/CommonWearSlot_0x0/btnSlot"}},
    // A stage's hint: the journey's map, its garden button, the garden's third stage, its dress
    // room and the hint button.
    {"UIDressRoom", "UIPopupHint",
     {kMenu + "bottomMenu1", kMenu + "bottomMenuPanel1/list/submenu_1",
      "UI Root/Page/UIChapter/journeyObj/buttons/labyrinthGardenBtnObj",
      "UI Root/Page/UIChapter/journeyObj/ScrollPanel/JourneyMap_Labyrinth_1/ChapterBG/Spots/spot3/UIStageSpot/floorImage",
      "UI Root/Popup/UIPopupStageInfo/UIPopupNormal/btnStart", "UI Root/Page/UIDressRoom/bottomUI/btnHint"}},
};

const StartRoute* RouteTo(const TableManager::TutorialClientData2& first) {
    for (const StartRoute& route : kStartRoutes) {
        if (first.start_page == route.page && first.start_popup == route.popup &&
            (first.preceding_stage != 0) == route.afterStage && first.chapter_id == route.chapter) {
            return &route;
        }
    }
    return nullptr;
}

// The journey's tutorials start on its own pages, which open once the garden's lessons are done
// (the last of them, tutorial 6, is walked on the fresh install); they are walked on an account
// that starts there, well into the journey's first chapter. A route is the taps from a quiet lobby, found by
// its first row's page, stage and chapter.
const std::string kJourneyMap = "UI Root/Page/UIChapter/journeyObj/ScrollPanel/";
const std::string kStageStart = "UI Root/Popup/UIPopupStageInfo/UIPopupNormal/btnStart";
const std::string kDressRoom = "UI Root/Page/UIDressRoom/";
struct JourneyRoute {
    const char* page;
    int stage;
    int chapter;
    std::vector<std::string> taps;
};
const std::vector<JourneyRoute> kJourneyRoutes = {
    // The where-to-get lesson: the journey's second stage, into its dress room.
    {"UIDressRoom", 21102, 0,
     {kMenu + "bottomMenu1", kMenu + "bottomMenuPanel1/list/submenu_1",
      kJourneyMap + "JourneyMap_Korea_1/ChapterBG/Spots/spot2/UIStageSpot/icon", kStageStart}},
    // The hard difficulty: the chapter's last stage played in the rose blouse and won, which opens
    // that difficulty; the contest's end leads back to the chapter's map.
    {"UIChapter", 0, 21100,
     {kMenu + "bottomMenu1", kMenu + "bottomMenuPanel1/list/submenu_1",
      kJourneyMap + "JourneyMap_Korea_1/ChapterBG/Spots/spot6/UIStageSpot/icon", kStageStart,
      kDressRoom + "topUI/typeTabs/typeTab2",
      kDressRoom + "movableObject/panelHolder/ScrollView/reuseGrid/UIDressRoomBaseSlot_0/btnSlot",
      kDressRoom + "movableObject/panelHolder/ScrollView/reuseGrid/UIDressRoomBaseSlot_0/btnSlot",
      kDressRoom + "movableObject/panelHolder/ScrollView/reuseGrid/DressRoomWearSlot_0/btnSlot",
      kDressRoom + "bottomUI/btnJourney"}},
};
// The account the journey's tutorials start on: the garden's lessons done, the first chapter won
// but for its last stage, and the hard journey's first stage won, so its difficulty is open.
const std::vector<std::int64_t> kGardenLessons = {1, 2, 3, 4, 5, 6};
const std::vector<std::int64_t> kJourneyStagesWon = {21101, 21102, 21103, 21104, 21105, 22101};

// A journey tutorial waits for the garden's last lesson: the daily missions' starts on the same
// chapter map as the hard difficulty's, after the same stage, but follows the lesson before it.
const JourneyRoute* JourneyRouteTo(std::string_view page, std::int64_t stage, std::int64_t chapter,
                                   std::int64_t preceding) {
    if (preceding != kGardenLessons.back()) {
        return nullptr;
    }
    for (const JourneyRoute& route : kJourneyRoutes) {
        if (page == route.page && stage == route.stage && chapter == route.chapter) {
            return &route;
        }
    }
    return nullptr;
}

const JourneyRoute* JourneyRouteTo(const TableManager::TutorialClientData2& first) {
    return JourneyRouteTo(first.start_page, first.stage_id, first.chapter_id, first.preceding_tutorial);
}

class TutorialRoad : public LoginTest {
protected:
    TutorialRoad() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == engine::LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }
    ~TutorialRoad() override { engine::Log::SetSink({}); }
    // The tutorials' last log lines, for a failure's message.
    std::string Tail() const {
        std::string out = "page " + std::to_string(static_cast<int>(CurrentPage())) + "; steps:";
        if (const auto& action = TutorialManager2::Instance().curTutorialAction) {
            for (const auto& step : action->Tasks()) {
                out += " " + std::to_string(step.tutorialData.action) + ":" +
                       std::to_string(static_cast<int>(step.cmplSrc->State()));
            }
        }
        out += "\n";
        int shown = 0;
        for (auto it = lines.rbegin(); it != lines.rend() && shown < 25; ++it) {
            {
                out = *it + "\n" + out;
                ++shown;
            }
        }
        return out;
    }
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    // Waits for the pointer, then taps it where it is drawn.
    bool TapPointer() {
        if (!player.WaitFor([] { return !support::TutorialPointerPath().empty(); },
                            std::chrono::seconds(30))) {
            ADD_FAILURE() << "no pointer; tutorial " << Playing() << "\n" << Tail();
            return false;
        }
        const std::string path = support::TutorialPointerPath();
        engine.RunFrames(2);
        const bool tapped = engine::Input::TapObject(path);
        engine.RunFrames(3);
        return tapped;
    }
    // The stage's story, skipped when it plays, up to the dress room.
    bool SkipStory() {
        if (!player.WaitFor([] { return Shown(kStorySkip) || CurrentPage() == eUIPage::UIDressRoom; },
                            std::chrono::seconds(30))) {
            return false;
        }
        if (Shown(kStorySkip) && !(player.Tap(kStorySkip) && player.Tap(kSelectConfirm))) {
            return false;
        }
        return player.WaitFor([] { return CurrentPage() == eUIPage::UIDressRoom; },
                              std::chrono::seconds(30));
    }
    // A new guest up to the lobby scene, the tutorials not done.
    bool NewGuestInLobby() {
        player.Start();
        for (const char* step :
             {kStart, kCountry, kCountryConfirm, kAllAgree, kGuest, kGuestConfirm}) {
            if (!player.Tap(step)) {
                return false;
            }
        }
        return player.TypeNickname("Runner") && player.PlayToLobby();
    }
    bool WaitPlaying(int tutorial) {
        return player.WaitFor([tutorial] { return Playing() == tutorial; }, std::chrono::seconds(30));
    }
    // A pointer the walk has not tapped yet. A pointer takes one tap, as a player gives it: one
    // that stays up after its tap (the difficulty button's) is not tapped again.
    bool FreshPointer() const {
        const std::string path = support::TutorialPointerPath();
        return !path.empty() && engine::GameObject::Find(path) != tappedPointer.Get();
    }
    engine::Ref<engine::GameObject> tappedPointer;
    // Plays on by the guide until `done` holds: taps the pointer wherever it stands, skips a
    // stage's story and confirms the reward popup a step shows, as a player follows the guide.
    bool FollowTheGuideUntil(const std::function<bool()>& done) {
        const std::string rewardConfirm =
            "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
        // A stage cleared may reach the next level: its popup over the contest's end.
        const std::string levelUpConfirm = "UI Root/Popup/UIPopupLevelUp/UIPopupNormal/btnConfirm";
        // A stage won may open a content whose limit is that stage (dispatch by the hard journey's).
        const std::string unlockConfirm = "UI Root/Popup/UIPopupContentUnlock/UIPopupNormal/btnConfirm";
        for (int step = 0; step < 80; ++step) {
            if (!player.WaitFor([&] {
                    return done() || FreshPointer() || Shown(kStorySkip) ||
                           Shown(rewardConfirm) || Shown(levelUpConfirm) || Shown(unlockConfirm) ||
                           Shown(kContestExit);
                }, std::chrono::seconds(40))) {
                ADD_FAILURE() << "stuck; tutorial " << Playing() << "\n" << Tail();
                return false;
            }
            if (done()) {
                return true;
            }
            if (Shown(kStorySkip)) {
                if (!(player.Tap(kStorySkip) && player.Tap(kSelectConfirm))) {
                    return false;
                }
                continue;
            }
            if (Shown(rewardConfirm) || Shown(levelUpConfirm) || Shown(unlockConfirm)) {
                engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.1);
                if (!player.Tap(Shown(rewardConfirm)    ? rewardConfirm
                                : Shown(levelUpConfirm) ? levelUpConfirm
                                                        : unlockConfirm)) {
                    return false;
                }
                continue;
            }
            if (Shown(kContestExit) && !FreshPointer()) {
                taps.push_back(kContestExit);
                if (!player.Tap(kContestExit)) {
                    return false;
                }
                continue;
            }
            // A player leads on from the lobby once it has drawn its room, as the roads do: a page
            // opened before then ends the room's load, which its loader logs as an error.
            if (!player.WaitFor(LobbyBuiltOrAway, std::chrono::seconds(40))) {
                ADD_FAILURE() << "the lobby never finished building\n" << Tail();
                return false;
            }
            const std::string path = support::TutorialPointerPath();
            taps.push_back(path);
            // A pointer put up while a page still moves in takes taps once it stands still.
            bool tapped = false;
            for (int attempt = 0; attempt < 30 && !tapped; ++attempt) {
                engine.RunFrames(2);
                tapped = support::TutorialPointerPath() == path && engine::Input::TapObject(path);
            }
            if (!tapped && support::TutorialPointerPath() == path) {
                ADD_FAILURE() << "the pointer took no tap: " << path << "\n" << Tail();
                return false;
            }
            if (tapped) {
                tappedPointer = engine::GameObject::Find(path);
            }
            engine.RunFrames(3);
        }
        ADD_FAILURE() << "too many steps; tutorial " << Playing() << " on page " << static_cast<int>(CurrentPage())
                      << ", last tap " << (taps.empty() ? std::string() : taps.back()) << "\n" << Tail();
        return false;
    }
    // A later tutorial: its start page opened from a quiet lobby, its guide followed to its end,
    // and what it leaves open closed by the back key until the lobby is bare again.
    void PlayOnItsPage(int id, const StartRoute& route) {
        SCOPED_TRACE("tutorial " + std::to_string(id));
        // One that starts where the tutorial before it ends was played on with that one.
        if (TutorialManager2::Instance().IsCompleted(id)) {
            return;
        }
        ASSERT_TRUE(player.CloseLobbyEntry());
        for (const std::string& tap : route.taps) {
            // A popup's button takes taps once the popup has been up a moment.
            if (tap.rfind("UI Root/Popup/", 0) == 0) {
                ASSERT_TRUE(player.WaitFor([&tap] { return Shown(tap); })) << tap;
                engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.1);
            }
            ASSERT_TRUE(player.Tap(tap)) << tap;
            engine.AdvanceSeconds(0.5);
            // What the tap asks for is answered before the next (the hard journey's map comes with
            // its answer).
            ASSERT_TRUE(player.WaitFor([] { return !NetworkManager::Instance().HasPendingRequest(); },
                                       std::chrono::seconds(10)));
    }
    // On the way to the start a stage's story may play, or a contest end, as the guide meets them.
    ASSERT_TRUE(FollowTheGuideUntil([id] { return Playing() == id; })) << Tail();
    ASSERT_TRUE(FollowTheGuideUntil([id] {
        return Playing() != id && TutorialManager2::Instance().IsCompleted(id);
    }));
    // A tutorial whose start the finished one leads to follows at once, on the same page.
    engine.RunFrames(3);
    ASSERT_TRUE(FollowTheGuideUntil([] { return Playing() == TutorialManager2::NONE_TUTORIAL; }));
    EXPECT_EQ(MissingPictures(), std::vector<std::string>{}) << route.page;
    EXPECT_EQ(UnfilledTexts(), std::vector<std::string>{}) << route.page;
    // What the tutorial leaves open is the player's to close, back to the lobby. On the way back
    // the start page of a later tutorial may come again (the design's craft popup, brought back
    // from the page's history after a where-to-get route): that one is followed where it starts.
    const auto bareLobby = [] {
        return CurrentPage() == eUIPage::UIMainLobby &&
               UIManager::Instance().GetCurrentPopupInstance<UIPopup>() == nullptr;
    };
    for (int back = 0; back < 10 && !bareLobby(); ++back) {
        if (const int next = Playing(); next != TutorialManager2::NONE_TUTORIAL) {
            SCOPED_TRACE("tutorial " + std::to_string(next) + " on the way back");
            followedOn.push_back(next);
            ASSERT_TRUE(FollowTheGuideUntil([next] {
                return Playing() != next && TutorialManager2::Instance().IsCompleted(next);
            }));
            continue;
        }
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.1);
        engine::Input::PressKey(engine::Key::Escape);
        // Three seconds of the game's clock for the back key's page or popup to close. On the
        // real clock a wait that does not end (a key that closes one layer of several) steps
        // frames as fast as the machine goes: minutes of game time, a minute and a half of the
        // test's.
        player.WaitFor(bareLobby, support::Patience::Clock(3.0));
    }
    ASSERT_TRUE(bareLobby()) << Tail();
    }
    // The taps the guides led to: the forced tutorials' controls on the way, and the later ones'.
    void ExpectTheGuidesTaps() const {
        const auto tapped = [this](const char* part) {
            return std::any_of(taps.begin(), taps.end(),
                               [part](const std::string& t) { return t.find(part) != std::string::npos; });
        };
        EXPECT_TRUE(tapped("UIDressRoom/bottomUI/btnJourney/")) << "the dress room's start";
        EXPECT_TRUE(tapped("UIChapter/")) << "the chapter map's second stage";
        // The second tutorial goes through the shop and back: its shop button, the blouse's cell,
        // the panel's buy, the purchase popup's buy, and the top bar's back.
        for (const char* part : {"UIDressRoom/bottomUI/btnShop/", "UIShop/", "UIShopWearItemInfo/btnBuy/",
                                 "UIPopupShopPurchase/", "UIHUD/"}) {
            EXPECT_TRUE(tapped(part)) << part;
        }
        // The lucky-shop tutorial goes from the chapter map by the lobby's shop menu into the draw
        // page, onto the tutorial's tab and its draw, and back; the journey's third through the
        // journey menu to the third stage.
        for (const char* part : {"uiHomeContentsMenu/bottomMenu3", "bottomMenuPanel3/list/submenu_3",
                                 "UIVendingShop/tabGrid/TabBtn_LuckyShop_100/", "UIVendingShop/foot/pickBtn_x1/",
                                 "uiHomeContentsMenu/bottomMenu1", "bottomMenuPanel1/list/submenu_1",
                                 "Spots/spot3/"}) {
            EXPECT_TRUE(tapped(part)) << part;
        }
        // The garden's last lesson opens the third stage's information by its spot and closes it.
        EXPECT_TRUE(tapped("UIPopupStageInfo/UIPopupNormal/button_close/")) << "the stage information's close";
        // The workshop's tutorial starts the patchwork top's job and shows it in the slot list; the
        // ambassador's highlights only.
        for (const char* part : {"UIDesign/categoryView/category2", "UIPopupJangWorkshop/UIPopupNormal/btnCraft",
                                 "UIPopupCommonSelect/", "UIPopupJangWorkshop/UIPopupNormal/button_close",
                                 "UIDesignJang/bar/btnWorking"}) {
            EXPECT_TRUE(tapped(part)) << part;
        }
        // The workshop's second finishes the job now (its question and the sapphires' spend) and
        // collects it.
        for (const char* part : {"UIJangWorkshopSlot_0/body/objState1/", "UIPopupCommonSpend/",
                                 "UIJangWorkshopSlot_0/body/objState2/"}) {
            EXPECT_TRUE(tapped(part)) << part;
        }
        // The closet's leads from the second girl's chapter map by the closet's menu to the hair
        // piece, its disassembly and the count.
        for (const char* part : {"bottomMenuPanel2/list/submenu_1", "UICloset/", "UIClosetItemDetail/",
                                 "UIPopupClosetItemSell/"}) {
            EXPECT_TRUE(tapped(part)) << part;
        }
        // The friend note's goes from a girl's page to her gift, one common gift counted in; the
        // reform craft's points at the coat's blouse and at its where-to-get's first route; the
        // design craft's turns the coat's card over and makes it.
        for (const char* part : {"UIGirlTemple/uiPanel/grid/", "UIGirlTempleCharacter/", "UIPopupGift/",
                                 "UIPopupDesignCraft/", "UIPopupGetPath/"}) {
            EXPECT_TRUE(tapped(part)) << part;
        }
        // The style arena's and fashion week's lead to their shops; the club list's to the making.
        for (const char* part : {"UIFashionAcademyReady/bottomUI/btnShop/", "UIFashionWeekReady/bottomUI/btnShop/",
                                 "UIClubList/btnMake/"}) {
            EXPECT_TRUE(tapped(part)) << part;
        }
        // The daily missions' leads from the first girl's chapter map to the side menu's entry.
        EXPECT_TRUE(tapped("sidemenuGrid/icon_dailymission")) << "the side menu's daily missions";
        // The secret lab's leads from the third girl's chapter map by the closet menu's lab entry
        // to the lab's study tab.
        for (const char* part : {"bottomMenuPanel2/list/submenu_3", "UIDesign/objSecretLab/tabSecretLabStudy/"}) {
            EXPECT_TRUE(tapped(part)) << part;
        }
        // Dispatch's, from the hard stage's information through the three dispatch popups.
        for (const char* part : {"UIPopupStageInfo/UIPopupNormal/objDispatchBtn", "UIPopupDispatchItemSelect/",
                                 "UIPopupDispatchSelectDetail/", "UIPopupDispatchInfo/"}) {
            EXPECT_TRUE(tapped(part)) << part;
        }
    }
    std::vector<std::string> taps;
    // The later tutorials that started on the way back from another's.
    std::vector<int> followedOn;
    // Tutorial 1 from its welcome through the story to the look: clothes, tops, blouses and the
    // rose blouse, each by its pointer, until the pointer stands on the start.
    void PlayToFirstStart() {
        ASSERT_TRUE(WaitPlaying(1)) << Tail();
        ASSERT_TRUE(SkipStory()) << Tail();
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(TapPointer()) << "dress room step " << i;
            EXPECT_EQ(MissingPictures(), std::vector<std::string>{}) << "dress room step " << i;
        }
        ASSERT_TRUE(player.WaitFor([] { return !support::TutorialPointerPath().empty(); })) << Tail();
    }
};

// The rows of the sample tables' tutorials, read from the file before any client loads it.
boost::json::array TutorialRows() {
    std::ifstream file(kContent / "Tables" / "client" / "client_data" / "tutorial_new.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return boost::json::parse(text).as_array();
}

// The first rows of the sample tables' tutorials.
std::vector<boost::json::object> FirstRows() {
    std::vector<boost::json::object> firsts;
    std::set<std::int64_t> seen;
    for (const boost::json::value& row : TutorialRows()) {
        if (seen.insert(row.at("tutorial_id").to_number<std::int64_t>()).second) {
            firsts.push_back(row.as_object());
        }
    }
    return firsts;
}

// The stages the tutorials in use wait for: the walk's new account starts with them won, so that
// each such tutorial starts on its page. A stage a tutorial's pointer leads into (the chapter
// map's stage spot) is won on the way, by that tutorial: the garden's last lesson waits for the
// stage the journey's third plays.
std::vector<std::int64_t> StagesTheTutorialsWaitFor() {
    constexpr std::int64_t kStageSpot = 105;
    std::set<std::int64_t> played;
    for (const boost::json::value& row : TutorialRows()) {
        if (row.at("action").to_number<std::int64_t>() == kStageSpot) {
            const boost::json::value params = boost::json::parse(row.at("param_arr").as_string());
            played.insert(std::stoll(std::string(params.as_array().at(0).as_string())));
        }
    }
    std::vector<std::int64_t> stages;
    for (const boost::json::object& first : FirstRows()) {
        const std::int64_t stage = first.at("preceding_stage").to_number<std::int64_t>();
        if (stage != 0 && first.at("is_use").as_bool() && !played.contains(stage) &&
            std::find(stages.begin(), stages.end(), stage) == stages.end()) {
            stages.push_back(stage);
        }
    }
    return stages;
}

// The tutorials that hold the journey to its first chapter until they are done, but that the
// tables switch off: no player can finish them, so the walk's account has them done at its start,
// as one past them, and the journey then opens the chapters the later tutorials start on.
std::vector<std::int64_t> JourneyTutorialsSwitchedOff() {
    std::vector<std::int64_t> off;
    const auto& before = TutorialManager2::TUTORIAL_BEFORE_OPEN_JOURNEY;
    for (const boost::json::object& first : FirstRows()) {
        const std::int64_t id = first.at("tutorial_id").to_number<std::int64_t>();
        if (!first.at("is_use").as_bool() &&
            std::find(before.begin(), before.end(), static_cast<int>(id)) != before.end()) {
            off.push_back(id);
        }
    }
    return off;
}

// The tutorials in use that the journey walk plays (`journey`), or that the fresh-install walk
// plays. Each walk's account starts with the other's done: both walks open the first girl's and the
// hard journey's chapter maps, where a tutorial of the other would start in the walk's way, and no
// tutorial is walked twice.
std::vector<std::int64_t> TutorialsInUseOfTheWalk(bool journey) {
    std::vector<std::int64_t> ids;
    for (const boost::json::object& first : FirstRows()) {
        if (!first.at("is_use").as_bool()) {
            continue;
        }
        const bool onJourney =
            JourneyRouteTo(first.at("start_page").as_string(), first.at("stage_id").to_number<std::int64_t>(),
                           first.at("chapter_id").to_number<std::int64_t>(),
                           first.at("preceding_tutorial").to_number<std::int64_t>()) != nullptr;
        if (onJourney == journey) {
            ids.push_back(first.at("tutorial_id").to_number<std::int64_t>());
        }
    }
    return ids;
}

std::vector<std::int64_t> Union(std::vector<std::int64_t> a, const std::vector<std::int64_t>& b) {
    for (const std::int64_t id : b) {
        if (std::find(a.begin(), a.end(), id) == a.end()) {
            a.push_back(id);
        }
    }
    return a;
}

bool ForcedTutorialsDone() {
    return Playing() == TutorialManager2::NONE_TUTORIAL &&
           TutorialManager2::Instance().IsForceTutorialAllCompleted();
}

TEST_F(TutorialRoad, AFreshInstallIsLedThroughEveryTutorialInUseToTheLobby) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.PinTheDayFarFromMidnight();
    standIn.game.SetNewAccountTutorialsDone(false);
    standIn.game.SetNewAccountStagesWon(StagesTheTutorialsWaitFor());
    standIn.game.SetNewAccountTutorialsDoneAtStart(Union(JourneyTutorialsSwitchedOff(), TutorialsInUseOfTheWalk(true)));
    ASSERT_TRUE(NewGuestInLobby());
    ASSERT_TRUE(WaitPlaying(1)) << Tail();
    // Every tutorial the tables hold in use, in their order, is played by its guide to its end;
    // one switched on in the tables is walked here without a new test. Those that start on a
    // page a player opens are played once the forced ones have led to the lobby. The journey's
    // tutorials, which wait for the garden's last lesson, are walked on an account that starts past
    // the garden (below); this account has them done at its start.
    std::vector<int> inUse;
    std::vector<int> led;
    std::vector<std::pair<int, const StartRoute*>> opened;
    for (const auto& [id, steps] : TableManager::Instance().tutorialClientDataDic2) {
        if (!steps.empty() && steps.front().is_use && JourneyRouteTo(steps.front()) == nullptr) {
            inUse.push_back(id);
            if (const StartRoute* route = RouteTo(steps.front())) {
                opened.emplace_back(id, route);
            } else {
                led.push_back(id);
            }
        }
    }
    ASSERT_FALSE(inUse.empty());
    int blouses = -1;
    for (const int id : led) {
        SCOPED_TRACE("tutorial " + std::to_string(id));
        if (id == static_cast<int>(eTutorialId::Shop)) {
            ASSERT_TRUE(FollowTheGuideUntil([] { return Playing() == 2; }));
            blouses = DataManager::Instance().GetHaveWearCount(501);
        }
        // The garden's last lesson starts on the map the third contest ends on, its pointer on
        // that stage's spot.
        if (id == static_cast<int>(eTutorialId::GoToLobby)) {
            ASSERT_TRUE(FollowTheGuideUntil([this] { return Playing() == 6 && FreshPointer(); }));
            EXPECT_EQ(CurrentPage(), eUIPage::UIChapter);
            EXPECT_NE(support::TutorialPointerPath().find("Spots/spot3/"), std::string::npos);
        }
        ASSERT_TRUE(FollowTheGuideUntil([id] {
            return Playing() != id && TutorialManager2::Instance().IsCompleted(id);
        }));
    }
    ASSERT_TRUE(FollowTheGuideUntil(ForcedTutorialsDone));
    // The garden's last lesson leaves the player on the map the last contest ends on; the top
    // bar's back leads to the lobby, whose entry flow now runs.
    ASSERT_TRUE(player.WaitFor([] { return CurrentPage() == eUIPage::UIChapter; })) << Tail();
    EXPECT_EQ(MissingPictures(), std::vector<std::string>{}) << "the chapter map";
    const std::string back = Shown("UI Root/HUD/UIHUD/backBtn_solo") ? "UI Root/HUD/UIHUD/backBtn_solo"
                                                                     : "UI Root/HUD/UIHUD/backBtn_combo";
    ASSERT_TRUE(player.Tap(back));
    ASSERT_TRUE(player.WaitFor([] { return CurrentPage() == eUIPage::UIMainLobby; }));
    EXPECT_TRUE(support::TutorialPointerPath().empty());
    EXPECT_EQ(MissingPictures(), std::vector<std::string>{}) << "the lobby";
    const int blousesBeforeLater = DataManager::Instance().GetHaveWearCount(501);
    for (const auto& [id, route] : opened) {
        if (std::find(followedOn.begin(), followedOn.end(), id) == followedOn.end()) {
            ASSERT_NO_FATAL_FAILURE(PlayOnItsPage(id, *route));
        }
    }
    // Nothing failed on the way: the tutorials' starts and ends are no errors, every contest's
    // exit finds the stack it takes its entries off, and every stage its opponent.
    EXPECT_EQ(errors, std::vector<std::string>{});
    ExpectTheGuidesTaps();
    EXPECT_EQ(blousesBeforeLater, blouses + 1) << "one more rose blouse";
    EXPECT_EQ(DataManager::Instance().GetHaveWearCount(501), blousesBeforeLater - 2)
        << "the workshop's job and the coat's design each take a blouse";
    const std::string userId = DataManager::Instance().m_cMyInfo->user_id;
    const auto records = standIn.game.UserTable(userId, "user_tutorial");
    for (const int id : inUse) {
        // The reform craft's first lesson sends no finish and does nothing the server sees (it
        // shows a design's materials and follows a route); it is done on the client alone.
        if (id == static_cast<int>(eTutorialId::CraftReform_1)) {
            EXPECT_TRUE(TutorialManager2::Instance().IsCompleted(id));
            continue;
        }
        const auto row = std::find_if(records.begin(), records.end(), [id](const boost::json::value& r) {
            return r.at("tutorial_id").to_number<int>() == id;
        });
        ASSERT_NE(row, records.end()) << id;
        EXPECT_EQ(row->at("complete_yn").as_string(), "Y") << id;
    }
    const std::vector<std::string> sent = GameRequests(standIn);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/workshop"), 1) << "the workshop tutorial's job";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/craft"), 1) << "the design tutorial's coat";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/temple/present"), 1) << "the friend note's gift";
    EXPECT_GE(std::count(sent.begin(), sent.end(), "POST /v1/stage"), 3);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/lucky_shop"), 1) << "the tutorial's draw";
    // The shop's coins, the sapphires of the workshop's second and the closet's spare hair piece.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/tutorial/supply"), 3);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/workshop/sapphire"), 1) << "the job finished now";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/workshop/complete"), 1) << "the job collected";
    EXPECT_EQ(DataManager::Instance().GetHaveWearCount(621), 1) << "the patchwork top made";
    // The closet's lesson leaves the disassembly to the player, who leaves it: the hair piece and
    // its spare (the draws on the way may have brought one more) are as the server counts them.
    const int hair = DataManager::Instance().GetHaveWearCount(503);
    EXPECT_GE(hair, 2) << "the hair piece and its spare";
    const auto wears = standIn.game.UserTable(DataManager::Instance().m_cMyInfo->user_id, "user_wear");
    const auto held = std::find_if(wears.begin(), wears.end(), [](const boost::json::value& w) {
        return w.at("wear_id").to_number<int>() == 503;
    });
    ASSERT_NE(held, wears.end());
    EXPECT_EQ(held->at("cnt").to_number<int>(), hair);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/shop"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/dispatch"), 1) << "dispatch's trip";
}

// The journey's tutorials, each on the page of the journey a player opens for it, on an account
// that starts with the garden's lessons done and the journey's first chapter won but for its last
// stage: every tutorial in use that starts on a journey route is played by its guide to its end,
// and the server counts it done.
TEST_F(TutorialRoad, AnAccountPastTheGardenIsLedThroughEveryJourneyTutorialInUse) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.PinTheDayFarFromMidnight();
    standIn.game.SetNewAccountTutorialsDone(false);
    standIn.game.SetNewAccountTutorialsDoneAtStart(Union(kGardenLessons, TutorialsInUseOfTheWalk(false)));
    standIn.game.SetNewAccountStagesWon(kJourneyStagesWon);
    ASSERT_TRUE(NewGuestInLobby());
    std::vector<std::pair<int, StartRoute>> walked;
    for (const auto& [id, steps] : TableManager::Instance().tutorialClientDataDic2) {
        if (steps.empty() || !steps.front().is_use) {
            continue;
        }
        if (const JourneyRoute* route = JourneyRouteTo(steps.front())) {
            walked.emplace_back(id, StartRoute{route->page, "0", route->taps});
        }
    }
    ASSERT_FALSE(walked.empty());
    ASSERT_TRUE(player.WaitFor([] { return CurrentPage() == eUIPage::UIMainLobby; })) << Tail();
    for (const auto& [id, route] : walked) {
        if (std::find(followedOn.begin(), followedOn.end(), id) == followedOn.end()) {
            ASSERT_NO_FATAL_FAILURE(PlayOnItsPage(id, route));
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    const auto tapped = [this](const char* part) {
        return std::any_of(taps.begin(), taps.end(),
                           [part](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    // The where-to-get lesson: the start, the needed wear's cell, its first route; the hard
    // difficulty's: the difficulty button, once.
    for (const char* part : {"UIDressRoom/bottomUI/btnJourney/", "UIPopupWearNeed/", "UIPopupGetPath/",
                             "difficultyBtnObj/"}) {
        EXPECT_TRUE(tapped(part)) << part;
    }
    EXPECT_EQ(std::count_if(taps.begin(), taps.end(),
                            [](const std::string& t) { return t.find("difficultyBtnObj/") != std::string::npos; }),
              1);
    const std::string userId = DataManager::Instance().m_cMyInfo->user_id;
    const auto records = standIn.game.UserTable(userId, "user_tutorial");
    for (const auto& entry : walked) {
        const int id = entry.first;
        const auto row = std::find_if(records.begin(), records.end(), [id](const boost::json::value& r) {
            return r.at("tutorial_id").to_number<int>() == id;
        });
        ASSERT_NE(row, records.end()) << id;
        EXPECT_EQ(row->at("complete_yn").as_string(), "Y") << id;
    }
}

// The stand-in keeps the player's records; the leg up to the pointer on the first start button.
TEST_F(TutorialRoad, AFreshInstallIsLedByThePointerThroughTheFirstDressRoom) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(false);
    ASSERT_TRUE(NewGuestInLobby());
    ASSERT_NO_FATAL_FAILURE(PlayToFirstStart());
    const std::string start = support::TutorialPointerPath();
    EXPECT_NE(start.find("UIDressRoom/bottomUI/btnJourney/"), std::string::npos) << start;
    EXPECT_EQ(Playing(), 1);
    const std::vector<std::string> sent = GameRequests(standIn);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "GET /v1/tutorial"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/tutorial"), 0);
}

TEST_F(TutorialRoad, ASkipLeavesTheTutorialIncompleteAndUnsent) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(false);
    ASSERT_TRUE(NewGuestInLobby());
    ASSERT_NO_FATAL_FAILURE(PlayToFirstStart());
    // The overlay's skip (no step of the sample shows it, so the test does): its confirmation
    // cancels the tutorial, which stays incomplete and unsent.
    TutorialGuideObj* guide = TutorialManager2::Instance().PeekGuideObj();
    ASSERT_NE(guide, nullptr);
    guide->skip->SetActive(true);
    ASSERT_TRUE(player.Tap(guide->skip->Path()));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupCommonConfirm/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(player.WaitFor([] { return Playing() == TutorialManager2::NONE_TUTORIAL; }));
    EXPECT_FALSE(TutorialManager2::Instance().IsCompleted(1));
    EXPECT_TRUE(support::TutorialPointerPath().empty());
    const std::vector<std::string> sent = GameRequests(standIn);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/tutorial"), 0);
}

// Quit in the middle of the second tutorial (the game's reset, on the same data folder and
// stand-in), then the stored account signs in again. The server learns of the first two forced
// tutorials only with the third one's finish, so the lobby loads the progress and puts the first
// one back on its start, in the lobby scene, from where its guide leads into the first stage again.
TEST_F(TutorialRoad, APlayerWhoQuitsMidTutorialResumesOnItsStartPage) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(false);
    ASSERT_TRUE(NewGuestInLobby());
    ASSERT_TRUE(WaitPlaying(1)) << Tail();
    ASSERT_TRUE(FollowTheGuideUntil([] { return Playing() == 2; }));
    const size_t progressLoads = standIn.Received("/v1/tutorial").size();

    GameManager::Instance().ResetGame();
    ASSERT_TRUE(player.WaitFor([] { return Shown(kStart); }));
    EXPECT_EQ(Playing(), TutorialManager2::NONE_TUTORIAL);
    ASSERT_TRUE(player.Tap(kStart));
    ASSERT_TRUE(player.PlayToLobby());
    ASSERT_TRUE(WaitPlaying(1)) << Tail();
    EXPECT_GT(standIn.Received("/v1/tutorial").size(), progressLoads) << "the progress is loaded anew";
    EXPECT_FALSE(TutorialManager2::Instance().IsCompleted(1));
    EXPECT_TRUE(InScene(eSceneType::MainLobby));
    ASSERT_TRUE(FollowTheGuideUntil([] { return CurrentPage() == eUIPage::UIDressRoom; }));
    const auto* room = UIManager::Instance().GetCurrentPageInstance<UIDressRoom>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->_stageId, 10131);
    EXPECT_EQ(Playing(), 1);
}

// The server refuses the first stage's start with an error code while the first tutorial leads
// to it: the error's notice ends the tutorial, and its confirm starts the game again from the
// title, where the stored account signs in and the lobby resumes the tutorial on its start page.
TEST_F(TutorialRoad, AnErrorThatEndsAForcedTutorialResetsAndTheSignInResumesIt) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(false);
    ASSERT_TRUE(NewGuestInLobby());
    ASSERT_NO_FATAL_FAILURE(PlayToFirstStart());
    standIn.game.Faults().FailNext("POST", "/v1/stage", devserver::Fault::ErrorCode, 0);
    ASSERT_TRUE(TapPointer());
    const std::string confirm = "UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm";
    ASSERT_TRUE(player.WaitFor([&confirm] { return Shown(confirm); })) << Tail();
    EXPECT_EQ(Playing(), TutorialManager2::NONE_TUTORIAL);
    ASSERT_TRUE(player.Tap(confirm));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kStart); })) << "the game starts again";
    ASSERT_TRUE(player.Tap(kStart));
    ASSERT_TRUE(player.PlayToLobby());
    ASSERT_TRUE(WaitPlaying(1)) << Tail();
    EXPECT_FALSE(TutorialManager2::Instance().IsCompleted(1));
    ASSERT_TRUE(FollowTheGuideUntil([] { return CurrentPage() == eUIPage::UIDressRoom; }));
    EXPECT_EQ(Playing(), 1);
}

// The progress answer comes without its record list, or with it of another type: the client does
// not take it as an account with no tutorial begun (which replayed the first tutorial and never
// started the second). Its notice comes instead; the player answers it (the retry, or the reset
// and the sign-in again) and the lobby then leads through the first tutorial into the second.
class TutorialProgressRoad : public TutorialRoad,
                             public ::testing::WithParamInterface<devserver::Fault> {};

TEST_P(TutorialProgressRoad, AProgressAnswerThatDoesNotReadIsNoAccountWithNothingBegun) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(false);
    standIn.game.Faults().FailNext("GET", "/v1/tutorial", GetParam(), 0);
    ASSERT_TRUE(NewGuestInLobby());
    const std::string confirm = "UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm";
    ASSERT_TRUE(player.WaitFor([&confirm] { return Shown(confirm); })) << Tail();
    EXPECT_EQ(Playing(), TutorialManager2::NONE_TUTORIAL);
    // Each notice on top answered, the title's start tapped if the game started again.
    ASSERT_TRUE(player.WaitFor([] {
        if (const UIPopup* top = UIManager::Instance().commonSelectPopup.Get();
            top != nullptr && top->Owner()->ActiveInHierarchy()) {
            engine::Input::TapObject(top->Owner()->Path() + "/UIPopupNormal/btnConfirm");
        } else if (Shown(kStart)) {
            engine::Input::TapObject(kStart);
        }
        return Playing() == 1;
    }, std::chrono::seconds(40))) << Tail();
    ASSERT_TRUE(FollowTheGuideUntil([] { return Playing() == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Payloads, TutorialProgressRoad,
                         ::testing::Values(devserver::Fault::KeysMissing,
                                           devserver::Fault::WrongTypes),
                         [](const auto& info) { return support::FaultTestName(info.param); });

}  // namespace
}  // namespace logintest
