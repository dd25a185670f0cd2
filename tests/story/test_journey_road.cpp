// The main road's journey leg, played end to end against the stand-in over loopback from a fresh
// install's lobby: the journey entry of the bottom menu opens the map of the first chapter, its
// first stage shows its info with rewards and ranking, start plays the front story, two lines are
// read and the rest skipped, and the story hands over to the dress room with the stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/faults.h"
#include "engine/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_tree.h"
#include "lobby/UIMainLobby.h"
#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "player/ServerJourneyData.h"
#include "story/ChapterPopupSlots.h"
#include "story/ChapterPopups.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "story/UIChapter.h"
#include "story/StoryMapWidgets.h"
#include "story/UIPopupStageInfo.h"
#include "story/UIStory.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/UIParam.h"

namespace logintest {
namespace {

const std::string kMenu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
const std::string kSpot =
    "UI Root/Page/UIChapter/journeyObj/ScrollPanel/JourneyMap_Korea_1/ChapterBG/Spots/spot1/"
    "UIStageSpot/icon";
const std::string kStart = "UI Root/Popup/UIPopupStageInfo/UIPopupNormal/btnStart";
const std::string kTextBox = "UI Root/Page/UIStory/Dialog/textBoxCollider";
const std::string kSkip = "UI Root/Page/UIStory/bottomButtonParentObj/skipButton";
const std::string kSkipConfirm = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";

// The chapter list's entries shown, in their order; empty while the list is not up.
std::vector<UIChapterStageSlot*> ListEntries() {
    std::vector<UIChapterStageSlot*> entries;
    const auto* list = UIManager::Instance().GetCurrentPopupInstance<UIPopupChapterList>();
    if (list != nullptr && list->Owner()->ActiveInHierarchy()) {
        list->Owner()->GetComponentsInChildren<UIChapterStageSlot>(entries);
    }
    return entries;
}

// Whether the chapter list shows the entry of that chapter.
bool ListShows(int chapterId) {
    const std::vector<UIChapterStageSlot*> entries = ListEntries();
    return std::any_of(entries.begin(), entries.end(), [chapterId](const UIChapterStageSlot* entry) {
        return entry->uiData.chapterID == chapterId;
    });
}

std::vector<std::string> RequestsFrom(const support::StandIn& standIn, size_t from) {
    std::vector<std::string> sent = GameRequests(standIn);
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(std::min(from, sent.size())));
    return sent;
}

eUIPage CurrentPage() {
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    return current ? current->pageEnum : eUIPage::UIMainLobby;
}

class JourneyRoad : public LoginTest {};

TEST_F(JourneyRoad, AFreshGuestEntersTheFirstChapterAndPlaysTheFrontStoryToTheDressRoom) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    // New accounts start past the tutorials, as a road that starts at the lobby has them: a player
    // still in them would be sent to the labyrinth garden's chapter (cached at login, so without a
    // request) instead.
    standIn.game.SetNewAccountTutorialsDone(true);
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));
    const size_t inLobby = GameRequests(standIn).size();

    ASSERT_TRUE(player.Tap(kMenu + "bottomMenu1"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(kMenu + "bottomMenuPanel1/list/submenu_1"));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kSpot); }, std::chrono::seconds(30)))
        << ::testing::PrintToString(RequestsFrom(standIn, inLobby));
    const UIChapter* map = UIManager::Instance().GetCurrentPageInstance<UIChapter>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->currentChapterId, 21100);
    const std::vector<std::string> entered = RequestsFrom(standIn, inLobby);

    // The title and the foot's buttons draw over the map, whose panel sorts above the page's
    // own widgets; the chapter list opens where its button is drawn.
    const std::vector<engine::Widget*> order = engine::WidgetTree::DrawOrder();
    const auto drawnAt = [&order](const std::string& path) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        const auto* widget = object != nullptr ? object->GetComponent<engine::Widget>() : nullptr;
        return std::find(order.begin(), order.end(), widget) - order.begin();
    };
    const std::string journey = "UI Root/Page/UIChapter/journeyObj/";
    const auto ground = drawnAt(journey + "ScrollPanel/JourneyMap_Korea_1/ChapterBG/ground");
    ASSERT_LT(ground, static_cast<std::ptrdiff_t>(order.size()));
    EXPECT_GT(drawnAt(journey + "header/TitleLabel"), ground);
    EXPECT_GT(drawnAt(journey + "buttons/chapterListBtnObj"), ground);
    // Every stage of the map stands whole on the screen and clear of the top bar's side menu,
    // which the map shows open over its right edge; so do the foot's buttons. The floor of a
    // stage still hidden is a picture of its place, not a blank bar.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    const engine::GameObject* side = engine::GameObject::Find(
        "UI Root/HUD/UIHUD/sideMenuObj/UIHUDSideMenu/openedRoot/sidemenuScrollview");
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(side->ActiveInHierarchy()) << "the chapter map shows the side menu open";
    const engine::Rect window = side->GetComponent<engine::Panel>()->WorldClipRect();
    const engine::Vec2 size = engine::UIRoot::ScreenSize();
    const engine::Rect screen{0.0f, 0.0f, size.x, size.y};
    const auto onScreen = [&screen](const engine::Rect& r) {
        return r.x >= screen.x - 0.5f && r.x + r.width <= screen.x + screen.width + 0.5f;
    };
    std::vector<const UIStageSpot*> spots;
    for (const auto* list : {&map->normalStageSpotList, &map->subStageSpotList}) {
        for (const auto& spot : *list) {
            if (spot) {
                spots.push_back(spot.Get());
            }
        }
    }
    ASSERT_FALSE(spots.empty());
    for (const UIStageSpot* spot : spots) {
        for (const engine::GameObject* look : {spot->icon.Get(), spot->unActiveobj.Get()}) {
            if (look == nullptr || !look->ActiveInHierarchy()) {
                continue;
            }
            const engine::Rect rect = engine::Widget::On(*look)->WorldRect();
            EXPECT_TRUE(onScreen(rect)) << spot->stageID << " " << look->Name();
            EXPECT_FALSE(overlap(rect, window)) << spot->stageID << " under the side menu";
        }
        const engine::Sprite* floor = spot->floorImage.Get();
        ASSERT_NE(floor, nullptr);
        EXPECT_FALSE(floor->SpriteName().empty()) << spot->stageID << "'s floor has a picture";
    }
    for (const auto* button : {&map->chapterListBtnObj, &map->objDispatchBtn}) {
        ASSERT_TRUE(*button);
        EXPECT_FALSE(overlap(engine::Widget::On(**button)->WorldRect(), window))
            << (*button)->Name();
    }
    ASSERT_TRUE(player.Tap(journey + "buttons/chapterListBtnObj"));
    ASSERT_TRUE(player.WaitFor([] { return ListShows(21100); }));
    // Each chapter of the normal journey once, by its number in its country: Korea's two, then
    // China's first.
    std::vector<std::string> names;
    for (const UIChapterStageSlot* entry : ListEntries()) {
        names.push_back(entry->slotNameLabel->Text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Chapter 1", "Chapter 2", "Chapter 1"}));
    engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupChapterList/UIPopupNormal/button_close"));

    ASSERT_TRUE(player.Tap(kSpot));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kStart); }));
    const auto* info = UIManager::Instance().GetCurrentPopupInstance<UIPopupStageInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->stageID, 21101);
    EXPECT_EQ(info->lbStagePlayCntLimit->Text(), "Plays : 5/5") << "the day's plays of its kind";
    EXPECT_FALSE(info->shownRewards.empty());
    ASSERT_FALSE(info->shownRanks.empty());
    EXPECT_EQ(info->shownRanks.front().rank, 1);

    ASSERT_TRUE(player.Tap(kStart));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kTextBox); }));
    UIStory* story = UIManager::Instance().GetCurrentPageInstance<UIStory>();
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(story->storyTextLabel);
    // Two lines: the first typed for a while and completed by a tap, the second shown by the
    // next tap and typed to its end.
    engine.AdvanceSeconds(3.0);
    engine.RunFrames(2);
    ASSERT_TRUE(player.Tap(kTextBox));
    EXPECT_EQ(story->storyTextLabel->Text(), TableManager::Instance().GetString("story_21101_1"));
    ASSERT_TRUE(player.Tap(kTextBox));
    engine.AdvanceSeconds(5.0);
    engine.RunFrames(2);
    EXPECT_EQ(story->storyTextLabel->Text(), TableManager::Instance().GetString("story_21101_2"));
    ASSERT_TRUE(player.Tap(kSkip));
    ASSERT_TRUE(player.Tap(kSkipConfirm));
    // A first story still plays its cut scene, which ends on its own.
    ASSERT_TRUE(player.WaitFor([] { return CurrentPage() == eUIPage::UIDressRoom; }))
        << ::testing::PrintToString(RequestsFrom(standIn, inLobby));

    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    ASSERT_EQ(current->pageParam.size(), 3u);
    EXPECT_EQ(UIParam::GetOr<eUIPage>(current->pageParam, 0, eUIPage::UIMainLobby), eUIPage::UIJourney);
    EXPECT_EQ(UIParam::GetOr<ServerStageData>(current->pageParam, 2, {}).stage_id, 21101);
    ASSERT_TRUE(player.WaitFor([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    // The journey entry asks for the last chapter; a new player has none yet and is sent to the
    // first chapter, fetched next. The chapter list asks for the chapters' records, the stage's
    // info for its ranking; the story and the hand over to the dress room ask for nothing.
    EXPECT_EQ(entered, (std::vector<std::string>{"GET /v1/chapter", "GET /v1/chapter"}));
    const auto chapters = standIn.Received("/v1/chapter");
    ASSERT_GE(chapters.size(), 3u);
    EXPECT_EQ(chapters[chapters.size() - 2].query.at("chapter_id"), "0");
    EXPECT_EQ(chapters[chapters.size() - 1].query.at("chapter_id"), "21100");
    EXPECT_EQ(RequestsFrom(standIn, inLobby),
              (std::vector<std::string>{"GET /v1/chapter", "GET /v1/chapter", "GET /v1/chapter/list",
                                        "GET /v1/stage/rank"}));
    EXPECT_EQ(standIn.Received("/v1/stage/rank").back().query.at("stage_id"), "21101");
}

// The chapter the journey entry falls back to opens its map from the answer: one that does not
// hold the chapter asked for would open a map of nothing with no way on. It is a failed answer:
// its notice, whose confirm brings the player back to the lobby through the title.
class JourneyChapterSpoiled : public LoginTest,
                              public ::testing::WithParamInterface<devserver::Fault> {};

TEST_P(JourneyChapterSpoiled, ShowsTheNoticeInsteadOfTheMapAndItsConfirmLeadsBackToTheLobby) {
    const std::string notice = "UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm";
    const std::string title = "UI Root/Page/UIPageBeginTitle/btnStart";
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(true);
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));
    // The entry's first request asks for the last chapter (none yet), the second for the first
    // chapter.
    standIn.game.Faults().FailNext("GET", "/v1/chapter", GetParam(), 1);
    const size_t before = standIn.Received("/v1/chapter").size();
    ASSERT_TRUE(player.Tap(kMenu + "bottomMenu1"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(kMenu + "bottomMenuPanel1/list/submenu_1"));
    ASSERT_TRUE(player.WaitFor([&] { return Shown(notice) || Shown(kSpot); }));
    EXPECT_EQ(standIn.Received("/v1/chapter").size(), before + 2);
    ASSERT_TRUE(Shown(notice)) << "the map opened from an answer without its chapter";
    EXPECT_NE(CurrentPage(), eUIPage::UIChapter);
    EXPECT_EQ(UIManager::Instance().GetCurrentPageInstance<UIChapter>(), nullptr);
    ASSERT_TRUE(player.Tap(notice));
    // The lobby's notice of an unreadable answer starts the game again from the title.
    ASSERT_TRUE(player.Tap(title));
    ASSERT_TRUE(player.PlayToLobby());
    ASSERT_TRUE(player.CloseLobbyEntry());
    // Nothing of the broken-off entry outlives the reset: the journey opens its map again.
    ASSERT_TRUE(player.Tap(kMenu + "bottomMenu1"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(kMenu + "bottomMenuPanel1/list/submenu_1"));
    EXPECT_TRUE(player.WaitFor([] { return Shown(kSpot); }, std::chrono::seconds(30)))
        << ::testing::PrintToString(RequestsFrom(standIn, 0));
}

INSTANTIATE_TEST_SUITE_P(Payload, JourneyChapterSpoiled,
                         ::testing::Values(devserver::Fault::KeysMissing,
                                           devserver::Fault::WrongTypes),
                         [](const ::testing::TestParamInfo<devserver::Fault>& info) {
                             return info.param == devserver::Fault::KeysMissing ? "KeysMissing"
                                                                                : "WrongTypes";
                         });

// A chapter's data lost on the way is asked for again at the player's word: the map or the list
// opens on the retry and the game goes on where it was; refused, the reset notice follows.
TEST_F(JourneyRoad, ALostChapterAnswerIsAskedForAgainInsteadOfRestartingTheGame) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(true);
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));
    const std::string select = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/";
    const std::string listButton = "UI Root/Page/UIChapter/journeyObj/buttons/chapterListBtnObj";
    const std::string list = "UI Root/Popup/UIPopupChapterList/UIPopupNormal/";
    const auto answer = [this, &select, &standIn](const char* button) {
        ASSERT_TRUE(player.WaitFor([&select] { return Shown(select + "grid/btnConfirm"); },
                                   std::chrono::seconds(30)))
            << ::testing::PrintToString(GameRequests(standIn));
        EXPECT_EQ(engine::GameObject::Find(select + "lbDesc")->GetComponent<engine::Label>()->Text(),
                  "The chapter could not be loaded. Try again?");
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
        EXPECT_TRUE(player.Tap(select + "grid/" + button));
    };
    // The journey entry asks for the last chapter, then for the chapter it leads to: that fails.
    standIn.game.Faults().FailNext("GET", "/v1/chapter", devserver::Fault::Http500, 1);
    ASSERT_TRUE(player.Tap(kMenu + "bottomMenu1"));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(player.Tap(kMenu + "bottomMenuPanel1/list/submenu_1"));
    ASSERT_NO_FATAL_FAILURE(answer("btnConfirm"));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kSpot); }, std::chrono::seconds(30)));
    EXPECT_EQ(UIManager::Instance().GetCurrentPageInstance<UIChapter>()->currentChapterId, 21100);
    // The chapter list's records, refused by the server: asked again, the list opens. (A
    // connection closed without an answer the web client sends again by itself.)
    standIn.game.Faults().FailNext("GET", "/v1/chapter/list", devserver::Fault::Http500, 0);
    ASSERT_TRUE(player.Tap(listButton));
    ASSERT_NO_FATAL_FAILURE(answer("btnConfirm"));
    ASSERT_TRUE(player.WaitFor([] { return ListShows(21100); }));
    engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
    ASSERT_TRUE(player.Tap(list + "button_close"));
    // Refused, the transport's notice follows.
    standIn.game.Faults().FailNext("GET", "/v1/chapter/list", devserver::Fault::Http500, 0);
    ASSERT_TRUE(player.Tap(listButton));
    ASSERT_NO_FATAL_FAILURE(answer("btnCancel"));
    EXPECT_TRUE(player.WaitFor([] { return Shown("UI Root/Popup/UIPopupCommonNotice"); }))
        << "a refused retry ends in the transport's notice";
}

}  // namespace
}  // namespace logintest
