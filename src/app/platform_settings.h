#pragma once
// The runner's hold on the platform's local services: how each answers (succeed, cancel, fail or
// never, optionally late), set from the build settings at start and by the "platform" command;
// the sign-in profile; the local-notification schedule; the device clock.
//
// Build settings (all optional): "platform.<service>" = "<mode>" or "<mode> <delay seconds>", for
// the services google, facebook, apple, signin_page, push, permission, tracking, web_view,
// purchase (which also takes "pending": the store waits for the payment, and "complete": the
// store receives every pending payment); and
// "platform.profile" = the sign-in profile name.

#include <string>

namespace app {

// Applies every "platform.*" build setting; returns the lines of what it could not read.
std::string ApplyPlatformSettings();
// One service's behaviour; false with `error` set for an unknown service or mode.
bool SetPlatformBehaviour(const std::string& service, const std::string& mode, double delay,
                          std::string& error);
// The scheduled local notifications, one line each, and the device clock.
std::string DescribeNotifications();
// Sets the device clock to a UTC time "YYYY-MM-DD HH:MM[:SS]"; false for an unreadable text.
bool SetDeviceClock(const std::string& text);

}  // namespace app
