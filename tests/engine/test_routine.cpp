#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "support/engine_harness.h"

using engine::Component;
using engine::GameObject;
using engine::Routine;

namespace {

struct Host : Component {
    std::vector<std::string> trace;
    bool flag = false;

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
