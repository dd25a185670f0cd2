#pragma once
// One thread of its own that runs tasks in the order they are given. The game API runs every
// route and every public call on it, so its database is only ever touched there.
//
// Run blocks the caller until the task has run and hands back its result or rethrows what it
// threw. A task given from the worker's own thread runs at once, so a task may call code that
// uses Run itself. The destructor runs what is queued, then joins.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace devserver {

class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    template <class Task>
    std::invoke_result_t<Task&> Run(Task&& task) {
        using Result = std::invoke_result_t<Task&>;
        if (std::this_thread::get_id() == thread_.get_id()) {
            return task();
        }
        auto job = std::make_shared<std::packaged_task<Result()>>(std::forward<Task>(task));
        std::future<Result> result = job->get_future();
        Post([job] { (*job)(); });
        return result.get();
    }

private:
    void Post(std::function<void()> task);
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the rest exists
};

}  // namespace devserver
