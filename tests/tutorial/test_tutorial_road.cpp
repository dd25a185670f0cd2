// The main road's tutorial leg, played end to end against the stand-in over loopback from a fresh
// install: the lobby loads the progress and resumes the first forced tutorial, whose guide leads
// through the first stage's story and dress room, each step played by tapping where the pointer
// points; and a skip through the overlay's own control.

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
    // Tutorial 1 from its welcome through the story to the look: clothes, tops, blouses and the
    // rose blouse, each by its pointer, until the pointer stands on the start.
    void PlayToFirstStart() {
        ASSERT_TRUE(WaitPlaying(1)) << Tail();
        ASSERT_TRUE(SkipStory()) << Tail();
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(TapPointer()) << "dress room step " << i;
        }
        ASSERT_TRUE(player.WaitFor([] { return !PointerPath().empty(); })) << Tail();
    }
};

// The stand-in keeps the first journey chapter closed to a new account, so the stage's start is
// refused there; the leg is played up to the pointer on the start button.
TEST_F(TutorialRoad, AFreshInstallIsLedByThePointerThroughTheFirstDressRoom) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(false);
    ASSERT_TRUE(NewGuestInLobby());
    ASSERT_NO_FATAL_FAILURE(PlayToFirstStart());
    const std::string start = PointerPath();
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
    EXPECT_TRUE(PointerPath().empty());
    const std::vector<std::string> sent = GameRequests(standIn);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /v1/tutorial"), 0);
}

}  // namespace
}  // namespace logintest
