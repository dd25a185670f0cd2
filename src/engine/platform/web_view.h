#pragma once
// In-app web views: a page shown over the interface inside given margins, with history, a
// script-to-app message bridge, and the interception a sign-in page needs.
//
// Handlers run on the main thread in a frame after the event, and never after the view was
// closed. A view opened with an intercept address and state catches the provider's form post to
// that address carrying that state, and hands onIntercept the posted id token, or "error" when
// the provider posted an error; other posts navigate as usual.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/service_answer.h"

namespace engine {

struct WebViewMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct WebViewOptions {
    WebViewMargins margins;
    std::function<void(const std::string& url)> onLoaded;
    std::function<void(const std::string& message)> onMessage;
    std::function<void(const std::string& error)> onError;
    std::string interceptUrl;
    std::string interceptState;
    std::function<void(const std::string& tokenOrError)> onIntercept;
};

class WebViewService {
public:
    using ViewId = int;  // 0 is no view

    virtual ~WebViewService() = default;
    virtual ViewId Open(const std::string& url, WebViewOptions options) = 0;
    virtual void Load(ViewId view, const std::string& url) = 0;
    // False when there is no page to go to.
    virtual bool GoBack(ViewId view) = 0;
    virtual bool GoForward(ViewId view) = 0;
    virtual void SetMargins(ViewId view, WebViewMargins margins) = 0;
    virtual void RunScript(ViewId view, const std::string& script) = 0;
    virtual void Close(ViewId view) = 0;
    virtual bool IsOpen(ViewId view) const = 0;
};

// Loads nothing: each load is recorded and reported loaded (or, with behaviour Fail, as a load
// error). Tests play the page's side with SimulateMessage and SimulateFormPost.
//
// A view opened with an intercept address stands for a provider's sign-in page, and the
// SignInPage behaviour plays the player there: Succeed fetches the opened address (the stand-in
// server answers it with the form the provider would post: {"redirect_uri", "state", "id_token"}
// or {"error"}) and posts that form; Fail posts "error" as the provider does; Cancel and Never
// post nothing (the player stays on the page or leaves it). Its delay applies.
class WebRequest;

class LocalWebView final : public WebViewService {
public:
    ViewId Open(const std::string& url, WebViewOptions options) override;
    void Load(ViewId view, const std::string& url) override;
    bool GoBack(ViewId view) override;
    bool GoForward(ViewId view) override;
    void SetMargins(ViewId view, WebViewMargins margins) override;
    void RunScript(ViewId view, const std::string& script) override;
    void Close(ViewId view) override { views_.erase(view); }
    bool IsOpen(ViewId view) const override { return views_.contains(view); }

    // Every address loaded in any view, in order.
    const std::vector<std::string>& Opened() const { return opened_; }
    std::string CurrentUrl(ViewId view) const;
    WebViewMargins Margins(ViewId view) const;
    std::vector<std::string> Scripts(ViewId view) const;
    std::vector<ViewId> OpenViews() const;
    LocalBehaviour& Behaviour() { return behaviour_; }
    LocalBehaviour& SignInPage() { return signInPage_; }

    // The page sends `message` through the bridge.
    void SimulateMessage(ViewId view, const std::string& message);
    // The page posts a form to `url`. Returns whether the view intercepted it.
    bool SimulateFormPost(ViewId view, const std::string& url, const std::string& state,
                          const std::string& idTokenOrError);

private:
    struct View {
        WebViewOptions options;
        std::vector<std::string> history;
        size_t current = 0;
        std::vector<std::string> scripts;
        // The sign-in page's fetch, held by its view: closing the view aborts it.
        std::shared_ptr<WebRequest> page;
    };

    void Show(ViewId view);
    void AnswerSignInPage(ViewId view, const std::string& url);
    // Runs `call` with the view's options in a later frame, if the view is still open then.
    void PostToView(ViewId view, std::function<void(const WebViewOptions&)> call);

    LocalBehaviour behaviour_{"web view"};
    LocalBehaviour signInPage_{"sign-in page"};
    std::map<ViewId, View> views_;
    std::vector<std::string> opened_;
    ViewId nextId_ = 1;
    LifeToken life_;
};

}  // namespace engine
