// The main road's core loop, played from a fresh install against the stand-in over loopback:
// the chapter map, the first stage's info, its front story, the dress room with a look that
// meets the stage, the contest played back, its result with the rewards, the end panel, and
// the chapter map again with the stage crowned and the next one open.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/settings_store.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_tree.h"
#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "story/UIChapter.h"
#include "story/contest/UIContest.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace {

using namespace logintest;

constexpr const char* kLobbyMenu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
constexpr const char* kSpot = "UI Root/Page/UIChapter/journeyObj/ScrollPanel/JourneyMap_Korea_1/ChapterBG/Spots/spot";
constexpr const char* kRoom = "UI Root/Page/UIDressRoom/";
constexpr int kFirstStage = 21101;
constexpr int kFirstChapter = 21100;

UIContest* Contest() { return UIManager::Instance().GetCurrentPageInstance<UIContest>(); }

bool ContestAt(const std::string& step) {
    const UIContest* contest = Contest();
    return contest != nullptr &&
           std::find(contest->Steps().begin(), contest->Steps().end(), step) != contest->Steps().end();
}

// Where an object and everything drawn under it lie on the screen.
engine::Rect DrawnBox(const engine::GameObject& object) {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const engine::Widget* widget : engine::WidgetTree::DrawOrder()) {
        const engine::GameObject* at = widget->Owner();
        while (at != nullptr && at != &object) {
            at = at->Parent();
        }
        if (at == nullptr || widget->FinalAlpha() <= 0.0f) {
            continue;
        }
        const engine::Rect r = widget->WorldRect();
        left = std::min(left, r.x);
        bottom = std::min(bottom, r.y);
        right = std::max(right, r.x + r.width);
        top = std::max(top, r.y + r.height);
    }
    return {left, bottom, right - left, top - bottom};
}

class CoreLoop : public LoginTest {
protected:
    // A fresh guest to the lobby, its entry queue closed.
    void ToLobby() {
        player.Start();
        for (const char* step : {kStart, kCountry, kCountryConfirm, kAllAgree, kGuest, kGuestConfirm}) {
            ASSERT_TRUE(player.Tap(step)) << step;
        }
        ASSERT_TRUE(player.TypeNickname("Runner"));
        ASSERT_TRUE(player.PlayToLobby());
        ASSERT_TRUE(player.CloseLobbyEntry());
    }
};

