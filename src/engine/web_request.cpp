#include "engine/web_request.h"

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>
#include <tuple>
#include <type_traits>

#include "engine/ascii.h"
#include "engine/dispatch.h"
#include "engine/http_request_text.h"
#include "engine/io_loop_internal.h"
#include "engine/log.h"
#include "engine/request_activity.h"
#include "engine/web_request_answer.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;

namespace {

constexpr const char* kTag = "WebRequest";

uint16_t DefaultPort(std::string_view scheme) {
    return (scheme == "https" || scheme == "wss") ? 443 : 80;
}

http::verb ToVerb(WebRequest::Method method) {
    switch (method) {
        case WebRequest::Method::Get:
            return http::verb::get;
        case WebRequest::Method::Post:
            return http::verb::post;
        case WebRequest::Method::Put:
            return http::verb::put;
        case WebRequest::Method::Delete:
            return http::verb::delete_;
        case WebRequest::Method::Head:
            return http::verb::head;
    }
    return http::verb::get;
}

std::string Seconds(double seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text + " s";
}

std::chrono::steady_clock::duration ToDuration(double seconds) {
    // Beyond about thirty years the nanosecond count would overflow; nobody waits that long.
    constexpr double kLongest = 1e9;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::min(seconds, kLongest)));
}

std::atomic<uint64_t> g_partCounter{0};

// Delivered operations, let go of once the next request has gone out: a game sends its next
// request from the last one's callback, and freeing what the last one held (its parser, its
// buffers) there delayed the next by as much. Main thread only, like every operation; a few at
// most wait, however many end without another being sent.
std::vector<std::shared_ptr<void>>& Delivered() {
    static auto* delivered = new std::vector<std::shared_ptr<void>>();  // kept, like the pool
    return *delivered;
}

void RetireDelivered(std::shared_ptr<void> operation) {
    constexpr size_t kMostDelivered = 16;
    std::vector<std::shared_ptr<void>>& delivered = Delivered();
    if (delivered.size() >= kMostDelivered) {
        delivered.clear();
    }
    delivered.push_back(std::move(operation));
}

void ReleaseDelivered() {
    Delivered().clear();
}

// The blocks operations are made in, a freed one kept for the next of its kind: one request
// follows another, each an operation of the same size, and the allocator made and freed it every
// time. Main thread only, like every operation; a few are kept at most.
template <class T>
struct Recycling {
    using value_type = T;

    Recycling() = default;
    template <class U>
    Recycling(const Recycling<U>&) {}  // NOLINT: allocators of a kind convert implicitly

    T* allocate(std::size_t n) {
        std::vector<T*>& spare = Spare();
        if (n == 1 && !spare.empty()) {
            T* block = spare.back();
            spare.pop_back();
            return block;
        }
        return std::allocator<T>().allocate(n);
    }

    void deallocate(T* block, std::size_t n) {
        constexpr std::size_t kMostSpare = 4;
        std::vector<T*>& spare = Spare();
        if (n == 1 && spare.size() < kMostSpare) {
            spare.push_back(block);
            return;
        }
        std::allocator<T>().deallocate(block, n);
    }

    template <class U>
    bool operator==(const Recycling<U>&) const {
        return true;
    }

private:
    static std::vector<T*>& Spare() {
        static auto* spare = new std::vector<T*>();  // kept, like the pool
        return *spare;
    }
};

bool g_defaultKeepAlive = true;

// Main thread only, like every operation.
std::size_t g_inFlight = 0;
std::chrono::steady_clock::time_point g_busySince{};
std::chrono::steady_clock::duration g_busy{};

void OneMoreInFlight(std::chrono::steady_clock::time_point now) {
    if (g_inFlight++ == 0) {
        g_busySince = now;
    }
}

void OneLessInFlight(std::chrono::steady_clock::time_point now) {
    if (--g_inFlight == 0) {
        g_busy += now - g_busySince;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Url

std::optional<Url> Url::Parse(std::string_view text) {
    Url url;
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    // Compared in any case and kept lower-cased, without a lower-cased copy made to compare.
    const std::string_view schemeText = text.substr(0, schemeEnd);
    for (const std::string_view known : {"http", "https", "ws", "wss"}) {
        if (Ascii::EqualsNoCase(schemeText, known)) {
            url.scheme.assign(known);
            break;
        }
    }
    if (url.scheme.empty()) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(schemeEnd + 3);
    if (const size_t hash = rest.find('#'); hash != std::string_view::npos) {
        rest = rest.substr(0, hash);
    }
    const size_t authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail =
        authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) {
        return std::nullopt;
    }

    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        url.host.assign(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return std::nullopt;
            }
            portText = after.substr(1);
            if (portText.empty()) {
                return std::nullopt;
            }
        }
    } else {
        const size_t colon = authority.find(':');
        url.host.assign(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) {
                return std::nullopt;
            }
        }
    }
    if (url.host.empty()) {
        return std::nullopt;
    }
    for (char& c : url.host) {
        c = Ascii::ToLower(c);
    }

    url.port = DefaultPort(url.scheme);
    if (!portText.empty()) {
        unsigned value = 0;
        const auto [end, ec] =
            std::from_chars(portText.data(), portText.data() + portText.size(), value);
        if (ec != std::errc{} || end != portText.data() + portText.size() || value == 0 ||
            value > 65535) {
            return std::nullopt;
        }
        url.port = static_cast<uint16_t>(value);
    }

    const size_t question = tail.find('?');
    std::string_view path = tail.substr(0, question);
    if (!path.empty()) {
        url.path.assign(path);
    }
    if (question != std::string_view::npos) {
        url.query.assign(tail.substr(question + 1));
    }
    return url;
}

namespace {

// The scheme and authority of the address last sent to, as parsed, with what a request makes of
// them: a client sends to one server all along, and parsing the same "http://host:port" again,
// copying its parts out and writing its Host header anew for every request cost it a good share
// of its sending. Only the path and query after it are read anew, in place. Main thread only,
// like every send.
struct Authority {
    std::string prefix;  // "scheme://authority", up to the path, query or fragment
    std::string host;
    uint16_t port = 0;
    bool web = false;     // http or https, which a WebRequest sends to
    bool secure = false;  // https or wss
    std::string hostHeader;
};

// What follows the authority of an address, its fragment cut: the path and query.
struct Address {
    const Authority* authority = nullptr;
    std::string_view tail;

