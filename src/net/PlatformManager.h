#pragma once
// The manager of the phone platform's outside services: sign-in with Google, Facebook and Apple
// accounts and the linking of a platform to the game account, the Facebook friend ids, the push
// registration token and the notification permission, the local notifications, and the text
// translation. Lives for the whole run; the services are the engine's platform interfaces.
//
// Every sign-in ends in one call of its caller's callback (success, text): on success the text is
// the platform's user id, on failure a reason for the log only. Everything runs on the main
// thread; platform answers arrive in later frames.
//
// Its destruction hook only detaches its own handlers and skips the base's: destroying it runs no
// Clear.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include <boost/json/fwd.hpp>

#include "core/LoginSettings.h"
#include "core/MonoSingleton.h"
#include "engine/routine.h"
#include "engine/web_request.h"
#include "player/state/login/ePlatform.h"

class IFacebookFriendsPage;

class PlatformManager : public MonoSingleton<PlatformManager> {
public:
    using EPlatform = ::EPlatform;
    enum class eFBFriendResult { success = 0, fail = 1, notLogin = 2 };
    enum class eFBReloginResult { success = 0, fail = 1, notMatch = 2 };
    // How the social-network sign-in runs: limited sign-ins may not ask the network's graph.
    enum class eLoginTracking { enabled = 0, limited = 1 };
    // The local-notification kinds; each value is also the notification's id on the device.
    enum class eLocalPush {
        heart = 0,
        workshop1 = 1,
        workshop2 = 2,
        workshop3 = 3,
        dispatch1 = 4,
        dispatch2 = 5,
        dispatch3 = 6,
        eventDice = 7,
        eventQuiz = 8,
        ambassardor = 9,
        luckyshop = 10,
    };

    using SignInCallback = std::function<void(bool success, const std::string& text)>;

    static constexpr const char* CONNECTED_PLATFORM_KEY = "ConnectedPlatform";
    static constexpr const char* FB_LOGIN_LIMITED_KEY = "FBLoginLimited";
    static constexpr const char* FCM_TOKEN_KEY = LoginSettings::FCM_TOKEN_KEY;
    static constexpr const char* LOCAL_PUSH_CHANNEL = "Corvena_LocalPush";
    // How long EnableFCM waits for a token, counted in fixed time steps.
    static constexpr float kTokenWaitSeconds = 10.0f;
    static constexpr float kFixedDeltaTime = 0.02f;

    // Once per run (the intro calls it while the manager does not exist yet): the push-messaging
    // client's start, the Google configuration, the Facebook client, the notification scheduler.
    void Init() override;
    // Stops the wait for a push token, if it runs; nothing else is emptied.
    void Clear() override;

    // ---- sign-in and linking ----
    void LoginWithGoogle(SignInCallback callback);
    void LoginWithFacebook(SignInCallback callback);
    // The Apple sign-in page in the web view; ignored (the callback never runs) while a web view
    // is open.
    void LoginWithApple(SignInCallback callback);
    // Links the current account with Facebook, Apple or Google; any other value does nothing.
    void LoginWithPlatform(EPlatform p);
    void OnSelectedTargetAccount(const std::string& id);
#ifdef RUNWAY_QA_TOOLS
    // Testers' sign-ins posing as the test build's Google or Facebook test account (the build
    // settings "qa_google_test_id" and "qa_facebook_test_id"): the link check runs as after a
    // real sign-in. Without the setting nothing is asked.
    void TestSyncGoogle();
    void TestSyncFacebook();
#endif
    void ReloginFacebook();
    // Limited while the device setting FB_LOGIN_LIMITED_KEY is 1, else enabled.
    eLoginTracking LoginTracking() const;
    void GetFriendsInFacebook(
        std::function<void(eFBFriendResult, const std::vector<std::string>&)> callback);
    int connectedPlatform() const;
    void AddConnectedPlatform(EPlatform platform);
    void RemoveConnectedPlatform(EPlatform platform);
    // The set bits in enum order (Guest, Facebook, Apple, Google).
    std::vector<EPlatform> GetConnectedPlatform() const;
    // The name as EPlatform spells it.
    static const char* PlatformName(EPlatform platform);
    engine::Routine _CheckIOSAppTrackingTransparency();