TEST_F(CoreLoop, AFreshGuestWinsTheFirstStageAndComesBackToItsMapWithItCrowned) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    // As the runner's stand-in does: the tutorials are not this road's.
    standIn.game.SetNewAccountTutorialsDone(true);
    ASSERT_NO_FATAL_FAILURE(ToLobby());
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const int coinsBefore = me.coin;
    const int expBefore = me.total_exp;

    // The journey's entry of the bottom menu, the first stage's spot, its info and start.
    ASSERT_TRUE(player.Tap(std::string(kLobbyMenu) + "bottomMenu1"));
    engine.AdvanceSeconds(0.5);
    const size_t from = standIn.server.Received().size();
    ASSERT_TRUE(player.Tap(std::string(kLobbyMenu) + "bottomMenuPanel1/list/submenu_1"));
    ASSERT_TRUE(player.Tap(std::string(kSpot) + "1/UIStageSpot/icon"));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupStageInfo/UIPopupNormal/btnStart"));
    // The front story, skipped and confirmed.
    ASSERT_TRUE(player.Tap("UI Root/Page/UIStory/bottomButtonParentObj/skipButton"));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    // The dress room: clothes, tops, blouses, the rose blouse; then the start.
    const std::string grid = std::string(kRoom) + "movableObject/panelHolder/ScrollView/reuseGrid/";
    ASSERT_TRUE(player.Tap(std::string(kRoom) + "topUI/typeTabs/typeTab2"));
    ASSERT_TRUE(player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot"));
    ASSERT_TRUE(player.Tap(grid + "UIDressRoomBaseSlot_0/btnSlot"));
    ASSERT_TRUE(player.Tap(grid + "DressRoomWearSlot_0/btnSlot"));
    EXPECT_EQ(DataManager::Instance().wearCurrentDic.at(eWearType::top), 501);
    ASSERT_TRUE(player.Tap(std::string(kRoom) + "bottomUI/btnJourney"));
    // The rounds: the rival stands opposite, and the academy's panels stay out of a journey.
    ASSERT_TRUE(player.WaitFor([] { return Contest() != nullptr && ContestAt("round 1"); },
                               support::Patience::Clock(30.0)));
    EXPECT_FALSE(Contest()->objFaResult->ActiveInHierarchy());
    EXPECT_GT(DrawnBox(*Contest()->NPCPosition).height, 100.0f) << "no rival stands";

    // The contest plays back, is won, its result arrives and the end panel comes up.
    ASSERT_TRUE(player.WaitFor([] { return ContestAt("end panel"); }, support::Patience::Clock(60.0)));
    const UIContest* contest = Contest();
    EXPECT_EQ(contest->contestResult, UIContest::eResult::win);
    EXPECT_TRUE(contest->ResultWin->ActiveSelf());
    EXPECT_TRUE(contest->WinObj->ActiveSelf());
    // The figure stands between the result panel and the advisor's words, and each gain says
    // what it counts.
    engine.AdvanceSeconds(1.0);
    const engine::Rect figure = DrawnBox(*contest->MyCharacter->Owner());
    const engine::Rect panel = DrawnBox(*contest->WinObj);
    const engine::Rect words = DrawnBox(*contest->Jangbackground);
    EXPECT_LE(figure.y + figure.height, panel.y) << "the figure runs into the result panel";
    EXPECT_GE(figure.y, words.y + words.height) << "the figure runs into the advisor's words";
    EXPECT_EQ(contest->WinObj->FindChild("expCaption")->GetComponent<engine::Label>()->Text(), "EXP");
    ASSERT_TRUE(player.Tap("UI Root/Page/UIContest/JangTalkObj/gridJangBtn/btnExit"));
    ASSERT_TRUE(player.WaitFor([] {
        return UIManager::Instance().GetCurrentPageInstance<UIChapter>() != nullptr &&
               !NetworkManager::Instance().HasPendingRequest();
    }));

    // What the stand-in heard of the story, in order, from the map's opening on (the hub's look
    // at the chapter, then the map's own): the map comes back from the cached chapter at the end,
    // without asking again.
    std::vector<std::string> story;
    const auto received = standIn.server.Received();
    for (size_t i = from; i < received.size(); ++i) {
        const std::string& path = received[i].path;
        if (path.starts_with("/v1/stage") || path.starts_with("/v1/chapter")) {
            story.push_back(received[i].method + " " + path);
        }
    }
    EXPECT_EQ(story, (std::vector<std::string>{"GET /v1/chapter", "GET /v1/chapter", "GET /v1/stage/rank",
                                               "POST /v1/stage", "GET /v1/stage/result"}))
        << ::testing::PrintToString(GameRequests(standIn));
    const auto start = standIn.Received("/v1/stage");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_NE(start[0].body.find(R"("top":501)"), std::string::npos);

    // The player after: the result's coins and experience, the stage crowned, the next open.
    EXPECT_EQ(me.coin, coinsBefore + 100);
    EXPECT_EQ(me.total_exp, expBefore + 40);
    const auto& chapter = DataManager::Instance().serverJourneyData.userChapterDataDic.at(kFirstChapter);
    EXPECT_EQ(chapter.stageDataDic.at(kFirstStage).best_clear_star, 3);
    ASSERT_TRUE(chapter.stageDataDic.contains(kFirstStage + 1));
    EXPECT_EQ(chapter.stageDataDic.at(kFirstStage + 1).is_open, "Y");
    EXPECT_EQ(engine::Settings::GetInt("PlayedStageId_21100", 0), kFirstStage);
    const std::string userId = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    EXPECT_EQ(standIn.game.User(userId)->at("coin").as_int64(), me.coin);
    EXPECT_TRUE(Shown(std::string(kSpot) + "2/UIStageSpot/icon")) << "the next stage is open on the map";
}

}  // namespace
