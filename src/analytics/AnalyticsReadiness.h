#pragma once
// Whether the platform's analytics service is set up, asked before anything is sent to it. The
// manager of the platform services knows (its messaging client's start sets the service up); it
// registers its answer when it comes to life, so the analytics need not know it. Until then
// nothing is ready.

namespace AnalyticsReadiness {

// Asked at every call: an answer that reads a manager that is gone says not ready.
void Register(bool (*ready)());
bool Ready();

}  // namespace AnalyticsReadiness
