#pragma once
// The analytics-event client: named events with typed parameters, user properties and the user
// id. Sending is fire-and-forget; the game learns nothing back.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The three kinds of parameter value the client accepts.
using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;  // in the order given; names may repeat
};

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    virtual void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string name, std::string value) = 0;
    virtual void SetUserId(std::string id) = 0;
    // While off, events and properties are dropped, as the client does before consent.
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

// Records what would have been sent.
class LocalAnalyticsClient final : public AnalyticsClient {
public:
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string name, std::string value) override;
    void SetUserId(std::string id) override { userId_ = std::move(id); }
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }

    bool CollectionEnabled() const { return collecting_; }
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    // The events called `name`, in the order sent.
    std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;
    const std::map<std::string, std::string>& UserProperties() const { return properties_; }
    const std::string& UserId() const { return userId_; }
    void ClearRecords();

private:
    bool collecting_ = true;
    std::vector<AnalyticsEvent> events_;
    std::map<std::string, std::string> properties_;
    std::string userId_;
};

}  // namespace engine
