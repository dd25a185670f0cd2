/*
 * Gives the program one access point for its platform services. Each service getter returns the
 * replacement installed by its setter or, when there is none, the matching member of a shared
 * LocalPlatform. Everything lives in one registry, built on first use and rebuilt by Reset. The
 * registry owns the objects: a reference to a replacement ends with the next setter call for that
 * service, and references to replacements and locals alike end with Reset.
 */
#include "engine/platform/platform.h"

namespace engine {
namespace {

// Holds the optional replacement of one service. The choice is made on each Get, so a caller that
// asks again after a setter sees the change, while a kept reference does not follow it.
template <typename Service>
struct Slot {
    std::unique_ptr<Service> replacement;

    // The local object is passed in and not stored, so a slot never points into a LocalPlatform
    // that Reset has destroyed.
    Service& Get(Service& local) { return replacement ? *replacement : local; }
};

struct Registry {
    std::unique_ptr<LocalPlatform> locals = std::make_unique<LocalPlatform>();
    Slot<SignInService> signIn;
    Slot<PushMessagingService> push;
    Slot<NotificationScheduler> notifications;
    Slot<AnalyticsClient> analytics;
    Slot<AttributionClient> attribution;
    Slot<PhotoGallery> gallery;
    Slot<ShareSheet> shareSheet;
    Slot<WebViewService> webView;
    Slot<Browser> browser;
    Slot<MailApp> mail;
    Slot<StorePage> storePage;
    Slot<InAppPurchaseService> purchases;
    Slot<AdvertisementService> advertisements;
    Slot<PermissionService> permissions;
    Slot<TrackingAuthorisation> tracking;
    Slot<DeviceInfoService> device;
    Slot<TranslationService> translation;
    Slot<ProfanityFilter> profanity;
    Slot<Clipboard> clipboard;
};

// Built on the first call, so it does not depend on initialisation order between source files. The
// LocalPlatform is constructed within that initialisation, so its constructor must not call back
// into Platform: re-entering it is undefined behaviour.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

LocalPlatform& L() {
    return *TheRegistry().locals;
}

}  // namespace

// Gives the local services even where a replacement is installed; a setting made on one shows
// through its getter only while the slot is empty.
LocalPlatform& Platform::Locals() {
    return L();
}

void Platform::Reset() {
    Registry& r = TheRegistry();
    // The new LocalPlatform is built before the assignment starts. Members then move over in
    // declaration order, so the old locals are destroyed before the old replacements: a
    // replacement's destructor must not use a reference it kept to a local service.
    r = Registry{};
}

// The locals are dereferenced even when a replacement is installed. The pointer is never null,
// because first use and Reset both create a LocalPlatform.
SignInService& Platform::SignIn() {
    return TheRegistry().signIn.Get(L().signIn);
}
PushMessagingService& Platform::PushMessaging() {
    return TheRegistry().push.Get(L().push);
}
NotificationScheduler& Platform::Notifications() {
    return TheRegistry().notifications.Get(L().notifications);
}
AnalyticsClient& Platform::Analytics() {
    return TheRegistry().analytics.Get(L().analytics);
}
AttributionClient& Platform::Attribution() {
    return TheRegistry().attribution.Get(L().attribution);
}
PhotoGallery& Platform::Gallery() {
    return TheRegistry().gallery.Get(L().gallery);
}
ShareSheet& Platform::Share() {
    return TheRegistry().shareSheet.Get(L().shareSheet);
}
WebViewService& Platform::WebView() {
    return TheRegistry().webView.Get(L().webView);
}
Browser& Platform::WebBrowser() {
    return TheRegistry().browser.Get(L().browser);
}
MailApp& Platform::Mail() {
    return TheRegistry().mail.Get(L().mail);
}
StorePage& Platform::Store() {
    return TheRegistry().storePage.Get(L().storePage);
}
InAppPurchaseService& Platform::Purchases() {
    return TheRegistry().purchases.Get(L().purchases);
}
AdvertisementService& Platform::Advertisements() {
    return TheRegistry().advertisements.Get(L().advertisements);
}
// LocalPhotoGallery asks through here as well, so SetPermissions also decides whether pictures can
// be saved.
PermissionService& Platform::Permissions() {
    return TheRegistry().permissions.Get(L().permissions);
}
TrackingAuthorisation& Platform::Tracking() {
    return TheRegistry().tracking.Get(L().tracking);
}
DeviceInfoService& Platform::Device() {
    return TheRegistry().device.Get(L().device);
}
TranslationService& Platform::Translation() {
    return TheRegistry().translation.Get(L().translation);
}
ProfanityFilter& Platform::Profanity() {
    return TheRegistry().profanity.Get(L().profanity);
}
Clipboard& Platform::Clipboard() {
    return TheRegistry().clipboard.Get(L().clipboard);
}

// Takes ownership and destroys any earlier replacement. A null pointer empties the slot, and the
// getter falls back to the local service; the other setters work the same way.
void Platform::SetSignIn(std::unique_ptr<SignInService> s) {
    TheRegistry().signIn.replacement = std::move(s);
}
void Platform::SetPushMessaging(std::unique_ptr<PushMessagingService> s) {
    TheRegistry().push.replacement = std::move(s);
}
void Platform::SetNotifications(std::unique_ptr<NotificationScheduler> s) {
    TheRegistry().notifications.replacement = std::move(s);
}
void Platform::SetAnalytics(std::unique_ptr<AnalyticsClient> s) {
    TheRegistry().analytics.replacement = std::move(s);
}
void Platform::SetAttribution(std::unique_ptr<AttributionClient> s) {
    TheRegistry().attribution.replacement = std::move(s);
}
void Platform::SetGallery(std::unique_ptr<PhotoGallery> s) {
    TheRegistry().gallery.replacement = std::move(s);
}
void Platform::SetShare(std::unique_ptr<ShareSheet> s) {
    TheRegistry().shareSheet.replacement = std::move(s);
}
void Platform::SetWebView(std::unique_ptr<WebViewService> s) {
    TheRegistry().webView.replacement = std::move(s);
}
void Platform::SetWebBrowser(std::unique_ptr<Browser> s) {
    TheRegistry().browser.replacement = std::move(s);
}
void Platform::SetMail(std::unique_ptr<MailApp> s) {
    TheRegistry().mail.replacement = std::move(s);
}
void Platform::SetStore(std::unique_ptr<StorePage> s) {
    TheRegistry().storePage.replacement = std::move(s);
}
void Platform::SetPurchases(std::unique_ptr<InAppPurchaseService> s) {
    TheRegistry().purchases.replacement = std::move(s);
}
void Platform::SetAdvertisements(std::unique_ptr<AdvertisementService> s) {
    TheRegistry().advertisements.replacement = std::move(s);
}
void Platform::SetPermissions(std::unique_ptr<PermissionService> s) {
    TheRegistry().permissions.replacement = std::move(s);
}
void Platform::SetTracking(std::unique_ptr<TrackingAuthorisation> s) {
    TheRegistry().tracking.replacement = std::move(s);
}
void Platform::SetDevice(std::unique_ptr<DeviceInfoService> s) {
    TheRegistry().device.replacement = std::move(s);
}
void Platform::SetTranslation(std::unique_ptr<TranslationService> s) {
    TheRegistry().translation.replacement = std::move(s);
}
void Platform::SetProfanity(std::unique_ptr<ProfanityFilter> s) {
    TheRegistry().profanity.replacement = std::move(s);
}
// The parameter type needs its namespace: in class scope the name Clipboard finds the getter,
// which hides the type.
void Platform::SetClipboard(std::unique_ptr<engine::Clipboard> s) {
    TheRegistry().clipboard.replacement = std::move(s);
}

}  // namespace engine
