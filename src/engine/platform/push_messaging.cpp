/*
 * Simulates a push client whose token and messages arrive through the main-thread queue. The
 * setters change state at once and call IssueToken when a token may be due; the step it posts
 * checks that state again before storing the token and telling the handler.
 */
#include "engine/platform/push_messaging.h"

namespace engine {

// The answer is fixed at the call, so changing the behaviour afterwards does not alter it.
void LocalPushMessaging::CheckAvailability(ServiceCallback<NoValue> done) {
    if (!done) {
        return;
    }
    behaviour_.Deliver(
        [done = std::move(done), answer = behaviour_.Answer(NoValue{})]() { done(answer); });
}

void LocalPushMessaging::SetRegistrationEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled_ && token_.empty()) {
        IssueToken();
    }
}

void LocalPushMessaging::SetIssuedToken(std::string token) {
    issuedToken_ = std::move(token);
    if (!token_.empty() && token_ != issuedToken_) {
        IssueToken();
    }
}

void LocalPushMessaging::SetIssuesTokens(bool issues) {
    issuesTokens_ = issues;
    if (enabled_ && token_.empty()) {
        IssueToken();
    }
}

void LocalPushMessaging::IssueToken() {
    if (issuing_ || !issuesTokens_ || behaviour_.Mode() != ServiceBehaviour::Succeed) {
        return;
    }
    // One delivery in flight serves every request made meanwhile. It reads issuedToken_ when it
    // runs, so the latest value wins.
    issuing_ = true;
    behaviour_.Deliver([this, alive = life_.Watch()]() {
        if (alive.expired()) {
            return;
        }
        // Cleared before the early return, so that enabling again after a dropped delivery can
        // start a new one.
        issuing_ = false;
        if (!enabled_ || !issuesTokens_ || token_ == issuedToken_) {
            return;
        }
        token_ = issuedToken_;
        if (tokenHandler_) {
            TokenHandler handler = tokenHandler_;  // the handler may replace itself
            handler(token_);
        }
    });
}

void LocalPushMessaging::InjectMessage(PushMessage message) {
    Dispatcher::Post([this, alive = life_.Watch(), message = std::move(message)]() {
        if (alive.expired()) {
            return;
        }
        // Recorded before the handler runs, and also when no handler is set.
        delivered_.push_back(message);
        if (messageHandler_) {
            MessageHandler handler = messageHandler_;
            handler(message);
        }
    });
}

}  // namespace engine
