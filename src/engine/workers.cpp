#include "engine/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io_loop.h"
#include "engine/log.h"

namespace engine {
namespace {

struct Pool {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    std::size_t running = 0;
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
            ++pool.running;
        }
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error("Engine", std::string("background job failed: ") + e.what());
        } catch (...) {
            Log::Error("Engine", "background job failed with an unknown exception");
        }
        job = nullptr;  // its captures go before it counts as done
        {
            std::lock_guard lock(pool.mutex);
            --pool.running;
        }
        // A frame waiting for the workers ends its wait: a job that posts nothing (one freeing
        // memory) still changes what Busy() says.
        IoLoop::Get().Wake();
    }
}

}  // namespace

std::size_t Workers::ThreadCount() {
    const std::size_t cores = std::max(2u, std::thread::hardware_concurrency());
    return std::min<std::size_t>(6, cores - 1);
}

namespace {

thread_local Workers::Batch* t_batch = nullptr;

// Queues `jobs` in their order and wakes as many workers as there are jobs. False when the pool
// is stopping: the engine is going away, and what the jobs would post could not be delivered.
bool Queue(Pool& pool, std::vector<std::function<void()>>& jobs, bool ahead = false) {
    {
        std::lock_guard lock(pool.mutex);
        if (pool.stopping) {
            return false;
        }
        if (ahead) {
            pool.jobs.insert(pool.jobs.begin(), std::make_move_iterator(jobs.begin()),
                             std::make_move_iterator(jobs.end()));
        } else {
            for (std::function<void()>& job : jobs) {
                pool.jobs.push_back(std::move(job));
            }
        }
        if (pool.threads.empty()) {
            for (std::size_t i = 0; i < Workers::ThreadCount(); ++i) {
                pool.threads.emplace_back(Work, std::ref(pool));
            }
        }
    }
    if (jobs.size() == 1) {
        pool.wake.notify_one();
    } else {
        pool.wake.notify_all();
    }
    return true;
}

}  // namespace

void Workers::Run(std::function<void()> job) {
    if (t_batch != nullptr) {
        t_batch->jobs_.push_back(std::move(job));
        return;
    }
    std::vector<std::function<void()>> jobs;
    jobs.push_back(std::move(job));
    Queue(ThePool(), jobs);
}

void Workers::RunNext(std::function<void()> job) {
    std::vector<std::function<void()>> jobs;
    jobs.push_back(std::move(job));
    Queue(ThePool(), jobs, true);
}

Workers::Batch::Batch() : outer_(t_batch) {
    if (outer_ == nullptr) {
        t_batch = this;
    }
}

Workers::Batch::~Batch() {
    if (outer_ != nullptr || t_batch != this) {
        return;  // an inner batch: the outer one holds the jobs
    }
    t_batch = nullptr;
    if (!jobs_.empty()) {
        Queue(ThePool(), jobs_);
    }
}

namespace {

std::atomic<int> g_awaiting{0};

}  // namespace

Workers::Awaiting::Awaiting() {
    g_awaiting.fetch_add(1, std::memory_order_relaxed);
}

Workers::Awaiting::~Awaiting() {
    g_awaiting.fetch_sub(1, std::memory_order_relaxed);
}

bool Workers::Awaited() {
    return g_awaiting.load(std::memory_order_relaxed) > 0;
}

bool Workers::Busy() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    return pool.running > 0 || !pool.jobs.empty();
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
