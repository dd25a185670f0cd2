#pragma once
// The bulk QA client's transport: its own HTTP requests on the engine's I/O loop, outside the
// game's request queue, so that many test accounts can be in flight on the one main thread. A
// request's body is written by the JSON writer and its query percent-encoded; it has a time-out,
// and a refused or failed try is repeated after an exponential back-off up to an attempt cap, so
// that a storm of workers never hammers a struggling server. How many requests a scenario has in
// flight is bounded by its gate.

#ifdef RUNWAY_QA_TOOLS

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "engine/routine.h"
#include "engine/web_request.h"

namespace qatools {

struct QaCall {
    engine::WebRequest::Method method = engine::WebRequest::Method::Post;
    std::string base;  // the scenario's server address
    std::string path;  // "/v1/session"
    // Query pairs, each key and value percent-encoded ("," kept, so lists stay readable). A call
    // names only the parts it sends; these two have initializers of their own so that GCC,
    // which warns of a part a designated initializer leaves without one, has nothing to say.
    std::vector<std::pair<std::string, std::string>> query{};
    std::optional<boost::json::object> body{};  // written with the JSON writer
    std::string contentType = "application/json";  // empty: no Content-Type header

    std::string Url() const;
};

// One answer as the tools read it.
struct QaAnswer {
    engine::WebRequest::State state = engine::WebRequest::State::NotSent;
    int status = 0;
    std::string text;
    std::string errorText;
    std::optional<boost::json::object> json;  // the body, when it is a JSON object
    double milliseconds = 0;
    int attempts = 0;

    // An answer came with status 200.
    bool Arrived() const { return state == engine::WebRequest::State::Finished && status == 200; }
    // The envelope's "code", 0 when it has none.
    int64_t Code() const;
    // Status 200, a JSON object, no non-zero "code" and a "msg": the server did what was asked.
    bool Succeeded() const;
    const boost::json::value* Msg() const;
};

struct RetryPolicy {
    int maxAttempts = 6;        // tries of one request, the first included
    double firstDelay = 0.05;   // seconds before the second try; doubled each time after
    double maxDelay = 5.0;
    double timeout = 20.0;      // the whole request
    double connectTimeout = 5.0;

    double DelayBefore(int attempt) const;  // attempt 2, 3, ...
    static RetryPolicy Once() {
        RetryPolicy p;
        p.maxAttempts = 1;
        return p;
    }
};

// Bounds the requests in flight: a worker takes a place before it sends and gives it back with
// the answer.
class InFlightGate {
public:
    explicit InFlightGate(int limit = 0) : limit_(limit) {}
    void SetLimit(int limit) { limit_ = limit; }
    int Limit() const { return limit_; }
    int InFlight() const { return inFlight_; }
    int MostInFlight() const { return most_; }
    bool TryTake();
    void Give();
    // Waits (frame by frame) for a place and takes it.
    engine::Routine Take();

private:
    int limit_;  // 0 or less: no bound
    int inFlight_ = 0;
    int most_ = 0;
};

// Per-path latency of the answered requests, for the load figures.
class LatencyBook {
public:
    void Record(const std::string& path, double milliseconds);
    void Clear() { samples_.clear(); }
    size_t Count(const std::string& path) const;
    // The p-th percentile (0..100) by nearest rank; 0 without samples.
    double Percentile(const std::string& path, double p) const;
    std::vector<std::string> Paths() const;
    // "path n=... p50=... p95=... p99=... ms", one line per path.
    std::string Report() const;

private:
    std::map<std::string, std::vector<double>> samples_;
};

// Whether an answer is worth another try: no answer, a server error, a refusal the server may get
// over. A 4xx is not (the request itself is wrong).
bool Retryable(const QaAnswer& answer);

// Sends `call`, repeating per `policy` while `accept` refuses the answer and the answer is
// retryable; `out` holds the last answer. With a gate, each try holds a place while in flight;
// with a book, every answered try's time is recorded under the call's path.
struct SendOptions {
    RetryPolicy policy;
    InFlightGate* gate = nullptr;
    LatencyBook* book = nullptr;
    bool (*accept)(const QaAnswer&) = nullptr;  // null: Succeeded()
};
engine::Routine Send(QaCall call, QaAnswer& out, SendOptions options);

// `text` with every occurrence of `token` replaced by "<session>", for the log.
std::string MaskToken(std::string_view text, std::string_view token);

}  // namespace qatools

#endif
