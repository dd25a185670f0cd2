#pragma once
// The one-shot outcome of a tutorial step: done, an error or cancelled. The first outcome set
// wins and every later attempt is ignored; setting it runs the waiters at once, inside the call
// that set it, in the order they were added. A waiter added after the outcome runs at once.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TutorialCompletionSource {
public:
    enum class eState { Pending, Done, Error, Cancelled };

    bool TrySetResult() { return Set(eState::Done, {}); }
    bool TrySetException(std::string message) { return Set(eState::Error, std::move(message)); }
    bool TrySetCanceled() { return Set(eState::Cancelled, {}); }

    eState State() const { return state_; }
    bool IsPending() const { return state_ == eState::Pending; }
    bool IsFaulted() const { return state_ == eState::Error || state_ == eState::Cancelled; }
    // The error's message; empty unless the outcome is an error.
    const std::string& Error() const { return error_; }

    void OnCompleted(std::function<void()> waiter) {
        if (!IsPending()) {
            waiter();
            return;
        }
        waiters_.push_back(std::move(waiter));
    }

private:
    bool Set(eState state, std::string error) {
        if (!IsPending()) {
            return false;
        }
        state_ = state;
        error_ = std::move(error);
        std::vector<std::function<void()>> waiters = std::move(waiters_);
        waiters_.clear();
        for (auto& waiter : waiters) {
            waiter();
        }
        return true;
    }

    eState state_ = eState::Pending;
    std::string error_;
    std::vector<std::function<void()>> waiters_;
};

using TutorialCmplSrc = std::shared_ptr<TutorialCompletionSource>;