    // The request line's target, as Url::Target gives it: the tail itself when it has a path
    // and no empty query, otherwise made in `made`.
    std::string_view Target(std::string& made) const {
        const size_t question = tail.find('?');
        const std::string_view path = tail.substr(0, question);
        const bool emptyQuery = question != std::string_view::npos && question + 1 == tail.size();
        if (!path.empty() && !emptyQuery) {
            return tail;
        }
        made.assign(path.empty() ? std::string_view("/") : path);
        if (question != std::string_view::npos && !emptyQuery) {
            made.append(tail.substr(question));
        }
        return made;
    }
};

// Nothing for an address Url::Parse refuses.
std::optional<Address> ParseAddress(std::string_view text) {
    static Authority* last = nullptr;
    const auto follows = [text](const std::string& prefix) {
        return text.starts_with(prefix) &&
               (text.size() == prefix.size() ||
                std::string_view("/?#").find(text[prefix.size()]) != std::string_view::npos);
    };
    if (last == nullptr || !follows(last->prefix)) {
        const std::optional<Url> url = Url::Parse(text);
        if (!url) {
            return std::nullopt;
        }
        const size_t authority = text.find("://") + 3;
        const size_t end = std::min(text.find_first_of("/?#", authority), text.size());
        if (last == nullptr) {
            last = new Authority();  // kept for the process, like the connections it leads to
        }
        last->prefix.assign(text.substr(0, end));
        last->host = url->host;
        last->port = url->port;
        last->web = url->scheme == "http" || url->scheme == "https";
        last->secure = url->Secure();
        last->hostHeader = url->HostHeader();
    }
    std::string_view tail = text.substr(last->prefix.size());
    tail = tail.substr(0, tail.find('#'));
    return Address{last, tail};
}

}  // namespace

std::string Url::Target() const {
    return query.empty() ? path : path + "?" + query;
}

std::string Url::HostHeader() const {
    const bool bracketed = host.find(':') != std::string::npos;  // an IPv6 literal
    char portText[8];
    size_t portSize = 0;
    if (port != DefaultPort(scheme)) {
        portText[0] = ':';
        portSize = static_cast<size_t>(
            std::to_chars(portText + 1, portText + sizeof portText, port).ptr - portText);
    }
    std::string out;
    out.reserve(host.size() + (bracketed ? 2 : 0) + portSize);
    if (bracketed) {
        out += '[';
    }
    out += host;
    if (bracketed) {
        out += ']';
    }
    out.append(portText, portSize);
    return out;
}

void AppendUrlEncoded(std::string& out, std::string_view text, UrlEncodeOptions options) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The unreserved bytes, in ASCII ranges rather than isalnum's, which follow the locale. Runs
    // of them are copied whole: ids, tokens and their comma-joined lists are nearly all of a
    // query's bytes.
    static constexpr auto kKept = [] {
        std::array<bool, 256> kept{};
        for (int c = 0; c < 256; ++c) {
            kept[static_cast<size_t>(c)] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                           (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                                           c == '_' || c == '~';
        }
        return kept;
    }();
    const auto kept = [&](char ch) {
        return kKept[static_cast<unsigned char>(ch)] || (ch == ',' && options.keepCommas);
    };
    out.reserve(out.size() + text.size());
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at;
        while (end < text.size() && kept(text[end])) {
            ++end;
        }
        out.append(text.data() + at, end - at);
        if (end == text.size()) {
            break;
        }
        const auto c = static_cast<unsigned char>(text[end]);
        const char escaped[3] = {'%', kHex[c >> 4], kHex[c & 0x0F]};
        out.append(escaped, sizeof escaped);
        at = end + 1;
    }
}

std::string UrlEncode(std::string_view text, UrlEncodeOptions options) {
    std::string out;
    AppendUrlEncoded(out, text, options);
    return out;
}

std::optional<std::string> UrlDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            const int high = i + 2 < text.size() ? Ascii::HexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? Ascii::HexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The in-flight part. It lives as long as its handlers are queued on the I/O loop; it points back
// at its WebRequest until that handle is destroyed. Everything here runs on the main thread.

