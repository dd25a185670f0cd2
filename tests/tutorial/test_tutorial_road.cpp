// The main road's tutorial leg, played end to end against the stand-in over loopback from a fresh
// install: the lobby resumes the first forced tutorial and the guide leads through the first
// stage's story, dress room and contest into the second stage's dress room, the shop's lesson
// with its coins, and the second stage's look; each step is played by tapping where the pointer
// points. Also a skip, and a player who quits mid-tutorial and comes back on its start page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "login/login_fixture.h"
#include "player/DataManager.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIManager.h"

namespace logintest {
namespace {

const std::string kStorySkip = "UI Root/Page/UIStory/bottomButtonParentObj/skipButton";
const std::string kSelectConfirm = "UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm";
const std::string kContestExit = "UI Root/Page/UIContest/JangTalkObj/gridJangBtn/btnExit";
const std::string kRewardConfirm = "UI Root/Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";

// The path of the pointer the guide shows, or empty when none is up.
std::string FindPointer(const engine::GameObject& object) {
    if (object.Name() == "PointingEffect" && object.ActiveInHierarchy() && !object.IsDestroying() &&
        object.Parent() != nullptr && object.Parent()->Name() == "TutorialEffectPanel" &&
        !object.Parent()->IsDestroying()) {
        return object.Path();
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const std::string found = FindPointer(*object.Child(i));
        if (!found.empty()) {
            return found;
        }
    }
    return {};
}

std::string PointerPath() {
    const engine::GameObject* root = engine::GameObject::Find("UI Root");
    return root != nullptr ? FindPointer(*root) : std::string();
}

int Playing() {
    return TutorialManager2::Instance().IsTutorialPlaying()
               ? TutorialManager2::Instance().CurrentTutorialId()
               : TutorialManager2::NONE_TUTORIAL;
}

eUIPage CurrentPage() {
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    return current ? current->pageEnum : eUIPage::End;
}

class TutorialRoad : public LoginTest {
protected:
    TutorialRoad() {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            lines.emplace_back(line);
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
    // Waits for the pointer, then taps it where it is drawn.
    bool TapPointer() {
        if (!player.WaitFor([] { return !PointerPath().empty(); }, std::chrono::seconds(30))) {
            ADD_FAILURE() << "no pointer; tutorial " << Playing() << "\n" << Tail();
            return false;
        }
        const std::string path = PointerPath();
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
    // Tutorial 1, from its welcome to the second stage's dress room.
    void PlayFirstTutorial() {
        ASSERT_TRUE(WaitPlaying(1)) << Tail();
        ASSERT_TRUE(SkipStory()) << Tail();
        for (int i = 0; i < 5; ++i) {  // clothes, tops, blouses, the rose blouse, the start
            ASSERT_TRUE(TapPointer()) << "dress room step " << i;
        }
        ASSERT_TRUE(player.WaitFor([] { return Shown(kContestExit); }, std::chrono::seconds(90)))
            << Tail();
        engine.AdvanceSeconds(1.0);
        ASSERT_TRUE(player.Tap(kContestExit));
        ASSERT_TRUE(TapPointer()) << "the second stage's spot";
        ASSERT_TRUE(TapPointer()) << "its start";
        ASSERT_TRUE(SkipStory()) << Tail();
    }
    // Tutorial 2 (its lesson and coins) and tutorial 3 (the look and its start).
    void PlaySecondAndThirdTutorials() {
        ASSERT_TRUE(WaitPlaying(2));
        ASSERT_TRUE(player.WaitFor([] { return Shown(kRewardConfirm); }, std::chrono::seconds(30)));
        engine.AdvanceSeconds(1.0);
        ASSERT_TRUE(player.Tap(kRewardConfirm));
        ASSERT_TRUE(WaitPlaying(3));
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(TapPointer()) << "tutorial 3 step " << i;
        }
        ASSERT_TRUE(player.WaitFor([] { return Playing() == TutorialManager2::NONE_TUTORIAL; },
                                   std::chrono::seconds(30)));
    }
    std::vector<std::string> CompleteOnStandIn(support::StandIn& standIn) {
        std::vector<std::string> done;
        const std::string user = DataManager::Instance().m_cMyInfo->user_id;
        for (const auto& row : standIn.game.UserTable(user, "user_tutorial")) {
            const auto& record = row.as_object();
            if (record.at("complete_yn").as_string() == "Y") {
                done.push_back(std::to_string(record.at("tutorial_id").to_number<int>()));
            }
        }
        return done;
    }
};

TEST_F(TutorialRoad, AFreshInstallIsLedThroughTheForcedTutorials) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    ASSERT_TRUE(NewGuestInLobby());
    ASSERT_NO_FATAL_FAILURE(PlayFirstTutorial());
    ASSERT_NO_FATAL_FAILURE(PlaySecondAndThirdTutorials());
    EXPECT_TRUE(TutorialManager2::Instance().IsForceTutorialAllCompleted());
    EXPECT_EQ(CompleteOnStandIn(standIn), (std::vector<std::string>{"1", "2", "3"}));
    const std::vector<std::string> sent = GameRequests(standIn);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/tutorial/supply"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/tutorial"), 1) << "only 3 is sent";
}

TEST_F(TutorialRoad, ASkippedTutorialIsNotRecordedAndAQuitterResumesOnTheStartPage) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    ASSERT_TRUE(NewGuestInLobby());
    ASSERT_NO_FATAL_FAILURE(PlayFirstTutorial());
    ASSERT_TRUE(WaitPlaying(2));
    // The overlay's skip (no step of the sample shows it, so the test does): its confirmation
    // cancels the tutorial, which stays incomplete.
    TutorialGuideObj* guide = TutorialManager2::Instance().PeekGuideObj();
    ASSERT_NE(guide, nullptr);
    guide->skip->SetActive(true);
    ASSERT_TRUE(player.Tap(guide->skip->Path()));
    ASSERT_TRUE(player.Tap("UI Root/Popup/UIPopupCommonConfirm/UIPopupNormal/btnConfirm"));
    ASSERT_TRUE(player.WaitFor([] { return Playing() == TutorialManager2::NONE_TUTORIAL; }));
    EXPECT_FALSE(TutorialManager2::Instance().IsCompleted(2));
    EXPECT_TRUE(TutorialManager2::Instance().IsCompleted(1));

    // The lobby's next entry (a reset, as after a quit) resumes tutorial 2 on its start page: the
    // second stage's dress room over the chapter map and the lobby.
    GameManager::Instance().ResetGame();
    ASSERT_TRUE(player.WaitFor([] { return Shown(kStart); }, std::chrono::seconds(30)));
    ASSERT_TRUE(player.Tap(kStart));
    ASSERT_TRUE(player.PlayToLobby());
    ASSERT_TRUE(WaitPlaying(2));
    EXPECT_EQ(CurrentPage(), eUIPage::UIDressRoom);
    std::vector<eUIPage> stack;
    for (const auto& entry : UIManager::Instance().uiBaseInfoList) {
        stack.push_back(entry->pageEnum);
    }
    EXPECT_EQ(stack, (std::vector<eUIPage>{eUIPage::UIMainLobby, eUIPage::UIChapter,
                                           eUIPage::UIDressRoom}));
}

}  // namespace
}  // namespace logintest
