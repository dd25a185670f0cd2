/*
 * Signs the player in through the platform's services, keeps the linked platforms as bits in one
 * device setting, and runs push registration, the notification permission and the start of local
 * notifications. Init comes first, because its messaging check fills firebaseApp, and EnableFCM
 * answers false while that is empty. Answers that change the manager reach it through a weak
 * reference, since it may be gone by then. The routines look once a frame for the flag, state or
 * token that such an answer leaves behind.
 */
#include "net/PlatformManager.h"

#include <memory>
#include <optional>

#include "core/GameManager.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "ui/WebViewController.h"

namespace {

constexpr const char* kTag = "PlatformManager";

}  // namespace

void PlatformManager::Awake() {
    MonoSingleton::Awake();
}

void PlatformManager::OnDestroy() {
    // The messaging client's two handlers belong to this manager.
    engine::Platform::PushMessaging().SetTokenHandler({});
    engine::Platform::PushMessaging().SetMessageHandler({});
}

void PlatformManager::Init() {
    MonoSingleton::Init();
    StartMessagingClient();
    // The Google configuration (its web client id is a build setting) and the Facebook client
    // are the platform's sign-in service here; both are ready once it is.
    isFacebookInitialized = true;
    // This takes effect before Init returns, whereas the messaging check above reports through a
    // callback, so firebaseApp may still be empty when _isInitLocalPush is already true.
    StartLocalNotifications();
}

void PlatformManager::Clear() {
    MonoSingleton::Clear();
    if (fcmTokenWaitRoutine.IsRunning()) {
        StopRoutine(fcmTokenWaitRoutine);
    }
    fcmTokenWaitRoutine = {};
}

const char* PlatformManager::PlatformName(EPlatform value) {
    switch (value) {
        case EPlatform::Guest:
            return "Guest";
        case EPlatform::Facebook:
            return "Facebook";
        case EPlatform::Apple:
            return "Apple";
        case EPlatform::Google:
            return "Google";
    }
    // Reached by a value that is none of the four cases, such as two platform bits combined by a
    // cast.
    return "";
}

// ---- sign-in ----

void PlatformManager::SignInWith(int provider, SignInCallback callback) {
    // The provider travels as an int, so the header needs no engine sign-in type. Nothing checks
    // the range: callers must pass a cast SignInProvider.
    const auto which = static_cast<engine::SignInProvider>(provider);
    engine::Platform::SignIn().SignIn(
        which, [which, callback = std::move(callback)](
                   const engine::ServiceAnswer<engine::SignInAccount>& answer) {
            // Without a callback nothing below runs, neither the error log nor the reset of the
            // Facebook setting.
            if (!callback) {
                return;
            }
            // Tested before the general failure, so a sign-in the user cancels is not logged as an
            // error.
            if (answer.outcome == engine::ServiceOutcome::Cancelled) {
                callback(false, which == engine::SignInProvider::Facebook ? "user cancelled"
                                                                          : "task cancled");
                return;
            }
            if (!answer.Succeeded()) {
                engine::Log::Error(kTag, std::string(engine::ToString(which)) +
                                             " sign-in failed: " + answer.error);
                callback(false,
                         which == engine::SignInProvider::Facebook ? answer.error : "task faulted");
                return;
            }
            if (which == engine::SignInProvider::Facebook) {
                // Stored before the callback runs, so a callback that asks LoginTracking already
                // gets enabled.
                engine::Settings::SetInt(FB_LOGIN_LIMITED_KEY, 0);
            }
            callback(true, answer.value.userId);
        });
}

void PlatformManager::LoginWithGoogle(SignInCallback callback) {
    SignInWith(static_cast<int>(engine::SignInProvider::Google), std::move(callback));
}

void PlatformManager::LoginWithFacebook(SignInCallback callback) {
    SignInWith(static_cast<int>(engine::SignInProvider::Facebook), std::move(callback));
}

void PlatformManager::LoginWithApple(SignInCallback callback) {
    WebViewController::CreateWebViewAppleLoginPage(std::move(callback));
}

int PlatformManager::connectedPlatform() const {
    return engine::Settings::GetInt(CONNECTED_PLATFORM_KEY, 0);
}

void PlatformManager::AddConnectedPlatform(EPlatform value) {
    // Or-ing keeps the other bits: a stored 4 with a value of 8 gives 12, and adding 8 again
    // leaves 12.
    engine::Settings::SetInt(CONNECTED_PLATFORM_KEY, connectedPlatform() | static_cast<int>(value));
}

