/*
 * Names the outcome and behaviour values and delays calls on the main-thread queue. A delayed call
 * carries its own due time and reposts itself once per drain until the engine's clock reaches it,
 * so no list of waiting calls is kept here.
 */
#include "engine/platform/service_answer.h"

#include "engine/engine.h"

namespace engine {

const char* ToString(ServiceOutcome outcome) {
    switch (outcome) {
        case ServiceOutcome::Success:
            return "Success";
        case ServiceOutcome::Cancelled:
            return "Cancelled";
        case ServiceOutcome::Failed:
            return "Failed";
    }
    return "Unknown";
}

const char* ToString(ServiceBehaviour mode) {
    switch (mode) {
        case ServiceBehaviour::Succeed:
            return "succeed";
        case ServiceBehaviour::Cancel:
            return "cancel";
        case ServiceBehaviour::Fail:
            return "fail";
        case ServiceBehaviour::Never:
            return "never";
    }
    return "unknown";
}

// Exact, case-sensitive match against ToString; `mode` is left untouched when nothing matches. A
// new enumerator must join this list too, or its name will not parse.
bool ParseServiceBehaviour(const std::string& name, ServiceBehaviour& mode) {
    for (ServiceBehaviour m : {ServiceBehaviour::Succeed, ServiceBehaviour::Cancel,
                               ServiceBehaviour::Fail, ServiceBehaviour::Never}) {
        if (name == ToString(m)) {
            mode = m;
            return true;
        }
    }
    return false;
}

namespace {

double Now() {
    return Engine::Exists() ? Engine::Get().Time().realtimeSinceStartup : 0.0;
}

// One hop per drain until the time has come: a drain runs only what was queued before it began,
// so the call looks again in the next frame.
void PostAt(double dueAt, std::function<void()> call) {
    Dispatcher::Post([dueAt, call = std::move(call)]() mutable {
        // Without an engine Now() stays at 0 and the due time might never come, so the call runs
        // at once.
        if (!Engine::Exists() || Now() + 1e-9 >= dueAt) {
            call();
            return;
        }
        PostAt(dueAt, std::move(call));
    });
}

}  // namespace

void PostAfter(double delaySeconds, std::function<void()> call) {
    if (delaySeconds <= 0.0) {
        Dispatcher::Post(std::move(call));
        return;
    }
    // At time 10.0 a delay of 0.5 gives 10.5: a drain at 10.49 reposts the call, one at 10.51 runs
    // it.
    PostAt(Now() + delaySeconds, std::move(call));
}

}  // namespace engine