class WebRequest::Operation : public std::enable_shared_from_this<Operation>,
                               private detail::Deadline {
public:
    // The answer is read into the room a renewed request kept of the last one's.
    explicit Operation(WebRequest& request)
        : request_(&request),
          headers_(std::move(request.answerRoom_)),
          body_(std::move(request.bodyRoom_)),
          head_(std::move(request.answerHead_)) {
        OneMoreInFlight(made_);
    }
    virtual ~Operation() {
        if (!ended_) {
            detail::RemoveDeadline(*this);
            OneLessInFlight(std::chrono::steady_clock::now());
        }
    }

    virtual void Start() {}

    void Abort() { End(State::Aborted, "aborted"); }

    // The handle is going away: end silently.
    void Detach() {
        request_ = nullptr;
        End(State::Aborted, "aborted");
    }

    void Fail(std::string error) { End(State::Error, std::move(error)); }

protected:
    // The transport's own part of an end: close the socket so pending operations finish.
    virtual void CloseTransport() {}

    // Checked at every step: a request whose owner is gone goes no further.
    bool Stopped() {
        if (ended_) {
            return true;
        }
        if (request_ == nullptr || (request_->owner_ && !request_->owner_())) {
            silent_ = true;
            End(State::Aborted, "owner gone");
            return true;
        }
        return false;
    }

    // The connect time-out runs only for a request that connects: one that goes out on a kept
    // connection has nothing to connect, and a timer armed only to be cancelled costs it two
    // more turns of the loop. The total time-out is a deadline the loop checks, not a timer.
    void StartTimers(bool connecting) {
        total_ = request_->timeout_;
        // One reading of the clock, so equal time-outs give equal deadlines: the operation's
        // own, taken as it was made, a moment before it starts.
        const auto now = made_;
        if (total_ > 0) {
            totalDeadline_ = now + ToDuration(total_);
            detail::AddDeadline(*this, totalDeadline_);
        }
        if (connecting) {
            StartConnectTimer(now);
        }
    }

    // Connecting again after a reused connection was found closed gets the whole connect time
    // again: the first try never needed any.
    void StartConnectTimer(std::chrono::steady_clock::time_point now) {
        const double connect = request_->connectTimeout_;
        connecting_ = true;
        if (connect > 0) {
            connectDeadline_ = now + ToDuration(connect);
            if (!connectTimer_) {
                connectTimer_.emplace(detail::IoContext());
            }
            connectTimer_->expires_at(connectDeadline_);
            connectTimer_->async_wait([self = shared_from_this(), connect](beast::error_code ec) {
                if (!ec && self->connecting_) {
                    self->End(State::ConnectionTimedOut,
                              "connecting took longer than " + Seconds(connect));
                }
            });
        }
    }

    void Connected() {
        connecting_ = false;
        CancelConnectTimer();
    }

    void CancelConnectTimer() {
        if (connectTimer_) {
            connectTimer_->cancel();
        }
    }

    void End(State state, std::string error,
             std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now()) {
        if (ended_) {
            return;
        }
        ended_ = true;
        OneLessInFlight(now);
        endState_ = state;
        errorText_ = std::move(error);
        CancelConnectTimer();
        detail::RemoveDeadline(*this);
        CloseTransport();
        if (state != State::Finished) {
            DiscardPartFile();
        }
        if (request_ == nullptr) {
            return;
        }
        if (state == State::Error || state == State::ConnectionTimedOut ||
            state == State::TimedOut) {
            Log::Warning(kTag, std::string(MethodName(request_->method_)) + " " + request_->url_ +
                                   ": " + StateName(state) + ": " + errorText_);
        }
        // Queued as the operation itself, not a function made around it for every request.
        Dispatcher::Post(shared_from_this(), [](std::shared_ptr<void>& object) {
            std::shared_ptr<Operation> self = std::static_pointer_cast<Operation>(std::move(object));
            self->Deliver();
            RetireDelivered(std::move(self));
        });
    }

    void Deliver() {
        WebRequest* request = request_;
        if (request == nullptr) {
            return;
        }
        request_ = nullptr;
        request->operation_.reset();  // `this` lives on in the posted call's capture
        Callback callback = std::move(request->callback_);
        request->callback_ = nullptr;
        if (silent_ || (request->owner_ && !request->owner_())) {
            request->state_ = State::Aborted;
            request->errorText_ = "owner gone";
            return;
        }
        request->state_ = endState_;
        request->errorText_ = std::move(errorText_);
        if (endState_ == State::Finished) {
            request->status_ = status_;
            request->statusText_ = std::move(statusText_);
            request->responseHeaders_ = std::move(headers_);
            request->body_ = std::move(body_);
            request->answerHead_ = std::move(head_);
            request->fieldSpans_ = spans_;
            request->unmadeFields_ = spanCount_;
            // Written and answered: its room serves the request's next bytes, if it is renewed.
            // A large upload's is let go of with the operation, not kept by a finished request.
            constexpr std::size_t kMostKeptText = 4 * 1024;
            if (text_.capacity() <= kMostKeptText) {
                request->textRoom_ = std::move(text_);
            }
        }
        if (callback) {
            // The callback may hold the last reference to the request; it goes when this does.
            callback(*request);
        }
    }

    // Progress goes straight to the handle: it is the one thing that moves before delivery.
    void AddDownloaded(uint64_t bytes) {
        if (request_ != nullptr) {
            request_->downloaded_ += bytes;
        }
    }

    void SetTotal(uint64_t total) {
        if (request_ != nullptr) {
            request_->total_ = total;
        }
    }

    void DiscardPartFile() {
        if (part_ == nullptr) {
            return;
        }
        if (part_->out.is_open()) {
            part_->out.close();
        }
        if (!part_->path.empty()) {
            std::error_code ec;
            std::filesystem::remove(part_->path, ec);
            part_->path.clear();
        }
    }

    // The answer's next field, written over a kept field's strings while there are any.
    void AddField(std::string_view name, std::string_view value) {
        if (fields_ < headers_.size()) {
            headers_[fields_].first.assign(name);
            headers_[fields_].second.assign(value);
        } else {
            headers_.emplace_back(std::piecewise_construct,
                                  std::forward_as_tuple(name.data(), name.size()),
                                  std::forward_as_tuple(value.data(), value.size()));
        }
        ++fields_;
    }

    // The kept fields the answer did not write over go before it is handed on.
    void DropUnwrittenFields() {
        headers_.erase(headers_.begin() + static_cast<std::ptrdiff_t>(fields_), headers_.end());
    }

    // Read once for its start: the time it is counted in flight from, a kept connection's idle
    // time and the deadlines.
    const std::chrono::steady_clock::time_point made_ = std::chrono::steady_clock::now();
    WebRequest* request_;
    bool connecting_ = true;
    std::string text_;  // the request's bytes, unless it is sent in chunks

    // The answer, handed to the request on delivery.
    int status_ = 0;
    std::string statusText_;
    Headers headers_;
    std::size_t fields_ = 0;  // of headers_, written by this answer
    std::string body_;
    // A plain answer's head, its fields left to be made from it when asked for.
    std::string head_;
    WebRequest::FieldSpans spans_;
    std::size_t spanCount_ = 0;
    // Made only for a download to a file: a stream's construction (its locale and buffer) costs
    // a small request more than a tenth of its own work.
    struct PartFile {
        std::ofstream out;
        std::filesystem::path path;  // empty once moved to its place
    };
    std::unique_ptr<PartFile> part_;

private:
    void Expired() override {
        // Kept alive through its end: the end may drop the handle's reference.
        const auto self = shared_from_this();
        OnTotalTimeout(total_);
    }

    void OnTotalTimeout(double total) {
        // Equal time-outs (the usual setting) during the connect phase are a connect time-out.
        if (connecting_ && request_ != nullptr && request_->connectTimeout_ > 0 &&
            connectDeadline_ <= totalDeadline_) {
            End(State::ConnectionTimedOut,
                "connecting took longer than " + Seconds(request_->connectTimeout_));
            return;
        }
        End(State::TimedOut, "the request took longer than " + Seconds(total));
    }

    bool ended_ = false;
    bool silent_ = false;
    State endState_ = State::InProgress;
    std::string errorText_;
    // Made when the request connects: one that goes out on a kept connection needs none, and
    // making a timer looks up its service under a lock.
    std::optional<asio::steady_timer> connectTimer_;
    double total_ = 0;
    std::chrono::steady_clock::time_point connectDeadline_{};
    std::chrono::steady_clock::time_point totalDeadline_{};
};

namespace {

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// Where a connection leads; only a connection to the same place, checked the same way, is reused.
struct ConnectionKey {
    std::string host;
    uint16_t port = 0;
    bool verifyPeer = true;

    bool Leads(std::string_view toHost, uint16_t toPort, bool verifying) const {
        return host == toHost && port == toPort && verifyPeer == verifying;
    }
};

// Kept-alive connections waiting for their next request, one pool per kind of stream. Main thread
// only, like every operation.
template <class Stream>
class ConnectionPool {
public:
    static ConnectionPool& Get() {
        // Never destroyed, like the I/O loop its sockets belong to.
        static ConnectionPool* pool = new ConnectionPool();
        return *pool;
    }

    // The connection's read buffer, empty, goes with it: the room it grew to serves the next
    // answer on the same connection.
    void Put(ConnectionKey key, std::unique_ptr<Stream> stream, beast::flat_buffer buffer,
             std::chrono::steady_clock::time_point now) {
        if (idle_.size() >= kMostIdle) {
            idle_.pop_front();
        }
        idle_.push_back({std::move(key), std::move(stream), std::move(buffer), now});
    }

