#pragma once
// The stand-in server as its own process, for the benchmarks that measure the client against it:
// the devserver program built beside the benchmark program, with the sample content, on a port
// of its own that it writes into a temporary folder, which goes with it. Stopped (SIGTERM) when
// this goes.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace bench {

// Where the stand-in keeps its players: in memory, or in a database file in its folder, which a
// benchmark that plays a road twice needs.
enum class Players { InMemory, OnDisk };

class StandInProcess {
public:
    // The temporary folder is named after `name`; `flags` are more of the stand-in's options
    // ("--tutorials-done", "--qa"). It waits up to five seconds for the port.
    explicit StandInProcess(const std::string& name, Players players = Players::InMemory,
                            const std::vector<std::string>& flags = {});
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    bool Running() const { return port_ != 0; }
    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The temporary folder, for what a benchmark keeps beside the stand-in (a client's data
    // folder).
    const std::filesystem::path& Folder() const { return folder_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path folder_;
};

// A new guest signed up through the stand-in's own sign-in at `port`, `engine` stepped (waiting on
// the sockets between frames) until it answers, at most about five minutes of frames: its session
// and user id, both empty when the sign-in did not answer as it should.
struct Guest {
    std::string session;
    std::string userId;
};
Guest SignUpGuest(engine::Engine& engine, int port);

}  // namespace bench
