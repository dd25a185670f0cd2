// The guide-mission jump against the stand-in over loopback: the move to the mission's place,
// then the goal's detail opened on the page the move entered, and the ends of the wait when that
// page never comes (another page entered, or the time-out on the engine's clock).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "craft/UIDesign.h"
#include "craft/UIPopupDesignCraft.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby_net_fixture.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "story/UIChapter.h"
#include "ui/UIParam.h"

namespace {

using lobbytest::RecordingPopup;
using lobbytest::RegisterRecordingPopup;

using nettest::kMina;
using Move = eMoveContents;

constexpr int kChapter = 103;  // Mina's open chapter on the stand-in
constexpr int kStage = 10302;
// The wear and its category exist only as the rows SetUp writes into TableManager, so a test that
// passes kWear expects the lookup 501001 -> type 4.
constexpr int kWear = 501001;
constexpr int kWearType = 4;

class GuideMissionJumpTest : public lobbytest::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        SetTexts({{"contents_limit_txt_8", "Design opens later."}});
        nettest::RegisterPage<UIDesign>(eUIPage::UIDesign);
        nettest::RegisterPage<UIChapter>(eUIPage::UIChapter);
        nettest::RegisterPage<nettest::RecordingPage>(eUIPage::UICloset);
        for (eUIPopup popup : {eUIPopup::UIPopupDesignCraft, eUIPopup::UIPopupStageInfo}) {
            const std::string name = UIPopupName(popup);
            // The name is captured by value because the template callback runs when a popup is
            // opened, long after this loop's string is gone.
            engine::Templates::Register("UI/Popup/" + name, [name](engine::GameObject* parent) {
                engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
                root->AddComponent<RecordingPopup>();
                return UITemplateKit::Finish(root);
            });
        }
        // The least table data the jumps need: wear 501001 leads to category 4, and stage 10302
        // leads to chapter 103.
        TableManager& tables = TableManager::Instance();
        tables.wearDataDic[kWear].id = kWear;
        tables.wearDataDic[kWear].type = kWearType;
        tables.stageDataDic[kStage].id = kStage;
        tables.stageDataDic[kStage].chapter_id = kChapter;
        tables.stageDataDic[kStage].stage_type = 1;
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        // Taken after sign-in, so that the journey test can compare its request list exactly,
        // without the sign-in traffic.
        received_ = server.Received().size();
    }

    static UIManager& ui() { return UIManager::Instance(); }
    static ContentsMoveManager& hub() { return ContentsMoveManager::Instance(); }
    static eUIPage TopPage() { return ui().GetCurrentUIBaseInfo()->pageEnum; }
    // Null while no recording popup is current; the tests read that as "the jump has not opened
    // anything".
    static RecordingPopup* Detail() { return ui().GetCurrentPopupInstance<RecordingPopup>(); }

    // Runs the engine until no request is pending. The result must be asserted, since false means
    // the network never went quiet and later checks would prove nothing.
    bool Idle() {
        return RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); });
    }
    // The design craft locked for the player: the move ends in its toast.
    static void LockDesignCraft() {
        // The table row and the player's server entry go under the same id; the entry's false is
        // what marks the content as not open.
        const int id = static_cast<int>(eLimitedContents::DesignCraft);
        TableManager::Instance().contentsLimitDataDic[id] = {id, id, 1, 10};
        DataManager::Instance().LimitedContentsServerData[eLimitedContents::DesignCraft] = {id,
                                                                                            false};
    }
    // The design page opened by hand later, as a player would from the menu.
    static void OpenDesignPage() {
        // Only the page state is passed, with no wear, so a craft popup seen after this call can
        // come only from a wait that is still pending.
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDesign),
                           Utils::ToParameter(eDesignPageState::DesignCraft), false);
    }
};

TEST_F(GuideMissionJumpTest, ADesignMoveWithoutAServerCheckOpensTheCraftPopupInTheSameFrame) {
    hub().MoveContents(Move::Upcycle);
    hub().GuideMissionWait(Move::Upcycle, kWear, 3);

    auto* page = ui().GetCurrentPageInstance<UIDesign>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->nowPageState, eDesignPageState::Upcycle);
    EXPECT_EQ(page->nCurrKey, kWearType) << "the wear's category is shown first";
    ASSERT_NE(Detail(), nullptr) << "no frame has passed";
    EXPECT_EQ(Detail()->popupEnum(), eUIPopup::UIPopupDesignCraft);
    const ParameterArray& p = Detail()->received;
    // The fallback is deliberately a different type from the expected one, so a missing parameter
    // fails the check instead of passing by default. The zeros below serve the same end.
    EXPECT_EQ(UIParam::GetOr(p, 0, UIPopupDesignCraft::Type::Design),
              UIPopupDesignCraft::Type::Upcycle);
    EXPECT_EQ(UIParam::GetOr(p, 1, 0), kWear);
    EXPECT_EQ(UIParam::GetOr(p, 2, 0), 3);
    EXPECT_NE(ui().GetPopupParamInHistory(eUIPopup::UIPopupDesignCraft), nullptr)
        << "kept, so it comes back with the page";
    // The page's stored parameters are checked as well as the live page: index 1 must hold 4, the
    // type of wear 501001, for a rebuilt page to show the same category.
    EXPECT_EQ(UIParam::GetOr(ui().GetCurrentUIBaseInfo()->pageParam, 1, 0), kWearType)
        << "the page comes back on the wear's category";
}

