// The step runner and the builder on the manual clock: groups and their frames, the outcome of a
// run (end, cancel, a step's failure), passing a step, and the action table.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialBuilder.h"
#include "tutorial/TutorialManager2.h"
#include "ui/ui_fixture.h"

namespace {

using Row = TableManager::TutorialClientData2;

// Each row belongs to tutorial 5. With join set, the row goes into the group of the row before it;
// without join, it opens a new group.
Row MakeRow(int action, bool join) {
    Row row;
    row.tutorial_id = 5;
    row.action = action;
    row.join_previous = join;
    return row;
}

class StepRunner : public uitest::UITest {
protected:
    StepRunner() {
        // The sink lambda holds this fixture's pointer, so the destructor has to put an empty sink
        // back before the log vector goes away.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            log.emplace_back(line);
        });
        // The key "runner-test" is what the destructor removes the listener by, so the two strings
        // must stay the same.
        IngameEvtManager::Instance().AddListener(
            eEvtType::FinishTutorial, "runner-test", [this](const std::vector<std::string>& p) {
                events.push_back(p);
                // Returning false leaves the listener in place: the first test gets three events
                // through this one registration.
                return false;
            });
    }
    ~StepRunner() override {
        IngameEvtManager::Instance().RemoveListener(eEvtType::FinishTutorial, "runner-test");
        engine::Log::SetSink({});
        TutorialManager2::Instance().Clear();
    }

    // A step that records the frame it started in and keeps its source for the test to end.
    TutorialAction::TASK_TutorialAction Recorder(size_t index) {
        return [this, index](const TutorialCmplSrc& src, const TutorialAction::Params&) {
            // Both vectors grow to the highest index started, so their size is that index plus one
            // and not a count of starts. An index that was jumped over would hold frame 0 and an
            // empty source.
            if (started.size() <= index) {
                started.resize(index + 1, 0);
                sources.resize(index + 1);
            }
            started[index] = engine.Time().frameCount;
            sources[index] = src;
        };
    }

    // The routine writes its outcome into the shared result, which the caller reads after running
    // frames. Nothing here advances the clock, so a test decides exactly how far the run gets.
    std::shared_ptr<TutorialAction::PlayResult> Play(TutorialAction& action) {
        auto result = std::make_shared<TutorialAction::PlayResult>();
        TutorialManager2::Instance().StartRoutine(action.Play(result));
        return result;
    }

    // Matches any part of a line, so a caller need not know what the logger puts around the text.
    bool Logged(const std::string& line) const {
        for (const std::string& l : log) {
            if (l.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> log;
    std::vector<std::vector<std::string>> events;
    // Shares its index with sources: entry i belongs to the step made by Recorder(i), whatever its
    // row's action code is.
    std::vector<uint64_t> started;
    std::vector<TutorialCmplSrc> sources;
};

// Rows 102 and 5 form the first group, because the second one joins; row 104 is a group of its
// own. The test ends the sources one at a time to see which of them holds the next group back.
TEST_F(StepRunner, GroupsStartTogetherAndTheNextStartsOneFrameAfterTheLastStepIsDone) {
    TutorialAction action(5);
    action.Add(MakeRow(102, false), Recorder(0), {"0"});
    action.Add(MakeRow(5, true), Recorder(1), {});
    action.Add(MakeRow(104, false), Recorder(2), {});
    // Read before the run is started, so the two opening waits can be counted from it: with begin
    // at 10, both steps of the first group start in frame 12.
    const uint64_t begin = engine.Time().frameCount;
    auto result = Play(action);
    engine.RunFrames(3);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], started[1]);
    EXPECT_EQ(started[0], begin + 2) << "two frame waits before the first group";

    sources[0]->TrySetResult();
    engine.RunFrames(3);
    EXPECT_EQ(started.size(), 2u) << "the group still waits for its second step";
    // Must be read before the source is completed and frames run, since the start of the third
    // step is measured from this frame.
    const uint64_t doneAt = engine.Time().frameCount;
    sources[1]->TrySetResult();
    engine.RunFrames(3);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[2], doneAt + 2) << "the routine stage of the next frame, then one frame";
    sources[2]->TrySetResult();
    engine.RunFrames(2);
    EXPECT_TRUE(result->ended);
    EXPECT_EQ(result->value, 0);

    // The third value is the step's index from zero across both groups, while the log lines below
    // count from one: index 0 is logged as 1/3. The first value stays 102 even for the rows with
    // actions 5 and 104.
    const std::vector<std::vector<std::string>> positions{
        {"102", "5", "0"}, {"102", "5", "1"}, {"102", "5", "2"}};
    EXPECT_EQ(events, positions);
    EXPECT_TRUE(Logged("Play tutorial - 5 - 1/3 (UIDressRoom_GuideToTouchWearTab), param:0"));
    EXPECT_TRUE(Logged("Play tutorial - 5 - 3/3 (UIDressRoom_GuideToTouchStart), param:"));
}

