#include "engine/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

struct Pool {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    bool stopping = false;

    // A process may end with an engine still alive: its workers are joined, not abandoned.
    ~Pool() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            jobs.clear();
        }
        wake.notify_all();
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

void Work(Pool& pool) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(pool.mutex);
            pool.wake.wait(lock, [&pool] { return pool.stopping || !pool.jobs.empty(); });
            if (pool.stopping) {
                return;
            }
            job = std::move(pool.jobs.front());
            pool.jobs.pop_front();
        }
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error("Engine", std::string("background job failed: ") + e.what());
        } catch (...) {
            Log::Error("Engine", "background job failed with an unknown exception");
        }
    }
}

}  // namespace

std::size_t Workers::ThreadCount() {
    const std::size_t cores = std::max(2u, std::thread::hardware_concurrency());
    return std::min<std::size_t>(3, cores - 1);
}

void Workers::Run(std::function<void()> job) {
    Pool& pool = ThePool();
    {
        std::lock_guard lock(pool.mutex);
        if (pool.stopping) {
            return;  // the engine is going away; what the job would post could not be delivered
        }
        pool.jobs.push_back(std::move(job));
        if (pool.threads.empty()) {
            for (std::size_t i = 0; i < ThreadCount(); ++i) {
                pool.threads.emplace_back(Work, std::ref(pool));
            }
        }
    }
    pool.wake.notify_one();
}

void Workers::Stop() {
    Pool& pool = ThePool();
    std::vector<std::thread> threads;
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(pool.mutex);
        pool.stopping = true;
        threads.swap(pool.threads);
        dropped.swap(pool.jobs);
    }
    pool.wake.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::lock_guard lock(pool.mutex);
    pool.stopping = false;
    // `dropped` goes when this returns, outside the lock: a job's captures may be large.
}

}  // namespace engine
