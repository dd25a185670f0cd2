#pragma once
// The install-attribution client: started once with the app token, then events by event token,
// some carrying revenue.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AttributionConfig {
    std::string appToken;
    std::string environment = "production";
    bool sendInBackground = false;
    bool openDeferredDeepLinks = false;
    std::string logLevel = "info";
    // The client's own log lines, and its report of an updated conversion value; the other
    // outcomes the client reports (events and sessions tracked or failed, deep links,
    // attribution changes) are not listened to.
    std::function<void(const std::string&)> log;
    std::function<void(int)> conversionValueUpdated;
};

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;  // with revenue only
};

class AttributionClient {
public:
    virtual ~AttributionClient() = default;
    virtual void Start(AttributionConfig config) = 0;
    virtual bool Started() const = 0;
    // Events before Start are dropped (with a warning line), as the client refuses them.
    virtual void TrackEvent(AttributionEvent event) = 0;
};

class LocalAttributionClient final : public AttributionClient {
public:
    void Start(AttributionConfig config) override;
    bool Started() const override { return config_.has_value(); }
    void TrackEvent(AttributionEvent event) override;

    const std::optional<AttributionConfig>& Config() const { return config_; }
    int StartCount() const { return startCount_; }
    const std::vector<AttributionEvent>& Events() const { return events_; }
    void ClearRecords() { events_.clear(); }

private:
    std::optional<AttributionConfig> config_;
    int startCount_ = 0;
    std::vector<AttributionEvent> events_;
};

}  // namespace engine
