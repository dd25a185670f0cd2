/*
 * Keeps one function pointer, null at first; registering again replaces it, and registering null
 * makes Ready() false.
 */
#include "analytics/AnalyticsReadiness.h"

namespace AnalyticsReadiness {
namespace {

using Answer = bool (*)();

Answer& Registered() {
    static Answer answer = nullptr;
    return answer;
}

}  // namespace

void Register(bool (*ready)()) {
    Registered() = ready;
}

bool Ready() {
    const Answer answer = Registered();
    return answer != nullptr && answer();
}

}  // namespace AnalyticsReadiness
