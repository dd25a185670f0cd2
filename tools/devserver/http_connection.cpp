/*
 * Serves one HTTP connection as a chain of asynchronous steps: read a request, get its answer from
 * the core, wait out any delay, write, then read again. Each pending step holds a shared_ptr to
 * the connection, so it lives as long as the chain goes on and needs no owner here. Only one
 * request is in hand at a time, which lets the version, keep-alive and HEAD flags be plain members
 * that OnRead sets and the writing steps use. A WebSocket upgrade ends the chain by moving the
 * socket into a WsConnection.
 */
#include "devserver/http_connection.h"

#include <algorithm>
#include <atomic>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <chrono>
#include <utility>

#include "devserver/target.h"
#include "devserver/ws_connection.h"
#include "engine/log.h"

namespace devserver::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr std::string_view kTag = "devserver";
// 64 MiB, and 64 KiB for the header below. Beast's own limit for a request body is 1 MiB, so
// larger uploads depend on this one.
constexpr std::uint64_t kBodyLimit = 64ull << 20;
constexpr std::uint32_t kHeaderLimit = 64u << 10;

// Copies out of `raw` and leaves it whole, because a WebSocket handshake still needs the original
// message.
HttpRequest ToRequest(const http::request<http::string_body>& raw) {
    HttpRequest request;
    request.method = std::string(raw.method_string());
    request.target = std::string(raw.target());
    ParsedTarget parsed = ParseTarget(request.target);
    request.path = std::move(parsed.path);
    request.query = std::move(parsed.query);
    for (const auto& field : raw) {
        std::string name(field.name_string());
        // Names are stored in lower case, so look them up that way. The unsigned char matters:
        // tolower is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        auto [at, inserted] = request.headers.emplace(std::move(name), std::string(field.value()));
        if (!inserted) {
            // A repeated header becomes one entry: "X-Tag: a" and "X-Tag: b" give "x-tag" the
            // value "a, b".
            at->second += ", ";
            at->second += field.value();
        }
    }
    request.body = raw.body();
    return request;
}

std::uint64_t NextConnectionId() {
    static std::atomic<std::uint64_t> last{0};
    // The first connection gets 1, which leaves 0 free to mean none.
    return ++last;
}

// Statuses that must not carry a body; Beast refuses to frame one.
bool Bodiless(int status) {
    return status < 200 || status == 204 || status == 304;
}

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, ServerCore& core)
    : core_(core),
      id_(NextConnectionId()),
      stream_(std::move(socket)),
      delay_(stream_.get_executor()) {}

// Kept out of the constructor because ReadNext calls shared_from_this, which throws until a
// shared_ptr owns the object.
void HttpConnection::Run() {
    beast::error_code ignored;
    // Small answers on a kept-alive connection would otherwise wait on delayed ACKs.
    stream_.socket().set_option(asio::ip::tcp::no_delay(true), ignored);
    ReadNext();
}

void HttpConnection::Close() {
    if (closed_) {
        return;
    }
    // Set before anything is cancelled, so the handlers that complete as a result see it and start
    // no new step.
    closed_ = true;
    delay_.cancel();
    // After an upgrade the stream has been moved from, and the socket is the WsConnection's to
    // close.
    if (!upgraded_) {
        beast::error_code ignored;
        stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        stream_.close();
    }
}

void HttpConnection::ReadNext() {
    // A Beast parser reads a single message, so each request gets a new one with its limits set
    // again. The buffer is kept, since it may already hold the start of the next request.
    parser_.emplace();
    parser_->body_limit(kBodyLimit);
    parser_->header_limit(kHeaderLimit);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
}

void HttpConnection::OnRead(beast::error_code error) {
    if (closed_) {
        return;
    }
    if (error) {
        // The peer hung up between requests (or sent garbage): nothing is owed to it.
        beast::error_code ignored;
        // No further read is started, so the chain ends here. A request over the size limits also
        // arrives as an error and gets no HTTP answer.
        stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
        return;
    }
    RawRequest raw = parser_->release();
    HttpRequest request = ToRequest(raw);
    request.connection = id_;
    // Recorded before it is answered, so a request whose answer is later dropped or delayed is on
    // record too. The serial ties Answered to this entry.
    const std::uint64_t serial = core_.Record(request);
    // Taken before `raw` is moved away, as a refused upgrade is answered over plain HTTP and needs
    // them as well.
    version_ = raw.version();
    keep_alive_ = raw.keep_alive();
    head_ = raw.method() == http::verb::head;
    if (beast::websocket::is_upgrade(raw)) {
        // An upgrade request on a path without socket handlers falls through and is answered like
        // any other request.
        if (auto handlers = core_.FindWebSocket(request.path)) {
            Upgrade(std::move(raw), std::move(request), std::move(handlers));
            return;
        }
    }
    Reply reply = core_.Answer(request);
    // Reports the answer as decided, before Respond takes it over: a delay, a drop or a failed
    // write comes later.
    core_.Answered(serial, reply.response);
    Respond(std::move(reply));
}

