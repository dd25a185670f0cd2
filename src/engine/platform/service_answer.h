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
// out of the prompt (Cancel), or where the service errs (Fail).
enum class ServiceBehaviour { Succeed, Cancel, Fail };

class LocalBehaviour {
public:
    explicit LocalBehaviour(std::string service) : service_(std::move(service)) {}

    // `error` replaces the default reason given with Cancel and Fail.
    void Set(ServiceBehaviour mode, std::string error = {}) {
        mode_ = mode;
        error_ = std::move(error);
    }
    ServiceBehaviour Mode() const { return mode_; }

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
                break;
        }
        return ServiceAnswer<T>::Failed(error_.empty() ? service_ + " failed" : error_);
    }

private:
    std::string service_;
    ServiceBehaviour mode_ = ServiceBehaviour::Succeed;
    std::string error_;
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