void PlatformManager::RemoveConnectedPlatform(EPlatform value) {
    // The inverted mask clears only this platform's bit: 12 without 8 gives 4, and removing a bit
    // that is not set changes nothing.
    engine::Settings::SetInt(CONNECTED_PLATFORM_KEY,
                             connectedPlatform() & ~static_cast<int>(value));
}

std::vector<PlatformManager::EPlatform> PlatformManager::GetConnectedPlatform() const {
    std::vector<EPlatform> set;
    const int bits = connectedPlatform();
    for (EPlatform p :
         {EPlatform::Guest, EPlatform::Facebook, EPlatform::Apple, EPlatform::Google}) {
        if ((bits & static_cast<int>(p)) != 0) {
            set.push_back(p);
        }
    }
    return set;
}

PlatformManager::eLoginTracking PlatformManager::LoginTracking() const {
    return engine::Settings::GetInt(FB_LOGIN_LIMITED_KEY, 0) == 1 ? eLoginTracking::limited
                                                                  : eLoginTracking::enabled;
}

void PlatformManager::GetFriendsInFacebook(
    std::function<void(eFBFriendResult, const std::vector<std::string>&)> callback) {
    if (!callback) {
        return;
    }
    // The flag, not the list's size, marks a finished query, so an account without friends is also
    // answered from memory.
    if (gainedFbFriend) {
        callback(eFBFriendResult::success, fbFriendsList);
        return;
    }
    engine::SignInService& signIn = engine::Platform::SignIn();
    if (!isFacebookInitialized || !signIn.CurrentAccount(engine::SignInProvider::Facebook)) {
        // A linked account only needs signing in again; an unlinked one cannot ask at all.
        const bool linked = DataManager::Instance().m_cMyInfo->facebook_sync_yn == "Y";
        callback(linked ? eFBFriendResult::notLogin : eFBFriendResult::fail, {});
        return;
    }
    // If the manager is gone when the answer comes, the callback still hears fail and no member is
    // touched.
    engine::Ref<PlatformManager> weak(this);
    signIn.QueryFriendIds(
        engine::SignInProvider::Facebook,
        [weak, callback](const engine::ServiceAnswer<std::vector<std::string>>& a) {
            PlatformManager* live = weak.Get();
            if (live == nullptr || !a.Succeeded()) {
                callback(eFBFriendResult::fail, {});
                return;
            }
            for (const std::string& id : a.value) {
                if (!id.empty()) {
                    live->fbFriendsList.push_back(id);
                }
            }
            // Set only after a success, so a failed query is sent again at the next call.
            live->gainedFbFriend = true;
            callback(eFBFriendResult::success, live->fbFriendsList);
        });
}

engine::Routine PlatformManager::_CheckIOSAppTrackingTransparency() {
    // Cleared before the request goes out: clearing it afterwards could wipe an answer that came
    // at once, and the loop below would never end.
    attProcessFinished = false;
    engine::Ref<PlatformManager> weak(this);
    engine::Platform::Tracking().Request(
        [weak](const engine::ServiceAnswer<engine::TrackingStatus>&) {
            if (PlatformManager* live = weak.Get()) {
                // Any answer ends the wait, a failed one too; the status itself is not read.
                live->attProcessFinished = true;
            }
        });
    while (!attProcessFinished) {
        co_await engine::NextFrame{};
    }
}

// ---- push messaging and the permission ----

void PlatformManager::StartMessagingClient() {
    engine::Ref<PlatformManager> weak(this);
    engine::Platform::PushMessaging().CheckAvailability(
        [weak](const engine::ServiceAnswer<engine::NoValue>& answer) {
            PlatformManager* live = weak.Get();
            if (live == nullptr) {
                return;
            }
            if (!answer.Succeeded()) {
                live->firebaseApp.clear();
                engine::Log::Error(kTag,
                                   "the push-messaging client is not available: " + answer.error);
                return;
            }
            // EnableFCM tests only whether this text is empty, so setting it is what opens push
            // registration.
            live->firebaseApp = "[DEFAULT]";
            engine::Platform::Analytics().SetCollectionEnabled(true);
            engine::PushMessagingService& push = engine::Platform::PushMessaging();
            // The handler captures nothing and only writes the setting, so it does not depend on
            // this manager being alive.
            push.SetTokenHandler([](const std::string& token) {
                engine::Settings::SetString(FCM_TOKEN_KEY, token);
            });
            push.SetMessageHandler([](const engine::PushMessage&) {});
        });
}

