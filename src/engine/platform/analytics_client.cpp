#include "engine/platform/analytics_client.h"

namespace engine {

void LocalAnalyticsClient::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    if (collecting_) {
        events_.push_back(AnalyticsEvent{std::move(name), std::move(parameters)});
    }
}

void LocalAnalyticsClient::SetUserProperty(std::string name, std::string value) {
    if (collecting_) {
        properties_[std::move(name)] = std::move(value);
    }
}

std::vector<AnalyticsEvent> LocalAnalyticsClient::EventsNamed(const std::string& name) const {
    std::vector<AnalyticsEvent> found;
    for (const AnalyticsEvent& event : events_) {
        if (event.name == name) {
            found.push_back(event);
        }
    }
    return found;
}

void LocalAnalyticsClient::ClearRecords() {
    events_.clear();
    properties_.clear();
    userId_.clear();
}

}  // namespace engine
