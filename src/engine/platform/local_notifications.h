#pragma once
// The local-notification scheduler: channels, notifications scheduled by id, and what the device
// shows once their time has come.
//
// Scheduling an id that is already scheduled replaces it (the device keeps one per id). Fire
// times are UTC instants; a caller working in device local time converts with DeviceClock.
// DeliverDue moves every due notification to the shown list and hands each to the received
// handler in a later frame; the app calls it once per frame, tests when they want the device to
// catch up.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the platform's default importance
};

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;  // UTC
};

class NotificationScheduler {
public:
    using ReceivedHandler = std::function<void(const LocalNotification&)>;

    virtual ~NotificationScheduler() = default;
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual void Schedule(LocalNotification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Notifications already shown on the device.
    virtual void RemoveShown(int id) = 0;
    virtual void RemoveAllShown() = 0;
    virtual void SetReceivedHandler(ReceivedHandler handler) = 0;
};

// Keeps everything in lists that tests and the app read.
class LocalNotificationScheduler final : public NotificationScheduler {
public:
    void RegisterChannel(NotificationChannel channel) override;
    void Schedule(LocalNotification notification) override;
    void Cancel(int id) override { scheduled_.erase(id); }
    void CancelAll() override { scheduled_.clear(); }
    void RemoveShown(int id) override;
    void RemoveAllShown() override { shown_.clear(); }
    void SetReceivedHandler(ReceivedHandler handler) override { handler_ = std::move(handler); }

    // Pending notifications in id order.
    std::vector<LocalNotification> Scheduled() const;
    std::optional<LocalNotification> Find(int id) const;
    const std::vector<LocalNotification>& Shown() const { return shown_; }
    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
    // Shows what is due by DeviceClock::NowUtc(); returns how many.
    size_t DeliverDue();

private:
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, LocalNotification> scheduled_;
    std::vector<LocalNotification> shown_;
    ReceivedHandler handler_;
};

}  // namespace engine
