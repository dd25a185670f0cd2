#pragma once
// The registry that hands the game the current implementation of each platform service.
//
// By default every service is its local implementation (LocalPlatform), which behaves like a
// device where that service is present and records what it was asked, so tests and the app can
// read it through Platform::Locals(). A test may replace any one service with its own
// implementation; Reset brings back fresh local implementations of all of them and drops the
// replacements.
//
// Ownership: the registry owns every implementation. A reference it returns stays valid until
// the next Reset or the next Set... of that service, so game code asks Platform each time
// instead of keeping the reference. Answers already posted by a local service that is gone by
// the time they run still reach their callbacks but no longer touch the service.
//
// Main thread only, like all game code.

#include <memory>

#include "engine/platform/advertisements.h"
#include "engine/platform/analytics_client.h"
#include "engine/platform/attribution_client.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/device_info.h"
#include "engine/platform/external_apps.h"
#include "engine/platform/in_app_purchase.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/permissions.h"
#include "engine/platform/photo_gallery.h"
#include "engine/platform/profanity_filter.h"
#include "engine/platform/push_messaging.h"
#include "engine/platform/sign_in.h"
#include "engine/platform/translation.h"
#include "engine/platform/web_view.h"

namespace engine {

struct LocalPlatform {
    LocalSignIn signIn;
    LocalPushMessaging push;
    LocalNotificationScheduler notifications;
    LocalAnalyticsClient analytics;
    LocalAttributionClient attribution;
    LocalPhotoGallery gallery;
    LocalShareSheet shareSheet;
    LocalWebView webView;
    LocalBrowser browser;
    LocalMailApp mail;
    LocalStorePage storePage;
    LocalInAppPurchase purchases;
    LocalAdvertisements advertisements;
    LocalPermissions permissions;
    LocalTrackingAuthorisation tracking;
    LocalDeviceInfo device;
    LocalTranslation translation;
    LocalProfanityFilter profanity;
    LocalClipboard clipboard;
};

class Platform {
public:
    static SignInService& SignIn();
    static PushMessagingService& PushMessaging();
    static NotificationScheduler& Notifications();
    static AnalyticsClient& Analytics();
    static AttributionClient& Attribution();
    static PhotoGallery& Gallery();
    static ShareSheet& Share();
    static WebViewService& WebView();
    static Browser& WebBrowser();
    static MailApp& Mail();
    static StorePage& Store();
    static InAppPurchaseService& Purchases();
    static AdvertisementService& Advertisements();
    static PermissionService& Permissions();
    static TrackingAuthorisation& Tracking();
    static DeviceInfoService& Device();
    static TranslationService& Translation();
    static ProfanityFilter& Profanity();
    static engine::Clipboard& Clipboard();

    // The local implementations, whether or not a service is currently replaced.
    static LocalPlatform& Locals();
    // Fresh local implementations of every service; every replacement is dropped.
    static void Reset();

    // Replace one service; null brings its local implementation back.
    static void SetSignIn(std::unique_ptr<SignInService> service);
    static void SetPushMessaging(std::unique_ptr<PushMessagingService> service);
    static void SetNotifications(std::unique_ptr<NotificationScheduler> service);
    static void SetAnalytics(std::unique_ptr<AnalyticsClient> service);
    static void SetAttribution(std::unique_ptr<AttributionClient> service);
    static void SetGallery(std::unique_ptr<PhotoGallery> service);
    static void SetShare(std::unique_ptr<ShareSheet> service);
    static void SetWebView(std::unique_ptr<WebViewService> service);
    static void SetWebBrowser(std::unique_ptr<Browser> service);
    static void SetMail(std::unique_ptr<MailApp> service);
    static void SetStore(std::unique_ptr<StorePage> service);
    static void SetPurchases(std::unique_ptr<InAppPurchaseService> service);
    static void SetAdvertisements(std::unique_ptr<AdvertisementService> service);
    static void SetPermissions(std::unique_ptr<PermissionService> service);
    static void SetTracking(std::unique_ptr<TrackingAuthorisation> service);
    static void SetDevice(std::unique_ptr<DeviceInfoService> service);
    static void SetTranslation(std::unique_ptr<TranslationService> service);
    static void SetProfanity(std::unique_ptr<ProfanityFilter> service);
    static void SetClipboard(std::unique_ptr<engine::Clipboard> service);
};

}  // namespace engine
