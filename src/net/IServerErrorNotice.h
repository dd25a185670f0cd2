#pragma once
// A scene that shows a server error in a notice of its own instead of the common one: the login
// scene, whose popups stand outside the page stack. The request layer asks the live scene through
// this, so it names no scene above it.

#include <string>

#include "ui/UIParam.h"

struct ServerError {
    int code = 0;
    // The player's id as the request layer holds it (empty before a session is made).
    std::string userId;
    // The request's own message, or its method and path when it sent none; without secrets.
    std::string message;
};

class IServerErrorNotice {
public:
    virtual ~IServerErrorNotice() = default;
    // Shows the error with `confirm` on its confirm button; false when the scene has no notice
    // to show it in, and the common notice shows it instead.
    virtual bool ShowServerError(const ServerError& error, UIAction confirm) = 0;
};
