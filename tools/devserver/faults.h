#pragma once
// The stand-in as a bad network and a broken server: the ways an answer goes wrong, one-shot
// failures of the next request on a method and path, and the chaos mode that fails a seeded
// fraction of all requests. The program's --chaos and the tests' failure sweeps use the same
// plan, so a failure a person meets at the runner is one a test can replay.
//
// A plan is an answer filter (Server::SetAnswerFilter): the game API mounts its own on the
// server it is mounted on, so the content host's files fail as the API's routes do.
//
// What reaches the database: the transport kinds (an error code, HTTP 500, a dropped
// connection, no answer, a body that is not JSON) answer before any route runs, so the request
// changes nothing. The payload kinds (keys missing, wrong types) spoil the route's own answer:
// the route has run, as on a server whose answer breaks on the way out.
//
// Threads: every method is safe from any thread; Filter runs on the server's.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/http_types.h"

namespace devserver {

enum class Fault {
    ErrorCode,    // HTTP 200, the envelope with a code the client has no action of its own for
    Http500,      // HTTP 500 with an error page
    Dropped,      // the connection closed without an answer
    NoAnswer,     // nothing for FaultSettings::noAnswerMs (past the client's time-out), then
                  // the connection closed
    NotJson,      // HTTP 200 with an HTML page, as a captive portal or a proxy sends
    KeysMissing,  // the real answer with its payload's keys taken out
    WrongTypes,   // the real answer with each of its payload's values of another type
};

inline constexpr std::array kAllFaults = {Fault::ErrorCode, Fault::Http500,  Fault::Dropped,
                                          Fault::NoAnswer,  Fault::NotJson,  Fault::KeysMissing,
                                          Fault::WrongTypes};

// "error-code", "http-500", "dropped", "no-answer", "not-json", "keys-missing", "wrong-types".
std::string_view FaultName(Fault fault);
std::optional<Fault> FaultNamed(std::string_view name);

struct FaultSettings {
    // The code of Fault::ErrorCode: none of the client's codes with an action of their own.
    int errorCode = 9;
    // How long Fault::NoAnswer holds the connection before closing it; a client with a shorter
    // time-out gives up first, one without any hears the close.
    int noAnswerMs = 3000;
};

// Whether the kind needs the route's own answer.
bool SpoilsRealAnswer(Fault fault);

// What the fault makes of `real` (the route's own answer; ignored by the transport kinds).
// The payload of an envelope ({"code", "msg"}) is its "msg"; any other JSON answer is its own
// payload. The payload kinds cut an answer that is not JSON (an archive) to half its bytes.
HttpResponse Spoil(Fault fault, HttpResponse real, std::string_view path,
                   const FaultSettings& settings = {});

class FaultPlan {
public:
    // One-shot failures of the next request on exactly this method and path (without the
    // query), or of the one after `skip` more have had their own answers. A later one on the
    // same method and path replaces an earlier one not yet spent.
    void FailNext(std::string method, std::string path, Fault fault, int skip = 0);
    // Answered with exactly this.
    void AnswerNext(std::string method, std::string path, HttpResponse response);
    // The request's own answer, after `milliseconds`.
    void DelayNext(std::string method, std::string path, int milliseconds);
    // Forgets the one-shot failures not yet spent.
    void ClearPending();

    void SetSettings(FaultSettings settings);

    // Fails each request, one-shots aside, with probability `fraction`, with a kind drawn
    // evenly from all of them; the draws follow `seed` in the order requests arrive. A fraction
    // of 0 ends it.
    void SetChaos(std::uint64_t seed, double fraction);

    struct Injected {
        std::string method;
        std::string path;
        Fault fault;
    };
    // Every chaos failure so far, in order; `onInjected` hears each as it happens (the program
    // prints them), on the server's thread.
    std::vector<Injected> ChaosInjected() const;
    void OnInjected(std::function<void(const Injected&)> listener);

    // How many requests on exactly this method and path the plan has seen.
    size_t Seen(const std::string& method, const std::string& path) const;

    // The answer filter.
    std::optional<HttpResponse> Filter(const HttpRequest& request,
                                       const std::function<HttpResponse()>& answer);

private:
    struct Pending {
        std::optional<Fault> fault;
        std::optional<HttpResponse> response;  // with neither: the own answer, delayed
        int delayMs = 0;
        int skip = 0;
    };

    std::optional<HttpResponse> Chaos(const HttpRequest& request,
                                      const std::function<HttpResponse()>& answer);

    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, Pending> pending_;
    std::map<std::pair<std::string, std::string>, size_t> seen_;
    FaultSettings settings_;
    double chaosFraction_ = 0.0;
    std::mt19937_64 chaosDraws_;
    std::vector<Injected> injected_;
    std::function<void(const Injected&)> onInjected_;
};

}  // namespace devserver
