/*
 * Keeps in-app web views as plain records and plays the browser's part without rendering a page.
 * Navigation changes a view's history and ends in Show, which queues a loaded or error event.
 * Events reach the handlers through PostToView, which looks the view up again when the queued call
 * runs. A view opened with an intercept address and handler can also get an automatic sign-in
 * answer, which comes back as a simulated form post. Queued work captures a raw this, so it checks
 * the life token before touching a member.
 */
#include "engine/platform/web_view.h"

#include <boost/json/parse.hpp>

#include "engine/log.h"
#include "engine/web_request.h"

namespace engine {

WebViewService::ViewId LocalWebView::Open(const std::string& url, WebViewOptions options) {
    // Ids count up and are not reused after Close, so a late callback cannot land on a newer view.
    const ViewId id = nextId_++;
    View& view = views_[id];
    view.options = std::move(options);
    Load(id, url);
    if (!view.options.interceptUrl.empty() && view.options.onIntercept) {
        AnswerSignInPage(id, url);
    }
    return id;
}

void LocalWebView::AnswerSignInPage(ViewId id, const std::string& url) {
    // Read once and captured below, so changing the behaviour during the delay does not alter an
    // answer already on its way.
    const ServiceBehaviour mode = signInPage_.Mode();
    if (mode == ServiceBehaviour::Cancel || mode == ServiceBehaviour::Never) {
        return;
    }
    signInPage_.Deliver([this, alive = life_.Watch(), id, url, mode]() {
        if (alive.expired() || !views_.contains(id)) {
            return;
        }
        if (mode == ServiceBehaviour::Fail) {
            const WebViewOptions& o = views_.at(id).options;
            SimulateFormPost(id, o.interceptUrl, o.interceptState, "error");
            return;
        }
        auto request = WebRequest::Get(url);
        request->SetCallback([this, alive, id](WebRequest& done) {
            if (alive.expired() || !views_.contains(id)) {
                return;
            }
            // Kept to the end of this call: the form post below may close the view.
            const std::shared_ptr<WebRequest> page = std::move(views_.at(id).page);
            boost::system::error_code error;
            // A failed request or a status other than 200 becomes a null value, which is not an
            // object, so it leaves by the same way as malformed JSON. With the error code passed
            // in, a syntax error is reported there instead of thrown.
            const boost::json::value form =
                done.Succeeded() && done.Status() == 200 ? boost::json::parse(done.Body(), error)
                                                         : boost::json::value();
            if (error || !form.is_object()) {
                Log::Warning("WebView", "the sign-in page did not load");
                return;
            }
            const boost::json::object& fields = form.as_object();
            // A missing or non-string field reads as empty. An empty redirect_uri cannot equal the
            // view's intercept address, so that post ends as a navigation.
            auto text = [&fields](const char* key) {
                const boost::json::value* v = fields.if_contains(key);
                return v != nullptr && v->is_string() ? std::string(v->get_string())
                                                      : std::string();
            };
            const std::string redirect = text("redirect_uri");
            // An error field wins whatever its value, even beside an id_token.
            const std::string posted = fields.contains("error") ? "error" : text("id_token");
            SimulateFormPost(id, redirect, text("state"), posted);
        });
        // Stored before Send because the callback takes the request out of the view. The callback
        // captures no pointer to the request, which would make the request keep itself alive.
        views_.at(id).page = request;
        request->Send();
    });
}

void LocalWebView::Load(ViewId id, const std::string& url) {
    const auto it = views_.find(id);
    if (it == views_.end()) {
        return;
    }
    View& view = it->second;
    // With history [a, b, c] and current 0, loading d gives [a, d] and current 1. On the first
    // load the list is empty, and resizing it to 1 would leave a blank entry before the page.
    if (!view.history.empty()) {
        view.history.resize(view.current + 1);  // a new page drops the forward history
    }
    view.history.push_back(url);
    view.current = view.history.size() - 1;
    Show(id);
}

bool LocalWebView::GoBack(ViewId id) {
    const auto it = views_.find(id);
    if (it == views_.end() || it->second.current == 0) {
        return false;
    }
    --it->second.current;
    Show(id);
    return true;
}

bool LocalWebView::GoForward(ViewId id) {
    const auto it = views_.find(id);
    // Adding to current avoids subtracting from an unsigned size. With three entries and current
    // 2, 3 >= 3 means nothing lies ahead.
    if (it == views_.end() || it->second.current + 1 >= it->second.history.size()) {
        return false;
    }
    ++it->second.current;
    Show(id);
    return true;
}

// Serves new loads and history moves alike, so going back adds the address to opened_ again. The
// caller must have set current to a valid index.
void LocalWebView::Show(ViewId id) {
    const std::string url = views_.at(id).history[views_.at(id).current];
    opened_.push_back(url);
    if (behaviour_.Mode() == ServiceBehaviour::Succeed) {
        PostToView(id, [url](const WebViewOptions& o) {
            if (o.onLoaded) {
                o.onLoaded(url);
            }
        });
        return;
    }
    const std::string error = behaviour_.Answer(NoValue{}).error;
    Log::Warning("WebView", "page '" + url + "' failed to load: " + error);
    PostToView(id, [error](const WebViewOptions& o) {
        if (o.onError) {
            o.onError(error);
        }
    });
}

void LocalWebView::SetMargins(ViewId id, WebViewMargins margins) {
    const auto it = views_.find(id);
    if (it != views_.end()) {
        it->second.options.margins = margins;
    }
}

void LocalWebView::RunScript(ViewId id, const std::string& script) {
    const auto it = views_.find(id);
    if (it != views_.end()) {
        it->second.scripts.push_back(script);
    }
}

std::string LocalWebView::CurrentUrl(ViewId id) const {
    const auto it = views_.find(id);
    // Open loads its page before it returns the id, so a view a caller can name has at least one
    // history entry.
    return it == views_.end() ? std::string() : it->second.history[it->second.current];
}

WebViewMargins LocalWebView::Margins(ViewId id) const {
    const auto it = views_.find(id);
    return it == views_.end() ? WebViewMargins{} : it->second.options.margins;
}

std::vector<std::string> LocalWebView::Scripts(ViewId id) const {
    const auto it = views_.find(id);
    return it == views_.end() ? std::vector<std::string>() : it->second.scripts;
}

std::vector<WebViewService::ViewId> LocalWebView::OpenViews() const {
    std::vector<ViewId> ids;
    for (const auto& [id, view] : views_) {
        ids.push_back(id);
    }
    return ids;
}

void LocalWebView::SimulateMessage(ViewId id, const std::string& message) {
    PostToView(id, [message](const WebViewOptions& o) {
        if (o.onMessage) {
            o.onMessage(message);
        }
    });
}

// True means that address and state both matched, not that a handler has run: the event is only
// queued, and a view without onIntercept drops it.
bool LocalWebView::SimulateFormPost(ViewId id, const std::string& url, const std::string& state,
                                    const std::string& idTokenOrError) {
    const auto it = views_.find(id);
    if (it == views_.end()) {
        return false;
    }
    const WebViewOptions& options = it->second.options;
    if (options.interceptUrl.empty() || url != options.interceptUrl ||
        state != options.interceptState) {
        Load(id, url);
        return false;
    }
    PostToView(id, [idTokenOrError](const WebViewOptions& o) {
        if (o.onIntercept) {
            o.onIntercept(idTokenOrError);
        }
    });
    return true;
}

void LocalWebView::PostToView(ViewId id, std::function<void(const WebViewOptions&)> call) {
    Dispatcher::Post([this, alive = life_.Watch(), id, call = std::move(call)]() {
        if (alive.expired()) {
            return;
        }
        // Looked up when the call runs, so the handler gets the options of that moment, and a view
        // closed in between drops the event.
        const auto it = views_.find(id);
        if (it == views_.end()) {
            return;
        }
        // A handler may close this view or open another: hand it a copy, not the live entry.
        const WebViewOptions options = it->second.options;
        call(options);
    });
}

}  // namespace engine
