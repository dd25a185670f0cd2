/*
 * Steps coroutines frame by frame. Each co_await on a wait object stores in the coroutine's
 * promise what it waits for, and ResumeAll compares that with the frame's times and resumes what
 * is ready. Awaiting another routine hangs its handle on the awaiting promise as a child, so a
 * task is a chain from its top to a leaf, and resuming starts at the leaf. Stopping marks a task
 * first, its frames are destroyed when it is not running, and its entry is swept at the end of
 * ResumeAll.
 */
#include "engine/routine.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace detail {

Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

}  // namespace detail

namespace {

const FrameTime* CurrentTime() {
    return Engine::Exists() ? &Engine::Get().Time() : nullptr;
}

// Clears any earlier predicate too, so WaitUntil has to store its own after this call.
void SetWait(std::coroutine_handle<detail::RoutinePromise> h, detail::WaitState::Kind kind,
             double until = 0.0) {
    auto& wait = h.promise().wait;
    wait.kind = kind;
    wait.until = until;
    wait.predicate = {};
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

void Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    // The awaiting promise takes the handle over, so the awaited frame outlives the Routine object
    // in the co_await expression. Advance finds the child there and runs it.
    awaiting.promise().child = Release();
    SetWait(awaiting, detail::WaitState::Kind::Child);
}

void Routine::await_resume() {}

void NextFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    SetWait(h, detail::WaitState::Kind::NextFrame);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    const FrameTime* t = CurrentTime();
    // The wait becomes an absolute time: 1.5 seconds asked for at time 10.0 gives 11.5, and the
    // first ResumeAll whose scaled time is at least 11.5 resumes the routine.
    SetWait(h, detail::WaitState::Kind::ScaledTime, (t ? t->time : 0.0) + seconds);
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    const FrameTime* t = CurrentTime();
    SetWait(h, detail::WaitState::Kind::RealTime, (t ? t->realtimeSinceStartup : 0.0) + seconds);
}

void WaitUntil::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    SetWait(h, detail::WaitState::Kind::Predicate);
    h.promise().wait.predicate = predicate;
}

bool RoutineHandle::IsRunning() const {
    return id_ != 0 && Engine::Exists() && Engine::Get().Routines().IsRunning(id_);
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->owner = owner;
    // Kept beside owner to tell a task started without an owner (null key) from one whose owner
    // has gone since, which ResumeAll then destroys.
    task->ownerKey = owner;
    task->objectKey = owner ? owner->Owner() : nullptr;
    task->ownerName = owner && owner->Owner() ? owner->Owner()->Name() : std::string("(none)");
    task->top = routine.Release();
    const FrameTime* t = CurrentTime();
    // Counts as already run in this frame: a routine started in frame 7 is not resumed by a
    // ResumeAll for frame 7, but can be in frame 8.
    task->lastFrame = t ? t->frameCount : frame_;
    // The routine may start others while it runs, which can reallocate tasks_; the Task itself
    // stays where it is on the heap.
    Task* raw = task.get();
    tasks_.push_back(std::move(task));
    // A routine runs up to its first wait inside the call that starts it.
    if (!Advance(*raw)) {
        Destroy(*raw);
        return RoutineHandle(raw->id);
    }
    return RoutineHandle(raw->id);
}

bool RoutineScheduler::Ready(const Routine::Handle& leaf) const {
    const auto& wait = leaf.promise().wait;
    switch (wait.kind) {
        case detail::WaitState::Kind::NextFrame:
            return true;
        case detail::WaitState::Kind::ScaledTime:
            return scaledNow_ >= wait.until;
        case detail::WaitState::Kind::RealTime:
            return realNow_ >= wait.until;
        case detail::WaitState::Kind::Predicate:
            // An empty predicate counts as met.
            return !wait.predicate || wait.predicate();
        case detail::WaitState::Kind::Child:
            return true;
    }
    return true;
}

