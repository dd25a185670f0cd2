#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/routine.h"
#include "support/engine_harness.h"

using engine::Component;
using engine::GameObject;
using engine::Routine;

namespace {

// Anything that says when it is done, as a web request does.
struct Pending {
    bool done = false;
    bool IsDone() const { return done; }
};

struct Host : Component {
    std::vector<std::string> trace;
    bool flag = false;

    // The frame owns what the waits read; the waits only borrow it.
    Routine CoBorrowing(std::shared_ptr<Pending> pending, std::shared_ptr<bool> answered) {
        std::string text = "a text past the small-string buffer, on the heap";
        co_await engine::WaitFor(pending);
        trace.push_back("request done");
        co_await engine::WaitUntil{
            [flag = answered.get(), &text] { return *flag && !text.empty(); }};
        trace.push_back(text);
    }

    Routine CoSteps() {
        trace.push_back("begin");
        co_await engine::NextFrame{};
        trace.push_back("frame");
        co_await engine::WaitForSeconds{1.0f};
        trace.push_back("scaled");
        co_await engine::WaitForSecondsRealtime{1.0f};
        trace.push_back("real");
        co_await engine::WaitUntil{[this] { return flag; }};
        trace.push_back("until");
    }
    Routine CoChild(std::string name) {
        trace.push_back(name + ".start");
        co_await engine::NextFrame{};
        trace.push_back(name + ".end");
    }
    Routine CoParent() {
        trace.push_back("parent.start");
        co_await CoChild("child");
        trace.push_back("parent.end");
    }
    Routine CoThrow() {
        co_await engine::NextFrame{};
        throw std::runtime_error("routine exploded");
    }
    Routine CoForever(std::shared_ptr<int> alive) {
        auto keep = alive;  // released when the frame is destroyed
        while (true) {
            ++*keep;
            co_await engine::NextFrame{};
        }
    }
};

class RoutineTest : public support::EngineTest {
protected:
    RoutineTest() { host = GameObject::Create("host")->AddComponent<Host>(); }
    Host* host;
};

TEST_F(RoutineTest, WaitsResumeAtTheRightFrames) {
    host->StartRoutine(host->CoSteps());
    EXPECT_EQ(host->trace, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    engine.RunFrames(1, 0.25);
    EXPECT_EQ(host->trace.back(), "frame");
    engine.SetTimeScale(0.5f);
    engine.RunFrames(7, 0.25);  // 0.875 s scaled: not yet
    EXPECT_EQ(host->trace.back(), "frame");
    engine.RunFrames(1, 0.25);
    EXPECT_EQ(host->trace.back(), "scaled");
    engine.RunFrames(3, 0.25);
    EXPECT_EQ(host->trace.back(), "scaled") << "real-time waits ignore the time scale";
    engine.RunFrames(1, 0.25);
    EXPECT_EQ(host->trace.back(), "real");
    engine.RunFrames(3);
    EXPECT_EQ(host->trace.back(), "real");
    host->flag = true;
    engine.RunFrames(1);
    EXPECT_EQ(host->trace.back(), "until");
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

// GCC 12 destroys the temporaries of a co_await operand a second time when the routine resumes:
// a wait that owned a shared_ptr or a string freed it twice there. A wait's predicate borrows, so
// there is nothing of it to destroy; what it reads is owned once, by the routine's frame.
template <class F>
constexpr bool kWaitable = requires(F predicate) { engine::WaitUntil{predicate}; };
template <class P>
constexpr bool kWaitsOn = requires { engine::WaitFor(std::declval<P>()); };

TEST_F(RoutineTest, AWaitOwnsNothingOfWhatItWatches) {
    auto token = std::make_shared<int>(7);
    const std::string text = "watched";
    const auto borrows = [p = token.get(), &text] { return *p == 7 && !text.empty(); };
    const auto ownsPointer = [token] { return *token == 7; };
    const auto ownsText = [text] { return !text.empty(); };
    EXPECT_TRUE(kWaitable<decltype(borrows)>);
    EXPECT_FALSE(kWaitable<decltype(ownsPointer)>) << "a shared_ptr captured by the wait";
    EXPECT_FALSE(kWaitable<decltype(ownsText)>) << "a string captured by the wait";
    EXPECT_TRUE(std::is_trivially_destructible_v<engine::WaitUntil>);
    EXPECT_TRUE(kWaitsOn<std::shared_ptr<Pending>&>);
    EXPECT_FALSE(kWaitsOn<std::shared_ptr<Pending>>) << "the pending object must outlive the wait";

    auto pending = std::make_shared<Pending>();
    auto answered = std::make_shared<bool>(false);
    host->StartRoutine(host->CoBorrowing(pending, answered));
    engine.RunFrames(2);
    EXPECT_TRUE(host->trace.empty());
    EXPECT_EQ(pending.use_count(), 2) << "the test's and the routine's, none in the wait";
    pending->done = true;
    engine.RunFrames(1);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"request done"}));
    EXPECT_EQ(pending.use_count(), 2);
    EXPECT_EQ(answered.use_count(), 2);
    *answered = true;
    engine.RunFrames(1);
    EXPECT_EQ(host->trace.back(), "a text past the small-string buffer, on the heap");
    EXPECT_EQ(engine.Routines().Count(), 0u);
    EXPECT_EQ(pending.use_count(), 1) << "released once, with the routine's frame";
    EXPECT_EQ(answered.use_count(), 1);
}

