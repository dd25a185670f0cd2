#include "engine/io_loop.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/disk_writer.h"
#include "engine/dispatch.h"
#include "engine/io_loop_internal.h"
#include "engine/log.h"
#include "engine/workers.h"

namespace engine {

struct IoLoop::Impl {
    // One thread polls it: Asio may skip its locking. No work guard: a loop with no operation
    // pending answers a poll from its own count, where a guarded one asks epoll every time.
    boost::asio::io_context context{1};
    std::unique_ptr<boost::asio::ssl::context> verifying;
    std::unique_ptr<boost::asio::ssl::context> trusting;

    // Ends a wait at its deadline: asio's own timed run rounds the wait up to whole milliseconds.
    boost::asio::steady_timer waitTimer{context};
    // Handlers of the loop's own (the timer's, a wake's), left out of the counts. Main thread.
    std::uint64_t ownTurns = 0;
    bool waitOver = false;
    // One wake queued at a time, however many workers finish meanwhile.
    std::atomic<bool> wakePosted{false};

    using Clock = std::chrono::steady_clock;
    // Reads waiting for their socket (see AwaitedRead), and whether a handler runs now.
    std::vector<std::shared_ptr<detail::AwaitedRead>> awaited;
    int turning = 0;

    // An emptied list whose room the next walk of the awaited reads takes, so that a read
    // awaited after each request does not make the list's room again every time.
    std::vector<std::shared_ptr<detail::AwaitedRead>> spareAwaited;

    // The awaited reads, taken out for a walk; `awaited` starts again empty, in the spare room.
    std::vector<std::shared_ptr<detail::AwaitedRead>> TakeAwaited() {
        std::vector<std::shared_ptr<detail::AwaitedRead>> taken;
        taken.swap(awaited);
        awaited.swap(spareAwaited);
        return taken;
    }

    void KeepRoom(std::vector<std::shared_ptr<detail::AwaitedRead>>& walked) {
        walked.clear();
        if (spareAwaited.capacity() < walked.capacity()) {
            spareAwaited.swap(walked);
        }
    }

    // Tries every awaited socket once; keeps those still waiting.
    void TryAwaited() {
        std::vector<std::shared_ptr<detail::AwaitedRead>> trying = TakeAwaited();
        for (auto& read : trying) {
            bool over = true;
            Turn([&read, &over] {
                over = read->TryRead();
                return size_t{1};
            });
            if (!over) {
                awaited.push_back(std::move(read));
            }
        }
        KeepRoom(trying);
    }

    // With one read awaited and nothing else under way, a wait sleeps in that read while enough
    // of it is left (detail::kReadSleepAtMost). None when the wait goes through asio after all,
    // for the whole of it or for what is left; else what the wait ran.
    std::optional<size_t> SleepInTheRead(Clock::time_point deadline) {
        // Nothing else may end the sleep: no worker's job, no write to land, no call posted from
        // another thread, each of which wakes the loop through asio.
        if (!Workers::Idle() || DiskWriter::Pending() > 0 || Dispatcher::Pending() > 0) {
            return std::nullopt;
        }
        // With nothing under way, asio's poll returns without asking the kernel and stops the
        // loop: then no socket or timer of asio's could end the wait either.
        context.restart();
        const size_t ran = Turn([this] { return context.poll_one(); });
        if (ran > 0 || waitOver) {
            // As in the wait through asio: what asio's poll heard may be the awaited socket.
            if (ran > 0 && !awaited.empty()) {
                TryAwaited();
            }
            return ran;
        }
        if (!context.stopped()) {
            return std::nullopt;
        }
        std::shared_ptr<detail::AwaitedRead> read = std::move(awaited.front());
        awaited.clear();
        while (deadline - Clock::now() >= detail::kReadSleepAtMost) {
            std::optional<bool> over = true;  // a read that throws is over
            Turn([&read, &over] {
                over = read->SleepInRead();
                return size_t{1};
            });
            if (!over) {
                break;
            }
            if (*over) {
                return size_t{1};
            }
        }
        awaited.push_back(std::move(read));
        return std::nullopt;
    }

    // Before a poll: what is awaited goes to asio, whose poll then sees it.
    void HandAwaitedToAsio() {
        std::vector<std::shared_ptr<detail::AwaitedRead>> handing = TakeAwaited();
        for (auto& read : handing) {
            Turn([&read] {
                read->ReadThroughAsio();
                return size_t{0};
            });
        }
        KeepRoom(handing);
    }

    // Few at a time (the requests in flight): a vector searched whole beats a tree.
    std::vector<std::pair<Clock::time_point, detail::Deadline*>> deadlines;

    Clock::time_point Earliest() const {
        Clock::time_point earliest = Clock::time_point::max();
        for (const auto& [when, deadline] : deadlines) {
            earliest = std::min(earliest, when);
        }
        return earliest;
    }

    // Ends the deadlines that are due, one at a time: ending one may add or remove others.
    size_t ExpireDue() {
        if (deadlines.empty()) {
            return 0;
        }
        const Clock::time_point now = Clock::now();
        size_t expired = 0;
        for (;;) {
            auto due = deadlines.end();
            for (auto it = deadlines.begin(); it != deadlines.end(); ++it) {
                if (it->first <= now && (due == deadlines.end() || it->first < due->first)) {
                    due = it;
                }
            }
            if (due == deadlines.end()) {
                return expired;
            }
            detail::Deadline* deadline = due->second;
            deadlines.erase(due);
            ++expired;
            Turn([deadline] {
                deadline->Expired();
                return size_t{1};
            });
        }
    }

