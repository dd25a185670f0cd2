/*
 * Runs an in-process game server for a test and reads back the requests it received. The order in
 * Start matters: the seed is loaded and the API mounted before the server runs, and the client is
 * pointed at it last, when its port is known.
 */
#include "support/stand_in.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/build_config.h"

namespace support {

void PointClientAt(const devserver::Server& server) {
    engine::BuildConfig::Set("server_api", server.BaseUrl());
    engine::BuildConfig::Set("server_content", server.BaseUrl() + "/table");
    engine::BuildConfig::Set("server_chat", "ws://127.0.0.1:" + std::to_string(server.Port()));
}

void StandIn::Start(const std::filesystem::path& seed) {
    std::string error;
    ASSERT_TRUE(game.LoadSeed(seed, &error)) << error;
    game.Mount(server, "/table");
    ASSERT_TRUE(server.Start());
    PointClientAt(server);
}

std::vector<devserver::HttpRequest> StandIn::Received(std::string_view path) const {
    std::vector<devserver::HttpRequest> found;
    for (devserver::HttpRequest& request : server.Received()) {
        if (request.path == path) {
            found.push_back(std::move(request));
        }
    }
    return found;
}

// Compares the request's target, where Received compares its path.
size_t StandIn::CountReceived(std::string_view prefix) const {
    size_t count = 0;
    for (const devserver::HttpRequest& request : server.Received()) {
        count += request.target.starts_with(prefix) ? 1 : 0;
    }
    return count;
}

// Keeps today's UTC date and replaces the time: called at 23:58 on 2024-03-01 it sets 2024-03-01
// 06:00:00, eighteen hours before midnight.
void StandIn::PinTheDayFarFromMidnight() {
    const std::time_t seconds = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d 06:00:00", &parts);
    game.SetNow(text);
}

// GoogleTest takes only letters, digits and underscores in a parameter name, so hyphens have to
// go.
std::string FaultTestName(devserver::Fault fault) {
    std::string name(devserver::FaultName(fault));
    std::erase(name, '-');
    return name;
}

}  // namespace support
