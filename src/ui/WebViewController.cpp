#include "ui/WebViewController.h"

#include <optional>
#include <random>

#include "core/WebAddress.h"
#include "engine/build_config.h"
#include "engine/device_clock.h"
#include "engine/dispatch.h"
#include "engine/id_token.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/templates.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "ui/UIManager.h"
#include "ui/UITemplateKit.h"

namespace {

constexpr const char* kTag = "WebViewController";
constexpr double kKeysTimeoutSeconds = 10.0;

std::string Setting(const char* key) {
    return engine::BuildConfig::GetString(key, "");
}

std::string Encode(const std::string& text) {
    return engine::UrlEncode(text, {});
}

}  // namespace

std::string WebViewController::NewGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    const char* hex = "0123456789abcdef";
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) {
            guid.push_back('-');
        }
        int digit = static_cast<int>(random() & 15u);
        if (i == 12) {
            digit = 4;  // version 4: random
        } else if (i == 16) {
            digit = 8 | (digit & 3);
        }
        guid.push_back(hex[digit]);
    }
    return guid;
}

engine::WebViewMargins WebViewController::FrameMargins(engine::Vec2 topLeft,
                                                       engine::Vec2 bottomRight,
                                                       engine::Vec2 screen) {
    engine::WebViewMargins margins;
    margins.left = static_cast<int>(topLeft.x);
    margins.top = static_cast<int>(screen.y - topLeft.y);
    margins.right = static_cast<int>(screen.x - bottomRight.x);
    margins.bottom = static_cast<int>(bottomRight.y);
    return margins;
}

std::string WebViewController::AppleAuthorizeUrl(const std::string& state) {
    return Setting("apple_authorize_url") + "?response_type=" + Encode("code id_token") +
           "&v=1.1.6&response_mode=form_post&client_id=" + Encode(Setting("apple_service_id")) +
           "&scope=" + Encode("name") + "&state=" + Encode(state) +
           "&redirect_uri=" + Encode(Setting("apple_callback_url"));
}

WebViewController* WebViewController::Create(const std::string& name) {
    engine::GameObject* uiRoot = engine::GameObject::Find("UI Root");
    engine::GameObject* object = engine::Templates::Has(kTemplate)
                                     ? engine::Templates::Instantiate(kTemplate, uiRoot)
                                     : nullptr;
    WebViewController* controller =
        object != nullptr ? object->GetComponent<WebViewController>() : nullptr;
    if (controller == nullptr) {
        object = engine::GameObject::Create(name, uiRoot);
        controller = object->AddComponent<WebViewController>();
    }
    object->SetName(name);
    instance = controller;
    return controller;
}

void WebViewController::CreateWebViewOpenUrl(const std::string& url) {
    if (instance) {
        return;
    }
    Create("DefaultWebView")->OpenUrl(url);
}

void WebViewController::CreateWebViewAppleLoginPage(AppleCallback callback) {
    if (instance) {
        return;
    }
    Create("AppleLoginWebView")->OpenAppleLoginPage(std::move(callback));
}

void WebViewController::DestroyWebView() {
    if (WebViewController* live = instance.Get()) {
        engine::Destroy(live->Owner());
    }
    instance.Reset();
}

void WebViewController::ApplyMargins() {
    engine::GameObject* area = frame.Get();
    const engine::UIRoot* root = engine::UIRoot::Find();
    if (area == nullptr || root == nullptr || viewId == 0) {
        return;
    }
    const engine::Vec2 size = area->GetTransform().size;
    const engine::Vec2 pivot = area->GetTransform().pivot;
    const engine::Vec2 topLeftLocal{-size.x * pivot.x, size.y * (1.0f - pivot.y)};
    const engine::Vec2 bottomRightLocal{size.x * (1.0f - pivot.x), -size.y * pivot.y};
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    // The root's screen points count from the top; the page's platform counts from the bottom.
    auto toPlatform = [&](engine::Vec2 local) {
        const engine::Vec2 world = engine::Space::LocalToWorld(*area, local);
        const engine::Vec2 pixels =
            root->LocalToScreen(engine::Space::WorldToLocal(*root->Owner(), world));
        return engine::Vec2{pixels.x, screen.y - pixels.y};
    };
    engine::Platform::WebView().SetMargins(
        viewId, FrameMargins(toPlatform(topLeftLocal), toPlatform(bottomRightLocal), screen));
}

void WebViewController::OpenUrl(const std::string& url,
                                std::function<void(const std::string&)> callback) {
    isDefault = true;
    Owner()->SetName("DefaultWebView");
    engine::WebViewOptions options;
    options.onMessage = std::move(callback);
    options.onError = [](const std::string& error) {
        engine::Log::Error(kTag, "web view error : " + error);
    };
    // A redirect address nothing ever posts to: a plain page is never intercepted.
    options.interceptState = NewGuid();
    options.interceptUrl = NewGuid();
    const std::optional<std::string> address = WebAddress::Checked(url);
    viewId = address ? engine::Platform::WebView().Open(*address, std::move(options)) : 0;
    if (viewId == 0) {
        // The query can carry the session (the catalogue page): the line keeps the address only.
        engine::Log::Error(kTag, "web view did not open : " + url.substr(0, url.find('?')));
        return;
    }
    ApplyMargins();
    engine::Platform::WebView().RunScript(
        viewId,
        "window.addEventListener('load', function() { window.appBridge.postMessage('loaded'); });");
}