    // The most recently used open connection to the host and port, or nothing. Connections found
    // closed on the way are dropped. The key's host goes to `keyHost` with the connection, to
    // come back with it: a host name too long to be kept in place was otherwise copied twice for
    // every request.
    std::unique_ptr<Stream> Take(std::string_view host, uint16_t port, bool verifyPeer,
                                 beast::flat_buffer& buffer, std::string& keyHost,
                                 std::chrono::steady_clock::time_point now) {
        for (auto it = idle_.end(); it != idle_.begin();) {
            --it;
            if (!it->key.Leads(host, port, verifyPeer)) {
                continue;
            }
            std::unique_ptr<Stream> stream = std::move(it->stream);
            beast::flat_buffer room = std::move(it->buffer);
            std::string name = std::move(it->key.host);
            const auto idle = now - it->since;
            it = idle_.erase(it);
            tcp::socket& socket = beast::get_lowest_layer(*stream).socket();
            if (idle < kLongestIdle && socket.is_open() &&
                (idle < kUnprobedIdle || QuietAndOpen(socket))) {
                buffer = std::move(room);
                keyHost = std::move(name);
                return stream;
            }
        }
        return nullptr;
    }

private:
    struct Idle {
        ConnectionKey key;
        std::unique_ptr<Stream> stream;
        beast::flat_buffer buffer;
        std::chrono::steady_clock::time_point since;
    };

    // An idle connection has nothing to say: whatever is waiting on it is the server's close (a
    // FIN, a TLS close alert) or something that belongs to no request.
    static bool QuietAndOpen(tcp::socket& socket) {
        char byte = 0;
        const ssize_t got = ::recv(socket.native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    static constexpr size_t kMostIdle = 8;
    // Past this, a server or a router on the way may have forgotten the connection without
    // telling; a new one is cheaper than a request lost to it.
    static constexpr std::chrono::seconds kLongestIdle{30};
    // Servers close idle connections after seconds, not within one: a connection back in the
    // pool for less is taken without asking the socket (a system call on every request of a
    // burst), and if it was closed all the same the request goes again on a new one.
    static constexpr std::chrono::seconds kUnprobedIdle{1};

    std::deque<Idle> idle_;
};

// A request as it goes out: its bytes, or for a chunked body the message Beast's serializer
// writes in chunks.
struct Outgoing {
    http::verb method = http::verb::get;
    bool keepAlive = true;
    std::string text;
    std::optional<http::request<http::string_body>> chunked;
};

template <class Stream>
class HttpOperation final : public WebRequest::Operation, public detail::AwaitedRead {
public:
    // The download file is taken from `downloadFile` only when there is one: moving a path
    // splits the emptied one into its components again.
    HttpOperation(WebRequest& request, const std::string& host, uint16_t port, Outgoing& outgoing,
                  std::filesystem::path& downloadFile, bool verifyPeer)
        : Operation(request),
          port_(port),
          method_(outgoing.method),
          chunked_(std::move(outgoing.chunked)),
          verifyPeer_(verifyPeer),
          keepAlive_(outgoing.keepAlive) {
        text_ = std::move(outgoing.text);
        if (!downloadFile.empty()) {
            downloadFile_ = std::move(downloadFile);
        }
        // A kept connection brings its host's name along; only a new one copies it.
        if (keepAlive_) {
            stream_ = ConnectionPool<Stream>::Get().Take(host, port_, verifyPeer_, buffer_, host_,
                                                         made_);
        }
        if (stream_ == nullptr) {
            host_ = host;
        }
    }

    // The kept connection, if any, was taken when the operation was made.
    void Start() override {
        StartTimers(stream_ == nullptr);
        if (stream_ != nullptr) {
            reused_ = true;
            Connected();
            Write();
            return;
        }
        Connect();
    }

protected:
    void CloseTransport() override {
        if (resolver_) {
            resolver_->cancel();
        }
        if (stream_ != nullptr) {
            beast::error_code ignored;
            beast::get_lowest_layer(*stream_).socket().close(ignored);
        }
    }

private:
    static std::unique_ptr<Stream> MakeStream(bool verifyPeer) {
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            return std::make_unique<Stream>(detail::IoContext(),
                                            detail::ClientTlsContext(verifyPeer));
        } else {
            (void)verifyPeer;
            return std::make_unique<Stream>(detail::IoContext());
        }
    }

    std::shared_ptr<HttpOperation> Self() {
        return std::static_pointer_cast<HttpOperation>(shared_from_this());
    }

    std::string Where() const { return host_ + ":" + std::to_string(port_); }

    void Connect() {
        stream_ = MakeStream(verifyPeer_);
        if (!resolver_) {
            resolver_.emplace(detail::IoContext());
        }
        resolver_->async_resolve(
            host_, std::to_string(port_),
            [self = Self()](beast::error_code ec, tcp::resolver::results_type results) {
                self->OnResolved(ec, std::move(results));
            });
    }

    // A reused connection that the server had closed fails before a byte of the answer comes
    // back; the request has then not been answered, and goes again on a connection of its own.
    bool Reconnected(beast::error_code ec) {
        const bool closed = ec == http::error::end_of_stream || ec == asio::error::eof ||
                            ec == asio::error::connection_reset || ec == asio::error::broken_pipe ||
                            ec == asio::error::connection_aborted ||
                            ec == asio::ssl::error::stream_truncated;
        if (!reused_ || !closed || buffer_.size() > 0 || (parser_ && parser_->got_some())) {
            return false;
        }
        reused_ = false;
        Log::Debug(kTag, "the kept connection to " + Where() + " was closed; connecting again");
        beast::error_code ignored;
        beast::get_lowest_layer(*stream_).socket().close(ignored);
        StartConnectTimer(std::chrono::steady_clock::now());
        Connect();
        return true;
    }

    void OnResolved(beast::error_code ec, tcp::resolver::results_type results) {
        if (Stopped()) {
            return;
        }
        if (ec) {
            Fail("DNS lookup of " + host_ + " failed: " + ec.message());
            return;
        }
        beast::get_lowest_layer(*stream_).async_connect(
            results,
            [self = Self()](beast::error_code ec, const tcp::endpoint&) { self->OnConnected(ec); });
    }

    void OnConnected(beast::error_code ec) {
        if (Stopped()) {
            return;
        }
        if (ec) {
            Fail("cannot connect to " + Where() + ": " + ec.message());
            return;
        }
        if (keepAlive_) {
            // Small requests on a kept connection would otherwise wait on delayed ACKs.
            beast::error_code ignored;
            beast::get_lowest_layer(*stream_).socket().set_option(tcp::no_delay(true), ignored);
        }
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            beast::error_code parseError;
            asio::ip::make_address(host_, parseError);
            const bool isAddress = !parseError;
            // Names only: SNI carries no address literals.
            if (!isAddress &&
                !SSL_set_tlsext_host_name(stream_->native_handle(), host_.c_str())) {
                Fail("TLS: cannot set the server name for " + host_);
                return;
            }
            if (verifyPeer_) {
                stream_->set_verify_callback(asio::ssl::host_name_verification(host_));
            }
            stream_->async_handshake(
                asio::ssl::stream_base::client,
                [self = Self()](beast::error_code ec) { self->OnHandshake(ec); });
        } else {
            OnHandshake({});
        }
    }