    // One turn of `run` (poll_one or run_one), a throwing handler caught and counted. True when
    // the handler that ran was one of the game's rather than the loop's own.
    template <class Run>
    size_t Turn(Run run) {
        const std::uint64_t before = ownTurns;
        size_t ran = 0;
        struct Turning {
            int& count;
            explicit Turning(int& c) : count(c) { ++count; }
            ~Turning() { --count; }
        } turningNow(turning);
        try {
            ran = run();
        } catch (const std::exception& e) {
            Log::Error("IoLoop", std::string("I/O handler failed: ") + e.what());
            ran = 1;
        } catch (...) {
            Log::Error("IoLoop", "I/O handler failed with an unknown exception");
            ran = 1;
        }
        return ownTurns == before ? ran : 0;
    }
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
    Impl& impl = *impl_;
    boost::asio::io_context& context = impl.context;
    if (!impl.awaited.empty()) {
        impl.HandAwaitedToAsio();
    }
    size_t ran = 0;
    for (;;) {
        // A loop that ran dry stopped itself, as nearly every poll's last turn does: restarted
        // without asking, since asking takes the loop's lock as the restart does.
        context.restart();
        // One handler at a time, so a throwing one costs only itself.
        const std::uint64_t before = impl.ownTurns;
        const size_t turned = impl.Turn([&context] { return context.poll_one(); });
        if (turned == 0 && impl.ownTurns == before) {
            // After the handlers that were ready, as a timer's would have run after them; what
            // an expiry sets off (its socket's aborted operations) runs in this poll too.
            const size_t expired = impl.ExpireDue();
            if (expired == 0) {
                return ran;
            }
            ran += expired;
            continue;
        }
        ran += turned;
    }
}

size_t IoLoop::Wait(double seconds) {
    using std::chrono::milliseconds;
    using Clock = std::chrono::steady_clock;
    Impl& impl = *impl_;
    boost::asio::io_context& context = impl.context;
    // Up to the earliest deadline at most, which then expires here: it would have been a timer's
    // handler ending the wait. The reading of the clock serves the first turn's wait as well.
    Clock::time_point now = Clock::now();
    const Clock::time_point deadline = std::min(
        impl.Earliest(), now + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(std::clamp(seconds, 0.0, 1e6))));
    bool first = true;
    impl.waitOver = false;
    if (impl.awaited.size() == 1) {
        if (const std::optional<size_t> ran = impl.SleepInTheRead(deadline)) {
            return *ran;
        }
    }
    // Held for the wait alone: a loop with nothing pending would return from its timed run at
    // once, and the wait would spin to its deadline instead of sleeping.
    const auto open = boost::asio::make_work_guard(context);
    bool timed = false;
    size_t ran = 0;
    // A turn of the loop's own that is not this wait's end (an earlier wait's cancelled timer)
    // leaves it waiting.
    while (ran == 0 && !impl.waitOver) {
        context.restart();  // as in Poll()
        if (!first) {
            now = Clock::now();
        }
        first = false;
        const Clock::duration left = deadline - now;
        if (left <= Clock::duration::zero()) {
            break;
        }
        if (left >= milliseconds(1)) {
            // Asio's own timed wait counts in whole milliseconds, rounding up: it gets only
            // those, and costs no timer.
            const milliseconds whole = std::chrono::floor<milliseconds>(left);
            ran = impl.Turn([&context, whole] { return context.run_one_for(whole); });
            // Asio's wait woke for some socket, maybe an awaited one.
            if (ran > 0 && !impl.awaited.empty()) {
                impl.TryAwaited();
            }
            continue;
        }
        // The rest, under a millisecond, on a timer to the microsecond.
        if (!timed) {
            timed = true;
            impl.waitTimer.expires_at(deadline);
            impl.waitTimer.async_wait([&impl](const boost::system::error_code& ec) {
                ++impl.ownTurns;
                if (!ec) {
                    impl.waitOver = true;
                }
            });
        }
        ran = impl.Turn([&context] { return context.run_one(); });
        if (ran > 0 && !impl.awaited.empty()) {
            impl.TryAwaited();
        }
    }
    if (timed) {
        impl.waitTimer.cancel();
    }
    if (ran == 0) {
        ran = std::min<size_t>(impl.ExpireDue(), 1);
    }
    return ran;
}

void IoLoop::Wake() {
    Impl& impl = *impl_;
    if (impl.wakePosted.exchange(true)) {
        return;
    }
    boost::asio::post(impl.context, [&impl] {
        impl.wakePosted.store(false);
        ++impl.ownTurns;
        impl.waitOver = true;
    });
}

namespace detail {

struct IoLoopAccess {
    static boost::asio::io_context& Context() { return IoLoop::Get().impl_->context; }
    static IoLoop::Impl& Impl() { return *IoLoop::Get().impl_; }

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

bool AwaitRead(std::shared_ptr<AwaitedRead> read) {
    auto& impl = IoLoopAccess::Impl();
    if (impl.turning > 0) {
        return false;
    }
    impl.awaited.push_back(std::move(read));
    return true;
}

void AddDeadline(Deadline& deadline, std::chrono::steady_clock::time_point when) {
    auto& deadlines = IoLoopAccess::Impl().deadlines;
    for (auto& entry : deadlines) {
        if (entry.second == &deadline) {
            entry.first = when;
            return;
        }
    }
    deadlines.emplace_back(when, &deadline);
}

void RemoveDeadline(Deadline& deadline) {
    auto& deadlines = IoLoopAccess::Impl().deadlines;
    std::erase_if(deadlines, [&deadline](const auto& entry) { return entry.second == &deadline; });
}

}  // namespace detail
}  // namespace engine