TEST_F(StepRunner, ARunWithoutStepsEndsWithZeroOneFrameLater) {
    TutorialAction action(5);
    auto result = Play(action);
    // Even an empty run doesn't finish inside the call that starts it; a caller has to let a frame
    // pass before reading the result.
    EXPECT_FALSE(result->ended);
    engine.RunFrames(1);
    EXPECT_TRUE(result->ended);
    EXPECT_EQ(result->value, 0);
}

// A skip must never count as a tutorial played to its end, whichever group it comes in.
TEST_F(StepRunner, ACancelEndsTheRunWithMinusOneInAnyGroupAndStartsNoLaterRow) {
    for (const bool lastGroup : {false, true}) {
        SCOPED_TRACE(lastGroup ? "last group" : "middle group");
        // The fixture lives through both passes, so the first pass's entries would otherwise
        // satisfy the size checks of the second.
        started.clear();
        sources.clear();
        TutorialAction action(5);
        action.Add(MakeRow(102, false), Recorder(0), {"0"});
        if (!lastGroup) {
            action.Add(MakeRow(104, false), Recorder(1), {});
        }
        auto result = Play(action);
        engine.RunFrames(3);
        ASSERT_EQ(started.size(), 1u);
        // The step's source is left pending on purpose: the cancel alone has to release the group
        // from its wait. The task list is empty as soon as the call returns, but the result
        // follows only when frames run.
        action.Cancel();
        EXPECT_TRUE(action.Tasks().empty());
        engine.RunFrames(4);
        EXPECT_TRUE(result->ended);
        // A cancelled run still counts as ended, and only the value tells it from a full one,
        // which gives 0. Code that looks at ended alone would take a skip for a completed
        // tutorial.
        EXPECT_EQ(result->value, -1);
        EXPECT_EQ(started.size(), 1u);
    }
}

TEST_F(StepRunner, APassedStepStillStartsButItsGroupDoesNotWaitForIt) {
    TutorialAction action(5);
    action.Add(MakeRow(102, false), Recorder(0), {"0"});
    action.Add(MakeRow(104, false), Recorder(1), {});
    action.Add(MakeRow(5, true), Recorder(2), {});
    auto result = Play(action);
    engine.RunFrames(3);
    // Index 1 is row 104, counted from zero over the whole list. It is passed while the first
    // group is still waiting, so before its own group has begun.
    action.PassStride(1);
    action.PassStride(7);  // outside the list: nothing
    sources[0]->TrySetResult();
    engine.RunFrames(3);
    ASSERT_EQ(started.size(), 3u) << "the passed step's action still runs";
    // Only the joined row's source is completed. The passed step's source stays open to the end,
    // and the run finishes all the same.
    sources[2]->TrySetResult();
    engine.RunFrames(2);
    EXPECT_TRUE(result->ended);
    EXPECT_EQ(result->value, 0);
}

