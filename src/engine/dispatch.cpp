#include "engine/dispatch.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void Dispatcher::Post(std::function<void()> call) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.calls.push_back(std::move(call));
}

size_t Dispatcher::Drain() {
    Queue& q = TheQueue();
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(q.mutex);
        ready.swap(q.calls);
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
    return ready.size();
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