// Runs the task up to its next real wait; false means it finished, threw or was stopped, and the
// caller must then call Destroy. If A awaits B, the loop resumes A, then B, and when B ends
// without waiting, A again, all in one call.
bool RoutineScheduler::Advance(Task& task) {
    task.running = true;
    bool alive = true;
    while (true) {
        Routine::Handle leaf = task.top;
        while (leaf.promise().child) {
            leaf = leaf.promise().child;
        }
        leaf.resume();
        // An exception in a child ends the whole task; it is logged here and not rethrown into the
        // routine that awaited it.
        if (leaf.promise().error) {
            try {
                std::rethrow_exception(leaf.promise().error);
            } catch (const std::exception& e) {
                Log::Error("Routine", task.ownerName + ": " + e.what());
            } catch (...) {
                Log::Error("Routine", task.ownerName + ": unknown exception");
            }
            alive = false;
            break;
        }
        // The routine was stopped during its own resume; Destroy only marked it then, so the
        // handles are still valid here.
        if (task.stopped) {
            alive = false;
            break;
        }
        if (!leaf.done()) {
            if (leaf.promise().child) {
                continue;  // it just began awaiting another routine: run that one up to its wait
            }
            break;
        }
        if (leaf == task.top) {
            alive = false;
            break;
        }
        // A finished child hands control straight back to the routine that awaited it.
        Routine::Handle parent = task.top;
        while (parent.promise().child != leaf) {
            parent = parent.promise().child;
        }
        // Unlinked before the frame goes, or the next search for the leaf would follow a destroyed
        // handle.
        parent.promise().child = {};
        leaf.destroy();
    }
    task.running = false;
    return alive;
}

namespace {

// A parent's frame does not own its child's, so the child goes first. Recursing keeps a routine's
// end from allocating; chains are as deep as routines wait on routines, a few at most.
void DestroyInnermostFirst(Routine::Handle handle) {
    if (!handle) {
        return;
    }
    DestroyInnermostFirst(handle.promise().child);
    handle.destroy();
}

}  // namespace

void RoutineScheduler::Destroy(Task& task) {
    // Set before teardown, so a stop call made by a destructor in the frames skips this task.
    task.stopped = true;
    if (task.running || !task.top) {
        return;  // the running routine is torn down once its resume returns
    }
    DestroyInnermostFirst(task.top);
    task.top = {};
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    for (auto& task : tasks_) {
        if (task->id == handle.Id() && !task->stopped) {
            Destroy(*task);
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& task : tasks_) {
        if (task->ownerKey == owner && !task->stopped) {
            Destroy(*task);
        }
    }
}

void RoutineScheduler::StopAllOnObject(const GameObject* object) {
    for (auto& task : tasks_) {
        if (task->stopped || task->objectKey == nullptr) {
            continue;
        }
        // Walks up from the task's object, so routines on the object's descendants stop as well.
        for (const GameObject* o = task->objectKey; o != nullptr; o = o->Parent()) {
            if (o == object) {
                Destroy(*task);
                break;
            }
        }
    }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    for (const auto& task : tasks_) {
        if (task->id == id) {
            return !task->stopped;
        }
    }
    // An id no longer in the list belongs to a task that ended and was swept.
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (const auto& task : tasks_) {
        n += task->stopped ? 0 : 1;
    }
    return n;
}

void RoutineScheduler::ResumeAll(uint64_t frame, double scaledTime, double realTime) {
    frame_ = frame;
    scaledNow_ = scaledTime;
    realNow_ = realTime;
    // Routines started during this walk wait for the next frame.
    const size_t count = tasks_.size();
    // Goes by index because a resumed routine may append to tasks_, which would invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        if (task.stopped || task.lastFrame == frame) {
            continue;
        }
        if (task.ownerKey != nullptr && !task.owner) {
            Destroy(task);
            continue;
        }
        Routine::Handle leaf = task.top;
        while (leaf.promise().child) {
            leaf = leaf.promise().child;
        }
        if (!Ready(leaf)) {
            continue;
        }
        task.lastFrame = frame;
        if (!Advance(task)) {
            Destroy(task);
        }
    }
    // A stopped task that still holds frames stays until Destroy has emptied it.
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->stopped && !t->top; });
}

void RoutineScheduler::Clear() {
    for (auto& task : tasks_) {
        task->running = false;
        Destroy(*task);
    }
    tasks_.clear();
}

}  // namespace engine
