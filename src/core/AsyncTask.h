#pragma once
// Asynchronous tasks that complete on the main thread, and the cancellation signal callers hand
// them.
//
//   CancellationTokenSource closing;              // cancelled when the page goes
//   AsyncTask<Page> task = LoadPage(closing.Token());
//   task.Then([](const AsyncTask<Page>& done) { if (done.IsCompleted()) Use(done.Result()); });
//
// Contract:
// - A task ends once: completed with a result, cancelled, or faulted with a message. Later
//   attempts to end it are ignored and say so by returning false.
// - Continuations run in the order they were added, right when the task ends (on the thread that
//   ends it, which is the main thread: tasks end inside request callbacks and routines). One added
//   to a task that has ended runs at once.
// - Cancelling a source runs the callbacks registered on its tokens once, in order; one
//   registered after the cancel runs at once. A default token is never cancelled.
// - Copies of a task or a token share one state.
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    void Register(std::function<void()> callback) const {
        if (!state_) {
            return;
        }
        if (state_->cancelled) {
            callback();
            return;
        }
        state_->callbacks.push_back(std::move(callback));
    }

private:
    friend class CancellationTokenSource;
    struct State {
        bool cancelled = false;
        std::vector<std::function<void()>> callbacks;
    };
    explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<CancellationToken::State>()) {}

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    void Cancel() {
        if (state_->cancelled) {
            return;
        }
        state_->cancelled = true;
        std::vector<std::function<void()>> callbacks;
        callbacks.swap(state_->callbacks);
        for (const auto& callback : callbacks) {
            callback();
        }
    }

private:
    std::shared_ptr<CancellationToken::State> state_;
};

template <class T>
class AsyncTask {
public:
    enum class Status { Running, Completed, Canceled, Faulted };

    AsyncTask() : state_(std::make_shared<State>()) {}

    Status GetStatus() const { return state_->status; }
    bool IsDone() const { return state_->status != Status::Running; }
    bool IsCompleted() const { return state_->status == Status::Completed; }
    bool IsCanceled() const { return state_->status == Status::Canceled; }
    bool IsFaulted() const { return state_->status == Status::Faulted; }
    // The result once completed; an empty value otherwise.
    const T& Result() const { return state_->result; }
    const std::string& Error() const { return state_->error; }

    void Then(std::function<void(const AsyncTask&)> continuation) const {
        if (IsDone()) {
            continuation(*this);
            return;
        }
        state_->continuations.push_back(std::move(continuation));
    }

private:
    template <class>
    friend class TaskCompletionSource;
    struct State {
        Status status = Status::Running;
        T result{};
        std::string error;
        std::vector<std::function<void(const AsyncTask&)>> continuations;
    };

    bool End(Status status, T result, std::string error) {
        if (IsDone()) {
            return false;
        }
        state_->status = status;
        state_->result = std::move(result);
        state_->error = std::move(error);
        std::vector<std::function<void(const AsyncTask&)>> continuations;
        continuations.swap(state_->continuations);
        for (const auto& continuation : continuations) {
            continuation(*this);
        }
        return true;
    }

    std::shared_ptr<State> state_;
};

// A task without a result.
struct Unit {};

template <class T>
class TaskCompletionSource {
public:
    AsyncTask<T> Task() const { return task_; }
    bool TrySetResult(T result) {
        return task_.End(AsyncTask<T>::Status::Completed, std::move(result), {});
    }
    bool TrySetCanceled() { return task_.End(AsyncTask<T>::Status::Canceled, T{}, {}); }
    bool TrySetException(std::string error) {
        return task_.End(AsyncTask<T>::Status::Faulted, T{}, std::move(error));
    }

private:
    AsyncTask<T> task_;
};
