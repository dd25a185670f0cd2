// The local notifications: eleven kinds, each with its own id on the device, scheduled within the
// player's push consents.

#include <chrono>
#include <ctime>

#include "core/Utils.h"
#include "engine/build_config.h"
#include "engine/device_clock.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "PlatformManager";

// Turns each line break in the wear's name into a space, so a name stored on two lines, such as
// "Silk" over "Dress", goes into the message as "Silk Dress".
std::string WearName(int wearId) {
    std::string name = TableManager::Instance().GetStringName(eUserItemType::wear, wearId);
    for (char& c : name) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return name;
}

// Gives the hour, 0 to 23, on the device's wall clock. In a zone nine hours ahead, 13:00 UTC
// arrives here as 22:00 and yields 22; localtime_r would add the zone a second time.
int HourOf(std::chrono::system_clock::time_point local) {
    const std::time_t t = std::chrono::system_clock::to_time_t(local);
    std::tm parts{};
    gmtime_r(&t, &parts);  // `local` is already shifted into the device's zone
    return parts.tm_hour;
}

}  // namespace

// Replaces the pending notification of this kind, provided that the consents and the delivery hour
// permit it. The account record must be set by then, as it is dereferenced here.
void PlatformManager::AddLocalPush(eLocalPush kind, float afterSec, const std::string& text) {
    if (!_isInitLocalPush) {
        engine::Log::Debug(kTag, "local push is not initialised");
        return;
    }
    const int id = static_cast<int>(kind);
    engine::NotificationScheduler& scheduler = engine::Platform::Notifications();
    // Cancelling comes before the consent checks, so a call that is refused below still clears
    // what an earlier call scheduled under this id.
    scheduler.Cancel(id);
    const PlayerData& account = *DataManager::Instance().m_cMyInfo;
    // Consent means exactly "Y"; an empty or different text counts as a refusal.
    const bool day = account.push_allowed_yn == "Y";
    const bool night = account.night_push_allowed_yn == "Y";
    if (!day && !night) {
        return;
    }
    // The seconds pass through double and are then cut to the system clock's own tick, so
    // fractions of a second survive and the result adds directly to a time point.
    const auto after = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(afterSec));
    if (!night) {
        // The hour that counts is the one of delivery, not of the call: at 20:30 with 3600 seconds
        // to go, it is 21 and the notification is dropped.
        const int hour = HourOf(engine::DeviceClock::NowLocal() + after);
        // Hours 8 to 20 pass, which is 08:00:00 up to 20:59:59; 07:59 still reads as 7 and is
        // refused.
        if (hour <= 7 || hour >= 21) {
            engine::Log::Debug(kTag, "a local push at night is not sent without the night consent");
            return;
        }
    }
    engine::LocalNotification notification;
    notification.id = id;
    notification.channel = LOCAL_PUSH_CHANNEL;
    notification.title = engine::BuildConfig::GetString("product_name", "Runway");
    notification.text = text;
    // The fire time is in UTC although the night test used local time; both add the same delay, so
    // they mean the same moment.
    notification.fireTime = engine::DeviceClock::NowUtc() + after;
    scheduler.Schedule(std::move(notification));
}

void PlatformManager::AddLocalPushHeart(float afterSec) {
    AddLocalPush(eLocalPush::heart, afterSec, TableManager::Instance().GetString("local_push_message_1"));
}

// Removal goes straight to the scheduler, without the consent checks, so it also works after the
// player has withdrawn both consents.
void PlatformManager::RemoveLocalPushHeart() {
    engine::Platform::Notifications().Cancel(static_cast<int>(eLocalPush::heart));
}

void PlatformManager::AddLocalPushWorkshop(int slotId, int wearId, float afterSec) {
    // The range check keeps one feature off another's ids: slot 4 would otherwise replace the
    // notification of the first dispatch slot.
    if (slotId < 1 || slotId > 3) {
        engine::Log::Error(kTag, "wrong id : " + std::to_string(slotId));
        return;
    }
    AddLocalPush(static_cast<eLocalPush>(slotId), afterSec,
                 Utils::CreateStringBuilderStrFormat(
                     TableManager::Instance().GetString("local_push_message_2"), {WearName(wearId)}));
}

void PlatformManager::RemoveLocalPushWorkshop(int slotId) {
    if (slotId < 1 || slotId > 3) {
        engine::Log::Error(kTag, "wrong id : " + std::to_string(slotId));
        return;
    }
    engine::Platform::Notifications().Cancel(slotId);
}

// Dispatch ids follow the three workshop ids: slots 1, 2 and 3 become kinds 4, 5 and 6.
void PlatformManager::AddLocalPushDispatch(int slotId, int wearId, float afterSec) {
    if (slotId < 1 || slotId > 3) {
        engine::Log::Error(kTag, "wrong id : " + std::to_string(slotId));
        return;
    }
    AddLocalPush(static_cast<eLocalPush>(slotId + 3), afterSec,
                 Utils::CreateStringBuilderStrFormat(
                     TableManager::Instance().GetString("local_push_message_3"), {WearName(wearId)}));
}

void PlatformManager::RemoveLocalPushDispatch(int slotId) {
    if (slotId < 1 || slotId > 3) {
        engine::Log::Error(kTag, "wrong id : " + std::to_string(slotId));
        return;
    }
    // The shift by 3 must match the one in AddLocalPushDispatch, or the call would cancel a
    // workshop notification instead.
    engine::Platform::Notifications().Cancel(slotId + 3);
}

// Message keys count features, not ids: the three workshop slots share message 2 and the three
// dispatch slots message 3, so this one is message 4.
void PlatformManager::AddLocalPushEventDice(float afterSec) {
    AddLocalPush(eLocalPush::eventDice, afterSec,
                 TableManager::Instance().GetString("local_push_message_4"));
}

void PlatformManager::RemoveLocalPushEventDice() {
    engine::Platform::Notifications().Cancel(static_cast<int>(eLocalPush::eventDice));
}

void PlatformManager::AddLocalPushEventQuiz(float afterSec) {
    AddLocalPush(eLocalPush::eventQuiz, afterSec,
                 TableManager::Instance().GetString("local_push_message_5"));
}

void PlatformManager::RemoveLocalPushEventQuiz() {
    engine::Platform::Notifications().Cancel(static_cast<int>(eLocalPush::eventQuiz));
}

void PlatformManager::AddLocalPushAmbassador(float afterSec) {
    AddLocalPush(eLocalPush::ambassardor, afterSec,
                 TableManager::Instance().GetString("local_push_message_6"));
}

void PlatformManager::RemoveLocalPushAmbassador() {
    engine::Platform::Notifications().Cancel(static_cast<int>(eLocalPush::ambassardor));
}

void PlatformManager::AddLocalPushLuckyShop(float afterSec) {
    AddLocalPush(eLocalPush::luckyshop, afterSec,
                 TableManager::Instance().GetString("local_push_message_7"));
}

void PlatformManager::RemoveLocalPushLuckyShop() {
    engine::Platform::Notifications().Cancel(static_cast<int>(eLocalPush::luckyshop));
}

void PlatformManager::RemoveAllLocalPush() {
    engine::Platform::Notifications().CancelAll();
}
