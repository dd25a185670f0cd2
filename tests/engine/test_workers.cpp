#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/dispatch.h"
#include "engine/io_loop.h"
#include "engine/workers.h"
#include "support/engine_harness.h"

namespace {

using Workers = support::EngineTest;

// Queues as many jobs as workers, each waiting (up to `patience`) for all of them to have started,
// and gives how many saw them all: only jobs that run side by side all see it, whatever the
// machine's count. Queued inside a batch that wakes the workers as `wake` says, or one by one.
int JobsThatRanTogether(int workers, std::optional<engine::Workers::Wake> wake,
                        std::chrono::seconds patience) {
    auto started = std::make_shared<std::atomic<int>>(0);
    auto together = std::make_shared<std::atomic<int>>(0);
    auto ended = std::make_shared<std::atomic<int>>(0);
    {
        std::optional<engine::Workers::Batch> batch;
        if (wake) {
            batch.emplace(*wake);
        }
        for (int i = 0; i < workers; ++i) {
            engine::Workers::Run([started, together, ended, workers, patience] {
                ++*started;
                const auto until = std::chrono::steady_clock::now() + patience;
                while (*started < workers && std::chrono::steady_clock::now() < until) {
                    std::this_thread::yield();
                }
                *together += *started >= workers ? 1 : 0;
                ++*ended;
            });
        }
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (*ended < workers && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return together->load();
}

TEST_F(Workers, AJobRunsOffTheMainThreadAndItsPostArrivesInALaterFrame) {
    const std::thread::id main = std::this_thread::get_id();
    auto ranOn = std::make_shared<std::thread::id>();
    bool delivered = false;
    std::thread::id deliveredOn;
    engine::Workers::Run([ranOn, &delivered, &deliveredOn] {
        *ranOn = std::this_thread::get_id();
        engine::Dispatcher::Post([&delivered, &deliveredOn] {
            delivered = true;
            deliveredOn = std::this_thread::get_id();
        });
    });
    EXPECT_FALSE(delivered);
    ASSERT_TRUE(RunUntil([&delivered] { return delivered; }, std::chrono::seconds(30)));
    EXPECT_NE(*ranOn, main);
    EXPECT_EQ(deliveredOn, main);
}

TEST_F(Workers, JobsRunAtTheSameTime) {
    const int workers = static_cast<int>(engine::Workers::ThreadCount());
    EXPECT_EQ(JobsThatRanTogether(workers, std::nullopt, std::chrono::seconds(20)), workers);
}

TEST_F(Workers, AFailingJobLeavesTheWorkersRunningAndStopWaitsForRunningJobs) {
    engine::Workers::Run([] { throw std::runtime_error("disk gone"); });
    std::promise<void> running;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    engine::Workers::Run([&running, finished] {
        running.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        *finished = true;
    });
    running.get_future().wait();
    engine::Workers::Stop();
    EXPECT_TRUE(*finished);
    EXPECT_TRUE(Logged("[Engine] background job failed: disk gone"));

    // Stopped workers start again with the next job.
    std::promise<void> again;
    std::future<void> ran = again.get_future();
    engine::Workers::Run([&again] { again.set_value(); });
    EXPECT_EQ(ran.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    engine::Workers::Stop();
}

// A batch hands its jobs over when it closes, all of them, in their order.
TEST_F(Workers, ABatchsJobsWaitForItsEnd) {
    constexpr int kJobs = 5;
    auto started = std::make_shared<std::atomic<int>>(0);
    {
        const engine::Workers::Batch batch;
        {
            const engine::Workers::Batch inner;  // nested: the outer one hands them over
            for (int i = 0; i < kJobs; ++i) {
                engine::Workers::Run([started] { ++*started; });
            }
        }
        // Long enough for a worker to have started a job handed over by mistake.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(started->load(), 0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (started->load() < kJobs && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(started->load(), kJobs);
}

// A batch's jobs, handed over from the main thread, run side by side however it wakes the
// workers: woken one by one along a chain, each worker wakes the next while jobs wait.
TEST_F(Workers, ABatchsJobsRunAtTheSameTimeHoweverItWakesTheWorkers) {
    const int workers = static_cast<int>(engine::Workers::ThreadCount());
    for (const auto wake : {engine::Workers::Wake::All, engine::Workers::Wake::Chained}) {
        SCOPED_TRACE(wake == engine::Workers::Wake::All ? "all" : "chained");
        // Idle workers, waiting to be woken: the threads started by an earlier job have gone
        // back to waiting.
        engine::Workers::Stop();
        std::promise<void> first;
        engine::Workers::Run([&first] { first.set_value(); });
        first.get_future().wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(JobsThatRanTogether(workers, wake, std::chrono::seconds(10)), workers);
    }
}

// Shares queued next with chained wake-ups, from a thread that goes on with its own work, go
// ahead of a job already waiting and still all run side by side: the one worker woken wakes the
// rest.
TEST_F(Workers, SharesQueuedNextWithChainedWakeUpsRunAheadAndTogether) {
    const int workers = static_cast<int>(engine::Workers::ThreadCount());
    // Every worker held, so the job queued plainly waits behind them.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    auto holding = std::make_shared<std::atomic<int>>(0);
    for (int i = 0; i < workers; ++i) {
        engine::Workers::Run([released, holding] {
            ++*holding;
            released.wait();
        });
    }
    const auto held = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (*holding < workers && std::chrono::steady_clock::now() < held) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(holding->load(), workers);
    auto started = std::make_shared<std::atomic<int>>(0);
    auto together = std::make_shared<std::atomic<int>>(0);
    auto ended = std::make_shared<std::atomic<int>>(0);
    auto sharesBeforeIt = std::make_shared<std::atomic<int>>(-1);
    engine::Workers::Run([started, sharesBeforeIt] { *sharesBeforeIt = started->load(); });
    std::vector<std::function<void()>> shares;
    for (int i = 0; i < workers; ++i) {
        shares.emplace_back([started, together, ended, workers] {
            ++*started;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (*started < workers && std::chrono::steady_clock::now() < until) {
                std::this_thread::yield();
            }
            *together += *started >= workers ? 1 : 0;
            ++*ended;
        });
    }
    engine::Workers::RunNext(std::move(shares), engine::Workers::Wake::Chained);
    release.set_value();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((*ended < workers || *sharesBeforeIt < 0) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(together->load(), workers);
    EXPECT_EQ(sharesBeforeIt->load(), workers);
}

// The end of a job queued quiet wakes no frame loop waiting on the sockets while other work goes
// on, and the end that leaves the workers with nothing to do does; any other job's end wakes it.
TEST_F(Workers, QuietJobsWakeTheFrameLoopOnlyOnceTheWorkersSettle) {
    if (engine::Workers::ThreadCount() < 2) {
        GTEST_SKIP() << "the held job and the quick one need a worker each";
    }
    using namespace std::chrono_literals;
    const auto waited = [] {
        const auto start = std::chrono::steady_clock::now();
        engine::IoLoop::Get().Wait(0.3);
        return std::chrono::steady_clock::now() - start;
    };
    for (const bool quiet : {true, false}) {
        SCOPED_TRACE(quiet);
        engine::IoLoop::Get().Wait(0.05);  // a wake an earlier job left
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        std::promise<void> ended;
        {
            std::optional<engine::Workers::Quiet> held;
            if (quiet) {
                held.emplace();
            }
            engine::Workers::Run([released] { released.wait(); });
            engine::Workers::Run([&ended] { ended.set_value(); });
        }
        ended.get_future().wait();
        if (quiet) {
            EXPECT_GE(waited(), 250ms);
        } else {
            EXPECT_LT(waited(), 250ms);
        }
        release.set_value();
        EXPECT_LT(waited(), 250ms);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (engine::Workers::Busy() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
    }
}

// Jobs queued aside, and the jobs they queue in turn, run but leave Busy false unless an
// Awaiting is held; a job queued beside them, or after the scope, counts as before.
TEST_F(Workers, JobsQueuedAsideAreNotCountedBusy) {
    if (engine::Workers::ThreadCount() < 3) {
        GTEST_SKIP() << "the two aside jobs and the counted one need a worker each";
    }
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    auto ran = std::make_shared<std::atomic<int>>(0);
    ASSERT_FALSE(engine::Workers::Busy());
    {
        const engine::Workers::Aside aside;
        engine::Workers::Run([released, ran] {
            engine::Workers::RunNext([released, ran] {
                released.wait();
                ++*ran;
            });
            released.wait();
            ++*ran;
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Until the first job has queued the second, then while both wait; counted while the game
    // says it waits for them.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(engine::Workers::Busy());
    {
        const engine::Workers::Awaiting awaiting;
        EXPECT_TRUE(engine::Workers::Busy());
    }
    EXPECT_FALSE(engine::Workers::Busy());

    std::promise<void> releaseCounted;
    std::shared_future<void> countedReleased = releaseCounted.get_future().share();
    engine::Workers::Run([countedReleased, ran] {
        countedReleased.wait();
        ++*ran;
    });
    EXPECT_TRUE(engine::Workers::Busy());
    releaseCounted.set_value();
    while (ran->load() < 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    while (engine::Workers::Busy() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(engine::Workers::Busy());
    EXPECT_EQ(ran->load(), 1);  // the aside jobs are still waiting

    release.set_value();
    while (ran->load() < 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(ran->load(), 3);
}

}  // namespace
