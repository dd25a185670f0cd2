#include "engine/workers.h"

#include <algorithm>
#include <chrono>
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

struct Job {
    std::function<void()> work;
    bool aside = false;
    bool quiet = false;  // Workers::Quiet
};

struct Pool {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::vector<std::thread> threads;
    std::size_t running = 0;
    std::size_t idle = 0;  // workers waiting for a job
    // Of the jobs queued and of those running, how many are aside (Workers::Aside).
    std::size_t queuedAside = 0;
    std::size_t runningAside = 0;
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

thread_local bool t_aside = false;
thread_local bool t_quiet = false;
thread_local bool t_onWorker = false;

void Work(Pool& pool) {
    t_onWorker = true;
    while (true) {
        Job job;
        std::size_t woken = 0;
        {
            std::unique_lock lock(pool.mutex);
            ++pool.idle;
            pool.wake.wait(lock, [&pool] { return pool.stopping || !pool.jobs.empty(); });
            --pool.idle;
            if (pool.stopping) {
                return;
            }
            job = std::move(pool.jobs.front());
            pool.jobs.pop_front();
            // The workers still idle are woken by the workers already running, up to two each:
            // the thread that queued the jobs wakes only one (Queue).
            woken = std::min({pool.jobs.size(), pool.idle, std::size_t{2}});
            ++pool.running;
            if (job.aside) {
                --pool.queuedAside;
                ++pool.runningAside;
            }
        }
        for (std::size_t i = 0; i < woken; ++i) {
            pool.wake.notify_one();
        }
        t_aside = job.aside;
        t_quiet = job.quiet;
        try {
            job.work();
        } catch (const std::exception& e) {
            Log::Error("Engine", std::string("background job failed: ") + e.what());
        } catch (...) {
            Log::Error("Engine", "background job failed with an unknown exception");
        }
        job.work = nullptr;  // its captures go before it counts as done
        t_aside = false;
        t_quiet = false;
        bool settled = false;
        {
            std::lock_guard lock(pool.mutex);
            --pool.running;
            if (job.aside) {
                --pool.runningAside;
            }
            settled = pool.running == pool.runningAside && pool.jobs.size() == pool.queuedAside;
        }
        // A frame waiting for the workers ends its wait: a job that posts nothing (one freeing
        // memory) still changes what Busy() says. A quiet job wakes it only when it leaves the
        // workers with nothing to do.
        if (!job.quiet || settled) {
            IoLoop::Get().Wake();
        }
    }
}

}  // namespace

std::size_t Workers::ThreadCount() {
    // Counted once: the library reads the online processors from a file each time it is asked,
    // and every job cut into shares asks.
    static const std::size_t count = [] {
        const std::size_t cores = std::max(2u, std::thread::hardware_concurrency());
        return std::min<std::size_t>(6, cores - 1);
    }();
    return count;
}

namespace {

thread_local Workers::Batch* t_batch = nullptr;

// Queues `jobs` in their order and wakes as many workers as there are jobs. False when the pool
// is stopping: the engine is going away, and what the jobs would post could not be delivered.
bool Queue(Pool& pool, std::vector<std::function<void()>>& jobs, bool ahead = false,
           Workers::Wake wake = Workers::Wake::All) {
    const bool aside = t_aside;
    const bool quiet = t_quiet;
    {
        std::lock_guard lock(pool.mutex);
        if (pool.stopping) {
            return false;
        }
        if (ahead) {
            // In their order, ahead of every job waiting.
            for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
                pool.jobs.push_front({std::move(*job), aside, quiet});
            }
        } else {
            for (std::function<void()>& job : jobs) {
                pool.jobs.push_back({std::move(job), aside, quiet});
            }
        }
        if (aside) {
            pool.queuedAside += jobs.size();
        }
        if (pool.threads.empty()) {
            for (std::size_t i = 0; i < Workers::ThreadCount(); ++i) {
                pool.threads.emplace_back(Work, std::ref(pool));
            }
        }
    }
    // From a worker, one worker woken, which wakes others while jobs wait (Work): each wake-up
    // may hand this thread's core to the worker it wakes, and on a busy machine a worker that
    // queued shares of its own job, which goes on when they are done, then waits milliseconds
    // for a core again. Any other thread wakes all it needs at once, so that they start
    // together rather than one after another, unless its batch chains the wake-ups.
    if (jobs.size() > 1 && !t_onWorker && wake == Workers::Wake::All) {
        pool.wake.notify_all();
    } else {
        pool.wake.notify_one();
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

void Workers::RunNext(std::vector<std::function<void()>> jobs) {
    RunNext(std::move(jobs), Wake::All);
}

void Workers::RunNext(std::vector<std::function<void()>> jobs, Wake wake) {
    if (!jobs.empty()) {
        Queue(ThePool(), jobs, true, wake);
    }
}

Workers::Batch::Batch(Wake wake) : outer_(t_batch), wake_(wake) {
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
        Queue(ThePool(), jobs_, false, wake_);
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
    return pool.running > pool.runningAside || pool.jobs.size() > pool.queuedAside ||
           (Awaited() && (pool.runningAside > 0 || pool.queuedAside > 0));
}

bool Workers::Idle() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    return pool.running == 0 && pool.jobs.empty();
}

bool WorkerShare::SpunUntilDone() const {
    constexpr auto kWatched = std::chrono::microseconds(500);
    const auto until = std::chrono::steady_clock::now() + kWatched;
    while (true) {
        for (int i = 0; i < 64; ++i) {
            if (done_.load(std::memory_order_acquire)) {
                return true;
            }
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        }
        if (std::chrono::steady_clock::now() >= until) {
            return done_.load(std::memory_order_acquire);
        }
    }
}

Workers::Quiet::Quiet() : outer_(t_quiet) {
    t_quiet = true;
}

Workers::Quiet::~Quiet() {
    t_quiet = outer_;
}

Workers::Aside::Aside() : outer_(t_aside) {
    t_aside = true;
}

Workers::Aside::~Aside() {
    t_aside = outer_;
}

void Workers::Stop() {
    Pool& pool = ThePool();
    std::vector<std::thread> threads;
    std::deque<Job> dropped;
    {
        std::lock_guard lock(pool.mutex);
        pool.stopping = true;
        threads.swap(pool.threads);
        dropped.swap(pool.jobs);
        pool.queuedAside = 0;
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
