#pragma once
// The devserver program's options.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

inline constexpr std::string_view kCommandLineUsage =
    "usage: devserver --port N --content DIR [--db FILE] [--host 127.0.0.1] [--port-file FILE]"
    " [--qa] [--tutorials-done] [--veteran] [--stages-won ID,ID,...]\n"
    "                 [--chaos SEED [--chaos-rate FRACTION]]\n"
    "       devserver --routes    (lists the game API's routes, one line each)\n"
    "       devserver --help";

struct CommandLine {
    std::string host = "127.0.0.1";
    uint16_t port = 0;  // 0 picks a free port
    std::filesystem::path content;
    std::filesystem::path port_file;  // empty: none written
    std::filesystem::path db;         // empty: a database in memory, gone when the server stops
    bool list_routes = false;         // --routes: print the game API's routes and stop
    bool help = false;                // --help, -h: print the usage and stop
    bool qa = false;                  // --qa: answer the testers' requests
    bool tutorialsDone = false;       // --tutorials-done: new accounts skip the tutorials
    // --veteran: new accounts hold a long-time player's wears, items, pages, friends, mails, room
    // props and club, over enlarged tables (devserver/veteran.h).
    bool veteran = false;
    // --stages-won ID,ID,...: new accounts start with these journey stages won with three crowns.
    std::vector<std::int64_t> stagesWon;
    // --chaos SEED: fails a seeded fraction of the requests (devserver/faults.h), by default
    // one in ten (--chaos-rate, from 0 to 1).
    std::optional<std::uint64_t> chaosSeed;
    double chaosRate = 0.1;
};

// `args` excludes the program name. Every option but --routes, --help, --qa, --tutorials-done and
// --veteran takes a value, as "--name value" or "--name=value". --port and --content are required,
// and the content folder must exist, unless --routes or --help is given; --chaos-rate needs
// --chaos. Empty with `error` filled on any mistake.
std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args,
                                            std::string* error);

}  // namespace devserver
