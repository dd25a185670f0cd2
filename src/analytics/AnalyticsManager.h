#pragma once
// The analytics manager set up at start, before the event and attribution clients.

#include "core/MonoSingleton.h"

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    void Init() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
