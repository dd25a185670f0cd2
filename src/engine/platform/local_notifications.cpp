/*
 * Holds notifications by id until their fire time, then moves them to a shown list with at most
 * one entry per id. DeliverDue drains the scheduled map against the device clock, updates the
 * shown list itself and posts the handler calls through the Dispatcher.
 */
#include "engine/platform/local_notifications.h"

#include <algorithm>

#include "engine/device_clock.h"
#include "engine/dispatch.h"
#include "engine/log.h"

namespace engine {

void LocalNotificationScheduler::RegisterChannel(NotificationChannel channel) {
    // Copied before the move, because the id is needed both as the key and inside the stored
    // channel.
    std::string id = channel.id;
    channels_[std::move(id)] = std::move(channel);
}

void LocalNotificationScheduler::Schedule(LocalNotification notification) {
    // Only a warning follows: the notification is still stored and will be delivered.
    if (!channels_.contains(notification.channel)) {
        // A device drops these silently; say so, since it is always a wiring mistake.
        Log::Warning("Notifications", "notification " + std::to_string(notification.id) +
                                          " uses unregistered channel '" + notification.channel +
                                          "'");
    }
    const int id = notification.id;
    scheduled_[id] = std::move(notification);
}

void LocalNotificationScheduler::RemoveShown(int id) {
    std::erase_if(shown_, [id](const LocalNotification& n) { return n.id == id; });
}

std::vector<LocalNotification> LocalNotificationScheduler::Scheduled() const {
    std::vector<LocalNotification> list;
    list.reserve(scheduled_.size());
    for (const auto& [id, notification] : scheduled_) {
        list.push_back(notification);
    }
    return list;
}

std::optional<LocalNotification> LocalNotificationScheduler::Find(int id) const {
    const auto it = scheduled_.find(id);
    if (it == scheduled_.end()) {
        return std::nullopt;
    }
    return it->second;
}

size_t LocalNotificationScheduler::DeliverDue() {
    const auto now = DeviceClock::NowUtc();
    std::vector<LocalNotification> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->second.fireTime <= now) {
            due.push_back(std::move(it->second));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    // The map was walked in id order and the stable sort keeps that order for equal times: ids 3
    // at 10:00, 5 at 9:00 and 7 at 10:00 come out as 5, 3, 7.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    for (const LocalNotification& notification : due) {
        // A newer notification with the same id takes the older one's place on the device too.
        RemoveShown(notification.id);
        shown_.push_back(notification);
        if (handler_) {
            // Both captures are copies, so a later SetReceivedHandler or RemoveShown does not
            // affect a call already posted.
            Dispatcher::Post([handler = handler_, notification]() { handler(notification); });
        }
    }
    return due.size();
}

}  // namespace engine
