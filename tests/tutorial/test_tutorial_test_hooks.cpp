// The testers' tutorial hooks on the manual clock: a tutorial played from its rows without the
// server's record, its start page, its cancel, and what it puts back when it ends.

#ifdef RUNWAY_QA_TOOLS

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"
#include "player/DataManager.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager2.h"
#include "ui/ui_fixture.h"

namespace {

using Row = TableManager::TutorialClientData2;

// Page "0" names no start page, so such a tutorial starts wherever the player is. Fields not set
// here, such as id, join_previous and clean_effect, keep the row's defaults.
Row StepRow(int tutorial, int action, const std::string& params, const std::string& page = "0") {
    Row row;
    row.tutorial_id = tutorial;
    row.action = action;
    row.param_arr = params;
    row.start_page = page;
    row.start_popup = "0";
    row.is_use = true;
    return row;
}

constexpr int kDelay = 10001;
// No test raises the event this step waits for, so a tutorial made of it keeps playing until
// FinishTestTutorial ends it.
constexpr int kWaitForEvent = 10003;

class TutorialTestHooksTest : public uitest::UITest {
protected:
    TutorialTestHooksTest() {
        // The sink captures this fixture, so the destructor has to replace it before the log
        // member goes away.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            log.emplace_back(line);
        });
        // These singletons outlive a test, so rows, records and the tutorial in progress are reset
        // before each one.
        TableManager::Instance().tutorialClientDataDic2.clear();
        DataManager::Instance().serverTutorialDataDic.clear();
        DataManager::Instance().m_cMyInfo->inprogress_tutorial = 0;
        IngameEvtManager::Instance().Init();
        manager().Init();
        manager()._tutorialDataInitialized = true;
    }
    ~TutorialTestHooksTest() override {
        manager().Clear();
        manager()._tutorialDataInitialized = false;
        // This static also survives the fixture; an id left here would carry over into the next
        // test.
        TutorialAction::sTutorialId = -1;
        TableManager::Instance().tutorialClientDataDic2.clear();
        engine::Log::SetSink({});
    }
    TutorialManager2& manager() { return TutorialManager2::Instance(); }
    // Searches every line since the fixture was built, so an EXPECT_FALSE on it covers the whole
    // test so far.
    bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // A missing guide object or a missing block counts as not blocked, so this can be asked before
    // any tutorial has run.
    bool TouchBlocked() {
        TutorialGuideObj* guide = manager().PeekGuideObj();
        return guide != nullptr && guide->touchBlock && guide->touchBlock->ActiveInHierarchy();
    }
    int InProgress() const { return DataManager::Instance().m_cMyInfo->inprogress_tutorial; }
    std::vector<std::string> log;
};

// The steps run, nothing is recorded, and what the run set is put back: the account's tutorial
// in progress, the touch block, the runner and the id pages see.
TEST_F(TutorialTestHooksTest, ATestTutorialPlaysItsRowsAndLeavesTheAccountAsItFoundIt) {
    Row delay = StepRow(7, kDelay, "[1]");
    delay.clean_effect = true;
    TableManager::Instance().tutorialClientDataDic2[7] = {delay};
    // The 3 here and the 12 below differ from each other and from the played id 7, so the checks
    // at the end can tell a restored value from a leftover one.
    DataManager::Instance().m_cMyInfo->inprogress_tutorial = 3;
    manager().SetTestTutorialStep(12);

    // No frame runs before the checks that follow, so the start must get as far as its first
    // waiting step within this call.
    manager().RunActionRoutine(manager().StartTestTutorial(7));
    EXPECT_EQ(InProgress(), 7);
    EXPECT_EQ(manager().GetTestTutorialStep(), 7) << "the running tutorial's id";
    ASSERT_TRUE(manager().curTutorialAction);
    const auto& steps = manager().curTutorialAction->Tasks();
    // One table row becomes two steps: clean_effect puts a removal step with action 5 and id 0 in
    // front, and the delay row is then joined to it.
    ASSERT_EQ(steps.size(), 2u) << "a removal step ahead of the cleaning row";
    EXPECT_EQ(steps[0].tutorialData.action, 5);
    EXPECT_EQ(steps[0].tutorialData.id, 0);
    EXPECT_TRUE(steps[1].tutorialData.join_previous);
    EXPECT_TRUE(TouchBlocked());

    // The first frames let the delay begin, the 1.5 seconds outlast it, and the last frames let
    // the routine finish and restore the state.
    engine.RunFrames(3);
    engine.AdvanceSeconds(1.5);
    engine.RunFrames(3);
    EXPECT_FALSE(manager().IsTutorialPlaying());
    EXPECT_FALSE(manager().IsCompleted(7)) << "a test records nothing";
    EXPECT_FALSE(Logged("Tutorial finish")) << "nor runs the regular finish";
    EXPECT_EQ(InProgress(), 3);
    EXPECT_FALSE(TouchBlocked());
    EXPECT_EQ(manager().GetTestTutorialStep(), 12);
}

