#pragma once
// Sign-in with a platform account (Google, Facebook, Apple) or as a guest.
//
// SignIn answers once, in a later frame (see service_answer.h): Success with the account,
// Cancelled when the player closed the prompt, Failed with the client's error text. While a
// sign-in with one provider is running, a second one with the same provider fails at once (in a
// later frame) without disturbing the first. CurrentAccount reflects a sign-in only from the
// frame its answer is delivered.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/service_answer.h"

namespace engine {

enum class SignInProvider { Guest, Google, Facebook, Apple };

const char* ToString(SignInProvider provider);

struct SignInAccount {
    SignInProvider provider = SignInProvider::Guest;
    std::string userId;  // the platform's user id, stable per account
    std::string token;   // the access or id token that comes with it
    std::string displayName;
};

class SignInService {
public:
    virtual ~SignInService() = default;
    virtual void SignIn(SignInProvider provider, ServiceCallback<SignInAccount> done) = 0;
    virtual void SignOut(SignInProvider provider) = 0;
    virtual std::optional<SignInAccount> CurrentAccount(SignInProvider provider) const = 0;
    // The user ids of the signed-in account's friends on that platform. Fails when signed out.
    virtual void QueryFriendIds(SignInProvider provider,
                                ServiceCallback<std::vector<std::string>> done) = 0;
};

// A device with every provider installed. The signed-in account is derived from the profile name
// (default "player"): the same profile always gives the same user id and token for a provider,
// different profiles and providers give different ones.
class LocalSignIn final : public SignInService {
public:
    LocalSignIn();

    void SignIn(SignInProvider provider, ServiceCallback<SignInAccount> done) override;
    void SignOut(SignInProvider provider) override;
    std::optional<SignInAccount> CurrentAccount(SignInProvider provider) const override;
    void QueryFriendIds(SignInProvider provider,
                        ServiceCallback<std::vector<std::string>> done) override;

    void SetProfile(std::string profile);
    const std::string& Profile() const { return profile_; }
    // The account a sign-in with `provider` under `profile` gives.
    static SignInAccount AccountFor(SignInProvider provider, const std::string& profile);

    // Behaviour of the sign-in prompt of one provider.
    LocalBehaviour& Behaviour(SignInProvider provider);
    void SetBehaviourForAll(ServiceBehaviour mode, const std::string& error = {});
    void SetFriendIds(std::vector<std::string> ids) { friendIds_ = std::move(ids); }
    int SignInCount() const { return signInCount_; }

private:
    struct Slot {
        LocalBehaviour behaviour;
        bool pending = false;
        std::optional<SignInAccount> account;
    };

    std::string profile_ = "player";
    std::map<SignInProvider, Slot> slots_;
    std::vector<std::string> friendIds_;
    int signInCount_ = 0;
    LifeToken life_;
};

}  // namespace engine
