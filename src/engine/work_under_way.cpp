#include "engine/work_under_way.h"

#include "engine/disk_writer.h"
#include "engine/dispatch.h"
#include "engine/io_loop.h"
#include "engine/request_activity.h"
#include "engine/web_socket.h"
#include "engine/workers.h"

#include <chrono>

namespace engine {

namespace {

double g_waitedSeconds = 0.0;

}  // namespace

bool WorkUnderWay() {
    // Writes count only while the game waits for them to land: until then the frames go on (a
    // download queues its next file rather than wait for the last one's sync). A socket that
    // stays open is otherwise silent for as long as it likes, and the frames would run at the
    // real pace.
    return RequestActivity::InFlight() > 0 || WebSocketClient::Awaited() > 0 || Workers::Busy() ||
           (DiskWriter::Pending() > 0 && DiskWriter::Awaited());
}

void WaitForWork(double seconds) {
    if (Dispatcher::Pending() > 0 || !WorkUnderWay()) {
        return;
    }
    // The wait ends the moment a socket has something, a worker posts or a write lands.
    const auto start = std::chrono::steady_clock::now();
    IoLoop::Get().Wait(seconds);
    g_waitedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double WaitedForWorkSeconds() {
    return g_waitedSeconds;
}

}  // namespace engine