    void OnHandshake(beast::error_code ec) {
        if (Stopped()) {
            return;
        }
        if (ec) {
            Fail("TLS handshake with " + Where() + " failed: " + ec.message());
            return;
        }
        Connected();
        Write();
    }

    void Write() {
        if constexpr (std::is_same_v<Stream, PlainStream>) {
            if (WriteAtOnce()) {
                return;
            }
        }
        const auto written = [self = Self()](beast::error_code ec, size_t) {
            self->OnWritten(ec);
        };
        if (chunked_) {
            http::async_write(*stream_, *chunked_, written);
        } else {
            asio::async_write(*stream_, asio::buffer(text_), written);
        }
    }

    // A request is small, and a kept connection's send buffer has room for it: sent straight
    // from here it goes out one turn of the loop sooner, and the frame waiting for the answer
    // neither wakes for the write's end nor asks the kernel for it. Whatever the socket does not
    // take at once goes the asynchronous way; false when nothing was sent and the asynchronous
    // write should send it all.
    bool WriteAtOnce() {
        if (chunked_) {
            return false;
        }
        const std::string& text = text_;
        tcp::socket& socket = beast::get_lowest_layer(*stream_).socket();
        LeaveBlocking(socket);
        // Never blocks, whichever mode the socket is in.
        const ssize_t wrote =
            ::send(socket.native_handle(), text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (wrote < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                return false;
            }
            OnWritten(beast::error_code(errno, asio::error::get_system_category()));
            return true;
        }
        const auto sent = static_cast<std::size_t>(wrote);
        if (sent == text.size()) {
            OnWritten({});
            return true;
        }
        // The rest of it, kept by the operation the handler holds until written.
        asio::async_write(socket, asio::buffer(text.data() + sent, text.size() - sent),
                          [self = Self()](beast::error_code ec, size_t) { self->OnWritten(ec); });
        return true;
    }

    void OnWritten(beast::error_code ec) {
        if (Stopped()) {
            return;
        }
        if (ec && Reconnected(ec)) {
            return;
        }
        if (ec) {
            Fail("sending the request to " + Where() + " failed: " + ec.message());
            return;
        }
        parser_.emplace(*this);
        parser_->body_limit(boost::none);
        parser_->header_limit(64 * 1024);
        // A HEAD answer announces a body it never sends.
        parser_->skip(method_ == http::verb::head);
        if constexpr (std::is_same_v<Stream, PlainStream>) {
            // Just sent: the answer is a round trip away, and the loop's wait hears of it.
            if (buffer_.size() > 0 || !detail::AwaitRead(Self())) {
                ReadHeaderBytes();
            }
        } else {
            http::async_read_header(
                *stream_, buffer_, *parser_,
                [self = Self()](beast::error_code ec, size_t) { self->OnHeader(ec); });
        }
    }

    // As much of a header at a time as Beast's own read takes.
    static constexpr size_t kMostHeaderRead = 64 * 1024;

    // Room for the whole of an answer that has come, up to a header's most. Beast's own measure
    // gives an emptied buffer 512 bytes: a list answer of a few kilobytes was then read in as many
    // reads, each a turn of the loop. The buffer grows once and keeps its room on a kept
    // connection.
    size_t ReadRoom() const {
        return std::min(kMostHeaderRead, buffer_.max_size() - buffer_.size());
    }

    // A plain connection's header is read from its socket here and parsed as it comes, as
    // Beast's composed read does it, without that read's layers of operations, executors and
    // stream bookkeeping: on a kept connection they cost a small answer more than its reading.
    void ReadHeaderBytes() {
        beast::get_lowest_layer(*stream_).socket().async_read_some(
            buffer_.prepare(ReadRoom()),
            [self = Self()](beast::error_code ec, size_t got) { self->OnHeaderBytes(ec, got); });
    }

    // The first read of an answer, awaited by the loop (detail::AwaitedRead).
    bool TryRead() override {
        if constexpr (std::is_same_v<Stream, PlainStream>) {
            if (Stopped()) {
                return true;
            }
            return ReadSocket(MSG_DONTWAIT);
        }
        return true;
    }

    std::optional<bool> SleepInRead() override {
        if constexpr (std::is_same_v<Stream, PlainStream>) {
            if (Stopped()) {
                return true;
            }
            // Blocking only as LeaveBlocking left it, with its receive time-out set.
            tcp::socket& socket = beast::get_lowest_layer(*stream_).socket();
            if (socket.non_blocking() || socket.native_non_blocking()) {
                return std::nullopt;
            }
            return ReadSocket(0);
        }
        return std::nullopt;
    }

