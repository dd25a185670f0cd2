// The server clock, the one-second tick events, the calendar boundaries and the keyed timers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/platform/platform.h"
#include "support/engine_harness.h"

namespace {

// Reads a date text for the tests. A bad text is reported as a failure and gives the default date,
// so the caller carries on without touching an empty optional. EXPECT is used because ASSERT
// cannot return from a function that has a result.
DateTime At(const char* text) {
    const std::optional<DateTime> parsed = DateTime::ParseExact(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(DateTime());
}

// Fixture around the shared TimeManager. The reference is taken once, so a test that destroys the
// manager has to fetch a new one and leave this one alone.
class TimeManagerTest : public support::EngineTest {
protected:
    TimeManagerTest() : time(TimeManager::Instance()) {}

    // One frame that advances the clock by exactly `seconds`.
    void Frame(double seconds) { engine.RunFrames(1, seconds); }

    // Registers a tick event that appends its name to `fired`.
    void AddRecorder(const std::string& name) {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        time.AddTickEvent(name, [this, name] { fired.push_back(name); });
    }

    TimeManager& time;
    std::vector<std::string> fired;
};

// ---- ticks ----

TEST_F(TimeManagerTest, OneTickPerFrameWithTheRestCarriedOver) {
    AddRecorder("t");
    Frame(2.5);  // one tick, 1.5 s left
    EXPECT_EQ(fired.size(), 1u);
    Frame(0.0);  // another, about 0.5 s left
    EXPECT_EQ(fired.size(), 2u);
    Frame(0.0);
    EXPECT_EQ(fired.size(), 2u);
    // The half second left over plus this half second makes a whole one, so the rest is carried
    // across frames and not dropped.
    Frame(0.5);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(TimeManagerTest, TicksFollowRealTimeAndCatchUpOnePerFrameAfterAStall) {
    AddRecorder("t");
    // Twelve quarter seconds are 3 s, one tick for each.
    engine.RunFrames(12, 0.25);
    EXPECT_EQ(fired.size(), 3u);

    Frame(10.0);  // a stall: ten seconds owed, paid one per frame
    // The stalled frame itself paid the first of the ten ticks, giving 4 in all. Nine frames of no
    // length pay the other nine, ending at 13, and the frame after the loop finds nothing owed.
    for (int frame = 1; frame <= 9; ++frame) {
        EXPECT_EQ(fired.size(), 3u + static_cast<size_t>(frame));
        Frame(0.0);
    }
    EXPECT_EQ(fired.size(), 13u);
    Frame(0.0);
    EXPECT_EQ(fired.size(), 13u);
}

TEST_F(TimeManagerTest, TimeBeforeTheManagerExistedOwesNoTicks) {
    Destroy(time.Owner());
    // A frame of no length lets the destruction finish before the clock moves on.
    Frame(0.0);
    engine.AdvanceSeconds(100.0, 1.0);  // no manager while this passes

    // Instance makes a new manager here, and its count has to start now. If the 100 s were owed,
    // the three frames below would already tick; instead the first tick comes with the fourth
    // quarter second.
    TimeManager& late = TimeManager::Instance();
    int ticks = 0;
    late.AddTickEvent("t", [&ticks] { ++ticks; });
    engine.RunFrames(3, 0.25);
    EXPECT_EQ(ticks, 0);
    Frame(0.25);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimeManagerTest, TicksRunInRegistrationOrderAndTheFirstRegistrationWins) {
    AddRecorder("b");
    AddRecorder("a");
    // The name is taken, so this callback is dropped and the first one keeps both its place and
    // its function.
    time.AddTickEvent("b", [this] { fired.push_back("second b"); });
    // Removing a name that was not registered does nothing.
    time.RemoveTickEvent("unknown");
    Frame(1.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "a"}));

    // A name removed and added again goes to the end.
    time.RemoveTickEvent("b");
    AddRecorder("b");
    fired.clear();
    Frame(1.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TimeManagerTest, CallbacksChangingTheEventsAffectOnlyTheNextTick) {
    // Captured state that dies with the callback object, so a callback run after its removal
    // would be caught by the address sanitizer.
    auto payload = std::make_shared<std::string>("victim");
    // Removes itself and a later event and adds a third, all in the middle of a tick. That tick
    // still runs the events it began with, so "victim" fires once more and "late" waits for the
    // next one.
    time.AddTickEvent("remover", [this] {
        fired.push_back("remover");
        time.RemoveTickEvent("remover");
        time.RemoveTickEvent("victim");
        time.AddTickEvent("late", [this] { fired.push_back("late"); });
    });
    time.AddTickEvent("victim", [this, payload] { fired.push_back(*payload); });
    // Leaves the callback as the only owner of the string.
    payload.reset();

    Frame(1.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"remover", "victim"}));
    fired.clear();
    Frame(1.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"late"}));
}

