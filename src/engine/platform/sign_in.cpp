/*
 * Simulates sign-in with one slot per provider, holding its behaviour, its pending flag and its
 * signed-in account. SignIn decides the answer at the call, but the slot takes the account only
 * when the posted step runs, just before the callback. The friend query reads that stored account,
 * so it fails until a sign-in has been delivered.
 */
#include "engine/platform/sign_in.h"

#include "engine/platform/stable_id.h"

namespace engine {

const char* ToString(SignInProvider provider) {
    switch (provider) {
        case SignInProvider::Guest:
            return "Guest";
        case SignInProvider::Google:
            return "Google";
        case SignInProvider::Facebook:
            return "Facebook";
        case SignInProvider::Apple:
            return "Apple";
    }
    return "Unknown";
}

LocalSignIn::LocalSignIn() {
    // Every provider gets its slot here because the other methods look slots up with at(), which
    // throws on a missing key. A new provider must be added to this list.
    for (SignInProvider p : {SignInProvider::Guest, SignInProvider::Google,
                             SignInProvider::Facebook, SignInProvider::Apple}) {
        slots_.emplace(p, Slot{LocalBehaviour(std::string(ToString(p)) + " sign-in"), false, {}});
    }
}

SignInAccount LocalSignIn::AccountFor(SignInProvider provider, const std::string& profile) {
    // For Guest and "player" the seed is "Guest\nplayer". The user id is its 16-digit hash; the
    // token hashes the seed behind a "token\n" prefix, giving "local-" and 32 digits that do not
    // simply repeat the id.
    const std::string seed = std::string(ToString(provider)) + '\n' + profile;
    SignInAccount account;
    account.provider = provider;
    account.userId = StableHexId(seed);
    account.token = "local-" + StableHexId("token\n" + seed, true);
    account.displayName = profile;
    return account;
}

void LocalSignIn::SignIn(SignInProvider provider, ServiceCallback<SignInAccount> done) {
    Slot& slot = slots_.at(provider);
    // Counts each request, including those refused as duplicates or never answered.
    ++signInCount_;
    if (slot.pending) {
        PostAnswer(std::move(done),
                   ServiceAnswer<SignInAccount>::Failed("a sign-in is already in progress"));
        return;
    }
    if (slot.behaviour.Mode() == ServiceBehaviour::Never) {
        // The prompt stays up for good; nothing is pending that could ever end.
        return;
    }
    // Set only after the Never case has returned; otherwise that provider would refuse every later
    // sign-in.
    slot.pending = true;
    // Built now, so a SetProfile or behaviour change while the prompt is up affects only later
    // sign-ins.
    ServiceAnswer<SignInAccount> answer = slot.behaviour.Answer(AccountFor(provider, profile_));
    slot.behaviour.Deliver([this, alive = life_.Watch(), provider, answer = std::move(answer),
                      done = std::move(done)]() {
        if (!alive.expired()) {
            Slot& slot = slots_.at(provider);
            // Cleared before `done` runs, so the callback may start another sign-in with this
            // provider. A cancelled or failed answer keeps the account already held.
            slot.pending = false;
            if (answer.Succeeded()) {
                slot.account = answer.value;
            }
        }
        // Runs even when the service is gone, and no member is touched after it, so the callback
        // may itself replace the service.
        if (done) {
            done(answer);
        }
    });
}

// Does not cancel a pending sign-in, whose success still stores its account afterwards.
void LocalSignIn::SignOut(SignInProvider provider) {
    slots_.at(provider).account.reset();
}

std::optional<SignInAccount> LocalSignIn::CurrentAccount(SignInProvider provider) const {
    return slots_.at(provider).account;
}

void LocalSignIn::QueryFriendIds(SignInProvider provider,
                                 ServiceCallback<std::vector<std::string>> done) {
    const Slot& slot = slots_.at(provider);
    if (!slot.account) {
        PostAnswer(std::move(done), ServiceAnswer<std::vector<std::string>>::Failed(
                                        std::string("not signed in with ") + ToString(provider)));
        return;
    }
    PostAnswer(std::move(done), slot.behaviour.Answer(friendIds_));
}

void LocalSignIn::SetProfile(std::string profile) {
    profile_ = profile.empty() ? std::string("player") : std::move(profile);
}

LocalBehaviour& LocalSignIn::Behaviour(SignInProvider provider) {
    return slots_.at(provider).behaviour;
}

// Leaves each slot's delay as it was and does not change answers already posted.
void LocalSignIn::SetBehaviourForAll(ServiceBehaviour mode, const std::string& error) {
    for (auto& [provider, slot] : slots_) {
        slot.behaviour.Set(mode, error);
    }
}

}  // namespace engine
