#pragma once
// The push-messaging client: its availability check, the registration token, and the messages
// that arrive while the app runs.
//
// Registration runs only while enabled (the player's consent): enabling it on an available client
// delivers the token to the token handler in a later frame; RegistrationId is empty until then.
// The token survives disabling, as a device's does. Handlers run on the main thread, each in a
// frame after the event that caused it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/service_answer.h"

namespace engine {

struct PushMessage {
    std::string from;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

class PushMessagingService {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage&)>;

    virtual ~PushMessagingService() = default;
    // Whether the messaging services the client needs are present; answers in a later frame.
    virtual void CheckAvailability(ServiceCallback<NoValue> done) = 0;
    virtual void SetRegistrationEnabled(bool enabled) = 0;
    virtual bool RegistrationEnabled() const = 0;
    virtual std::string RegistrationId() const = 0;
    virtual void SetTokenHandler(TokenHandler handler) = 0;
    virtual void SetMessageHandler(MessageHandler handler) = 0;
};

// The behaviour decides the availability check; only an available client (Succeed) hands out a
// token. Tests inject messages as if the server had pushed them.
class LocalPushMessaging final : public PushMessagingService {
public:
    void CheckAvailability(ServiceCallback<NoValue> done) override;
    void SetRegistrationEnabled(bool enabled) override;
    bool RegistrationEnabled() const override { return enabled_; }
    std::string RegistrationId() const override { return token_; }
    void SetTokenHandler(TokenHandler handler) override { tokenHandler_ = std::move(handler); }
    void SetMessageHandler(MessageHandler handler) override {
        messageHandler_ = std::move(handler);
    }

    LocalBehaviour& Behaviour() { return behaviour_; }
    // The token the next registration hands out. Changing it while a token is held delivers the
    // new one, as a token refresh does.
    void SetIssuedToken(std::string token);
    // False: registration never produces a token (a device that cannot reach the service).
    void SetIssuesTokens(bool issues);
    // Delivered to the message handler in a later frame.
    void InjectMessage(PushMessage message);
    const std::vector<PushMessage>& Delivered() const { return delivered_; }

private:
    void IssueToken();

    LocalBehaviour behaviour_{"push messaging"};
    bool enabled_ = false;
    bool issuesTokens_ = true;
    bool issuing_ = false;
    std::string issuedToken_ = "local-push-token-0001";
    std::string token_;
    TokenHandler tokenHandler_;
    MessageHandler messageHandler_;
    std::vector<PushMessage> delivered_;
    LifeToken life_;
};

}  // namespace engine
