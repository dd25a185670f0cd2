#pragma once
// HTTP and HTTPS requests on the engine's I/O loop.
//
// Ownership: a request is made by `WebRequest::Create` and held through the returned
// `std::shared_ptr`. Whoever holds it keeps the request going; when the last holder lets go of an
// unfinished request, the request is aborted WITHOUT a callback (its connection is closed, a
// partial download file is removed). To send and forget, let the completion callback capture the
// pointer: the engine drops the callback, and so the pointer, once it has run.
//
// Life of a request:
// - Configure it (method, headers, body, time-outs, a download file, an owner, a callback), then
//   `Send()` once. Setters called after `Send()` are ignored.
// - From `Send()` on, the state is InProgress until exactly one final state is delivered. A final
//   state never changes again:
//   - Finished: an HTTP answer arrived, of any status (the status is the caller's business).
//   - Error: no answer; refused, DNS failure, TLS failure, protocol or file error (`ErrorText()`
//     says which).
//   - Aborted: `Abort()` was called, or the owner is gone (see below).
//   - ConnectionTimedOut: resolving, connecting and the TLS handshake took longer than the
//     connect time-out.
//   - TimedOut: the whole request took longer than the total time-out.
// - The end is never delivered inside the call that started it: even a request that fails at
//   once (a malformed address) ends in a later frame, through the same path as a success. The
//   final state, the response and the completion callback all appear together, on the main
//   thread, during the frame's `Dispatcher::Drain()`. Until then `GetState()` reads InProgress
//   and `IsDone()` false; only the progress counters move while the answer streams in.
// - `Abort()` ends an unfinished request as Aborted; the callback still runs once, later. An end
//   that was already reached but not yet delivered stands: the first end wins.
// - `SetOwner(alive)`: when `alive()` reads false at any step (or at delivery), the request is
//   aborted and its callback is NOT called. It ties a request to the object that asked for it.
//
// Downloads: with `SetDownloadFile(path)` a successful (2xx) body streams into "<path>.part-<n>"
// (missing folders are created) and is renamed to `path` once complete, replacing any old file.
// On any other end the partial file is removed and `path` is left as it was. The body of a
// non-2xx answer is kept in memory (`Body()`) instead, so an error page never replaces the file.
//
// Keep-alive: a request asks to keep its connection open when `SetKeepAlive` says so or, unset,
// when the process-wide default (`SetDefaultKeepAlive`, on at start) is on as it is sent; a
// Connection header set by the caller overrides both. Such a request takes an idle connection
// to the same scheme, host and port (and peer check) if one is open, and gives its connection
// back once the whole answer has arrived, unless the server asked to close it. When a reused
// connection turns out to have been closed by the server before any of the answer arrived, the
// request is sent again, once, on a new connection; nothing of this shows to the caller.
// Otherwise the request opens its own connection and sends "Connection: close".
//
// Time-outs run on the real monotonic clock, not the engine's (scaled or manual) clock.
// Redirects are not followed (a 3xx is Finished). TLS verifies the peer against the system's
// certificate store and checks the host name, unless `SetVerifyPeer(false)`; the host name is
// always sent (SNI).

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

// An http, https, ws or wss address taken apart. The scheme is lower-cased; the host keeps no
// brackets (an IPv6 literal is written "[::1]" in the address); the port is the scheme's default
// when the address gives none; the path is "/" when empty; the query excludes the '?'; a
// fragment is dropped.
struct Url {
    std::string scheme;
    std::string host;
    uint16_t port = 0;
    std::string path = "/";
    std::string query;

    // Nothing for another scheme, an empty host, a bad port or user information in the address.
    static std::optional<Url> Parse(std::string_view text);

    bool Secure() const { return scheme == "https" || scheme == "wss"; }
    // The path and query as the request line carries them.
    std::string Target() const;
    // The Host header: the host, with ":port" when it is not the scheme's default.
    std::string HostHeader() const;
};

struct UrlEncodeOptions {
    // Leaves "," as it is, so that comma-joined lists in a query stay readable.
    bool keepCommas = false;
};
// Percent-encodes everything except the unreserved characters A-Z a-z 0-9 - . _ ~ (and "," when
// asked), for a query key or value or a path segment. A space becomes "%20".
std::string UrlEncode(std::string_view text, UrlEncodeOptions options = {});
// The same written at the end of `out`, which keeps what it holds.
void AppendUrlEncoded(std::string& out, std::string_view text, UrlEncodeOptions options = {});
// The reverse: "%XX" becomes its byte, and "+" a space when asked (form and query values).
// Empty when a "%" is not followed by two hex digits.
std::optional<std::string> UrlDecode(std::string_view text, bool plusIsSpace = false);

