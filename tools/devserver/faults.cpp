/*
 * Decides for each request whether a false answer replaces the real one, and builds that answer.
 * FaultPlan::Filter counts the request and uses up a planned entry for its method and path; with
 * none planned, Chaos draws at random. Faults from both go through Spoil, which makes up a
 * response or damages the real one, and an empty result means the request is left alone. One mutex
 * guards the plan's state and is released before `answer` or the listener is called, so neither
 * holds up other requests or deadlocks by calling the plan.
 */
#include "devserver/faults.h"

#include <boost/json.hpp>

#include "devserver/route_registry.h"

namespace devserver {
namespace {

namespace json = boost::json;

// Read in both directions by FaultName and FaultNamed, so a new Fault needs a row here. The size
// follows kAllFaults: a surplus row does not compile, but a missing one only leaves an entry with
// an empty name.
constexpr std::array<std::pair<Fault, std::string_view>, kAllFaults.size()> kNames = {{
    {Fault::ErrorCode, "error-code"},
    {Fault::Http500, "http-500"},
    {Fault::Dropped, "dropped"},
    {Fault::NoAnswer, "no-answer"},
    {Fault::NotJson, "not-json"},
    {Fault::KeysMissing, "keys-missing"},
    {Fault::WrongTypes, "wrong-types"},
}};

// A value of another type than `value`, never null: a reader that takes null as absent would
// not see the change.
json::value Retyped(const json::value& value) {
    switch (value.kind()) {
        case json::kind::string:
            return 7;
        case json::kind::int64:
        case json::kind::uint64:
        // All number kinds turn into text, because a reader of numbers may accept one kind for
        // another.
        case json::kind::double_:
            return "seven";
        case json::kind::bool_:
            return "yes";
        case json::kind::object:
            return json::array{1, 2};
        case json::kind::array:
            return json::object{{"x", 1}};
        case json::kind::null:
            break;
    }
    return 7;
}

// The payload with its keys gone: an object empty, each object of an array empty.
json::value WithoutKeys(const json::value& payload) {
    if (payload.is_object()) {
        return json::object();
    }
    if (payload.is_array()) {
        json::array rows;
        // The row count stays and rows that are not objects are kept: [{"id": 1}, 5] becomes [{},
        // 5].
        for (const json::value& row : payload.get_array()) {
            rows.push_back(row.is_object() ? json::value(json::object()) : row);
        }
        return rows;
    }
    return nullptr;
}

// The payload with every value of an object (of each object of an array) retyped.
json::value WithOtherTypes(const json::value& payload) {
    // Works on the top level only: {"id": 5, "name": "a"} becomes {"id": "seven", "name": 7}, and
    // a nested object is replaced whole by an array.
    const auto retypeObject = [](const json::object& object) {
        json::object out;
        for (const auto& [key, value] : object) {
            out[key] = Retyped(value);
        }
        return out;
    };
    if (payload.is_object()) {
        return retypeObject(payload.get_object());
    }
    if (payload.is_array()) {
        json::array rows;
        for (const json::value& row : payload.get_array()) {
            rows.push_back(row.is_object() ? json::value(retypeObject(row.get_object()))
                                           : Retyped(row));
        }
        return rows;
    }
    return Retyped(payload);
}

// Both keys must be present; otherwise the whole document is treated as the payload.
bool IsEnvelope(const json::value& root) {
    return root.is_object() && root.get_object().contains("code") &&
           root.get_object().contains("msg");
}

HttpResponse SpoilPayload(Fault fault, HttpResponse real) {
    json::error_code error;
    json::value root = json::parse(real.body, error);
    if (error) {
        // A body that does not parse has no keys or types to change, so it is cut in half instead.
        real.body.resize(real.body.size() / 2);
        return real;
    }
    const auto spoil = [fault](const json::value& payload) {
        return fault == Fault::KeysMissing ? WithoutKeys(payload) : WithOtherTypes(payload);
    };
    if (IsEnvelope(root)) {
        // A reference into `root`, so the assignment edits the document in place. "code" keeps its
        // real value, and a client that checks it first still goes on to read the damaged payload.
        json::value& msg = root.get_object()["msg"];
        msg = spoil(msg);
    } else {
        root = spoil(root);
    }
    real.body = json::serialize(root);
    return real;
}

}  // namespace

std::string_view FaultName(Fault fault) {
    for (const auto& [kind, name] : kNames) {
        if (kind == fault) {
            return name;
        }
    }
    return "?";
}

std::optional<Fault> FaultNamed(std::string_view name) {
    for (const auto& [kind, known] : kNames) {
        if (known == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// Tells Filter and Chaos whether to run the real handler. It must name the same faults that leave
// the switch in Spoil by `break`; one missing here would reach SpoilPayload with an empty
// response.
bool SpoilsRealAnswer(Fault fault) {
    return fault == Fault::KeysMissing || fault == Fault::WrongTypes;
}

// `real` matters only for the faults that damage a real answer; the others start from a fresh
// response and ignore it.
HttpResponse Spoil(Fault fault, HttpResponse real, std::string_view path,
                   const FaultSettings& settings) {
    HttpResponse response;
    switch (fault) {
        case Fault::ErrorCode:
            response.body = EnvelopeText(settings.errorCode, "");
            return response;
        case Fault::Http500:
            response.status = 500;
            response.body = json::serialize(
                json::object{{"error", "internal server error"}, {"path", path}});
            return response;
        case Fault::Dropped:
            response.drop_connection = true;
            return response;
        case Fault::NoAnswer:
            response.drop_connection = true;
            // Differs from Dropped only by this wait before the connection goes.
            response.delay_ms = settings.noAnswerMs;
            return response;
        case Fault::NotJson:
            response.content_type = "text/html";
            response.body = "<html><body><h1>502 Bad Gateway</h1></body></html>";
            return response;
        case Fault::KeysMissing:
        case Fault::WrongTypes:
            break;
    }
    return SpoilPayload(fault, std::move(real));
}

// Assigning to the key replaces whatever was planned for the same method and path, so at most one
// entry waits there. With `skip` 2, two requests pass and the third gets the fault.
void FaultPlan::FailNext(std::string method, std::string path, Fault fault, int skip) {
    std::lock_guard lock(mutex_);
    pending_[{std::move(method), std::move(path)}] = Pending{fault, std::nullopt, 0, skip};
}

// The given response is sent in place of the real one, and the real handler does not run for that
// request.
void FaultPlan::AnswerNext(std::string method, std::string path, HttpResponse response) {
    std::lock_guard lock(mutex_);
    pending_[{std::move(method), std::move(path)}] = Pending{std::nullopt, std::move(response), 0, 0};
}

// The real handler still runs; only its answer is held back.
void FaultPlan::DelayNext(std::string method, std::string path, int milliseconds) {
    std::lock_guard lock(mutex_);
    pending_[{std::move(method), std::move(path)}] = Pending{std::nullopt, std::nullopt, milliseconds, 0};
}

// Drops planned entries only; chaos, the settings and the counts stay as they are.
void FaultPlan::ClearPending() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

void FaultPlan::SetSettings(FaultSettings settings) {
    std::lock_guard lock(mutex_);
    settings_ = settings;
}

// Seeding restarts the sequence, so the same seed and the same order of requests give the same
// faults. A fraction of 0 turns chaos off.
void FaultPlan::SetChaos(std::uint64_t seed, double fraction) {
    std::lock_guard lock(mutex_);
    chaosDraws_.seed(seed);
    chaosFraction_ = fraction;
}

std::vector<FaultPlan::Injected> FaultPlan::ChaosInjected() const {
    std::lock_guard lock(mutex_);
    return injected_;
}

void FaultPlan::OnInjected(std::function<void(const Injected&)> listener) {
    std::lock_guard lock(mutex_);
    onInjected_ = std::move(listener);
}

size_t FaultPlan::Seen(const std::string& method, const std::string& path) const {
    std::lock_guard lock(mutex_);
    // find rather than operator[], which would insert a zero count and is not available in a const
    // method.
    const auto found = seen_.find({method, path});
    return found != seen_.end() ? found->second : 0;
}

std::optional<HttpResponse> FaultPlan::Filter(const HttpRequest& request,
                                              const std::function<HttpResponse()>& answer) {
    std::optional<Pending> pending;
    FaultSettings settings;
    {
        std::lock_guard lock(mutex_);
        settings = settings_;
        ++seen_[{request.method, request.path}];
        if (const auto found = pending_.find({request.method, request.path});
            found != pending_.end()) {
            if (found->second.skip > 0) {
                // A skipped request returns at once, so chaos cannot strike it either. `skip` 2
                // goes to 1, then 0, and the next request takes the entry.
                --found->second.skip;
                return std::nullopt;
            }
            // Taken and erased under the same lock, so two simultaneous requests cannot both
            // receive it.
            pending = std::move(found->second);
            pending_.erase(found);
        }
    }
    if (!pending) {
        return Chaos(request, answer);
    }
    if (pending->fault) {
        const Fault fault = *pending->fault;
        // For a fault that needs no real answer the handler is not called, so the request has no
        // effect on the server's data.
        return Spoil(fault, SpoilsRealAnswer(fault) ? answer() : HttpResponse{}, request.path,
                     settings);
    }
    if (pending->response) {
        return std::move(*pending->response);
    }
    HttpResponse delayed = answer();
    // Added to any delay the answer already carries: 200 ms and a planned 300 ms make 500 ms.
    delayed.delay_ms += pending->delayMs;
    return delayed;
}

std::optional<HttpResponse> FaultPlan::Chaos(const HttpRequest& request,
                                             const std::function<HttpResponse()>& answer) {
    Fault fault{};
    FaultSettings settings;
    std::function<void(const Injected&)> listener;
    {
        std::lock_guard lock(mutex_);
        // Checked before drawing, so requests that arrive while chaos is off do not advance the
        // seeded sequence.
        if (chaosFraction_ <= 0.0) {
            return std::nullopt;
        }
        // The draw lies in [0, 1), so a fraction of 1 strikes every request that gets here and 0.1
        // about one in ten.
        if (std::uniform_real_distribution<double>(0.0, 1.0)(chaosDraws_) >= chaosFraction_) {
            return std::nullopt;
        }
        // The second draw happens only for a struck request. The distribution includes its upper
        // bound, hence size() - 1.
        fault = kAllFaults[std::uniform_int_distribution<size_t>(0, kAllFaults.size() - 1)(
            chaosDraws_)];
        settings = settings_;
        listener = onInjected_;
    }
    HttpResponse real = SpoilsRealAnswer(fault) ? answer() : HttpResponse{};
    const Injected injected{request.method, request.path, fault};
    {
        // Locked again because `answer` ran without the lock. With concurrent requests the list
        // therefore follows the order of finishing, which may differ from the order of the draws.
        std::lock_guard lock(mutex_);
        injected_.push_back(injected);
    }
    // Called on the copy taken under the lock, after the entry is stored, so a listener can call
    // ChaosInjected and find this fault in it.
    if (listener) {
        listener(injected);
    }
    return Spoil(fault, std::move(real), request.path, settings);
}

}  // namespace devserver
