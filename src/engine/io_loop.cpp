#include "engine/io_loop.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/io_loop_internal.h"
#include "engine/log.h"

namespace engine {

struct IoLoop::Impl {
    boost::asio::io_context context{1};  // one thread polls it: Asio may skip its locking
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard =
        boost::asio::make_work_guard(context);
    std::unique_ptr<boost::asio::ssl::context> verifying;
    std::unique_ptr<boost::asio::ssl::context> trusting;
};

IoLoop& IoLoop::Get() {
    // Deliberately never destroyed (see the header).
    static IoLoop* loop = new IoLoop();
    return *loop;
}

IoLoop::IoLoop() : impl_(new Impl()) {}

IoLoop::~IoLoop() {
    delete impl_;
}

size_t IoLoop::Poll() {
    boost::asio::io_context& context = impl_->context;
    size_t ran = 0;
    for (;;) {
        if (context.stopped()) {
            context.restart();
        }
        try {
            // One handler at a time, so a throwing one costs only itself.
            if (context.poll_one() == 0) {
                return ran;
            }
        } catch (const std::exception& e) {
            Log::Error("IoLoop", std::string("I/O handler failed: ") + e.what());
        } catch (...) {
            Log::Error("IoLoop", "I/O handler failed with an unknown exception");
        }
        ++ran;
    }
}

size_t IoLoop::Wait(double seconds) {
    boost::asio::io_context& context = impl_->context;
    if (context.stopped()) {
        context.restart();
    }
    size_t ran = 0;
    try {
        ran = context.run_one_for(std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::duration<double>(std::max(0.0, seconds))));
    } catch (const std::exception& e) {
        Log::Error("IoLoop", std::string("I/O handler failed: ") + e.what());
        ran = 1;
    } catch (...) {
        Log::Error("IoLoop", "I/O handler failed with an unknown exception");
        ran = 1;
    }
    return ran + Poll();
}

namespace detail {

struct IoLoopAccess {
    static boost::asio::io_context& Context() { return IoLoop::Get().impl_->context; }

    static boost::asio::ssl::context& Tls(bool verifyPeer) {
        IoLoop::Impl& impl = *IoLoop::Get().impl_;
        std::unique_ptr<boost::asio::ssl::context>& slot =
            verifyPeer ? impl.verifying : impl.trusting;
        if (!slot) {
            slot =
                std::make_unique<boost::asio::ssl::context>(boost::asio::ssl::context::tls_client);
            slot->set_options(boost::asio::ssl::context::default_workarounds |
                              boost::asio::ssl::context::no_sslv2 |
                              boost::asio::ssl::context::no_sslv3);
            if (verifyPeer) {
                boost::system::error_code ec;
                slot->set_default_verify_paths(ec);
                if (ec) {
                    Log::Error("IoLoop",
                               "cannot load the system certificate store: " + ec.message());
                }
                slot->set_verify_mode(boost::asio::ssl::verify_peer);
            } else {
                slot->set_verify_mode(boost::asio::ssl::verify_none);
            }
        }
        return *slot;
    }
};

boost::asio::io_context& IoContext() {
    return IoLoopAccess::Context();
}

boost::asio::ssl::context& ClientTlsContext(bool verifyPeer) {
    return IoLoopAccess::Tls(verifyPeer);
}

}  // namespace detail
}  // namespace engine