TEST_F(TutorialTestHooksTest, AnIdWithoutRowsChangesNothingAndTheCancelStopsAPlayingTest) {
    manager().RunActionRoutine(manager().StartTestTutorial(99));
    EXPECT_TRUE(Logged("wrong tutorial data"));
    EXPECT_FALSE(manager().IsTutorialPlaying());
    EXPECT_EQ(InProgress(), 0);
    manager().FinishTestTutorial();  // none plays: nothing happens

    TableManager::Instance().tutorialClientDataDic2[8] = {StepRow(8, kWaitForEvent, "[0, 26]")};
    manager().RunActionRoutine(manager().StartTestTutorial(8));
    engine.RunFrames(3);
    ASSERT_TRUE(manager().IsTutorialPlaying());
    manager().FinishTestTutorial();
    // The cancel is checked only after a few frames, which leaves the stopped routine time to wind
    // down.
    engine.RunFrames(3);
    EXPECT_TRUE(Logged("tutorial stopped - 8"));
    EXPECT_FALSE(manager().IsTutorialPlaying());
    EXPECT_EQ(InProgress(), 0);
    EXPECT_FALSE(TouchBlocked());
}

// Away from its start page the tutorial moves there and lets 60 frames pass first; on its start
// page, or with none named, it starts at once.
TEST_F(TutorialTestHooksTest, TheStartPageIsReachedFirstOnlyWhenAnotherPageIsOpen) {
    auto& table = TableManager::Instance().tutorialClientDataDic2;
    table[5] = {StepRow(5, kWaitForEvent, "[0, 26]", "UIMainLobby")};
    table[9] = {StepRow(9, kWaitForEvent, "[0, 26]", "0")};

    // Opens a page other than UIMainLobby, so tutorial 5 has to move while tutorial 9 has no
    // reason to.
    Open(eUIPage::UIDressRoom);
    manager().RunActionRoutine(manager().StartTestTutorial(9));
    EXPECT_TRUE(manager().IsTutorialPlaying()) << "start page 0 starts where it is";
    manager().FinishTestTutorial();
    engine.RunFrames(3);

    manager().RunActionRoutine(manager().StartTestTutorial(5));
    engine.RunFrames(30);
    EXPECT_FALSE(manager().IsTutorialPlaying()) << "still waiting after the move";
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
    // 30 + 31 = 61 frames since the start, just past the 60-frame wait.
    engine.RunFrames(31);
    EXPECT_TRUE(manager().IsTutorialPlaying());
    manager().FinishTestTutorial();
    engine.RunFrames(3);

    // The previous run left UIMainLobby open, so the same row now starts without a single frame
    // passing.
    manager().RunActionRoutine(manager().StartTestTutorial(5));
    EXPECT_TRUE(manager().IsTutorialPlaying()) << "on its start page: at once";
    manager().FinishTestTutorial();
    engine.RunFrames(3);
}

TEST_F(TutorialTestHooksTest, TheLiveSwitchAndThePosedIdHoldWhatWasSet) {
    EXPECT_FALSE(manager().GetRealSimulationOnoff());
    manager().SetRealSimulationOnoff(true);
    EXPECT_TRUE(manager().GetRealSimulationOnoff());
    // The manager is shared between tests, so the switch is turned off again here; the fixture's
    // destructor does not set it itself.
    manager().SetRealSimulationOnoff(false);
    manager().SetTestTutorialStep(21);
    EXPECT_EQ(manager().GetTestTutorialStep(), 21);
    EXPECT_EQ(manager().CurrentTutorialId(), 21) << "what pages compare with";
}

}  // namespace

#endif  // RUNWAY_QA_TOOLS
