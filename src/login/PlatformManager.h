#pragma once
// Platform sign-in, push messaging and local notifications.

#include <string>

#include "core/MonoSingleton.h"
#include "engine/routine.h"

// Its destruction hook only detaches its own handlers and skips the base's: destroying it runs no
// Clear, and the cache reads absent through its dead handle anyway.
class PlatformManager : public MonoSingleton<PlatformManager> {
public:
    // The sign-in platform of an account and of an account link; single bits.
    enum class EPlatform { Guest = 1, Facebook = 2, Apple = 4, Google = 8 };

    void Init() override;
    // Stops the wait for the push-messaging registration token, if it runs; nothing else is
    // emptied.
    void Clear() override;

    // The platform's analytics application handle (the name of its default application): set
    // once the platform services' start-up check has passed, empty before that and after a failed
    // check. Every analytics operation tests it and sends nothing while it is empty. A reset keeps
    // it.
    std::string firebaseApp;

    static constexpr const char* FCM_TOKEN_KEY = "FcmRegistrationToken";
    // The push-messaging registration token, kept in the stored settings; empty when unset.
    std::string fcmRegistrationToken() const;
    void SetFcmRegistrationToken(const std::string& token);

    // The running wait for a registration token; empty when none runs. The wait clears it when
    // it ends.
    engine::RoutineHandle fcmTokenWaitRoutine;

    // Whether the local-notification scheduler was started; nothing is scheduled before.
    bool _isInitLocalPush = false;
    // The heart-full notification (id 0, the text of "local_push_message_1") `afterSec` seconds
    // from now, replacing one already scheduled; and its cancelling.
    void AddLocalPushHeart(float afterSec);
    void RemoveLocalPushHeart();

protected:
    void Awake() override;
    void OnDestroy() override;
};
