#include "login/WebViewController.h"

#include "engine/log.h"
#include "engine/platform/platform.h"

void WebViewController::CreateWebViewOpenUrl(const std::string& url) {
    DestroyWebView();
    engine::GameObject* object = engine::GameObject::Create("WebViewController");
    auto* controller = object->AddComponent<WebViewController>();
    controller->viewId = engine::Platform::WebView().Open(url, {});
    if (controller->viewId == 0) {
        // The query can carry the session (the catalogue page): the line keeps the address only.
        engine::Log::Error("WebViewController",
                           "web view did not open : " + url.substr(0, url.find('?')));
    }
    instance = controller;
}

void WebViewController::OnDestroy() {
    if (viewId != 0) {
        engine::Platform::WebView().Close(viewId);
        viewId = 0;
    }
}
