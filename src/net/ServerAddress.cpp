/*
 * Works out a server's addresses from the build settings on each call and keeps nothing between
 * calls. Of takes a key prefix and ports from DefaultsOf, then has Setting look up each address.
 * ChatAddress calls Of again and fills in the format it gets.
 */
#include "net/ServerAddress.h"

#include "core/Utils.h"
#include "engine/build_config.h"

namespace {

struct Defaults {
    const char* key;
    int apiV1Port;
    int apiV2Port;
    int chatPort;
};

constexpr const char* kLoopback = "http://127.0.0.1:";
constexpr const char* kDefaultContent = "http://127.0.0.1:8000/table";
constexpr const char* kChatPath = "/ws/{0}/{1}";

// NONE shares DEV's row, so its settings are read under the "dev" keys; PR reaches the default
// branch.
std::optional<Defaults> DefaultsOf(eServer server) {
    switch (server) {
        case eServer::NONE:
        case eServer::DEV:
            return Defaults{"dev", 1301, 1124, 3082};
        case eServer::QA:
            return Defaults{"qa", 1201, 1123, 3081};
        case eServer::GS:
            return Defaults{"gs", 1128, 1128, 3080};
        case eServer::LIVE:
            return Defaults{"live", 1129, 1127, 3079};
        default:
            return std::nullopt;
    }
}

// The shared lookup is evaluated first and its result becomes the fallback of the server's own
// key.
std::string Setting(const std::string& own, const char* shared, const std::string& fallback) {
    return engine::BuildConfig::GetString(own, engine::BuildConfig::GetString(shared, fallback));
}

// Removes every trailing slash, so "base//" becomes "base"; text made only of slashes becomes
// empty.
std::string WithoutTrailingSlash(std::string address) {
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    return address;
}

}  // namespace

std::optional<ServerAddress> ServerAddress::Of(eServer server) {
    const std::optional<Defaults> defaults = DefaultsOf(server);
    if (!defaults) {
        return std::nullopt;
    }
    const std::string key = defaults->key;
    ServerAddress address;
    address.apiV1 = WithoutTrailingSlash(
        Setting(key + "_api_v1", "server_api", kLoopback + std::to_string(defaults->apiV1Port)));
    address.apiV2 = WithoutTrailingSlash(
        Setting(key + "_api_v2", "server_api", kLoopback + std::to_string(defaults->apiV2Port)));
    address.content =
        WithoutTrailingSlash(Setting(key + "_content", "server_content", kDefaultContent));
    // NONE has a chat port through DEV's row, so this test alone keeps its chat empty.
    if (server != eServer::NONE) {
        std::string chat =
            Setting(key + "_chat", "server_chat",
                    "ws://127.0.0.1:" + std::to_string(defaults->chatPort) + kChatPath);
        // Only "{0}" is looked for: "host/" becomes "host/ws/{0}/{1}", while a value holding "{0}"
        // is kept as written, even without "{1}".
        if (chat.find("{0}") == std::string::npos) {
            chat = WithoutTrailingSlash(std::move(chat)) + kChatPath;
        }
        address.chat = std::move(chat);
    }
    return address;
}

std::string ServerAddress::ChatAddress(eServer server, int chatType, int channelId) {
    const std::optional<ServerAddress> address = Of(server);
    if (!address || address->chat.empty()) {
        return {};
    }
    return Utils::CreateStringBuilderStrFormat(address->chat, {chatType, channelId});
}
