#pragma once
// The main thread's queue of deferred calls. Anything that finishes outside the call that started
// it (a web request that failed at once, a platform service's answer, a socket message) is posted
// here, and the engine drains the queue once per frame, right after polling network I/O. A drain
// runs exactly the calls queued before it began; calls posted while draining wait for the next
// frame. Posting is safe from any thread; the calls always run on the main thread, with no lock
// held.

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class Dispatcher {
public:
    static void Post(std::function<void()> call);
    // `call(object)`, queued with the object it is made on and in the same order as every other
    // call: a function holding the object would be made on the heap for every post. The call
    // may keep the object; a cleared queue lets go of it.
    using ObjectCall = void (*)(std::shared_ptr<void>& object);
    static void Post(std::shared_ptr<void> object, ObjectCall call);
    static size_t Drain();  // returns how many calls ran
    static size_t Pending();
    static void Clear();  // drops every queued call without running it
};

}  // namespace engine
