#pragma once
// The in-app web view over the interface, with back, forward and close buttons: plain pages
// (help, guides, notices, the wear catalogue) and the Apple sign-in page, whose result goes to
// PlatformManager. At most one free-standing view exists at a time (`instance`); the page itself
// is the platform's web view service, and destroying this object closes it.
//
// The Apple page: the authorize address carries a fresh state; the platform view catches the
// provider's form post to the callback endpoint with that state and hands over the id token (or
// "error"). The token is believed only after its signature against the provider's published keys,
// its issuer, audience and expiry have been checked (engine/id_token.h). Build settings:
// "apple_authorize_url", "apple_service_id", "apple_callback_url", "apple_keys_url" and
// "apple_issuer"; none is built in.
//
// The Apple page's callback runs exactly once: with the verified subject, a refusal, or a cancel
// when the view is destroyed before the page answered.
//
// Template: "UI/Prefabs/WebView" (BuildTemplate).

#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/platform/web_view.h"
#include "engine/routine.h"
#include "engine/web_request.h"

class WebViewController : public engine::Component {
public:
    using AppleCallback = std::function<void(bool success, const std::string& text)>;

    // The panel order of the view's buttons: above every interface layer and the top bar's own
    // panels (its help button sorts at 1900), below the letterbox bars (10000).
    static constexpr int kSortingOrder = 5000;

    // The live free-standing view, or none; cleared when its object is destroyed.
    static inline engine::Ref<WebViewController> instance;

    engine::WebViewService::ViewId viewId = 0;
    // The widget that marks the area the page covers.
    engine::Ref<engine::GameObject> frame;
    bool isDefault = true;
    std::string appleState;

    // Ignored while a view is open; else the template under "UI Root", made `instance`, with the
    // page at `url`.
    static void CreateWebViewOpenUrl(const std::string& url);
    // Ignored while a view is open (the callback never runs); else the Apple sign-in page.
    static void CreateWebViewAppleLoginPage(AppleCallback callback);
    static void DestroyWebView();

    // A plain page; every message the page sends reaches the callback ("loaded" once it loaded).
    void OpenUrl(const std::string& url, std::function<void(const std::string&)> callback = {});
    void OpenAppleLoginPage(AppleCallback callback);
    void OnClickedBack();
    void OnClickedForward();
    void OnClickedClose();

    // The Apple authorize address for a state, every value percent-encoded.
    static std::string AppleAuthorizeUrl(const std::string& state);
    // The margins of a frame whose top-left and bottom-right corners are at these screen pixels
    // (origin at the bottom left, as the page's platform counts them).
    static engine::WebViewMargins FrameMargins(engine::Vec2 topLeft, engine::Vec2 bottomRight,
                                               engine::Vec2 screen);
    // A new random GUID in its 36-character hyphenated form.
    static std::string NewGuid();

    // What the sign-in callback hears when the page goes before it answered.
    static constexpr const char* kAppleCancelled = "apple login cancelled";

    static constexpr const char* kTemplate = "UI/Prefabs/WebView";
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    void OnDestroy() override;

private:
    static WebViewController* Create(const std::string& name);
    void ApplyMargins();
    void OnAppleIntercept(const std::string& message);
    engine::Routine CoVerifyAppleToken(std::string token);
    AppleCallback appleCallback_;
    std::shared_ptr<engine::WebRequest> keysRequest_;
    bool answered_ = false;
};
