/*
 * Drives one accepted WebSocket from handshake to teardown as a small state machine. Run starts
 * the handshake, and OnAccepted then starts a read loop and a write loop that share state_, so
 * each completion checks for Ended before going on. Send and Close post to the stream's executor,
 * which keeps the outbox and flags on one thread. End is the single exit: read errors reach it
 * directly, write and close errors through Drop.
 */
#include "devserver/ws_connection.h"

#include <boost/asio/post.hpp>
#include <utility>

#include "engine/log.h"

namespace devserver::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

WsConnection::WsConnection(beast::tcp_stream stream,
                           beast::http::request<beast::http::string_body> upgrade,
                           HttpRequest handshake, std::shared_ptr<const WsHandlers> handlers,
                           ServerCore& core)
    : ws_(std::move(stream)),
      upgrade_(std::move(upgrade)),
      handshake_(std::move(handshake)),
      handlers_(std::move(handlers)),
      core_(core),
      id_(core.NextSessionId()) {}

void WsConnection::Run() {
    // No time-outs: a test may hold a quiet connection open as long as it likes, and Stop closes
    // whatever is left.
    beast::get_lowest_layer(ws_).expires_never();
    ws_.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
        response.set(beast::http::field::server, "runway-devserver");
    }));
    ws_.async_accept(upgrade_, [self = shared_from_this()](beast::error_code error) {
        self->OnAccepted(error);
    });
}

void WsConnection::Send(std::string text) {
    // Posting even from inside a callback means the text is queued only after that callback
    // returns. The captured self keeps the session alive until then.
    asio::post(ws_.get_executor(), [self = shared_from_this(), text = std::move(text)]() mutable {
        self->Queue(std::move(text));
    });
}

void WsConnection::Close() {
    asio::post(ws_.get_executor(),
               [self = shared_from_this()] { self->RequestClose(websocket::close_code::normal); });
}

void WsConnection::Queue(std::string text) {
    // Text that arrives after a close request is dropped, though earlier text still goes out.
    if (state_ == State::Ended || close_requested_) {
        return;
    }
    outbox_.push_back(std::move(text));
    WriteNext();
}

void WsConnection::Drop() {
    if (state_ == State::Ended) {
        return;
    }
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).close();
    // Operations still pending complete later, find Ended and return without touching the session.
    End();
}

void WsConnection::OnAccepted(beast::error_code error) {
    if (state_ == State::Ended) {
        return;
    }
    if (error) {
        // opened_ is still false here, so End skips on_close but still reports the id to the core.
        End();
        return;
    }
    state_ = State::Open;
    opened_ = true;
    if (handlers_->on_open) {
        Invoke("on_open", [this] { handlers_->on_open(*this); });
    }
    if (state_ == State::Ended) {
        return;
    }
    ReadNext();
    // Sends text queued during the handshake, or acts on a close requested then; WriteNext did
    // nothing until the state became Open.
    WriteNext();
}

void WsConnection::ReadNext() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
        self->OnRead(error);
    });
}

void WsConnection::OnRead(beast::error_code error) {
    if (state_ == State::Ended) {
        return;
    }
    if (error) {
        End();
        return;
    }
    const std::string text = beast::buffers_to_string(buffer_.data());
    // The buffer must be emptied before the next read, which would otherwise append to this
    // message.
    buffer_.consume(buffer_.size());
    if (handlers_->on_message) {
        Invoke("on_message", [&] { handlers_->on_message(*this, text); });
    }
    if (state_ != State::Ended) {
        // Reading on while closing is what completes the close handshake.
        ReadNext();
    }
}

void WsConnection::WriteNext() {
    // The stream allows one write at a time. With "a" and "b" queued and then a close, "a" is
    // written, OnWritten pops it and sends "b", and only the empty outbox starts the close.
    if (state_ != State::Open || writing_) {
        return;
    }
    if (outbox_.empty()) {
        if (close_requested_) {
            state_ = State::Closing;
            // Success needs no action, because the pending read then fails and OnRead ends the
            // session.
            ws_.async_close(close_code_, [self = shared_from_this()](beast::error_code error) {
                if (error) {
                    self->Drop();
                }
            });
        }
        return;
    }
    writing_ = true;
    ws_.text(true);
    // The buffer only points at the front string; push_back on a deque leaves it in place, and
    // OnWritten pops it afterwards.
    ws_.async_write(asio::buffer(outbox_.front()),
                    [self = shared_from_this()](beast::error_code error, std::size_t) {
                        self->OnWritten(error);
                    });
}

void WsConnection::OnWritten(beast::error_code error) {
    writing_ = false;
    if (state_ == State::Ended) {
        return;
    }
    if (error) {
        Drop();
        return;
    }
    outbox_.pop_front();
    WriteNext();
}

void WsConnection::RequestClose(websocket::close_code code) {
    // The first request fixes the code: a callback that throws after a normal close was requested
    // does not change it.
    if (state_ == State::Ended || close_requested_) {
        return;
    }
    close_requested_ = true;
    close_code_ = code;
    WriteNext();
}

void WsConnection::End() {
    if (state_ == State::Ended) {
        return;
    }
    // The outbox stays: a write still in flight reads from its front.
    state_ = State::Ended;
    // on_close runs before the count drops, so whoever waits for the count sees its effects.
    if (opened_ && handlers_->on_close) {
        Invoke("on_close", [this] { handlers_->on_close(*this); });
    }
    core_.WsEnded(id_);
}

void WsConnection::Invoke(const char* what, const std::function<void()>& call) {
    try {
        call();
        return;
    } catch (const std::exception& error) {
        engine::Log::Error("devserver", Path() + ": " + what + " threw: " + error.what());
    } catch (...) {
        engine::Log::Error("devserver", Path() + ": " + what + " threw");
    }
    // Does nothing when on_close threw, since End has already set Ended.
    RequestClose(websocket::close_code::internal_error);
}

}  // namespace devserver::detail