    // Once per connection, and again after asio has had an operation of its own on it (which
    // makes it non-blocking): the socket is left blocking with a short receive time-out, so
    // that the loop's wait may sleep in its read (SleepInRead). What is sent and read here says
    // MSG_DONTWAIT itself, and asio makes the socket non-blocking again before any operation
    // of its own. Failing that, the socket stays as it is and the wait goes through asio.
    static void LeaveBlocking(tcp::socket& socket) {
        if (!socket.non_blocking() && !socket.native_non_blocking()) {
            return;
        }
        timeval timeout{};
        timeout.tv_usec = static_cast<suseconds_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(detail::kReadSleep).count());
        if (::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout,
                         sizeof timeout) != 0) {
            return;
        }
        beast::error_code ignored;
        socket.non_blocking(false, ignored);
    }

    // One read of the socket into the buffer, handed on as asio's read would hand it: true
    // when the wait is over, false when nothing came (`flags` MSG_DONTWAIT, or the receive
    // time-out ran out).
    bool ReadSocket(int flags) {
        const asio::mutable_buffer room = buffer_.prepare(ReadRoom());
        if (room.size() == 0) {
            ReadHeaderBytes();
            return true;
        }
        tcp::socket& socket = beast::get_lowest_layer(*stream_).socket();
        const ssize_t got = ::recv(socket.native_handle(), room.data(), room.size(), flags);
        if (got < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                return false;
            }
            OnHeaderBytes(beast::error_code(errno, asio::error::get_system_category()), 0);
            return true;
        }
        if (got == 0) {
            OnHeaderBytes(asio::error::eof, 0);
            return true;
        }
        OnHeaderBytes({}, static_cast<size_t>(got));
        return true;
    }

    void ReadThroughAsio() override {
        if constexpr (std::is_same_v<Stream, PlainStream>) {
            if (!Stopped()) {
                ReadHeaderBytes();
            }
        }
    }

    void OnHeaderBytes(beast::error_code ec, size_t got) {
        if (Stopped()) {
            return;
        }
        buffer_.commit(got);
        if (ec == asio::error::eof) {
            // A close after part of an answer is an answer cut short; before any of it, the
            // end of the stream a reused connection reads as closed.
            if (parser_->got_some()) {
                ec = {};
                parser_->put_eof(ec);
            } else {
                ec = http::error::end_of_stream;
            }
            OnHeader(ec);
            return;
        }
        if (ec) {
            OnHeader(ec);
            return;
        }
        if (!parser_->got_some() && TakePlainAnswer()) {
            return;
        }
        while (buffer_.size() > 0) {
            const size_t used = parser_->put(buffer_.data(), ec);
            buffer_.consume(used);
            if (ec == http::error::need_more) {
                break;
            }
            if (ec || parser_->is_header_done()) {
                OnHeader(ec);
                return;
            }
            if (used == 0) {
                break;
            }
        }
        ReadHeaderBytes();
    }

    // A small answer that came whole, in a form that leaves Beast's parser nothing to decide
    // (detail::ReadPlainAnswer), is taken here in one pass, as the parser would have given it:
    // the same status, fields, body and end. False, with nothing taken, for any other.
    bool TakePlainAnswer() {
        if (method_ == http::verb::head) {
            return false;  // its head announces a body that never comes
        }
        const auto bytes = buffer_.data();
        detail::PlainAnswer answer;
        if (!detail::ReadPlainAnswer(
                std::string_view(static_cast<const char*>(bytes.data()), bytes.size()), answer)) {
            return false;
        }
        status_ = answer.status;
        statusText_.assign(answer.reason);
        // The fields stay in the head's bytes, where they are found when asked for: a copy of
        // the head costs less than making each name and value, which few callers read.
        static_assert(std::tuple_size_v<decltype(spans_)> >=
                          detail::PlainAnswer::kMostPlainFields &&
                      detail::PlainAnswer::kMostPlainHead <= UINT32_MAX);
        const char* const start = static_cast<const char*>(bytes.data());
        head_.assign(start, bytes.size() - answer.body.size());
        const auto offset = [start](std::string_view part) {
            return static_cast<std::uint32_t>(part.data() - start);
        };
        for (std::size_t i = 0; i < answer.fieldCount; ++i) {
            const auto& [name, value] = answer.fields[i];
            spans_[i] = {offset(name), static_cast<std::uint32_t>(name.size()), offset(value),
                         static_cast<std::uint32_t>(value.size())};
        }
        spanCount_ = answer.fieldCount;
        if (statusText_.empty()) {
            statusText_ = std::string(http::obsolete_reason(static_cast<http::status>(status_)));
        }
        SetTotal(answer.contentLength);
        if (!downloadFile_.empty() && status_ >= 200 && status_ < 300 && !OpenPartFile()) {
            return true;
        }
        // The body's bytes are taken before the buffer lets them go.
        if (!answer.body.empty() && !Consume(answer.body.data(), answer.body.size())) {
            return true;
        }
        buffer_.consume(buffer_.size());
        Complete(true);
        return true;
    }

    void OnHeader(beast::error_code ec) {
        if (Stopped()) {
            return;
        }
        if (HeaderRead(ec) && ReadBuffered()) {
            ReadBody();
        }
    }

    // The body that came in with the header (a small answer comes whole, in one packet) is
    // parsed in the header's turn. Handed to an asynchronous read it would cost another turn of
    // the loop, and the frame after the wait a poll of the kernel, for bytes already read. True
    // when more is to be read from the socket; what the parser cannot take yet is left to that
    // read, which parses what is buffered before it reads.
    bool ReadBuffered() {
        while (buffer_.size() > 0 && !parser_->is_done()) {
            beast::error_code ec;
            const size_t used = parser_->put(buffer_.data(), ec);
            buffer_.consume(used);
            if (ec == http::error::need_more) {
                return true;
            }
            if (!BodyRead(ec)) {
                return false;
            }
            if (used == 0) {
                return true;
            }
        }
        return true;
    }

    // True when the body is to be read next; false when the request went again or ended.
    bool HeaderRead(beast::error_code ec) {
        if (ec && Reconnected(ec)) {
            return false;
        }
        if (ec) {
            Fail(ReadError(ec));
            return false;
        }
        if (statusText_.empty()) {
            statusText_ = std::string(http::obsolete_reason(static_cast<http::status>(status_)));
        }
        if (method_ != http::verb::head) {
            if (const auto length = parser_->content_length()) {
                SetTotal(*length);
            }
        }
        if (!downloadFile_.empty() && status_ >= 200 && status_ < 300 && !OpenPartFile()) {
            return false;
        }
        if (parser_->is_done()) {
            Complete(parser_->keep_alive());
            return false;
        }
        return true;
    }

    void ReadBody() {
        // Some, not all: progress moves with every packet rather than every full buffer.
        http::async_read_some(*stream_, buffer_, *parser_,
                              [self = Self()](beast::error_code ec, size_t) { self->OnBody(ec); });
    }

    void OnBody(beast::error_code ec) {
        if (Stopped()) {
            return;
        }
        if (BodyRead(ec)) {
            ReadBody();
        }
    }

    // True when there is more of the body to read.
    bool BodyRead(beast::error_code ec) {
        if (ec) {
            // A body the operation could not take has ended it already, and its end stands.
            Fail(ReadError(ec));
            return false;
        }
        if (parser_->is_done()) {
            Complete(parser_->keep_alive());
            return false;
        }
        return true;
    }

    bool Consume(const char* data, size_t size) {
        if (part_ != nullptr && part_->out.is_open()) {
            part_->out.write(data, static_cast<std::streamsize>(size));
            if (!part_->out) {
                Fail("writing " + part_->path.string() + " failed");
                return false;
            }
        } else {
            body_.append(data, size);
        }
        AddDownloaded(size);
        return true;
    }

    bool OpenPartFile() {
        std::error_code ec;
        if (downloadFile_.has_parent_path()) {
            std::filesystem::create_directories(downloadFile_.parent_path(), ec);
        }
        part_ = std::make_unique<PartFile>();
        part_->path = downloadFile_;
        part_->path += ".part-" + std::to_string(++g_partCounter);
        part_->out.open(part_->path, std::ios::binary | std::ios::trunc);
        if (!part_->out.is_open()) {
            Fail("cannot create " + part_->path.string());
            return false;
        }
        return true;
    }

    // `serverKeeps`: the answer leaves the connection open for another.
    void Complete(bool serverKeeps) {
        if (part_ != nullptr && part_->out.is_open()) {
            part_->out.close();
            if (!part_->out) {
                Fail("writing " + part_->path.string() + " failed");
                return;
            }
            std::error_code ec;
            std::filesystem::rename(part_->path, downloadFile_, ec);
            if (ec) {
                Fail("cannot move the download to " + downloadFile_.string() + ": " + ec.message());
                return;
            }
            part_->path.clear();
        }
        DropUnwrittenFields();
        const auto now = std::chrono::steady_clock::now();
        // Kept only when both sides want it and nothing beyond this answer came in with it.
        if (keepAlive_ && serverKeeps && buffer_.size() == 0) {
            // Its host's name goes with it: nothing of this operation reads it after the answer.
            ConnectionPool<Stream>::Get().Put({std::move(host_), port_, verifyPeer_},
                                              std::move(stream_), std::move(buffer_), now);
        }
        End(WebRequest::State::Finished, "", now);
    }

    std::string ReadError(beast::error_code ec) const {
        if (ec == http::error::end_of_stream || ec == asio::error::eof) {
            return "the connection to " + Where() + " closed before a complete answer";
        }
        if (ec.category() == asio::error::get_ssl_category() ||
            ec == asio::ssl::error::stream_truncated) {
            return "TLS error from " + Where() + ": " + ec.message();
        }
        return "reading the answer from " + Where() + " failed: " + ec.message();
    }

    // The answer's head goes straight into the operation's own fields, and its body from the
    // read buffer to where it is kept, without a message of Beast's in between: its fields were
    // a node made per header and copied out again, and its body a buffer the bytes passed
    // through on their way. What Beast's message would have stored is stored: the values
    // trimmed of spaces and tabs, and a missing reason the status code's own words.
    static constexpr size_t kUsualFields = 8;

    class AnswerParser final : public http::basic_parser<false> {
    public:
        explicit AnswerParser(HttpOperation& operation) : operation_(operation) {}

    private:
        void on_request_impl(http::verb, beast::string_view, beast::string_view, int,
                             beast::error_code&) override {}

        void on_response_impl(int code, beast::string_view reason, int,
                              beast::error_code&) override {
            operation_.status_ = code;
            operation_.statusText_.assign(reason.data(), reason.size());
            // Room for an ordinary answer's fields at once, rather than grown field by field.
            operation_.headers_.reserve(kUsualFields);
        }

        void on_field_impl(http::field, beast::string_view name, beast::string_view value,
                           beast::error_code&) override {
            const auto blank = [](char c) { return c == ' ' || c == '\t'; };
            while (!value.empty() && blank(value.front())) {
                value.remove_prefix(1);
            }
            while (!value.empty() && blank(value.back())) {
                value.remove_suffix(1);
            }
            operation_.AddField(name, value);
        }

        void on_header_impl(beast::error_code&) override {}

        void on_body_init_impl(const boost::optional<std::uint64_t>&,
                               beast::error_code&) override {}

        std::size_t on_body_impl(beast::string_view body, beast::error_code& ec) override {
            return Take(body, ec);
        }

        void on_chunk_header_impl(std::uint64_t, beast::string_view,
                                  beast::error_code&) override {}

        std::size_t on_chunk_body_impl(std::uint64_t, beast::string_view body,
                                       beast::error_code& ec) override {
            return Take(body, ec);
        }

        void on_finish_impl(beast::error_code&) override {}

        std::size_t Take(beast::string_view body, beast::error_code& ec) {
            if (!operation_.Consume(body.data(), body.size())) {
                // The operation has ended with its own error; the parse stops here.
                ec = asio::error::operation_aborted;
                return 0;
            }
            return body.size();
        }

        HttpOperation& operation_;
    };

    // Only where it goes: the request's bytes hold the rest, and an operation small enough for the
    // allocator's per-thread cache is made and freed with every request at a fraction of the cost.
    std::string host_;
    uint16_t port_;
    http::verb method_;
    std::optional<http::request<http::string_body>> chunked_;
    std::filesystem::path downloadFile_;
    bool verifyPeer_;
    bool keepAlive_;
    bool reused_ = false;  // the connection came from the pool and has not been replaced
    std::optional<tcp::resolver> resolver_;  // made when the request connects, as its timer
    std::unique_ptr<Stream> stream_;  // handed to the pool when the answer is complete
    beast::flat_buffer buffer_;
    // One per answer read; a request sent again starts a new one.
    std::optional<AnswerParser> parser_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// WebRequest