TEST_F(TimeManagerTest, ClearRemovesEveryTickButKeepsTheClock) {
    time.StartTimer(At("2024-05-01 10:00:00"));
    AddRecorder("a");
    AddRecorder("b");
    Frame(0.5);
    time.Clear();
    Frame(1.0);
    EXPECT_TRUE(fired.empty());
    // The clock counts the half second before Clear and the second after it. The date text holds
    // whole seconds only, so the fraction is added separately.
    EXPECT_EQ(time.presentServerTime(), At("2024-05-01 10:00:01").AddSeconds(0.5));

    AddRecorder("a");  // pages add theirs again after a reset
    Frame(1.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
}

// As with removal, the tick in progress runs to its end, so "after" still fires; the following
// second fires nothing.
TEST_F(TimeManagerTest, ClearFromInsideATickStillFinishesThatTick) {
    time.AddTickEvent("reset", [this] {
        fired.push_back("reset");
        time.Clear();
    });
    AddRecorder("after");
    Frame(1.0);
    EXPECT_EQ(fired, (std::vector<std::string>{"reset", "after"}));
    Frame(1.0);
    EXPECT_EQ(fired.size(), 2u);
}

// ---- server clock ----

TEST_F(TimeManagerTest, BeforeLoginNowIsTheSmallestDatePlusRealTime) {
    engine.RunFrames(4, 0.25);
    // With no StartTimer yet, the base is the smallest date, and the 1.0 s of frames is counted on
    // top of it.
    EXPECT_EQ(time.presentServerTime(), DateTime::MinValue().AddSeconds(1.0));
}

TEST_F(TimeManagerTest, ServerTimeIsTheLoginTimePlusRealTimeElapsed) {
    engine.RunFrames(40, 0.25);  // real time before login does not count
    time.StartTimer(At("2024-02-29 23:59:00"));
    time.SetLoginTime();
    EXPECT_EQ(time.presentServerTime(), At("2024-02-29 23:59:00"));

    // From 23:59:00, 60 s reach midnight and 30.5 s remain, so the result lands on 1 March after
    // the leap day. Quarter seconds are exact in binary, which is why the sums can be compared for
    // equality.
    engine.RunFrames(362, 0.25);  // 90.5 s
    EXPECT_EQ(time.presentServerTime(), At("2024-03-01 00:00:30").AddSeconds(0.5));
    EXPECT_DOUBLE_EQ(time.realTimeSinceLogin(), 90.5);
    EXPECT_DOUBLE_EQ(time.presentLocalTime(), 90.5);
    EXPECT_EQ(time.startServerTime(), At("2024-02-29 23:59:00"));

    // The next login re-bases the clock.
    time.StartTimer(At("2024-03-02 08:00:00"));
    Frame(2.0);
    EXPECT_EQ(time.presentServerTime(), At("2024-03-02 08:00:02"));
}

TEST_F(TimeManagerTest, ServerTimeStaysExactAfterMonthsOfRunning) {
    // Half a year of real time: a single-precision clock would be off by whole seconds here.
    engine.RunFrames(1, 182.0 * 86400.0 + 0.25);
    // The clock stands at 15,724,800.25 s. A float can only step by whole seconds at that size, so
    // the quarter-second frames below would be lost; a double keeps them.
    time.StartTimer(At("2024-01-01 00:00:00"));
    engine.RunFrames(4, 0.25);
    EXPECT_EQ(time.presentServerTime(), At("2024-01-01 00:00:01"));
}

TEST_F(TimeManagerTest, UpdateServerTimeReplacesTheStartWithoutRebasing) {
    time.StartTimer(At("2024-05-01 10:00:00"));
    engine.RunFrames(40, 0.25);

    // Handing back the same start changes nothing, and the 10 s already run still count.
    // StartTimer with this date would have put the clock back to 10:00:00.
    time.UpdateServerTime(time.startServerTime());
    EXPECT_EQ(time.presentServerTime(), At("2024-05-01 10:00:10"));

    // Only the start moves, so now becomes the new start plus the same 10 s.
    time.UpdateServerTime(At("2024-05-01 12:00:00"));
    EXPECT_EQ(time.presentServerTime(), At("2024-05-01 12:00:10"));
    EXPECT_EQ(time.startServerTime(), At("2024-05-01 12:00:00"));
}

TEST_F(TimeManagerTest, TestFncMovesNowAndStartButNotTicksOrTimers) {
    time.StartTimer(At("2024-05-06 01:00:00"));  // a Monday
    AddRecorder("t");
    std::vector<float> values;
    TimerAction action([&values](float value) { values.push_back(value); });
    time.Register("countdown", STTime(10, 0, 1.0f), false);
    time.AddEvent("countdown", action);
    Frame(0.5);

    // The argument is in hours. Going back two crosses midnight from Monday into Sunday 5 May, so
    // the week's first day jumps back to 29 April.
    time.TestFnc(-2);
    EXPECT_EQ(time.presentServerTime(), At("2024-05-05 23:00:00").AddSeconds(0.5));
    EXPECT_EQ(time.startServerTime(), At("2024-05-05 23:00:00"));
    EXPECT_EQ(time.FirstDayOfWeek(), At("2024-04-29 00:00:00"));

    Frame(0.5);
    EXPECT_EQ(fired.size(), 1u);
    // One real second has passed since the countdown began at 10, so it reports 9; the two-hour
    // shift does not enter into it.
    EXPECT_EQ(values, (std::vector<float>{9.0f}));
}

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values off the half, such as
// 2.25 and 2.75, go to the nearest whole number.
TEST_F(TimeManagerTest, TotalPlayTimeRoundsHalvesToEven) {
    const struct {
        double seconds;
        int expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {2.25, 2}, {2.75, 3}, {10800.0, 10800}};
    for (const auto& c : cases) {
        // Restarts the play time, so that each case measures only its own frame.
        time.SetLoginTime();
        Frame(c.seconds);
        EXPECT_EQ(time.totalPlayTime(), c.expected) << c.seconds;
    }
}

TEST_F(TimeManagerTest, SettingNowSyncsAgainstTheDeviceClockAndLogsIt) {
    using namespace std::chrono;
    const DateTime serverNow = At("2024-05-01 10:00:00");
    // The device's local reading is 100.75 s ahead of the server time given.
    const sys_time<nanoseconds> utc = serverNow.ToTimePoint() + milliseconds(100750) - hours(9);
    // The override takes UTC and an offset. The nine hours subtracted above are added back by the
    // offset, so the local reading is 10:01:40.75. The cast is explicit because the system clock
    // may count in coarser units than nanoseconds.
    engine::DeviceClock::SetOverride(time_point_cast<system_clock::duration>(utc), hours(9));
    engine.RunFrames(800, 0.25);  // 200 s of real time

    time.SetPresentServerTime(serverNow);

    // The fraction of the 100.75 s difference is dropped: the figure is exactly 100.
    EXPECT_DOUBLE_EQ(time.realTimeSinceLogin(), 100.0);
    EXPECT_TRUE(Logged("LocalTime : 2024-05-01 10:01:40"));
    EXPECT_TRUE(Logged("ServerTime : 2024-05-01 10:00:00"));
    EXPECT_TRUE(Logged("ElapsedTime : 100"));
    EXPECT_TRUE(Logged("realTimeSinceLogin : 100"));
}

// ---- calendar boundaries ----

TEST_F(TimeManagerTest, CalendarBoundariesAcrossWeekMonthAndLeapYearEdges) {
    // Each row gives a moment and the boundaries expected for it. Weeks run from Monday to Sunday,
    // and the "last" columns hold midnight at the start of the last day, not its end.
    const struct {
        const char* now;
        const char* nextDay;
        const char* firstOfWeek;
        const char* lastOfWeek;
        const char* firstOfNextWeek;
        const char* firstOfMonth;
        const char* lastOfMonth;
        const char* firstOfNextMonth;
    } cases[] = {
        // A Sunday belongs to the week that began six days earlier.
        {"2024-03-10 15:00:00", "2024-03-11 00:00:00", "2024-03-04 00:00:00", "2024-03-10 00:00:00",
         "2024-03-11 00:00:00", "2024-03-01 00:00:00", "2024-03-31 00:00:00",
         "2024-04-01 00:00:00"},
        // Just after midnight on a Monday.
        {"2024-03-11 00:30:00", "2024-03-12 00:00:00", "2024-03-11 00:00:00", "2024-03-17 00:00:00",
         "2024-03-18 00:00:00", "2024-03-01 00:00:00", "2024-03-31 00:00:00",
         "2024-04-01 00:00:00"},
        // A leap February; its week began in January.
        {"2024-02-01 12:00:00", "2024-02-02 00:00:00", "2024-01-29 00:00:00", "2024-02-04 00:00:00",
         "2024-02-05 00:00:00", "2024-02-01 00:00:00", "2024-02-29 00:00:00",
         "2024-03-01 00:00:00"},
        // The leap day itself, with its week ending in March.
        {"2024-02-29 23:59:59", "2024-03-01 00:00:00", "2024-02-26 00:00:00", "2024-03-03 00:00:00",
         "2024-03-04 00:00:00", "2024-02-01 00:00:00", "2024-02-29 00:00:00",
         "2024-03-01 00:00:00"},
        // A common February.
        {"2023-02-28 23:59:59", "2023-03-01 00:00:00", "2023-02-27 00:00:00", "2023-03-05 00:00:00",
         "2023-03-06 00:00:00", "2023-02-01 00:00:00", "2023-02-28 00:00:00",
         "2023-03-01 00:00:00"},
        // Centuries: 2100 is not a leap year, 2000 is.
        {"2100-02-15 08:00:00", "2100-02-16 00:00:00", "2100-02-15 00:00:00", "2100-02-21 00:00:00",
         "2100-02-22 00:00:00", "2100-02-01 00:00:00", "2100-02-28 00:00:00",
         "2100-03-01 00:00:00"},
        {"2000-02-15 08:00:00", "2000-02-16 00:00:00", "2000-02-14 00:00:00", "2000-02-20 00:00:00",
         "2000-02-21 00:00:00", "2000-02-01 00:00:00", "2000-02-29 00:00:00",
         "2000-03-01 00:00:00"},
        // The year's last hour, in a week that ends in the next year.
        {"2024-12-31 23:00:00", "2025-01-01 00:00:00", "2024-12-30 00:00:00", "2025-01-05 00:00:00",
         "2025-01-06 00:00:00", "2024-12-01 00:00:00", "2024-12-31 00:00:00",
         "2025-01-01 00:00:00"},
    };
    for (const auto& c : cases) {
        // Sets the clock to the row's moment; no frame runs in between, so now is exactly that
        // text.
        time.StartTimer(At(c.now));
        // Adds the row's moment to any failure message, since the checks are the same lines for
        // all rows.
        SCOPED_TRACE(c.now);
        EXPECT_EQ(time.NextDay(), At(c.nextDay));
        EXPECT_EQ(time.FirstDayOfWeek(), At(c.firstOfWeek));
        EXPECT_EQ(time.LastDayOfWeek(), At(c.lastOfWeek));
        EXPECT_EQ(time.FirstDayOfNextWeek(), At(c.firstOfNextWeek));
        EXPECT_EQ(time.FirstDayOfMonth(), At(c.firstOfMonth));
        EXPECT_EQ(time.LastDayOfMonth(), At(c.lastOfMonth));
        EXPECT_EQ(time.FirstDayOfNextMonth(), At(c.firstOfNextMonth));
    }
}

TEST_F(TimeManagerTest, BoundariesFollowTheClockAcrossMidnight) {
    time.StartTimer(At("2024-03-31 23:59:59"));  // a Sunday, the month's last second
    EXPECT_EQ(time.NextDay(), At("2024-04-01 00:00:00"));
    EXPECT_EQ(time.FirstDayOfMonth(), At("2024-03-01 00:00:00"));
    // One second lands exactly on midnight of Monday 1 April. The next day is then the 2nd, not
    // the midnight just reached, and the week and month are the new ones.
    engine.RunFrames(4, 0.25);
    EXPECT_EQ(time.NextDay(), At("2024-04-02 00:00:00"));
    EXPECT_EQ(time.FirstDayOfWeek(), At("2024-04-01 00:00:00"));
    EXPECT_EQ(time.LastDayOfMonth(), At("2024-04-30 00:00:00"));
}

// ---- keyed timers ----

class KeyedTimerTest : public TimeManagerTest {
protected:
    // The clock is started before any timer is registered, because StartTimer also empties the
    // registry.
    KeyedTimerTest() { time.StartTimer(At("2024-05-01 10:00:00")); }

    // Makes an action that appends each reported value to values. A test that needs the same
    // callback twice must keep one action and copy it.
    TimerAction Recorder() {
        return TimerAction([this](float value) { values.push_back(value); });
    }

    std::vector<float> values;
};

TEST_F(KeyedTimerTest, CountdownReportsProgressThenEndsAndUnregisters) {
    // The three numbers are the starting count, how far below zero it may run, and the seconds
    // between reports.
    ASSERT_NE(time.Register("k", STTime(3, 0, 1.0f), false), nullptr);
    time.AddEvent("k", Recorder());
    engine.RunFrames(5, 0.5);
    // After 2.5 s there have been reports at 1 s and 2 s, each giving the time left.
    EXPECT_EQ(values, (std::vector<float>{2.0f, 1.0f}));
    EXPECT_TRUE(time.isRegistered("k"));

    Frame(0.5);
    // The last 1.0 is what the end itself reports, not time left, which is zero by now.
    EXPECT_EQ(values, (std::vector<float>{2.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(time.isRegistered("k"));
    EXPECT_EQ(time.GetTimer("k"), nullptr);
}

TEST_F(KeyedTimerTest, DestinationLetsTheCountRunPastZero) {
    time.Register("k", STTime(1, 2, 10.0f), false);
    time.AddEvent("k", Recorder());
    // The count ends at -2, so a start of 1 takes 3 s in all. The 10 s interval is never reached,
    // and the end is the only report.
    engine.RunFrames(5, 0.5);  // remaining -1.5: not yet at -2
    EXPECT_TRUE(values.empty());
    Frame(0.5);
    EXPECT_EQ(values, (std::vector<float>{1.0f}));
    EXPECT_FALSE(time.isRegistered("k"));
}

TEST_F(KeyedTimerTest, LoopingTimerRestartsAndStays) {
    time.Register("loop", STTime(2, 0, 100.0f), true);
    time.AddEvent("loop", Recorder());
    // Six seconds are three rounds of two. The long interval keeps progress reports out, so each
    // 1.0 marks the end of a round, and the count stands at its full 2.0 again afterwards.
    engine.RunFrames(12, 0.5);
    EXPECT_EQ(values, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(time.isRegistered("loop"));
    EXPECT_FLOAT_EQ(time.GetTimer("loop")->m_fTimeCurrent, 2.0f);
}

TEST_F(KeyedTimerTest, DuplicateKeyIsRefusedWithAnErrorLine) {
    const auto first = time.Register("k", STTime(5, 0, 1.0f), false);
    // A refused registration returns null and leaves the first timer, with its count of 5, as it
    // was.
    EXPECT_EQ(time.Register("k", STTime(9, 0, 1.0f), true), nullptr);
    EXPECT_TRUE(Logged("[TimeManager] TimeManager::Register, duplicated key value : k"));
    EXPECT_EQ(time.GetTimer("k"), first);
    EXPECT_FLOAT_EQ(first->m_fTimeCurrent, 5.0f);
}

TEST_F(KeyedTimerTest, EventsAttachOnceAndTheLastRemovalPausesTheTimer) {
    // A count of 100 cannot run out during the test, so only the callbacks decide what happens to
    // the timer.
    const auto timer = time.Register("k", STTime(100, 0, 1.0f), false);
    const TimerAction action = Recorder();
    const TimerAction copy = action;  // a copy is the same callback
    time.AddEvent("k", action);
    time.AddEvent("k", copy);
    // An unknown key is passed over without adding a timer.
    time.AddEvent("unknown", action);
    EXPECT_TRUE(Logged("TimeManager::AddEvent - k, callbacks = 1"));
    EXPECT_TRUE(Logged("TimeManager::AddEvent - k, has event already"));
    EXPECT_EQ(timer->m_pCallBackAction.size(), 1u);

    Frame(1.0);
    EXPECT_EQ(values, (std::vector<float>{99.0f}));
    // The copy removes the original, and with no callback left the timer stops running.
    time.RemoveEvent("k", copy);
    EXPECT_FALSE(timer->m_bRunning);
    Frame(1.0);
    EXPECT_EQ(values.size(), 1u);

    // Attaching again runs it, and the paused time is caught up against real time.
    time.AddEvent("k", action);
    Frame(1.0);
    // Three seconds have passed since registration, one of them paused, and the count is 97, not
    // 98. The two seconds caught up give a single report.
    EXPECT_EQ(values, (std::vector<float>{99.0f, 97.0f}));
}

TEST_F(KeyedTimerTest, TimerMayUnregisterItselfAndRegisterAnotherFromItsCallback) {
    time.Register("a", STTime(100, 0, 1.0f), false);
    time.Register("b", STTime(100, 0, 1.0f), false);
    std::vector<std::string> calls;
    time.AddEvent("a", TimerAction([&](float) {
                      calls.push_back("a");
                      // Drops the timer whose callback is running, which then has to go on working
                      // until it returns.
                      time.UnRegister("a");
                      time.UnRegister("b");
                      time.Register("c", STTime(100, 0, 1.0f), false);
                      time.AddEvent("c", TimerAction([&](float) { calls.push_back("c"); }));
                  }));
    time.AddEvent("b", TimerAction([&](float) { calls.push_back("b"); }));

    Frame(1.0);
    // Unregistered by "a", "b" is not called even in this frame, unlike a removed tick event,
    // which still finishes its tick. "c" has to wait for its own first second.
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    Frame(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(KeyedTimerTest, RegistryStopsAndRunsAsAWhole) {
    time.Register("k", STTime(100, 0, 1.0f), false);
    time.AddEvent("k", Recorder());
    time.Stop();
    EXPECT_FALSE(time.isRunning());
    Frame(1.0);
    EXPECT_TRUE(values.empty());
    time.Begin();
    Frame(1.0);
    // The second spent stopped counts as well: 100 less 2, in one report.
    EXPECT_EQ(values, (std::vector<float>{98.0f}));

    // Stops this one timer while the registry as a whole keeps running.
    time.Pause("k");
    Frame(1.0);
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(KeyedTimerTest, UpdateTimeInfoRestartsTheCount) {
    const auto timer = time.Register("k", STTime(10, 0, 1.0f), false);
    time.AddEvent("k", Recorder());
    engine.RunFrames(3, 1.0);
    time.Pause("k");
    engine.RunFrames(5, 1.0);

    // The existing timer is changed in place, so the pointer taken at registration still shows the
    // new count.
    time.UpdateTimeInfo("k", STTime(50, 0, 1.0f), true);  // refreshed: the pause is forgotten
    EXPECT_TRUE(timer->m_bRunning);
    EXPECT_FLOAT_EQ(timer->m_fTimeCurrent, 50.0f);
    Frame(1.0);
    EXPECT_FLOAT_EQ(timer->m_fTimeCurrent, 49.0f);
    // 9, 8 and 7 come from the first count. The five paused seconds are not taken off the new one,
    // which goes from 50 to 49.
    EXPECT_EQ(values, (std::vector<float>{9.0f, 8.0f, 7.0f, 49.0f}));
}

TEST_F(KeyedTimerTest, ReleaseAndStartTimerDropTheRegistry) {
    time.Register("k", STTime(10, 0, 1.0f), false);
    time.Release();
    EXPECT_EQ(time.GetTimer("k"), nullptr);
    EXPECT_FALSE(time.isRegistered("k"));

    // Release has freed the key, so it can be registered again before StartTimer empties the
    // registry a second time.
    time.Register("k", STTime(10, 0, 1.0f), false);
    time.StartTimer(At("2024-05-02 10:00:00"));
    EXPECT_FALSE(time.isRegistered("k"));
}

}  // namespace
