#pragma once
// The bulk QA client's settings: every server address, test account, operator name and file path
// it uses comes from a test configuration file, never from the code. Only the test build has it.

#ifdef RUNWAY_QA_TOOLS

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qatools {

// One server the tools call, with the environment the configuration marks it with.
struct QaServer {
    std::string uri;
    std::string environment = "test";  // "live" or "production" servers are refused for writes

    bool MarkedLive() const;
};

struct QaSettings {
    QaServer api;             // draws, the stage reward check, data fetch, club creation
    QaServer qaApi;           // stage clears, the login loop, account creation
    QaServer globalTest;      // the login loop's server
    QaServer loadBalanced;    // the account-creation server
    QaServer nicknameApi;     // the reserved-nickname run's game server
    QaServer admin;           // mail orders and bans
    std::string operatorName; // sent with a ban
    std::filesystem::path userIdFile;  // the test-user list
    std::vector<std::string> loginAccounts;   // the login loop's fixed accounts
    std::string friendAccount;                // the stage-clear script's friend request
    std::vector<std::string> heartAccounts;   // the heart worker's receivers
    std::string numberedAccountPrefix;        // the second draw worker's accounts
    std::vector<int32_t> productList{101, 100};
    std::string googleTestId;
    std::string facebookTestId;
};

// Reads the JSON configuration file; nothing, with `error` filled, when it cannot be read or a
// key has the wrong type. Keys left out keep their defaults (empty addresses and lists).
std::optional<QaSettings> LoadQaSettings(const std::filesystem::path& file, std::string* error);
std::optional<QaSettings> ParseQaSettings(const std::string& text, std::string* error);

}  // namespace qatools

#endif
