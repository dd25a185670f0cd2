#pragma once
// The stand-in game server for a test: in-process on an ephemeral loopback port, the game API over
// a seed (the sample accounts unless told otherwise) with its table content under /table, and the
// client's addresses pointing at it. Its answers arrive on its own thread, so waits on it use
// real-time patience.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runway/content_dir.h"
#include "devserver/faults.h"
#include "devserver/game_api.h"
#include "devserver/server.h"

namespace support {

// The sample accounts the stand-in serves by default.
inline const std::filesystem::path kSampleSeed =
    std::filesystem::path(RUNWAY_CONTENT_DIR) / "Server";

// Points the client at a running server: its API, its table content under /table (where
// devserver::GameApi::Mount serves it) and its chat socket.
void PointClientAt(const devserver::Server& server);

class StandIn {
public:
    StandIn() = default;
    // Keeps its players in the database file `db`, as `scripts/run` starts it.
    explicit StandIn(const std::filesystem::path& db) : game(db) {}
    ~StandIn() { server.Stop(); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    // Loads the seed, mounts the game API, starts the server and points the client at it. Call
    // through ASSERT_NO_FATAL_FAILURE.
    void Start(const std::filesystem::path& seed = kSampleSeed);

    // The requests received on exactly `path`, in order; how many targets start with `prefix`.
    std::vector<devserver::HttpRequest> Received(std::string_view path) const;
    size_t CountReceived(std::string_view prefix) const;

    // A road runs the game's clock minutes ahead of the wall clock. Begun late in the day on a
    // running server clock, its lobby would meet the next day part way and, rightly, hold every
    // request behind its day-change notice: the server's clock stands at this morning instead.
    void PinTheDayFarFromMidnight();

    devserver::Server server;
    devserver::GameApi game;
};

// A fault kind as a test parameter's name: its name without the hyphen ("keysmissing").
std::string FaultTestName(devserver::Fault fault);

}  // namespace support
