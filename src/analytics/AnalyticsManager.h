#pragma once
// The analytics manager set up at start, before the event and attribution clients.

#include "core/MonoSingleton.h"

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    void Init() override;
    // Nothing on this platform: the platform manager asks for tracking authorisation through
    // the platform's service before the attribution client starts.
    void AppTrackingAuth() {}

protected:
    void Awake() override;
    void OnDestroy() override;
};
