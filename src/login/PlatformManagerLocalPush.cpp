// The heart-full local notification. The other kinds and the scheduler's start come with the push
// consent and local-notification building blocks.

#include <chrono>

#include "engine/device_clock.h"
#include "engine/platform/platform.h"
#include "login/PlatformManager.h"
#include "tables/TableManager.h"

namespace {

constexpr int kHeartPushId = 0;  // eLocalPush heart
constexpr const char* kChannel = "Corvena_LocalPush";

}  // namespace

void PlatformManager::AddLocalPushHeart(float afterSec) {
    if (!_isInitLocalPush) {
        return;
    }
    engine::NotificationScheduler& scheduler = engine::Platform::Notifications();
    scheduler.Cancel(kHeartPushId);
    engine::LocalNotification notification;
    notification.id = kHeartPushId;
    notification.channel = kChannel;
    notification.text = TableManager::Instance().GetString("local_push_message_1");
    notification.fireTime =
        engine::DeviceClock::NowUtc() +
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(afterSec));
    scheduler.Schedule(std::move(notification));
}

void PlatformManager::RemoveLocalPushHeart() {
    engine::Platform::Notifications().Cancel(kHeartPushId);
}
