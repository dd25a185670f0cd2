#pragma once
// The attribution client's manager: starts the client once per run and sends its events. A game
// reset clears nothing of it.

#include "core/MonoSingleton.h"

class AdjustManager : public MonoSingleton<AdjustManager> {
public:
    // Build settings "adjust_app_token" and the event tokens "adjust_event_join".
    static bool Initialized() { return _initialized; }
    // Configures and starts the attribution client (production, sent in the background, deferred
    // deep links opened).
    void Initialize();
    // The Join event of a new account.
    void AJ_TrackJoinEvent();

private:
    static inline bool _initialized = false;
};
