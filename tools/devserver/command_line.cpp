#include "devserver/command_line.h"

#include <charconv>
#include <string>
#include <system_error>

namespace devserver {
namespace {

std::optional<CommandLine> Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return std::nullopt;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args,
                                            std::string* error) {
    CommandLine options;
    bool have_port = false;
    bool have_rate = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        if (name == "--routes") {
            options.list_routes = true;
            continue;
        }
        if (name == "--qa") {
            options.qa = true;
            continue;
        }
        if (name == "--tutorials-done") {
            options.tutorialsDone = true;
            continue;
        }
        std::string_view value;
        if (const size_t eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return Fail(error, std::string(name) + " needs a value");
        }
        if (name == "--port") {
            unsigned parsed = 0;
            const auto [end, code] =
                std::from_chars(value.data(), value.data() + value.size(), parsed);
            if (code != std::errc() || end != value.data() + value.size() || parsed > 65535) {
                return Fail(error, "bad port: " + std::string(value));
            }
            options.port = static_cast<uint16_t>(parsed);
            have_port = true;
        } else if (name == "--content") {
            options.content = value;
        } else if (name == "--host") {
            options.host = value;
        } else if (name == "--port-file") {
            options.port_file = value;
        } else if (name == "--db") {
            options.db = value;
        } else if (name == "--chaos") {
            std::uint64_t seed = 0;
            const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (code != std::errc() || end != value.data() + value.size()) {
                return Fail(error, "bad chaos seed: " + std::string(value));
            }
            options.chaosSeed = seed;
        } else if (name == "--chaos-rate") {
            double rate = 0.0;
            const auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), rate);
            if (code != std::errc() || end != value.data() + value.size() ||
                !(rate >= 0.0 && rate <= 1.0)) {
                return Fail(error, "bad chaos rate: " + std::string(value));
            }
            options.chaosRate = rate;
            have_rate = true;
        } else {
            return Fail(error, "unknown option: " + std::string(name));
        }
        if (value.empty()) {
            return Fail(error, std::string(name) + " needs a value");
        }
    }
    if (options.list_routes) {
        return options;
    }
    if (have_rate && !options.chaosSeed) {
        return Fail(error, "--chaos-rate needs --chaos SEED");
    }
    if (!have_port) {
        return Fail(error, "--port is required (0 picks a free one)");
    }
    if (options.content.empty()) {
        return Fail(error, "--content is required");
    }
    std::error_code status;
    if (!std::filesystem::is_directory(options.content, status)) {
        return Fail(error, "no such folder: " + options.content.string());
    }
    return options;
}

}  // namespace devserver