void WebViewController::OpenAppleLoginPage(AppleCallback callback) {
    isDefault = false;
    Owner()->SetName("AppleLoginWebView");
    appleState = NewGuid();
    appleCallback_ = std::move(callback);
    answered_ = false;
    engine::WebViewOptions options;
    options.onMessage = [](const std::string& message) {
        engine::Log::Debug(kTag, "apple page message : " + message);
    };
    options.onError = [](const std::string& error) {
        engine::Log::Error(kTag, "apple page error : " + error);
    };
    options.onLoaded = [](const std::string&) {};
    options.interceptState = appleState;
    options.interceptUrl = Setting("apple_callback_url");
    engine::Ref<WebViewController> weak(this);
    options.onIntercept = [weak](const std::string& message) {
        if (WebViewController* live = weak.Get()) {
            live->OnAppleIntercept(message);
        }
    };
    viewId = engine::Platform::WebView().Open(AppleAuthorizeUrl(appleState), std::move(options));
    ApplyMargins();
}

void WebViewController::OnAppleIntercept(const std::string& message) {
    if (message.empty() || answered_) {
        return;
    }
    if (message == "error") {
        answered_ = true;
        AppleCallback callback = std::move(appleCallback_);
        DestroyWebView();
        if (callback) {
            callback(false, "apple login error");
        }
        return;
    }
    answered_ = true;
    StartRoutine(CoVerifyAppleToken(message));
}

engine::Routine WebViewController::CoVerifyAppleToken(std::string token) {
    std::string subject;
    std::string why;
    const std::string keysUrl = Setting("apple_keys_url");
    size_t dots = 0;
    for (char c : token) {
        dots += c == '.' ? 1 : 0;
    }
    if (dots < 2) {
        why = "not three parts";
    } else if (keysUrl.empty()) {
        why = "no signing-key address";
    } else {
        auto request = engine::WebRequest::Get(keysUrl);
        request->SetConnectTimeout(kKeysTimeoutSeconds);
        request->SetTimeout(kKeysTimeoutSeconds);
        request->Send();
        keysRequest_ = request;
        co_await engine::WaitFor(request);
        keysRequest_.reset();
        if (!request->Succeeded() || request->Status() != 200) {
            why = "the signing keys could not be fetched";
        } else {
            const engine::IdTokenResult result = engine::VerifyIdToken(
                token, request->Body(),
                {Setting("apple_issuer"), Setting("apple_service_id"),
                 engine::DeviceClock::NowUtc()});
            subject = result.valid ? result.subject : std::string();
            why = result.error;
        }
    }
    if (subject.empty() && !why.empty()) {
        engine::Log::Error(kTag, "apple id token refused : " + why);
    }
    AppleCallback callback = std::move(appleCallback_);
    DestroyWebView();
    if (!callback) {
        co_return;
    }
    if (subject.empty()) {
        callback(false, "user id is empty.");
    } else {
        callback(true, subject);
    }
}

void WebViewController::OnClickedBack() {
    if (viewId != 0) {
        engine::Platform::WebView().GoBack(viewId);
    }
}

void WebViewController::OnClickedForward() {
    if (viewId != 0) {
        engine::Platform::WebView().GoForward(viewId);
    }
}

void WebViewController::OnClickedClose() {
    DestroyWebView();
}

void WebViewController::OnDestroy() {
    // A sign-in page closed before it answered (its close button, a scene change) still ends its
    // request, as a cancel, in a later frame: the sign-in waits for one answer.
    if (appleCallback_) {
        AppleCallback callback = std::move(appleCallback_);
        appleCallback_ = {};
        engine::Dispatcher::Post([callback] { callback(false, kAppleCancelled); });
    }
    if (viewId != 0) {
        engine::Platform::WebView().Close(viewId);
        viewId = 0;
    }
    if (instance.Get() == this) {
        instance.Reset();
    }
}

engine::GameObject* WebViewController::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("DefaultWebView", parent);
    // A web view stands above the whole interface, as the platform's own view does: its
    // buttons sit where the top bar's are and must take the taps.
    root->AddComponent<engine::Panel>()->SetSortingOrder(kSortingOrder);
    auto* controller = root->AddComponent<WebViewController>();
    controller->frame = kit::Object("frame", root, {0.0f, -40.0f}, {680.0f, 1100.0f});
    CustomButton* back = kit::Button("btnBack", root, {-260.0f, 580.0f}, {120.0f, 70.0f});
    kit::Bind(back, controller, &WebViewController::OnClickedBack);
    CustomButton* forward = kit::Button("btnForward", root, {-120.0f, 580.0f}, {120.0f, 70.0f});
    kit::Bind(forward, controller, &WebViewController::OnClickedForward);
    CustomButton* close = kit::Button("btnClose", root, {280.0f, 580.0f}, {120.0f, 70.0f});
    kit::Bind(close, controller, &WebViewController::OnClickedClose);
    return kit::Finish(root);
}
