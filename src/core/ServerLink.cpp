#include "core/ServerLink.h"

namespace {

class NoServer final : public ServerLink {
public:
    bool IsLiveServer() const override { return false; }
    std::string ApiUriV1() const override { return {}; }
    std::string TableUri() const override { return {}; }
    std::string AssetUri() const override { return {}; }
    bool HasPendingRequest() const override { return false; }
    bool IsTouchBlocked() const override { return false; }
    void RequestCommonLogOut() override {}
    void RequestChangeLanguageLogOut(std::function<void()> /*done*/) override {}
    void RequestAssetBundleSize(std::function<void(const AssetBundleSizes&)> /*done*/) override {}
    void RequestGetProfile(const std::string& /*userId*/,
                           std::function<void(const ParameterArray&)> /*callback*/,
                           std::function<void()> /*onFailed*/) override {}
};

struct Registration {
    ServerLink& (*instance)() = nullptr;
    ServerLink* (*existing)() = nullptr;
};

// A function's own static, ready whenever the start-up registers.
Registration& Registered() {
    static Registration registration;
    return registration;
}

}  // namespace

ServerLink& ServerLink::Get() {
    if (const Registration& registered = Registered(); registered.instance != nullptr) {
        return registered.instance();
    }
    static NoServer none;
    return none;
}

// Null before registration, and also whenever the registered function returns null, so callers
// must test the result.
ServerLink* ServerLink::Existing() {
    const Registration& registered = Registered();
    return registered.existing != nullptr ? registered.existing() : nullptr;
}

void ServerLink::Register(ServerLink& (*instance)(), ServerLink* (*existing)()) {
    // Both pointers are replaced together, so a later call overrides an earlier one.
    Registered() = {instance, existing};
}
