// The blanking of secrets in log lines. Three promises: no registered secret survives in a line
// that reaches the sink, nor in the network manager's safe form of a text; the safe form of a
// JSON text is still JSON, with every text under "session", "reg_id" and "code" emptied; and the
// safe form of a request address is the address with its session left empty.
//
// The input's first three lines are the secrets (the session, a restore code, a push token); the
// rest is the text written.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <boost/json.hpp>

#include "engine/log.h"
#include "fuzz_target.h"
#include "net/NetworkManager.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

// A request's query as the client writes one: the session first, then any text.
struct DataQuery {
    std::string session;
    std::string user_id;
};
BOOST_DESCRIBE_STRUCT(DataQuery, (), (session, user_id))

constexpr std::array<const char*, 3> kSecretNames = {"session", "restore_code", "push_token"};

std::vector<std::string>& Written() {
    static std::vector<std::string> lines;
    return lines;
}

// A secret that is part of a mask, or holds a mask's bracket, could be rebuilt by the masks
// themselves: those values are no tokens anyone is given, and are not registered. Nor is a value
// shorter than any token: the log masks those only where they stand whole (its tests hold that),
// and the promise below is the one for tokens, masked wherever they stand.
bool Registrable(const std::string& value) {
    if (value.size() < 8 || value.find_first_of("<>") != std::string::npos) {
        return false;
    }
    for (const char* name : kSecretNames) {
        if (("<" + std::string(name) + ">").find(value) != std::string::npos) {
            return false;
        }
    }
    return true;
}

void CheckBlanked(const boost::json::value& json) {
    if (const boost::json::object* object = json.if_object()) {
        for (const auto& [key, value] : *object) {
            if ((key == "session" || key == "reg_id" || key == "code") && value.is_string()) {
                Require(value.get_string().empty(), "a secret text of a JSON text is emptied");
            }
            CheckBlanked(value);
        }
    } else if (const boost::json::array* array = json.if_array()) {
        for (const boost::json::value& element : *array) {
            CheckBlanked(element);
        }
    }
}

void CheckJson(std::string_view text) {
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(text, error);
    if (error) {
        return;
    }
    // The text as the client writes it: its bodies are serialized, never hand-written. A number
    // too large for a double parses as infinity, which the writer prints as "Infinity", no JSON
    // before any blanking: such a text says nothing about the blanking.
    const std::string written = boost::json::serialize(json);
    if (boost::json::parse(written, error); error) {
        return;
    }
    const std::string safe = NetworkManager::WithoutSecrets(written);
    const boost::json::value blanked = boost::json::parse(safe, error);
    Require(!error, "the safe form of a JSON text is JSON");
    CheckBlanked(blanked);
}

void CheckQuery(const std::string& session, std::string_view rest) {
    DataQuery query{session, std::string(rest)};
    const std::string address = "/v1/data" + NetworkManager::Query(query);
    query.session.clear();
    const std::string expected = "/v1/data" + NetworkManager::Query(query);
    Require(NetworkManager::WithoutSecrets(address) == expected,
            "the safe form of an address is the address with an empty session");
}

}  // namespace

void SetUpLogSecrets() {
    SetUpWorld();
    engine::Log::SetSink(
        [](engine::LogLevel, std::string_view line) { Written().emplace_back(line); });
}

void OneLogSecrets(Bytes input) {
    std::string_view rest = Text(input);
    std::array<std::string, 3> secrets;
    for (std::string& secret : secrets) {
        const std::size_t end = rest.find('\n');
        secret = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    engine::Log::ClearSecrets();
    CheckJson(rest);
    CheckQuery(secrets[0], rest);

    std::vector<std::string> registered;
    for (std::size_t i = 0; i < secrets.size(); ++i) {
        if (Registrable(secrets[i])) {
            engine::Log::SetSecret(kSecretNames[i], secrets[i]);
            registered.push_back(secrets[i]);
        }
    }
    Written().clear();
    engine::Log::Error("Fuzz", rest);
    Require(Written().size() == 1, "an error line is always written");
    const std::string safe = NetworkManager::WithoutSecrets(std::string(rest));
    for (const std::string& secret : registered) {
        Require(Written().front().find(secret) == std::string::npos,
                "no registered secret survives in a log line");
        Require(safe.find(secret) == std::string::npos,
                "no registered secret survives in the safe form of a text");
    }
    engine::Log::ClearSecrets();
}

}  // namespace fuzz
