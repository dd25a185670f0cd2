/*
 * Turns the program's arguments into a CommandLine, or into the first reason to refuse them.
 * ParseCommandLine walks the arguments once, offering each to SetFlag and, when that declines, to
 * SetOption together with a value; Complete then makes the checks that need the whole set.
 * have_port and have_rate travel beside the options because port 0 and the default rate are valid
 * values, so the fields alone cannot tell whether the option was given.
 */
#include "devserver/command_line.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace devserver {
namespace {

// Lets a caller report and leave in one return statement. A null `error` drops the message but
// still refuses.
std::optional<CommandLine> Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return std::nullopt;
}

// A whole number or fraction that is all of `text`.
template <typename Number>
bool ReadAll(std::string_view text, Number& number) {
    // from_chars stops at the first character it cannot use, so success alone is not enough: "80x"
    // reads 80 and leaves `end` at the x. Empty text, leading spaces and a plus sign fail too.
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), number);
    return code == std::errc() && end == text.data() + text.size();
}

// What the option `name` sets from its value; the message when the value does not read or the
// option is unknown, "" when it is set.
std::string SetOption(CommandLine& options, std::string_view name, std::string_view value,
                      bool& have_port, bool& have_rate) {
    if (name == "--port") {
        unsigned parsed = 0;
        // Read into a type wider than the port so the range can be checked before the cast, which
        // would turn 65536 into 0.
        if (!ReadAll(value, parsed) || parsed > 65535) {
            return "bad port: " + std::string(value);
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
        if (!ReadAll(value, seed)) {
            return "bad chaos seed: " + std::string(value);
        }
        options.chaosSeed = seed;
    } else if (name == "--chaos-rate") {
        double rate = 0.0;
        // from_chars accepts "nan", and every comparison with it is false. Asking for the range
        // and negating the answer refuses it; `rate < 0.0 || rate > 1.0` would let it through.
        if (!ReadAll(value, rate) || !(rate >= 0.0 && rate <= 1.0)) {
            return "bad chaos rate: " + std::string(value);
        }
        options.chaosRate = rate;
        have_rate = true;
    } else if (name == "--stages-won") {
        options.stagesWon.clear();
        for (std::string_view rest = value; !rest.empty();) {
            const std::string_view id = rest.substr(0, rest.find(','));
            // Drops the id and its comma; the min covers the last id, which has no comma after it.
            // "3,12" gives "3" and drops 2 characters, then gives "12" and drops min(2, 3) = 2,
            // which ends the loop.
            rest.remove_prefix(std::min(rest.size(), id.size() + 1));
            std::int64_t stage = 0;
            if (!ReadAll(id, stage) || stage <= 0) {
                return "bad stage list: " + std::string(value);
            }
            options.stagesWon.push_back(stage);
        }
    } else {
        return "unknown option: " + std::string(name);
    }
    return "";
}

// The options that take no value; false for any other.
bool SetFlag(CommandLine& options, std::string_view name) {
    if (name == "--routes") {
        options.list_routes = true;
    } else if (name == "--help" || name == "-h") {
        options.help = true;
    } else if (name == "--qa") {
        options.qa = true;
    } else if (name == "--tutorials-done") {
        options.tutorialsDone = true;
    } else if (name == "--veteran") {
        options.veteran = true;
    } else {
        return false;
    }
    return true;
}

// What a server run needs besides the options that read: a port, the content folder, and a seed
// for a chaos rate.
std::optional<CommandLine> Complete(CommandLine options, bool have_port, bool have_rate,
                                    std::string* error) {
    // These runs print and stop, so they pass without a port or a content folder.
    if (options.list_routes || options.help) {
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
    // The error_code overload returns false instead of throwing when the path cannot be examined.
    if (!std::filesystem::is_directory(options.content, status)) {
        return Fail(error, "no such folder: " + options.content.string());
    }
    return options;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(std::span<const std::string_view> args,
                                            std::string* error) {
    CommandLine options;
    bool have_port = false;
    bool have_rate = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        // Flags are matched on the whole argument, before any split at '='. "--qa=1" is therefore
        // no flag and ends in SetOption as an unknown option.
        if (SetFlag(options, name)) {
            continue;
        }
        std::string_view value;
        // Only the first '=' splits, so "--db=a=b" sets "a=b".
        if (const size_t eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, and the increment keeps the loop
            // from reading it again as an option.
            value = args[++i];
        } else {
            return Fail(error, std::string(name) + " needs a value");
        }
        if (std::string refused = SetOption(options, name, value, have_port, have_rate);
            !refused.empty()) {
            return Fail(error, std::move(refused));
        }
        // Catches "--db=" and the like: text options and the stage list accept an empty value in
        // SetOption, while the numeric ones have already refused it.
        if (value.empty()) {
            return Fail(error, std::string(name) + " needs a value");
        }
    }
    return Complete(std::move(options), have_port, have_rate, error);
}

}  // namespace devserver
