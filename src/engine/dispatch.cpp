#include "engine/dispatch.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io_loop.h"
#include "engine/log.h"

namespace engine {
namespace {

// A posted function, or a call on an object.
struct Call {
    std::function<void()> function;
    std::shared_ptr<void> object;
    Dispatcher::ObjectCall onObject = nullptr;

    void operator()() {
        if (onObject != nullptr) {
            onObject(object);
        } else {
            function();
        }
    }
};

struct Queue {
    std::mutex mutex;
    std::vector<Call> calls;
    // An emptied vector a drain hands back to `calls`, so a frame's post does not make the
    // queue's room again every time a drain has taken it.
    std::vector<Call> spare;
    // The thread that drains: a call posted from any other wakes the loop the frame may be
    // waiting on, so a worker's result is not left until the wait's end.
    std::atomic<std::thread::id> drainer{};
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

namespace {

void Queued(Call call) {
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        q.calls.push_back(std::move(call));
    }
    if (q.drainer.load(std::memory_order_relaxed) != std::this_thread::get_id()) {
        IoLoop::Get().Wake();
    }
}

}  // namespace

void Dispatcher::Post(std::function<void()> call) {
    Queued({.function = std::move(call), .object = nullptr, .onObject = nullptr});
}

void Dispatcher::Post(std::shared_ptr<void> object, ObjectCall call) {
    Queued({.function = nullptr, .object = std::move(object), .onObject = call});
}

size_t Dispatcher::Drain() {
    Queue& q = TheQueue();
    q.drainer.store(std::this_thread::get_id(), std::memory_order_relaxed);
    std::vector<Call> ready;
    {
        std::lock_guard lock(q.mutex);
        ready.swap(q.calls);
        q.calls.swap(q.spare);
    }
    for (auto& call : ready) {
        // One failing callback must not take the rest of the frame's deliveries with it.
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error("Engine", std::string("deferred call failed: ") + e.what());
        } catch (...) {
            Log::Error("Engine", "deferred call failed with an unknown exception");
        }
    }
    const size_t ran = ready.size();
    ready.clear();
    {
        std::lock_guard lock(q.mutex);
        if (q.spare.capacity() < ready.capacity()) {
            q.spare.swap(ready);
        }
    }
    return ran;
}

size_t Dispatcher::Pending() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.calls.size();
}

void Dispatcher::Clear() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.calls.clear();
}

}  // namespace engine
