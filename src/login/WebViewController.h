#pragma once
// The in-app web view over the interface. So far what the back keys need of it: whether a
// free-standing view is open, and closing it. Opening pages comes with the web view's own work.

#include "engine/object.h"

class WebViewController : public engine::Component {
public:
    // The live free-standing view, or none; cleared when its object is destroyed.
    static inline engine::Ref<WebViewController> instance;

    // Destroys the object of `instance`, if any.
    static void DestroyWebView() {
        if (WebViewController* live = instance.Get()) {
            engine::Destroy(live->Owner());
        }
        instance.Reset();
    }
};
