#pragma once
// One accepted HTTP connection: reads requests one after another (keep-alive), answers each
// through the ServerCore, and hands the socket over to a WsConnection when a WebSocket route
// accepts an upgrade. Lives on the server's thread; kept alive by its pending operation.

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdint>
#include <memory>
#include <optional>

#include "devserver/server_core.h"

namespace devserver::detail {

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(boost::asio::ip::tcp::socket socket, ServerCore& core);

    void Run();
    // Abandons the connection at once: a pending read or delayed answer ends without a reply.
    void Close();

private:
    using RawRequest = boost::beast::http::request<boost::beast::http::string_body>;

    void ReadNext();
    void OnRead(boost::beast::error_code error);
    void Upgrade(RawRequest raw, HttpRequest request, std::shared_ptr<const WsHandlers> handlers);
    void Respond(Reply reply);
    void Send(Reply reply);
    template <class Body>
    void Write(boost::beast::http::response<Body>&& response);
    template <class Body>
    void Prepare(boost::beast::http::response<Body>& response, const HttpResponse& answer) const;
    void OnWritten(boost::beast::error_code error, bool close);

    ServerCore& core_;
    const std::uint64_t id_;
    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    boost::asio::steady_timer delay_;
    unsigned version_ = 11;
    bool keep_alive_ = true;
    bool head_ = false;
    bool closed_ = false;
    bool upgraded_ = false;  // the stream now belongs to a WsConnection
};

}  // namespace devserver::detail
