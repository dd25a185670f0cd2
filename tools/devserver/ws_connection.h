#pragma once
// The WsSession behind a WebSocket route: finishes the handshake on the socket an HttpConnection
// handed over, then runs one read loop and one write queue. Lives on the server's thread and is
// kept alive by its pending operations; the ServerCore only holds it weakly.

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "devserver/server_core.h"
#include "devserver/ws_session.h"

namespace devserver::detail {

class WsConnection final : public WsSession, public std::enable_shared_from_this<WsConnection> {
public:
    WsConnection(boost::beast::tcp_stream stream,
                 boost::beast::http::request<boost::beast::http::string_body> upgrade,
                 HttpRequest handshake, std::shared_ptr<const WsHandlers> handlers,
                 ServerCore& core);

    void Run();  // answers the upgrade

    void Send(std::string text) override;
    void Close() override;
    const std::string& Path() const override { return handshake_.path; }
    const HttpRequest& Handshake() const override { return handshake_; }
    std::uint64_t Id() const override { return id_; }

    // Server thread only.
    void Queue(std::string text);
    // Closes the socket without a close frame and ends the session at once (on_close included).
    void Drop();

private:
    enum class State { Handshaking, Open, Closing, Ended };

    void OnAccepted(boost::beast::error_code error);
    void ReadNext();
    void OnRead(boost::beast::error_code error);
    void WriteNext();
    void OnWritten(boost::beast::error_code error);
    void RequestClose(boost::beast::websocket::close_code code);
    void End();
    // Runs a user callback; one that throws closes the session as an internal error.
    void Invoke(const char* what, const std::function<void()>& call);

    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    boost::beast::http::request<boost::beast::http::string_body> upgrade_;
    HttpRequest handshake_;
    std::shared_ptr<const WsHandlers> handlers_;
    ServerCore& core_;
    std::uint64_t id_;
    boost::beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;  // front() is on the wire while writing_
    State state_ = State::Handshaking;
    bool opened_ = false;
    bool writing_ = false;
    bool close_requested_ = false;
    boost::beast::websocket::close_code close_code_ = boost::beast::websocket::close_code::normal;
};

}  // namespace devserver::detail