TEST_F(StepRunner, AFailedOrThrowingStepEndsTheRunWithItsFailure) {
    struct Case {
        const char* name;
        std::function<void(const TutorialCmplSrc&)> fail;
        TutorialCompletionSource::eState state;
        std::string error;
    };
    // Both cases end a step through its source. A step that cancels itself gives the run a
    // Cancelled failure with no text, unlike a cancel of the whole action, which ends the run with
    // -1.
    const std::vector<Case> cases{
        {"error", [](const TutorialCmplSrc& s) { s->TrySetException("wear slot not found. id : 9"); },
         TutorialCompletionSource::eState::Error, "wear slot not found. id : 9"},
        {"cancelled", [](const TutorialCmplSrc& s) { s->TrySetCanceled(); },
         TutorialCompletionSource::eState::Cancelled, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        sources.clear();
        TutorialAction action(5);
        action.Add(MakeRow(102, false), Recorder(0), {"0"});
        action.Add(MakeRow(103, true), Recorder(1), {"501"});
        action.Add(MakeRow(104, false), Recorder(2), {});
        auto result = Play(action);
        engine.RunFrames(3);
        c.fail(sources[1]);
        engine.RunFrames(3);
        // A failure leaves ended false, so a caller waiting for a run to be over has to look at
        // failure as well.
        EXPECT_FALSE(result->ended);
        EXPECT_EQ(result->failure, c.state);
        EXPECT_EQ(result->error, c.error);
        // The third row is in the next group; a size of 2 shows that the failure kept that group
        // from starting.
        EXPECT_EQ(started.size(), 2u);
        EXPECT_TRUE(sources[0]->IsPending()) << "the other step of the group is left as it is";
    }
    // Here the source is never touched: the exception leaves the step's own function when "spot"
    // can't be read as a number, and the runner turns its message into the same Error outcome.
    TutorialAction throwing(5);
    throwing.Add(MakeRow(105, false),
                 [](const TutorialCmplSrc&, const TutorialAction::Params& p) {
                     TutorialAction::ParamInt(p, 0);
                 },
                 {"spot"});
    auto result = Play(throwing);
    engine.RunFrames(4);
    EXPECT_EQ(result->failure, TutorialCompletionSource::eState::Error);
    EXPECT_EQ(result->error, "tutorial parameter is not a number: spot");
}

TEST_F(StepRunner, TheBuilderMapsEveryCodeAndSkipsUnknownOnes) {
    // Walks the table of named codes, so a code added there without a mapping in the builder fails
    // here under its name.
    for (const auto& [code, name] : kTutorialActionTypeNames) {
        EXPECT_TRUE(TutorialBuilder::IsKnown(static_cast<int>(code))) << name;
    }
    EXPECT_FALSE(TutorialBuilder::IsKnown(999));

    TutorialBuilder builder;
    EXPECT_EQ(TutorialAction::sTutorialId, 1) << "named 1 until Create";
    builder.Create(5)
        .Append(MakeRow(102, false), 102, {"0"})
        .Append(MakeRow(999, false), 999, {})
        .Append(MakeRow(5, false), 5, {});
    std::shared_ptr<TutorialAction> action = builder.Build();
    EXPECT_EQ(TutorialAction::sTutorialId, 5);
    // Three rows were appended and 999 was dropped without breaking the chain, so the row with
    // action 5 moves up to index 1.
    ASSERT_EQ(action->Tasks().size(), 2u);
    EXPECT_EQ(action->Tasks()[1].tutorialData.action, 5);
}

// A page action started while its page or popup is not the live one: most fail the run with their
// own message, the shop's and the hint's own steps are cancelled, and the purchase confirm is
// done at once (the purchase may already have gone through).
TEST_F(StepRunner, APageActionAwayFromItsPageFailsCancelsOrPassesAsItsCodeSays) {
    using State = TutorialCompletionSource::eState;
    struct Case {
        int code;
        std::vector<std::string> params;
        // A run without a failure keeps Pending in its result, which is why Pending stands for
        // success here and the loop expects ended exactly in that case.
        State failure;  // Pending: the run ends well
        std::string error;
    };
    // Errors are compared as whole strings, so the part after "::" that some messages carry
    // belongs to the expected text.
    const Case cases[] = {
        {301, {}, State::Error, "page is not UIDressRoom"},
        {303, {"501"}, State::Error, "page is not UIShop"},
        {305, {}, State::Pending, ""},
        {401, {"200"}, State::Cancelled, ""},
        {404, {}, State::Cancelled, ""},
        {701, {"0"}, State::Error, "popup is not UIPopupWearNeed"},
        {802, {"701"}, State::Error, "page is not UIDesign"},
        {806, {}, State::Error, "popup is not designCraftPopup"},
        {1104, {}, State::Error, "page is not UIFashionAcademyReady"},
        {1201, {}, State::Error, "popup is not UIPopupProfile"},
        {1305, {}, State::Error, "page is not UIFashionWeekReady"},
        {1601, {}, State::Error, "popup is not UIPopupHint"},
        {1801, {}, State::Error, "page is not UIChapter"},
        {2002, {"0"}, State::Error, "page is not UIGirlTemple"},
        {2005, {"1"}, State::Error, "popup is not popupGift"},
        {2501, {}, State::Error, "page is not bingo :: TutorialAction::Bingo_HighlightRewardInfoBtn"},
        {2903, {"3"}, State::Error,
         "popup is not UIPopupClosetItemSell :: TutorialAction::ClosetSellPopup_GuideToTouchCountCtrlBtn"},
        {3403, {"0"}, State::Error, "page is not UIDesign :: TutorialAction::UIDesign_GuideToTouchSecretLabTab"},
        {2101, {"0"}, State::Error,
         "popup is not UIPopupJangWorkshop :: TutorialAction::PopupJangsWorkshop_HighlightMaterial"},
        {2107, {}, State::Error,
         "page is not UIDesign :: TutorialAction::PopupJangsWorkshopSlots_GuideToTouchCraftingBtn"},
        {2110, {"621"}, State::Error,
         "popup is not popupJangsWorkshopSlots :: TutorialAction::PopupJangsWorkshopSltos_GuideToTouchShowResult"},
        {2712, {}, State::Error, "popup is not UIPopupStageInfo :: TutorialAction::StageInfo_HighlightDispatchBtn"},
        {2702, {"0"}, State::Error,
         "popup is not UIPopupDispatchItemSelect :: TutorialAction::DispatchItemSelect_GuideToTouchWearSlot"},
        {2707, {"1"}, State::Error,
         "popup is not UIPopupDispatchSelectDetail :: TutorialAction::DispatchSelectDetail_GuideToTouchTab"},
        {2711, {}, State::Error,
         "popup is not UIPopupDispatchInfo :: TutorialAction::DispatchInfo_GuideToTouchGoDispatchBtn"},
        {3102, {"0"}, State::Error,
         "page is not UIBrandAmbassador :: TutorialAction::BrandAmbassador_HighlightJoinToBrand"},
    };
    for (const Case& c : cases) {
        TutorialBuilder builder;
        builder.Create(2).Append(MakeRow(c.code, false), c.code, c.params);
        std::shared_ptr<TutorialAction> action = builder.Build();
        auto result = Play(*action);
        engine.RunFrames(6);
        EXPECT_EQ(result->failure, c.failure) << c.code;
        EXPECT_EQ(result->error, c.error) << c.code;
        EXPECT_EQ(result->ended, c.failure == State::Pending) << c.code;
        // Drops what this case left in the manager before the next one starts; the fixture's
        // destructor would do so only after the last case.
        TutorialManager2::Instance().Clear();
    }
}

TEST_F(StepRunner, AWaitForAnEventEndsOnTheWholeMatchingListOnly) {
    TutorialBuilder builder;
    // The first parameter, 0, selects the Enter event and the rest, here just 26, is the list that
    // event must carry.
    builder.Create(5).Append(MakeRow(10003, false), 10003, {"0", "26"});
    std::shared_ptr<TutorialAction> action = builder.Build();
    auto result = Play(*action);
    // Takes the run past its two opening frame waits and into the step before any event is fired.
    engine.RunFrames(3);
    IngameEvtManager& bus = IngameEvtManager::Instance();
    // Two near misses: the right list on another event, then the right event with one value too
    // many. Neither may end the wait.
    bus.FireEvt(eEvtType::OpenPopup, {"26"});
    bus.FireEvt(eEvtType::Enter, {"26", "1"});
    engine.RunFrames(2);
    EXPECT_FALSE(result->ended);
    bus.FireEvt(eEvtType::Enter, {"26"});
    engine.RunFrames(2);
    EXPECT_TRUE(result->ended);
    // The wait's key is built from the tutorial id and the step's number counted from one, hence
    // Tutorial5-1. Once the step is done, its listener must be gone from the bus, which outlives
    // the run.
    const auto& enter = bus.listener[eEvtType::Enter];
    EXPECT_TRUE(std::none_of(enter.begin(), enter.end(),
                             [](const auto& e) { return e.key == "Tutorial5-1"; }));
}

}  // namespace