TEST_F(GuideMissionJumpTest, AJourneyMoveWaitsForTheChapterThenOpensTheStageInfoOnThePageEntered) {
    hub().MoveContents(Move::Journey, Utils::ToParameter(kChapter));
    hub().GuideMissionWait(Move::Journey, kStage, 1);
    EXPECT_EQ(TopPage(), eUIPage::UIMainLobby) << "the chapter is asked for first";

    ASSERT_TRUE(RunUntil([] { return Detail() != nullptr; }));
    EXPECT_EQ(TopPage(), eUIPage::UIChapter);
    EXPECT_EQ(Detail()->popupEnum(), eUIPopup::UIPopupStageInfo);
    const ParameterArray& p = Detail()->received;
    EXPECT_EQ(UIParam::GetOr(p, 0, UIChapter::eChapterState::ClubJourney),
              UIChapter::eChapterState::Journey);
    EXPECT_EQ(UIParam::GetOr(p, 1, 0), kChapter);
    EXPECT_EQ(UIParam::GetOr(p, 2, 0), kStage);
    EXPECT_EQ(ui().GetCurrentPageInstance<UIChapter>()->selectStageID, kStage);
    // The whole list is compared, so an extra, missing or reordered request fails the test.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GET /v1/chapter", "GET /v1/stage/rank"}))
        << "the stage's ranking comes before its info";
}

TEST_F(GuideMissionJumpTest, AChapterAlreadyCachedOpensTheInfoAsSoonAsTheNetworkIsIdle) {
    hub().MoveContents(Move::Journey, Utils::ToParameter(kChapter));
    // Here the page is entered before the wait begins, so the jump has to accept a page that is
    // already on top rather than wait for a new entry.
    ASSERT_TRUE(RunUntil([] { return TopPage() == eUIPage::UIChapter; }));
    ASSERT_TRUE(Idle());
    // An unrelated request still out delays the jump until it is answered.
    NetworkManager::Instance().RequestStageRank(kStage, nullptr);
    hub().GuideMissionWait(Move::Journey, kStage, 1);
    // The rank request sent just above has no answer yet, so the popup must not be open at this
    // point.
    EXPECT_EQ(Detail(), nullptr);
    ASSERT_TRUE(RunUntil([] { return Detail() != nullptr; }));
    EXPECT_EQ(Detail()->popupEnum(), eUIPopup::UIPopupStageInfo);
}

TEST_F(GuideMissionJumpTest, ARefusedMoveEndsTheWaitWhenAnotherPageIsEnteredOrTheTimeRunsOut) {
    LockDesignCraft();
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
    };
    const std::vector<Case> cases = {
        {"another page first",
         [] { ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICloset), {}, false); }},
        {"the time runs out",
         [this] {
             // Half a second past the limit, so the result does not hang on the exact boundary;
             // the frames that follow let the wait notice the new time.
             engine.AdvanceSeconds(ContentsMoveManager::GUIDE_MISSION_WAIT_SECONDS + 0.5);
             engine.RunFrames(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the page stack is rebuilt from the lobby to keep the
        // first case's closet and design pages out of the second.
        ui().ClearUIBaseInfo();
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        hub().MoveContents(Move::DesignCraft);
        hub().GuideMissionWait(Move::DesignCraft, kWear, 2);
        engine.RunFrames(3);
        ASSERT_EQ(TopPage(), eUIPage::UIMainLobby) << "refused with its toast";
        c.meanwhile();
        // The wait's own target page opens only now, after the wait should have ended. A wait left
        // alive would put the craft popup on it.
        OpenDesignPage();
        engine.RunFrames(3);
        EXPECT_NE(ui().GetCurrentPageInstance<UIDesign>(), nullptr);
        EXPECT_EQ(Detail(), nullptr) << "no stale craft popup on a later visit";
    }

    // Within the time and without another page, the design page still gets its popup: the
    // bound only ends a wait that has gone stale.
    ui().ClearUIBaseInfo();
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
    hub().MoveContents(Move::DesignCraft);
    hub().GuideMissionWait(Move::DesignCraft, kWear, 2);
    engine.RunFrames(3);
    OpenDesignPage();
    // One frame is enough here, while the cases above ran three without a popup, so their empty
    // result is not just a matter of too few frames.
    engine.RunFrames(1);
    ASSERT_NE(Detail(), nullptr);
}

TEST_F(GuideMissionJumpTest, AChapterThatNeverComesEndsTheWaitAfterTheTimeOut) {
    // The server refuses the chapter and the fallback alike: no record, no page.
    game.FailNext("GET", "/v1/chapter", 400);
    hub().MoveContents(Move::Journey, Utils::ToParameter(kChapter));
    hub().GuideMissionWait(Move::Journey, kStage, 1);
    ASSERT_TRUE(Idle());
    engine.AdvanceSeconds(ContentsMoveManager::GUIDE_MISSION_WAIT_SECONDS + 0.5);
    engine.RunFrames(2);
    // The record arrives later (another road stored it) while a chapter page is live.
    nettest::RegisterPage<UIChapter>(eUIPage::UIChapter);
    ServerUserChapterData record;
    record.chapter_id = kChapter;
    // Stored directly in DataManager, so the chapter page has its data without another request to
    // the server.
    DataManager::Instance().serverJourneyData.userChapterDataDic[kChapter] = record;
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), Utils::ToParameter(false, kChapter),
                       false);
    engine.RunFrames(3);
    EXPECT_EQ(Detail(), nullptr);
    // A missing popup alone could have other causes; the log line shows that the wait itself gave
    // up.
    EXPECT_TRUE(Logged("never came"));
}

}  // namespace