void HttpConnection::Upgrade(RawRequest raw, HttpRequest request,
                             std::shared_ptr<const WsHandlers> handlers) {
    bool accepted = true;
    std::optional<Reply> failure;
    // Without an accept callback everyone is let in. With one, it runs before the handshake, while
    // a refusal can still be an ordinary HTTP response.
    if (handlers->accept) {
        try {
            accepted = handlers->accept(request);
        } catch (const std::exception& error) {
            engine::Log::Error(kTag, request.path + ": accept threw: " + error.what());
            failure = ErrorReply(500, "handler failed", request.path);
        } catch (...) {
            engine::Log::Error(kTag, request.path + ": accept threw");
            failure = ErrorReply(500, "handler failed", request.path);
        }
    }
    if (failure || !accepted) {
        // Makes the refusal the last answer on this connection: OnWritten ends the stream after
        // it.
        keep_alive_ = false;
        Respond(failure ? std::move(*failure)
                        : ErrorReply(handlers->refuse_status, "upgrade refused", request.path));
        return;
    }
    // Must come before the stream is moved, so that Close leaves the moved-from socket alone.
    upgraded_ = true;
    auto session = std::make_shared<WsConnection>(std::move(stream_), std::move(raw),
                                                  std::move(request), std::move(handlers), core_);
    core_.TrackWs(session);
    session->Run();
}

void HttpConnection::Respond(Reply reply) {
    // While the timer runs nothing is read, since the next read starts in OnWritten: a delay of
    // 3000 ms also holds back requests the client has already sent behind this one.
    if (reply.response.delay_ms <= 0) {
        Send(std::move(reply));
        return;
    }
    delay_.expires_after(std::chrono::milliseconds(reply.response.delay_ms));
    delay_.async_wait(
        [self = shared_from_this(), reply = std::move(reply)](beast::error_code error) mutable {
            // Both checks are needed: cancelling gives an error, but a timer that had already
            // expired when Close ran arrives here without one.
            if (!error && !self->closed_) {
                self->Send(std::move(reply));
            }
        });
}

void HttpConnection::Send(Reply reply) {
    // Refers into `reply`, so after the assignment of an error reply below it names the
    // replacement's response.
    HttpResponse& answer = reply.response;
    // Tested after the delay and before the status: an answer with both a delay and a drop stays
    // silent for that time and then closes, whatever its status.
    if (answer.drop_connection) {
        Close();
        return;
    }
    // HTTP statuses have three digits, and Beast throws on one above 999. A 0 or a 1000 goes out
    // as a 500.
    if (answer.status < 100 || answer.status > 999) {
        engine::Log::Error(kTag, "handler answered status " + std::to_string(answer.status));
        reply = ErrorReply(500, "bad status", "");
    }
    if (Bodiless(answer.status)) {
        answer.body.clear();
        reply.file.clear();
    }

    std::uint64_t size = answer.body.size();
    std::optional<http::file_body::value_type> file;
    if (!reply.file.empty()) {
        beast::error_code error;
        file.emplace();
        file->open(reply.file.c_str(), beast::file_mode::scan, error);
        if (error) {
            // It vanished between lookup and answer (an archive being rebuilt, a test's cleanup).
            Send(ErrorReply(404, "not found", ""));
            return;
        }
        // A file takes the place of the body, so its size is the one announced.
        size = file->size();
    }

    // HEAD states the length the body would have without sending it, which is why a file is opened
    // even here.
    if (head_) {
        http::response<http::empty_body> response;
        Prepare(response, answer);
        if (!answer.omit_content_length) {
            response.content_length(size);
        }
        Write(std::move(response));
    } else if (file) {
        http::response<http::file_body> response;
        Prepare(response, answer);
        response.body() = std::move(*file);
        if (answer.omit_content_length) {
            // Chunks mark their own end, so the client can find where the body stops without being
            // told its length.
            response.chunked(true);
        } else {
            response.prepare_payload();
        }
        Write(std::move(response));
    } else {
        http::response<http::string_body> response;
        Prepare(response, answer);
        response.body() = std::move(answer.body);
        // A 204 must not be chunked either, so it takes the other branch even when the length is
        // to be left out.
        if (answer.omit_content_length && !Bodiless(answer.status)) {
            response.chunked(true);
        } else {
            response.prepare_payload();
        }
        Write(std::move(response));
    }
}

template <class Body>
void HttpConnection::Prepare(http::response<Body>& response, const HttpResponse& answer) const {
    response.version(version_);
    response.result(static_cast<unsigned>(answer.status));
    response.set(http::field::server, "runway-devserver");
    if (!answer.content_type.empty()) {
        response.set(http::field::content_type, answer.content_type);
    }
    for (const auto& [name, value] : answer.headers) {
        // insert adds a line where set would replace one, so a header named twice is sent twice.
        response.insert(name, value);
    }
    // Comes after version(), because how keep-alive is written depends on it: HTTP/1.1 says so
    // only when closing, HTTP/1.0 only when staying open.
    response.keep_alive(keep_alive_);
}

template <class Body>
void HttpConnection::Write(http::response<Body>&& response) {
    // async_write keeps a reference to the message, so the handler's shared_ptr must hold it until
    // the write is done.
    auto message = std::make_shared<http::response<Body>>(std::move(response));
    http::async_write(stream_, *message,
                      [self = shared_from_this(), message](beast::error_code error, std::size_t) {
                          self->OnWritten(error, message->need_eof());
                      });
}

void HttpConnection::OnWritten(beast::error_code error, bool close) {
    if (error || closed_) {
        return;
    }
    if (close) {
        beast::error_code ignored;
        // Closes the sending side only, so the client can still receive the last bytes and then
        // sees the end.
        stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
        return;
    }
    ReadNext();
}

}  // namespace devserver::detail
