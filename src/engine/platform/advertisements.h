#pragma once
// Rewarded advertisements.
//
// Show answers once, in a later frame: Success when the advertisement was watched to the end and
// earns its reward, Cancelled when the player closed it early, Failed when none could be shown
// (no fill, no network). Only one advertisement shows at a time; a second Show fails.

#include <string>
#include <vector>

#include "engine/platform/service_answer.h"

namespace engine {

class AdvertisementService {
public:
    virtual ~AdvertisementService() = default;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, ServiceCallback<NoValue> done) = 0;
};

class LocalAdvertisements final : public AdvertisementService {
public:
    // Ready unless the behaviour is Fail.
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, ServiceCallback<NoValue> done) override;

    LocalBehaviour& Behaviour() { return behaviour_; }
    // Placements whose advertisement was shown, in order.
    const std::vector<std::string>& Shown() const { return shown_; }

private:
    LocalBehaviour behaviour_{"advertisement"};
    std::vector<std::string> shown_;
    bool showing_ = false;
    LifeToken life_;
};

}  // namespace engine
