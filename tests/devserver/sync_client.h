#pragma once
// A tiny blocking HTTP and WebSocket client for the stand-in server's own tests. Each call runs
// a private event loop until that operation's handler has run, under a time-out, so a server
// that never answers fails the test instead of hanging it. (Running the loop until idle would not
// do: the WebSocket's own timers keep it busy for the whole time-out.)

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devtest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

inline constexpr auto kTimeout = std::chrono::seconds(5);

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Reply {
    beast::error_code error;  // set when no answer arrived
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // names lower-cased
    bool chunked = false;

    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

class Loop {
protected:
    // `start` receives the completion handler to pass to one asynchronous operation.
    template <class Start>
    beast::error_code Await(Start start) {
        beast::error_code result;
        bool done = false;
        start([&](beast::error_code error, auto&&...) {
            result = error;
            done = true;
        });
        io_.restart();
        while (!done && io_.run_one() > 0) {
        }
        return result;
    }

    asio::io_context io_;
};

inline asio::ip::tcp::endpoint Loopback(uint16_t port) {
    return {asio::ip::make_address("127.0.0.1"), port};
}

// One connection, reused for every Send as long as the server keeps it alive.
class HttpClient : Loop {
public:
    explicit HttpClient(uint16_t port) : stream_(io_) {
        stream_.expires_after(kTimeout);
        connect_error_ = Await([&](auto done) { stream_.async_connect(Loopback(port), done); });
    }

    Reply Send(const std::string& method, const std::string& target, const std::string& body = {},
               const Headers& headers = {}) {
        Reply reply;
        if (connect_error_) {
            reply.error = connect_error_;
            return reply;
        }
        http::request<http::string_body> message;
        message.method_string(method);
        message.target(target);
        message.version(11);
        message.set(http::field::host, "127.0.0.1");
        for (const auto& [name, value] : headers) {
            message.insert(name, value);
        }
        message.body() = body;
        message.prepare_payload();

        stream_.expires_after(kTimeout);
        reply.error = Await([&](auto done) { http::async_write(stream_, message, done); });
        if (reply.error) {
            return reply;
        }
        http::response_parser<http::string_body> parser;
        parser.body_limit(256u << 20);
        parser.skip(method == "HEAD");
        stream_.expires_after(kTimeout);
        reply.error = Await([&](auto done) { http::async_read(stream_, buffer_, parser, done); });
        if (reply.error) {
            return reply;
        }
        reply.chunked = parser.chunked();
        const auto& response = parser.get();
        reply.status = static_cast<int>(response.result_int());
        reply.body = response.body();
        for (const auto& field : response) {
            std::string name(field.name_string());
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            reply.headers[name] = std::string(field.value());
        }
        return reply;
    }

    // Whether the server has closed its side: the next read ends with end of stream.
    bool ServerClosed() {
        char byte = 0;
        stream_.expires_after(kTimeout);
        const auto error =
            Await([&](auto done) { stream_.async_read_some(asio::buffer(&byte, 1), done); });
        return error == asio::error::eof || error == asio::error::connection_reset;
    }

private:
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    beast::error_code connect_error_;
};

inline Reply Fetch(uint16_t port, const std::string& method, const std::string& target,
                   const std::string& body = {}, const Headers& headers = {}) {
    return HttpClient(port).Send(method, target, body, headers);
}

class WsClient : Loop {
public:
    WsClient(uint16_t port, const std::string& target, Headers headers = {}) : ws_(io_) {
        auto& tcp = beast::get_lowest_layer(ws_);
        tcp.expires_after(kTimeout);
        error_ = Await([&](auto done) { tcp.async_connect(Loopback(port), done); });
        if (error_) {
            return;
        }
        tcp.expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = kTimeout;
        timeouts.idle_timeout = kTimeout;
        timeouts.keep_alive_pings = false;
        ws_.set_option(timeouts);
        ws_.set_option(websocket::stream_base::decorator([headers](websocket::request_type& req) {
            for (const auto& [name, value] : headers) {
                req.set(name, value);
            }
        }));
        error_ =
            Await([&](auto done) { ws_.async_handshake(handshake_, "127.0.0.1", target, done); });
    }

    bool Open() const { return !error_; }
    int HandshakeStatus() const { return static_cast<int>(handshake_.result_int()); }
    beast::error_code Error() const { return error_; }

    bool Send(const std::string& text) {
        ws_.text(true);
        error_ = Await([&](auto done) { ws_.async_write(asio::buffer(text), done); });
        return !error_;
    }

    // The next message, or nothing once the connection has ended (Error() tells how).
    std::optional<std::string> Read() {
        beast::flat_buffer buffer;
        error_ = Await([&](auto done) { ws_.async_read(buffer, done); });
        if (error_) {
            return std::nullopt;
        }
        return beast::buffers_to_string(buffer.data());
    }

    websocket::close_reason CloseReason() const { return ws_.reason(); }

    void Close() {
        error_ = Await([&](auto done) { ws_.async_close(websocket::close_code::normal, done); });
    }

private:
    websocket::stream<beast::tcp_stream> ws_;
    websocket::response_type handshake_;
    beast::error_code error_;
};

}  // namespace devtest
