/*
 * Starts the attribution client and hands it the events for sign-ups and purchases. A purchase
 * goes through three steps in turn: its revenue is sent each time, the paying-user event only when
 * the stored date is not the server's today, and the new-payer event only while the account's flag
 * is unset. That date and flag are kept in the engine settings and written after the event is
 * handed over. Tokens are read from the build settings at each call.
 */
#include "analytics/AdjustManager.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/build_config.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"

namespace {

constexpr const char* kTag = "AdjustManager";
// Must keep the shape ReadDate accepts. Otherwise the stored date would read as absent and the
// paying-user event would go out on every purchase.
constexpr const char* kDateForm = "yyyy-MM-dd";

void Track(const std::string& token) {
    engine::AttributionEvent event;
    event.token = token;
    engine::Platform::Attribution().TrackEvent(std::move(event));
}

// A stored "yyyy-mm-dd"; none for anything else, which then counts as no date at all.
std::optional<DateTime> ReadDate(const std::string& text) {
    int year = 0;
    int month = 0;
    int day = 0;
    char rest = 0;
    // The length check turns away "2024-3-7", which the scan alone would take. The trailing %c
    // must stay unmatched: "2024-03-07" gives 3, while a leftover character such as the last one
    // of "2024-3-070" makes it 4.
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3) {
        return std::nullopt;
    }
    return DateTime::FromParts(year, month, day);
}

DateTime ServerToday() {
    // Without a time manager the day is that of a default DateTime. Date() drops the time of day,
    // so two purchases on one day compare equal.
    const TimeManager* time = TimeManager::IsExist();
    return (time != nullptr ? time->presentServerTime() : DateTime()).Date();
}

}  // namespace

std::string AdjustManager::APP_TOKEN() {
    return engine::BuildConfig::GetString("adjust_app_token", "");
}
std::string AdjustManager::EVENT_JOIN() {
    return engine::BuildConfig::GetString("adjust_event_join", "EVENT_JOIN");
}
std::string AdjustManager::EVENT_PURCHASE() {
    return engine::BuildConfig::GetString("adjust_event_purchase", "EVENT_PURCHASE");
}
std::string AdjustManager::EVENT_PU() {
    return engine::BuildConfig::GetString("adjust_event_pu", "EVENT_PU");
}
std::string AdjustManager::EVENT_NPU() {
    return engine::BuildConfig::GetString("adjust_event_npu", "EVENT_NPU");
}
std::string AdjustManager::EVENT_INSTALL() {
    return engine::BuildConfig::GetString("adjust_event_install", "EVENT_INSTALL");
}

std::string AdjustManager::USER_ID() {
    return NetworkManager::Instance().strUserID;
}

bool AdjustManager::Initialized() {
    return _initialized && engine::Platform::Attribution().Started();
}

void AdjustManager::Initialize() {
    engine::AttributionConfig config;
    config.appToken = APP_TOKEN();
    config.environment = "production";
    config.sendInBackground = true;
    config.openDeferredDeepLinks = true;
    config.logLevel = "info";
    config.log = [](const std::string& line) { engine::Log::Debug(kTag, line); };
    config.conversionValueUpdated = &AdjustManager::OnConversionValueUpdated;
    engine::Platform::Attribution().Start(std::move(config));
    Func_Debug("Initialize", {});
    _initialized = true;
}

void AdjustManager::AJ_TrackJoinEvent() {
    Track(EVENT_JOIN());
    Func_Debug("Join", {});
}

void AdjustManager::AJ_TrackPurchaseEvent(const AJPurchaseInfo& product) {
    TrackEventRevenue(product);
    TrackEventPU();
    TrackEventNewPU();
}

void AdjustManager::TrackEventRevenue(const AJPurchaseInfo& product) {
    engine::AttributionEvent event;
    event.token = EVENT_PURCHASE();
    // The total is taken as the caller filled it in; quantity and unit price play no part here.
    event.revenue = product.purchase_total_price;
    event.currency = product.currencyCode;
    engine::Platform::Attribution().TrackEvent(std::move(event));
    Func_Debug("Purchase", {product.purchase_total_price, product.currencyCode});
}

void AdjustManager::TrackEventPU() {
    engine::Log::Debug(kTag, "[Adjust] checking the paying user of the day");
    const DateTime today = ServerToday();
    const std::optional<DateTime> last =
        ReadDate(engine::Settings::GetString(LAST_PAYMENT_DATE_KEY, ""));
    // Tests for the same day, not for an earlier one: with "2024-03-07" stored, a purchase on
    // 2024-03-08 sends the event and replaces the date. The key holds no user id, so accounts
    // using the same settings share this date.
    if (last && *last == today) {
        engine::Log::Debug(kTag, "[Adjust] the paying user is already recorded today");
        return;
    }
    Track(EVENT_PU());
    Func_Debug("PU", {});
    engine::Settings::SetString(LAST_PAYMENT_DATE_KEY, today.ToString(kDateForm));
    engine::Settings::SaveInBackground();
}

void AdjustManager::TrackEventNewPU() {
    // The first purchase of the account only: it is what makes a new paying user.
    const std::string key = NEW_PAYING_USER_KEY + USER_ID();
    // A missing key reads as 0, meaning not yet reported. User "42" has the key
    // "NewPayingUser_42", so each account keeps its own flag.
    if (engine::Settings::GetInt(key, 0) != 0) {
        return;
    }
    Track(EVENT_NPU());
    Func_Debug("NPU", {});
    engine::Settings::SetInt(key, 1);
    engine::Settings::SaveInBackground();
}

void AdjustManager::AJ_TrackInstallEvent() {
    Track(EVENT_INSTALL());
    Func_Debug("Install", {});
}

void AdjustManager::AJ_TrackLevelupEvent(int level) {
    (void)level;
}

int AdjustManager::Func_Debug(const std::string& log, const std::vector<AnalyticsTool::Object>& args) {
    try {
        std::string joined;
        for (size_t i = 0; i < args.size(); ++i) {
            // The separator goes before each argument but the first: "Purchase" with "5" and "USD"
            // logs "[Adjust] Purchase : 5 , USD", and "Join" with none logs "[Adjust] Join".
            joined += (i > 0 ? " , " : "") + args[i].Text();
        }
        engine::Log::Debug(kTag, "[Adjust] " + log + (joined.empty() ? "" : " : " + joined));
        return 0;
    } catch (const std::exception& failure) {
        engine::Log::Error(kTag, std::string("[Adjust] ") + failure.what());
        return -1;
    }
}

void AdjustManager::OnConversionValueUpdated(int value) {
    engine::Log::Debug(kTag, "Conversion value update reported!");
    engine::Log::Debug(kTag, "Conversion value: " + std::to_string(value));
}