std::shared_ptr<WebRequest> WebRequest::Create(Method method, std::string url) {
    // Made with its count in one piece: the constructor is private, so through a local class.
    struct Made final : WebRequest {
        Made(Method how, std::string where) : WebRequest(how, std::move(where)) {}
    };
    return std::make_shared<Made>(method, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string contentType) {
    auto request = Create(Method::Post, std::move(url));
    request->SetBody(std::move(body));
    if (!contentType.empty()) {
        request->SetHeader("Content-Type", std::move(contentType));
    }
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Renew(std::shared_ptr<WebRequest>& spent, Method method,
                                              std::string_view url) {
    // Delivered, its operation has let go of it; held only here, nobody sees it change.
    if (spent == nullptr || spent.use_count() != 1 || !spent->IsDone() || spent->operation_) {
        return Create(method, std::string(url));
    }
    WebRequest& request = *spent;
    request.method_ = method;
    request.url_.assign(url);
    request.headers_.clear();
    request.requestBody_.clear();
    request.connectTimeout_ = 30.0;
    request.timeout_ = 0.0;
    request.downloadFile_.clear();
    request.verifyPeer_ = true;
    request.owner_ = nullptr;
    request.callback_ = nullptr;
    request.state_ = State::NotSent;
    request.errorText_.clear();
    request.status_ = 0;
    request.statusText_.clear();
    request.unmadeFields_ = 0;
    // The answer's room goes aside for the operation; what the request shows is empty again.
    std::swap(request.answerRoom_, request.responseHeaders_);
    request.responseHeaders_.clear();
    std::swap(request.bodyRoom_, request.body_);
    request.body_.clear();
    request.bodyRoom_.clear();
    request.downloaded_ = 0;
    request.total_.reset();
    request.keepAlive_.reset();
    return std::move(spent);
}

WebRequest::WebRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    if (operation_) {
        operation_->Detach();
    }
}

void WebRequest::SetHeader(std::string name, std::string value) {
    if (state_ != State::NotSent) {
        return;
    }
    for (auto& header : headers_) {
        if (Ascii::EqualsNoCase(header.first, name)) {
            header.second = std::move(value);
            return;
        }
    }
    headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetBody(std::string body) {
    if (state_ == State::NotSent) {
        requestBody_ = std::move(body);
    }
}

void WebRequest::SetConnectTimeout(double seconds) {
    if (state_ == State::NotSent) {
        connectTimeout_ = seconds;
    }
}

void WebRequest::SetTimeout(double seconds) {
    if (state_ == State::NotSent) {
        timeout_ = seconds;
    }
}

void WebRequest::SetDownloadFile(std::filesystem::path path) {
    if (state_ == State::NotSent) {
        downloadFile_ = std::move(path);
    }
}

void WebRequest::SetVerifyPeer(bool verify) {
    if (state_ == State::NotSent) {
        verifyPeer_ = verify;
    }
}

void WebRequest::SetKeepAlive(bool keepAlive) {
    if (state_ == State::NotSent) {
        keepAlive_ = keepAlive;
    }
}

void WebRequest::SetDefaultKeepAlive(bool keepAlive) {
    g_defaultKeepAlive = keepAlive;
}

bool WebRequest::DefaultKeepAlive() {
    return g_defaultKeepAlive;
}

std::size_t RequestActivity::InFlight() {
    return g_inFlight;
}

double RequestActivity::BusySeconds() {
    auto busy = g_busy;
    if (g_inFlight > 0) {
        busy += std::chrono::steady_clock::now() - g_busySince;
    }
    return std::chrono::duration<double>(busy).count();
}

void WebRequest::SetOwner(std::function<bool()> alive) {
    if (state_ == State::NotSent) {
        owner_ = std::move(alive);
    }
}

void WebRequest::SetCallback(Callback callback) {
    if (state_ == State::NotSent) {
        callback_ = std::move(callback);
    }
}

void WebRequest::Send() {
    if (state_ != State::NotSent) {
        Log::Warning(kTag, "request to " + url_ + " sent twice; the second send is ignored");
        return;
    }
    state_ = State::InProgress;

    const std::optional<Address> address = ParseAddress(url_);
    if (!address || !address->authority->web) {
        operation_ = std::make_shared<Operation>(*this);
        operation_->Fail("not an http or https address: \"" + url_ + "\"");
        return;
    }

    const bool keepAlive = keepAlive_.value_or(g_defaultKeepAlive);
    const bool announceLength =
        !requestBody_.empty() || method_ == Method::Post || method_ == Method::Put;
    const Authority& authority = *address->authority;
    std::string madeTarget;
    const std::string_view target = address->Target(madeTarget);
    const std::string& host = authority.hostHeader;
    Outgoing outgoing;
    outgoing.method = ToVerb(method_);
    // The bytes are made straight from the parts, as Beast's message would carry them: the
    // message's fields were a node each, and its serializer's text a second copy of them.
    if (detail::WriteRequestText({.method = MethodName(method_),
                                  .target = target,
                                  .host = host,
                                  .keepAlive = keepAlive,
                                  .fields = headers_,
                                  .body = requestBody_,
                                  .announceLength = announceLength},
                                 textRoom_)) {
        outgoing.keepAlive = keepAlive;
        outgoing.text = std::move(textRoom_);
    } else {
        // A caller's own Connection, Content-Length or Transfer-Encoding: Beast's rules for them.
        http::request<http::string_body> message{outgoing.method, target, 11};
        message.set(http::field::host, host);
        message.set(http::field::user_agent, "Runway");
        if (!keepAlive) {
            message.keep_alive(false);
        }
        for (const auto& [name, value] : headers_) {
            message.set(name, value);
        }
        message.body() = std::move(requestBody_);
        if (announceLength) {
            message.prepare_payload();
        }
        outgoing.keepAlive = message.keep_alive();
        if (message.chunked()) {
            outgoing.chunked = std::move(message);
        } else {
            outgoing.text = detail::RequestText(message);
        }
    }
    // The bytes hold the body now.
    std::string().swap(requestBody_);

    // The operation keeps where the download goes: nothing here reads it after the send.
    if (authority.secure) {
        operation_ = std::allocate_shared<HttpOperation<TlsStream>>(
            Recycling<HttpOperation<TlsStream>>(),
            *this, authority.host, authority.port, outgoing, downloadFile_, verifyPeer_);
    } else {
        operation_ = std::allocate_shared<HttpOperation<PlainStream>>(
            Recycling<HttpOperation<PlainStream>>(),
            *this, authority.host, authority.port, outgoing, downloadFile_, verifyPeer_);
    }
    operation_->Start();
    ReleaseDelivered();
}

void WebRequest::Abort() {
    if (operation_) {
        operation_->Abort();
    }
}

bool WebRequest::IsDone() const {
    return state_ != State::NotSent && state_ != State::InProgress;
}

void WebRequest::MakeFields() const {
    const std::string_view head = answerHead_;
    responseHeaders_.reserve(responseHeaders_.size() + unmadeFields_);
    for (std::size_t i = 0; i < unmadeFields_; ++i) {
        const FieldSpan& span = fieldSpans_[i];
        responseHeaders_.emplace_back(head.substr(span.name, span.nameSize),
                                      head.substr(span.value, span.valueSize));
    }
    unmadeFields_ = 0;
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    std::optional<std::string> found;
    for (const auto& [key, value] : ResponseHeaders()) {
        if (!Ascii::EqualsNoCase(key, name)) {
            continue;
        }
        if (found) {
            *found += ", " + value;
        } else {
            found = value;
        }
    }
    return found;
}

float WebRequest::DownloadProgress() const {
    if (!total_) {
        return -1.0f;
    }
    if (*total_ == 0) {
        return IsDone() ? 1.0f : 0.0f;
    }
    return static_cast<float>(static_cast<double>(downloaded_) / static_cast<double>(*total_));
}

const char* WebRequest::StateName(State state) {
    switch (state) {
        case State::NotSent:
            return "NotSent";
        case State::InProgress:
            return "InProgress";
        case State::Finished:
            return "Finished";
        case State::Error:
            return "Error";
        case State::Aborted:
            return "Aborted";
        case State::ConnectionTimedOut:
            return "ConnectionTimedOut";
        case State::TimedOut:
            return "TimedOut";
    }
    return "Unknown";
}

const char* WebRequest::MethodName(Method method, NameCase nameCase) {
    const bool upper = nameCase == NameCase::Upper;
    switch (method) {
        case Method::Get:
            return upper ? "GET" : "Get";
        case Method::Post:
            return upper ? "POST" : "Post";
        case Method::Put:
            return upper ? "PUT" : "Put";
        case Method::Delete:
            return upper ? "DELETE" : "Delete";
        case Method::Head:
            return upper ? "HEAD" : "Head";
    }
    return upper ? "GET" : "Get";
}

}  // namespace engine