std::string PlatformManager::fcmRegistrationToken() const {
    return LoginSettings::PushToken();
}

void PlatformManager::SetFcmRegistrationToken(const std::string& token) {
    LoginSettings::SetPushToken(token);
}

void PlatformManager::EnableFCM(std::function<void(bool)> callback) {
    if (firebaseApp.empty()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // Switched on before the token is looked for, so that a missing one can arrive during the
    // wait.
    engine::Platform::PushMessaging().SetRegistrationEnabled(true);
    if (!fcmRegistrationToken().empty()) {
        CreateLocalPushChannel();
        if (callback) {
            callback(true);
        }
        return;
    }
    // One wait runs at a time. A new call replaces the old wait, whose callback then never runs.
    if (fcmTokenWaitRoutine.IsRunning()) {
        StopRoutine(fcmTokenWaitRoutine);
    }
    fcmTokenWaitRoutine = StartRoutine(WaitForToken(std::move(callback)));
}

engine::Routine PlatformManager::WaitForToken(std::function<void(bool)> callback) {
    // Counted in fixed steps, not frame time: the wait lasts as many frames on a slow device.
    float timer = 0.0f;
    while (true) {
        timer += kFixedDeltaTime;
        // Steps of 0.02 reach 10 after about 500 passes, some 8 seconds at 60 frames a second or
        // 17 at 30. The limit is tested before the token, so one that appears on the last pass
        // counts as too late.
        if (timer >= kTokenWaitSeconds) {
            // The handle is emptied before the callback, which may call EnableFCM again; otherwise
            // that call would find this routine running and stop it from within.
            fcmTokenWaitRoutine = {};
            // Also before the callback, so that a retry started there is not switched off again.
            DisableFCM();
            if (callback) {
                callback(false);
            }
            co_return;
        }
        if (!fcmRegistrationToken().empty()) {
            fcmTokenWaitRoutine = {};
            CreateLocalPushChannel();
            if (callback) {
                callback(true);
            }
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void PlatformManager::DisableFCM() {
    engine::Platform::PushMessaging().SetRegistrationEnabled(false);
    RemoveAllLocalPush();
}

engine::Routine PlatformManager::RequestNotificationPermission() {
    const int apiLevel = engine::Platform::Device().Info().apiLevel;
    // Android asks for the notification permission at run time only from API level 33, so level 32
    // counts as granted without a prompt.
    if (apiLevel <= 32) {
        IsLocalPushGranted = true;
        co_return;
    }
    // Shared with the answer, which may come after this routine was stopped.
    auto state = std::make_shared<std::optional<engine::PermissionState>>();
    engine::Platform::Permissions().Request(
        engine::Permission::Notifications,
        [state](const engine::ServiceAnswer<engine::PermissionState>& answer) {
            *state = answer.Succeeded() ? answer.value : engine::PermissionState::Denied;
        });
    // The empty optional means no answer yet, which keeps it apart from Denied. A failed request
    // is stored as Denied, so it ends the loop too.
    while (!state->has_value()) {
        co_await engine::NextFrame{};
    }
    IsLocalPushGranted = **state == engine::PermissionState::Granted;
}

// Both ways EnableFCM can succeed come through here, so the same channel id may be registered many
// times in a run.
void PlatformManager::CreateLocalPushChannel() {
    engine::NotificationChannel channel;
    channel.id = LOCAL_PUSH_CHANNEL;
    channel.name = LOCAL_PUSH_CHANNEL;
    channel.description = "Corvena Local Push";
    channel.importance = 3;
    engine::Platform::Notifications().RegisterChannel(std::move(channel));
}

void PlatformManager::StartLocalNotifications() {
    engine::NotificationScheduler& scheduler = engine::Platform::Notifications();
    scheduler.RemoveAllShown();
    scheduler.SetReceivedHandler([](const engine::LocalNotification& shown) {
        // Only this channel's notifications are taken down as they are received; those of other
        // channels stay on display.
        if (shown.channel == LOCAL_PUSH_CHANNEL) {
            engine::Platform::Notifications().RemoveShown(shown.id);
        }
    });
    _isInitLocalPush = true;
}
