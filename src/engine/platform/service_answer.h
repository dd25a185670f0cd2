#pragma once
// The shape every asynchronous platform answer takes, and the "behaviour" switch of the local
// implementations.
//
// Contract of every asynchronous call (sign-in, purchase, advertisement, permission request,
// translation, ...): the callback runs exactly once, on the main thread, in a later frame
// (through Dispatcher::Post), never inside the call that started it, with one terminal outcome.
// A null callback is allowed and simply hears nothing.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/dispatch.h"

namespace engine {

enum class ServiceOutcome { Success, Cancelled, Failed };

const char* ToString(ServiceOutcome outcome);

template <typename T>
struct ServiceAnswer {
    ServiceOutcome outcome = ServiceOutcome::Failed;
    T value{};          // meaningful on Success only
    std::string error;  // why, on Cancelled and Failed

    bool Succeeded() const { return outcome == ServiceOutcome::Success; }

    static ServiceAnswer Success(T value) {
        return ServiceAnswer{ServiceOutcome::Success, std::move(value), {}};
    }
    static ServiceAnswer Cancelled(std::string why) {
        return ServiceAnswer{ServiceOutcome::Cancelled, T{}, std::move(why)};
    }
    static ServiceAnswer Failed(std::string why) {
        return ServiceAnswer{ServiceOutcome::Failed, T{}, std::move(why)};
    }
};

// For answers that carry nothing but their outcome.
struct NoValue {};

template <typename T>
using ServiceCallback = std::function<void(const ServiceAnswer<T>&)>;

// Delivers `answer` in the next drain of the main thread's queue.
template <typename T>
void PostAnswer(ServiceCallback<T> callback, ServiceAnswer<T> answer) {
    if (!callback) {
        return;
    }
    Dispatcher::Post(
        [callback = std::move(callback), answer = std::move(answer)]() { callback(answer); });
}

// How a local implementation answers: like a device where the player goes along (Succeed), backs
// out of the prompt (Cancel), where the service errs (Fail), or where it never answers at all
// (Never: the prompt stays up, the callback is kept nowhere and never runs). Any of the three
// answers can also come late (LocalBehaviour::SetDelay).
enum class ServiceBehaviour { Succeed, Cancel, Fail, Never };

// The behaviour's name as the runner's settings write it ("succeed", "cancel", "fail", "never"),
// and back; false for a name that is none of them.
const char* ToString(ServiceBehaviour mode);
bool ParseServiceBehaviour(const std::string& name, ServiceBehaviour& mode);

// Runs `call` in the first main-thread drain at least `delaySeconds` of the engine's real time
// from now (the next drain for 0, or when no engine runs).
void PostAfter(double delaySeconds, std::function<void()> call);

class LocalBehaviour {
public:
    explicit LocalBehaviour(std::string service) : service_(std::move(service)) {}

    // `error` replaces the default reason given with Cancel and Fail.
    void Set(ServiceBehaviour mode, std::string error = {}) {
        mode_ = mode;
        error_ = std::move(error);
    }
    ServiceBehaviour Mode() const { return mode_; }
    // Seconds of the engine's real time an answer waits before it is delivered; 0 for the next
    // frame.
    void SetDelay(double seconds) { delaySeconds_ = seconds < 0.0 ? 0.0 : seconds; }
    double Delay() const { return delaySeconds_; }

    // Delivers an answer the way this behaviour says: dropped under Never, else in a later
    // frame, after the delay.
    void Deliver(std::function<void()> call) const {
        if (mode_ == ServiceBehaviour::Never) {
            return;
        }
        PostAfter(delaySeconds_, std::move(call));
    }

    // The answer this behaviour gives to a request whose success would carry `value`.
    template <typename T>
    ServiceAnswer<T> Answer(T value) const {
        switch (mode_) {
            case ServiceBehaviour::Succeed:
                return ServiceAnswer<T>::Success(std::move(value));
            case ServiceBehaviour::Cancel:
                return ServiceAnswer<T>::Cancelled(error_.empty() ? "cancelled by the user"
                                                                  : error_);
            case ServiceBehaviour::Fail:
            case ServiceBehaviour::Never:
                break;
        }
        return ServiceAnswer<T>::Failed(error_.empty() ? service_ + " failed" : error_);
    }

private:
    std::string service_;
    ServiceBehaviour mode_ = ServiceBehaviour::Succeed;
    std::string error_;
    double delaySeconds_ = 0.0;
};

// Lets an answer posted by a local service update that service when it runs, and do nothing
// when the service was replaced or destroyed in between.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    std::weak_ptr<void> Watch() const { return alive_; }

private:
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