// A wait that ends before it suspends (the predicate already true) resumes at once, and a wait
// whose caller drops its pending object ends rather than reading a freed one.
TEST_F(RoutineTest, AWaitReadsItsCallersPointerAsItStandsNow) {
    struct Dropper : Component {
        std::shared_ptr<Pending> pending = std::make_shared<Pending>();
        int steps = 0;
        Routine CoDrop() {
            co_await engine::WaitUntil{[] { return true; }};
            ++steps;
            co_await engine::WaitFor(pending);
            ++steps;
        }
    };
    auto* dropper = GameObject::Create("dropper")->AddComponent<Dropper>();
    dropper->StartRoutine(dropper->CoDrop());
    EXPECT_EQ(dropper->steps, 1) << "a predicate true at once does not suspend";
    engine.RunFrames(2);
    EXPECT_EQ(dropper->steps, 1);
    dropper->pending.reset();
    engine.RunFrames(1);
    EXPECT_EQ(dropper->steps, 2);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    host->StartRoutine(host->CoParent());
    EXPECT_EQ(host->trace, (std::vector<std::string>{"parent.start", "child.start"}));
    engine.RunFrames(1);
    EXPECT_EQ(host->trace,
              (std::vector<std::string>{"parent.start", "child.start", "child.end", "parent.end"}));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLoggedWithTheObjectName) {
    auto handle = host->StartRoutine(host->CoThrow());
    engine.RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Logged("host"));
    EXPECT_TRUE(Logged("routine exploded"));
}

TEST_F(RoutineTest, StopsOnRequestDeactivationAndDestruction) {
    auto counter = std::make_shared<int>(0);
    auto handle = host->StartRoutine(host->CoForever(counter));
    engine.RunFrames(2);
    EXPECT_EQ(*counter, 3);
    host->StopRoutine(handle);
    engine.RunFrames(2);
    EXPECT_EQ(*counter, 3);
    EXPECT_EQ(counter.use_count(), 1) << "stopping releases the routine's locals";

    host->StartRoutine(host->CoForever(counter));
    host->Owner()->SetActive(false);
    engine.RunFrames(2);
    EXPECT_EQ(*counter, 4);
    EXPECT_FALSE(host->StartRoutine(host->CoForever(counter))) << "inactive objects start nothing";

    host->Owner()->SetActive(true);
    host->StartRoutine(host->CoForever(counter));
    engine::Destroy(host->Owner());
    engine.RunFrames(2);
    EXPECT_EQ(engine.Routines().Count(), 0u);
    EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(RoutineTest, StartedByNameThroughTheClassTable) {
    engine::RoutineTable<Host, std::string> table;
    table.Add("CoChild", &Host::CoChild);
    EXPECT_TRUE(table.Start(*host, "CoChild", "named"));
    EXPECT_FALSE(table.Start(*host, "CoMissing", "x"));
    EXPECT_EQ(host->trace, (std::vector<std::string>{"named.start"}));
}

}  // namespace

// What a routine does in a frame is seen by the end-of-frame stage of that same frame, after the
// late stage, which runs before routines resume.
TEST_F(RoutineTest, TheEndOfFrameStageSeesWhatRoutinesDidInTheFrame) {
    std::vector<std::string> stages;
    const int late = engine.AddStageHook(engine::Engine::Stage::LateUpdate, [&] {
        stages.push_back("late:" + (host->trace.empty() ? "" : host->trace.back()));
    });
    const int end = engine.AddStageHook(engine::Engine::Stage::EndOfFrame, [&] {
        stages.push_back("end:" + (host->trace.empty() ? "" : host->trace.back()));
    });
    host->StartRoutine(host->CoChild("c"));
    engine.RunFrames(1);
    EXPECT_EQ(stages, (std::vector<std::string>{"late:c.start", "end:c.end"}));
    engine.RemoveStageHook(late);
    engine.RemoveStageHook(end);
}

// Hooks run in place, not from a copy, so the list must still read as it stood when the walk
// began: a hook added by another runs from the next walk on, one removed still runs in this one,
// and one both added and removed within a walk never runs.
TEST_F(RoutineTest, StageHooksChangedDuringAWalkTakeEffectAfterIt) {
    using Stage = engine::Engine::Stage;
    std::vector<std::string> ran;
    int second = 0;
    int added = 0;
    const int first = engine.AddStageHook(Stage::LateUpdate, [&] {
        ran.push_back("first");
        if (added == 0) {
            added = engine.AddStageHook(Stage::LateUpdate, [&] { ran.push_back("added"); });
            const int fleeting = engine.AddStageHook(Stage::LateUpdate, [&] { ran.push_back("x"); });
            engine.RemoveStageHook(fleeting);
            engine.RemoveStageHook(second);
        }
    });
    second = engine.AddStageHook(Stage::LateUpdate, [&] { ran.push_back("second"); });
    engine.RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    ran.clear();
    engine.RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
    engine.RemoveStageHook(first);
    engine.RemoveStageHook(added);
    ran.clear();
    engine.RunFrames(1);
    EXPECT_TRUE(ran.empty());
}
