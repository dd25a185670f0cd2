#pragma once
// The in-app web view over the interface: a free-standing view opened at an address, whether one
// is open, and closing it. The page itself is the platform's web view service; this component's
// object stands for it in the scene, and destroying the object closes the view.

#include <string>

#include "engine/object.h"
#include "engine/platform/web_view.h"

class WebViewController : public engine::Component {
public:
    // The live free-standing view, or none; cleared when its object is destroyed.
    static inline engine::Ref<WebViewController> instance;

    // The platform's view shown by this object; 0 for none.
    engine::WebViewService::ViewId viewId = 0;

    // Opens a view at the address on an object "WebViewController" at the scene root, replacing
    // one already open, and makes it `instance`.
    static void CreateWebViewOpenUrl(const std::string& url);

    void OnDestroy() override;

    // Destroys the object of `instance`, if any.
    static void DestroyWebView() {
        if (WebViewController* live = instance.Get()) {
            engine::Destroy(live->Owner());
        }
        instance.Reset();
    }
};
