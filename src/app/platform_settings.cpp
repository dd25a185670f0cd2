/*
 * Turns words from the build settings and from the runner's commands into changes to the
 * platform's local services and the device clock. Settings and the "platform" command meet in
 * SetPlatformBehaviour, so both take the same names and modes and get the same errors. Nothing is
 * kept here: the state lives in the engine's local platform and its clock, and a later call
 * replaces what an earlier one set. Times are read and printed in UTC.
 */
#include "app/platform_settings.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "engine/build_config.h"
#include "engine/device_clock.h"
#include "engine/platform/platform.h"

namespace app {
namespace {

// The names looked for after "platform." in the build settings. Each needs its branch in
// BehaviourOf as well; a name added only there would answer to the command while its setting went
// unread.
constexpr const char* kServices[] = {"google",   "facebook", "apple",    "signin_page", "push",
                                     "permission", "tracking", "web_view", "purchase"};

// Points into the platform's own service, which the caller must not delete; null for a name it
// does not know. Names match exactly, capitals included.
engine::LocalBehaviour* BehaviourOf(const std::string& service) {
    engine::LocalPlatform& locals = engine::Platform::Locals();
    if (service == "google") return &locals.signIn.Behaviour(engine::SignInProvider::Google);
    if (service == "facebook") return &locals.signIn.Behaviour(engine::SignInProvider::Facebook);
    if (service == "apple") return &locals.signIn.Behaviour(engine::SignInProvider::Apple);
    if (service == "signin_page") return &locals.webView.SignInPage();
    if (service == "push") return &locals.push.Behaviour();
    if (service == "permission") return &locals.permissions.Behaviour();
    if (service == "tracking") return &locals.tracking.Behaviour();
    if (service == "web_view") return &locals.webView.Behaviour();
    if (service == "purchase") return &locals.purchases.Behaviour();
    return nullptr;
}

std::string Stamp(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

bool SetPlatformBehaviour(const std::string& service, const std::string& mode, double delay,
                          std::string& error) {
    engine::LocalBehaviour* behaviour = BehaviourOf(service);
    if (behaviour == nullptr) {
        error = "unknown service " + service;
        return false;
    }
    // The store also leaves a payment pending, and later receives every pending payment.
    if (service == "purchase") {
        engine::LocalInAppPurchase& store = engine::Platform::Locals().purchases;
        // An action rather than a mode: it returns before the pending flag, the behaviour or the
        // delay is touched.
        if (mode == "complete") {
            store.CompletePendingPurchases();
            return true;
        }
        // Any other mode clears the flag, so "succeed" after "pending" stops holding payments
        // back.
        store.SetPending(mode == "pending");
        if (mode == "pending") {
            behaviour->Set(engine::ServiceBehaviour::Succeed);
            behaviour->SetDelay(delay);
            return true;
        }
    }
    engine::ServiceBehaviour parsed{};
    // Parsed into a local first, so an unknown mode leaves the service's behaviour and delay as
    // they were.
    if (!engine::ParseServiceBehaviour(mode, parsed)) {
        error = "unknown behaviour " + mode + " (succeed, cancel, fail or never)";
        return false;
    }
    behaviour->Set(parsed);
    behaviour->SetDelay(delay);
    return true;
}

std::string ApplyPlatformSettings() {
    std::string problems;
    if (engine::BuildConfig::Has("platform.profile")) {
        engine::Platform::Locals().signIn.SetProfile(
            engine::BuildConfig::GetString("platform.profile", ""));
    }
    for (const char* service : kServices) {
        const std::string key = std::string("platform.") + service;
        if (!engine::BuildConfig::Has(key)) {
            continue;
        }
        // "fail 2.5" gives the mode fail and a delay of 2.5 seconds; "fail" alone gives no delay.
        std::istringstream words(engine::BuildConfig::GetString(key, ""));
        std::string mode;
        double delay = 0.0;
        words >> mode;
        if (!(words >> delay)) {
            delay = 0.0;
        }
        std::string error;
        if (!SetPlatformBehaviour(service, mode, delay, error)) {
            // A refused setting adds its line and the loop goes on, so one bad entry does not keep
            // the later services from being set.
            problems += key + ": " + error + "\n";
        }
    }
    return problems;
}

std::string DescribeNotifications() {
    std::ostringstream out;
    out << "device clock (UTC) " << Stamp(engine::DeviceClock::NowUtc()) << "\n";
    const auto scheduled = engine::Platform::Locals().notifications.Scheduled();
    if (scheduled.empty()) {
        out << "no local notifications scheduled\n";
    }
    for (const engine::LocalNotification& n : scheduled) {
        out << "  #" << n.id << " at " << Stamp(n.fireTime) << " UTC [" << n.channel << "] "
            << n.text << "\n";
    }
    return out.str();
}

bool SetDeviceClock(const std::string& text) {
    std::tm parts{};
    int seconds = 0;
    // Five fields are enough, as the seconds are optional: "2024-03-05 14:30" fills five and
    // leaves seconds at 0.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &seconds) < 5) {
        return false;
    }
    // A tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    parts.tm_sec = seconds;
    // timegm reads the fields as UTC, where mktime would shift them by the machine's time zone.
    const std::time_t t = timegm(&parts);
    // The error value is also a real time, one second before 1970 began, so that single second is
    // refused too.
    if (t == static_cast<std::time_t>(-1)) {
        return false;
    }
    // Only the time changes; the offset from UTC in force is passed back in.
    engine::DeviceClock::SetOverride(std::chrono::system_clock::from_time_t(t),
                                     engine::DeviceClock::UtcOffset());
    return true;
}

}  // namespace app