    EPlatform platform = EPlatform::Guest;
    std::string platformId;
    bool _reloginFB = false;
    std::vector<std::string> fbFriendsList;
    bool gainedFbFriend = false;
    bool attProcessFinished = false;
    bool isFacebookInitialized = false;

    // ---- push messaging, permission, local notifications ----
    // The platform's analytics application handle: set once the messaging client's dependency
    // check has passed; empty before and after a failed check. A reset keeps it.
    std::string firebaseApp;
    std::string fcmRegistrationToken() const;
    void SetFcmRegistrationToken(const std::string& token);
    // Turns token registration on; the callback hears true once a token is at hand, false when
    // there is no messaging client or no token came within kTokenWaitSeconds.
    void EnableFCM(std::function<void(bool)> callback);
    // Turns registration off and cancels every scheduled local notification.
    void DisableFCM();
    // Sets IsLocalPushGranted: at once below API level 33, else after the permission prompt.
    engine::Routine RequestNotificationPermission();
    void CreateLocalPushChannel();
    bool IsLocalPushGranted = false;
    engine::RoutineHandle fcmTokenWaitRoutine;
    // Whether the local-notification scheduler was started; nothing is scheduled before.
    bool _isInitLocalPush = false;

    // Schedules one notification of a kind after the consents' rules (night consent: any hour;
    // day consent alone: a fire time from 08:00 to 20:59 device time; neither: nothing), replacing
    // one of the same kind, which is cancelled first in every case.
    void AddLocalPush(eLocalPush kind, float afterSec, const std::string& text);
    void AddLocalPushHeart(float afterSec);
    void RemoveLocalPushHeart();
    void AddLocalPushWorkshop(int slotId, int wearId, float afterSec);
    void RemoveLocalPushWorkshop(int slotId);
    void AddLocalPushDispatch(int slotId, int wearId, float afterSec);
    void RemoveLocalPushDispatch(int slotId);
    void AddLocalPushEventDice(float afterSec);
    void RemoveLocalPushEventDice();
    void AddLocalPushEventQuiz(float afterSec);
    void RemoveLocalPushEventQuiz();
    void AddLocalPushAmbassador(float afterSec);
    void RemoveLocalPushAmbassador();
    void AddLocalPushLuckyShop(float afterSec);
    void RemoveLocalPushLuckyShop();
    void RemoveAllLocalPush();

    // ---- translation ----
    // One text into the game language through the translation service (build settings
    // "translate_url" and "translate_key"); (true, translation) or (false, ""). While one runs a
    // new call returns at once and its callback is never called.
    void Translate(const std::string& sourceText,
                   std::function<void(bool, const std::string&)> callback);
    // The service's code of the game language.
    static std::string TargetLanguageCode();
    engine::RoutineHandle _sendTranslate;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SignInWith(int provider, SignInCallback callback);
    void OnLinkSignIn(bool success, const std::string& id);
    void OnCheckedConnectedAccount(const std::vector<std::any>& results);
    void LinkCurrentAccount();
    // The re-login's answer for the friends page that asked for it.
    void AnswerRelogin(const boost::json::object* linked);
    // The friends page recorded at the link check, while it is alive and shown; else null.
    IFacebookFriendsPage* FriendsPage() const;
    void SwitchDeviceAccount(const std::string& targetUserId);
    engine::Routine WaitForToken(std::function<void(bool)> callback);
    engine::Routine CoTranslate(std::string sourceText,
                                std::function<void(bool, const std::string&)> callback);
    void StartMessagingClient();
    void StartLocalNotifications();
    engine::Ref<engine::Component> prevPage;
    engine::Ref<engine::Component> prevPopup;
    std::shared_ptr<engine::WebRequest> translateRequest_;
    // ---- settings ----
    // Whether prevPopup was the settings popup when it was recorded: the account pick replaces
    // it, and the pick's link opens it again.
    bool prevPopupWasConfiguration_ = false;
};
