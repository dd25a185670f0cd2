#pragma once
// Routines: resumable flows on C++20 coroutines, run by the engine once per frame.
//
//   engine::Routine CoFade(float seconds) {
//       co_await engine::WaitForSeconds{seconds};
//       co_await CoOther();             // runs the other routine to its end first
//       co_await engine::NextFrame{};
//   }
//   component->StartRoutine(CoFade(0.5f));
//
// Contract:
// - StartRoutine runs the routine at once up to its first wait, then the engine resumes it in the
//   routine stage of later frames (never twice in one frame) until it returns.
// - A routine stops when it returns, when it is stopped through its handle or its component, or
//   when its component's object is destroyed or deactivated. Stopping destroys the coroutine
//   frame, so its locals are released; a routine may stop itself.
// - An exception escaping a routine is caught at the frame boundary and logged with the owner's
//   object name; it ends that routine (and whatever awaited it) and the frame goes on.
// - WaitForSeconds counts scaled time; WaitForSecondsRealtime counts real time.

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

class Routine;

// A wait's predicate borrows what it reads: pointers, references, numbers, never an owner (a
// shared_ptr, a string, a std::function). The state it watches lives in the routine's frame or
// its component. The reason is GCC 12: it destroys every temporary of a `co_await` operand twice
// (the lambda of `co_await WaitUntil{[p] {...}}` and anything it captures), so an owning capture
// frees twice in a GCC build while clang runs it fine. A predicate that owns nothing has a
// trivial destructor, and a trivial destructor run twice is no destructor at all.
inline constexpr std::size_t kWaitPredicateBytes = 4 * sizeof(void*);

template <class F>
concept BorrowingPredicate =
    std::is_trivially_copyable_v<F> && sizeof(F) <= kWaitPredicateBytes &&
    alignof(F) <= alignof(std::max_align_t) && std::is_invocable_r_v<bool, const F&>;

namespace detail {

// A borrowing predicate kept by value, with no allocation: copied bytewise with the wait, so the
// awaitable and the promise that holds it have trivial destructors too.
class WaitPredicate {
public:
    WaitPredicate() = default;
    template <BorrowingPredicate F>
    explicit WaitPredicate(const F& predicate) noexcept : call_(&Call<F>) {
        ::new (static_cast<void*>(storage_)) F(predicate);
    }
    explicit operator bool() const noexcept { return call_ != nullptr; }
    bool operator()() const { return call_(storage_); }

private:
    template <class F>
    static bool Call(const unsigned char* storage) {
        return (*std::launder(reinterpret_cast<const F*>(storage)))();
    }

    alignas(std::max_align_t) unsigned char storage_[kWaitPredicateBytes] = {};
    bool (*call_)(const unsigned char*) = nullptr;
};

// What a suspended routine waits for before it may be resumed.
struct WaitState {
    enum class Kind { NextFrame, ScaledTime, RealTime, Predicate, Child } kind = Kind::NextFrame;
    double until = 0.0;
    WaitPredicate predicate;
};

struct RoutinePromise {
    WaitState wait;
    std::coroutine_handle<RoutinePromise> child;  // the routine this one awaits
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

}  // namespace detail

// The return type of a routine. Owns the coroutine until it is started or awaited.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it to its end before the awaiting one goes on.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume();

private:
    Handle handle_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which the predicate reads true (checked from the next frame on).
// The predicate borrows (BorrowingPredicate above): what it watches stays in the routine's frame,
//   auto answered = std::make_shared<bool>(false);   // the callback keeps its own copy
//   co_await engine::WaitUntil{[flag = answered.get()] { return *flag; }};
struct WaitUntil {
    template <BorrowingPredicate F>
    WaitUntil(F condition) noexcept : predicate(condition) {}  // NOLINT: braced from a lambda
    detail::WaitPredicate predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
    void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitUntil>);

// Awaits anything that says when it is done: a web request, an archive read. The caller keeps the
// pending object in a named pointer of its own for the wait (a temporary one would be a
// temporary of the co_await); the wait reads that pointer, so a caller that drops it ends the
// wait rather than leaving it watching a freed object.
template <class T>
WaitUntil WaitFor(const std::shared_ptr<T>& pending) {
    return WaitUntil{[held = &pending] { return !*held || (*held)->IsDone(); }};
}
template <class T>
WaitUntil WaitFor(std::shared_ptr<T>&& pending) = delete;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    // Stops the routines of every component on this object and its descendants.
    void StopAllOnObject(const GameObject* object);
    bool IsRunning(uint64_t id) const;
    size_t Count() const;
    // Resumes every routine whose wait is over; called once per frame by the engine.
    void ResumeAll(uint64_t frame, double scaledTime, double realTime);
    void Clear();

    // Read by the wait awaitables when they suspend.
    double ScaledNow() const { return scaledNow_; }
    double RealNow() const { return realNow_; }

private:
    struct Task {
        uint64_t id = 0;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
        const GameObject* objectKey = nullptr;
        std::string ownerName;
        Routine::Handle top;
        uint64_t lastFrame = 0;
        bool stopped = false;
        bool running = false;
    };
    // Resumes the innermost awaited routine of a task, unwinding finished children into their
    // parents. Returns false when the task has ended.
    bool Advance(Task& task);
    bool Ready(const Routine::Handle& leaf) const;
    void Destroy(Task& task);

    std::vector<std::unique_ptr<Task>> tasks_;
    uint64_t nextId_ = 1;
    uint64_t frame_ = 0;
    double scaledNow_ = 0.0;
    double realNow_ = 0.0;
};

// Starts routines by name where a caller dispatches by text (the table loaders): one table per
// class, mapping a name to a member routine that takes one argument.
template <class Owner, class Arg>
class RoutineTable {
public:
    using Factory = Routine (Owner::*)(Arg);

    void Add(std::string name, Factory factory) { factories_[std::move(name)] = factory; }
    bool Has(const std::string& name) const { return factories_.count(name) != 0; }
    // An unknown name starts nothing and returns an empty handle.
    RoutineHandle Start(Owner& owner, const std::string& name, Arg arg) const {
        auto it = factories_.find(name);
        if (it == factories_.end()) {
            return {};
        }
        return owner.StartRoutine((owner.*(it->second))(std::move(arg)));
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