class WebRequest {
public:
    enum class Method { Get, Post, Put, Delete, Head };
    enum class State {
        NotSent,
        InProgress,
        Finished,
        Error,
        Aborted,
        ConnectionTimedOut,
        TimedOut
    };
    using Callback = std::function<void(WebRequest&)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<WebRequest> Create(Method method, std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url) {
        return Create(Method::Get, std::move(url));
    }
    static std::shared_ptr<WebRequest> Head(std::string url) {
        return Create(Method::Head, std::move(url));
    }
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType);
    // As Create, made in the room of `spent` when that is a delivered request nobody else holds
    // (a weak holder sees it made anew): its block, and the room its address, headers, bytes,
    // answer and body grew to, serve the new one. A client that sends one request after another
    // would otherwise make and free all of them again for every request. `spent` is left as it
    // was when it cannot serve.
    static std::shared_ptr<WebRequest> Renew(std::shared_ptr<WebRequest>& spent, Method method,
                                             std::string_view url);

    ~WebRequest();  // aborts an unfinished request without a callback
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // ---- before Send ----
    // Sets a request header, replacing an earlier value of the same name (case-insensitive).
    void SetHeader(std::string name, std::string value);
    void SetBody(std::string body);
    // Seconds; zero or less means no limit. Defaults: connect 30, total none.
    void SetConnectTimeout(double seconds);
    void SetTimeout(double seconds);
    void SetDownloadFile(std::filesystem::path path);
    void SetVerifyPeer(bool verify);
    // Whether to keep the connection for later requests (see the header comment); unset, the
    // process-wide default decides at `Send()`.
    void SetKeepAlive(bool keepAlive);
    void SetOwner(std::function<bool()> alive);
    // The usual owner: a component or object of the tree; the request dies with it.
    template <class T>
    void SetOwner(const Ref<T>& owner) {
        SetOwner(std::function<bool()>([owner] { return static_cast<bool>(owner); }));
    }
    // Runs once, on the main thread, when the final state is delivered (see the header comment).
    void SetCallback(Callback callback);

    // Starts the request. A second call does nothing.
    void Send();
    // Ends an unfinished request as Aborted (delivered later, with the callback).
    void Abort();

    // ---- the request ----
    Method GetMethod() const { return method_; }
    const std::string& GetUrl() const { return url_; }

    // ---- the outcome ----
    State GetState() const { return state_; }
    bool IsDone() const;  // a final state has been delivered
    bool Succeeded() const { return state_ == State::Finished; }  // an answer came, any status
    const std::string& ErrorText() const { return errorText_; }

    // Valid once Finished; 0 and empty otherwise.
    int Status() const { return status_; }
    const std::string& StatusText() const { return statusText_; }
    // A plain answer's fields are made from its bytes the first time they are asked for: most
    // callers read only the body. Main thread only, like the rest of the request.
    const Headers& ResponseHeaders() const {
        if (unmadeFields_ != 0) {
            MakeFields();
        }
        return responseHeaders_;
    }
    // The named header (case-insensitive; repeats joined with ", "), or nothing when absent.
    std::optional<std::string> ResponseHeader(std::string_view name) const;
    // The answer's body; empty when it went into the download file.
    const std::string& Body() const { return body_; }

    // Live while the answer streams in: body bytes received, and the total when the server sent
    // a Content-Length. Progress is 0 to 1, or -1 while the total is unknown.
    uint64_t DownloadedBytes() const { return downloaded_; }
    std::optional<uint64_t> TotalBytes() const { return total_; }
    float DownloadProgress() const;

    // The process-wide default of requests that do not choose for themselves. Main thread only.
    static void SetDefaultKeepAlive(bool keepAlive);
    static bool DefaultKeepAlive();

    static const char* StateName(State state);
    // How MethodName spells a method: as the request line carries it ("POST"), or as logs and
    // error texts show it ("Post").
    enum class NameCase { Upper, Title };
    static const char* MethodName(Method method, NameCase nameCase = NameCase::Upper);

    // The in-flight machinery; public only so the implementation can name it.
    class Operation;

private:
    WebRequest(Method method, std::string url);
    friend class Operation;

    Method method_;
    std::string url_;
    Headers headers_;
    std::string requestBody_;
    double connectTimeout_ = 30.0;
    double timeout_ = 0.0;
    std::filesystem::path downloadFile_;
    bool verifyPeer_ = true;
    std::function<bool()> owner_;
    Callback callback_;

    State state_ = State::NotSent;
    std::string errorText_;
    int status_ = 0;
    std::string statusText_;
    mutable Headers responseHeaders_;
    std::string body_;
    uint64_t downloaded_ = 0;
    std::optional<uint64_t> total_;

    std::shared_ptr<Operation> operation_;
    std::optional<bool> keepAlive_;

    // What a renewed request keeps of the last one's room, handed to its operation at Send and
    // back with a finished answer: the request's bytes, the answer's fields (their strings kept,
    // not only the list) and its body.
    std::string textRoom_;
    Headers answerRoom_;
    std::string bodyRoom_;

    // A plain answer's head as it came, and where its fields' names and values are in it, until
    // ResponseHeaders() makes them.
    struct FieldSpan {
        std::uint32_t name = 0;
        std::uint32_t nameSize = 0;
        std::uint32_t value = 0;
        std::uint32_t valueSize = 0;
    };
    static constexpr std::size_t kMostUnmadeFields = 16;
    using FieldSpans = std::array<FieldSpan, kMostUnmadeFields>;
    void MakeFields() const;
    std::string answerHead_;
    FieldSpans fieldSpans_{};
    mutable std::size_t unmadeFields_ = 0;
};

}  // namespace engine
