#pragma once
// The gallery-permission check before saving a picture: granted calls back; not yet decided
// asks the player (no callback); denied announces WriteRefused, and the page stack explains with
// the common select popup, whose confirm opens the app's page of the system settings when the
// gallery service can open it.

#include <functional>

#include "engine/signal.h"

class PermissionChecker {
public:
    static void CheckPermissionAboutWriteExternalStorage(std::function<void()> callback);
    static engine::Signal<>& WriteRefused();
};
