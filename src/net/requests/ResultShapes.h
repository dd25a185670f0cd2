#pragma once
// The results a request's caller receives, each under one name: what a readable answer gives the
// caller's callback, taken from the part of the answer the request names (the whole envelope, its
// payload, the payload read as a record, the answer text, the body that was sent). A shape runs
// before the callback and may write the player data; a request whose results are its own writes
// them as a lambda over the same Answer.

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <boost/core/type_name.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "net/requests/AnswerScan.h"
#include "player/AnswerReading.h"

namespace requests {

using Envelope = NetworkManager::Envelope;

// One readable answer as its handler sees it: the envelope, the body that was sent and the
// answer text as it came.
class Answer {
public:
    Answer(const Envelope& envelope, const std::string& sent, const std::string& text)
        : sent(sent), text(text), code_(envelope.code), envelope_(&envelope) {}
    // An answer read by a scan of its text (a Reply's FromText), with the values the scan found:
    // its tree is made the first time it is asked for.
    Answer(int code, std::span<ScannedValue> scanned, const std::string& sent,
           const std::string& text)
        : sent(sent), text(text), code_(code), scanned_(scanned) {}
    // It may point into itself.
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

    const std::string& sent;
    const std::string& text;

    int Code() const { return code_; }
    // The values at the paths of the Reply's FromText, in their order; none for an answer read
    // into its tree.
    std::span<ScannedValue> Scanned() const { return scanned_; }
    const Envelope& Tree() const;
    const boost::json::value& Root() const { return Tree().root; }
    const boost::json::value& Msg() const { return Tree().Msg(); }

private:
    int code_;
    std::span<ScannedValue> scanned_;
    mutable const Envelope* envelope_ = nullptr;
    mutable std::optional<Envelope> made_;
};

// The results of an answer the request reads (code 0, or a code it accepts as an answer); none
// for an answer whose payload does not read as what the request expects, which the handler takes
// as a failed answer rather than hand its caller an empty success.
using Shape = std::function<std::optional<ParameterArray>(const Answer& answer)>;

// The payload read as the record T, the fields it lacks at their defaults; none, with one error
// line naming T, for a payload that does not read (no "msg", or one of the wrong kind), so that a
// handler stores nothing from it.
template <class T>
std::optional<T> ReadPayload(const Answer& answer) {
    // The name only labels an error line: worked out once a type, not at every answer.
    static const std::string name = boost::core::type_name<T>();
    return answer::ReadMsg<T>(answer.Root(), name);
}

// The payload as text: a text payload as it stands, any other as its JSON text, so an object
// payload is not lost on the way; none as "".
inline std::string PayloadTextOf(const boost::json::value& msg) {
    if (const boost::json::string* text = msg.if_string()) {
        return std::string(*text);
    }
    return msg.is_null() ? std::string() : boost::json::serialize(msg);
}

// ---- the shapes ----

// The empty array.
inline ParameterArray Nothing(const Answer&) {
    return {};
}
// [envelope]: the whole answer as a JSON tree.
inline ParameterArray Whole(const Answer& answer) {
    return Utils::ToParameter(answer.Root());
}
// [payload]: the envelope's "msg" as a JSON tree.
inline ParameterArray Payload(const Answer& answer) {
    return Utils::ToParameter(answer.Msg());
}
// [payload text], as PayloadTextOf gives it.
inline ParameterArray PayloadText(const Answer& answer) {
    return Utils::ToParameter(PayloadTextOf(answer.Msg()));
}
// [payload JSON]: the payload written back out as JSON, a text payload in its quotes.
inline ParameterArray PayloadJson(const Answer& answer) {
    return Utils::ToParameter(boost::json::serialize(answer.Msg()));
}
// [text]: the whole answer text, unparsed.
inline ParameterArray WholeText(const Answer& answer) {
    return Utils::ToParameter(answer.text);
}
// [sent]: the body text that went out.
inline ParameterArray Sent(const Answer& answer) {
    return Utils::ToParameter(answer.sent);
}
// [record T]; none for a payload that does not read.
template <class T>
std::optional<ParameterArray> Record(const Answer& answer) {
    std::optional<T> record = ReadPayload<T>(answer);
    if (!record) {
        return std::nullopt;
    }
    return Utils::ToParameter(std::move(*record));
}
// What a payload must hold for the page built from it to show anything: each key with the kind
// of value it has in every answer the server gives. An answer without one is unreadable (the
// transport's notice), rather than a page left empty with no word of why.
// A shape names only the kinds it needs; the others ask for nothing.
struct PayloadKeys {
    std::vector<std::string> present = {};  // of any kind
    std::vector<std::string> lists = {};
    std::vector<std::string> objects = {};
    std::vector<std::string> numbers = {};
};
inline bool HoldsKeys(const Answer& answer, const PayloadKeys& keys) {
    const boost::json::object* msg = answer.Msg().if_object();
    if (msg == nullptr) {
        return false;
    }
    const auto holds = [msg](const std::vector<std::string>& names, auto&& isKind) {
        return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
            const boost::json::value* value = msg->if_contains(name);
            return value != nullptr && isKind(*value);
        });
    };
    return holds(keys.present, [](const boost::json::value&) { return true; }) &&
           holds(keys.lists, [](const boost::json::value& v) { return v.is_array(); }) &&
           holds(keys.objects, [](const boost::json::value& v) { return v.is_object(); }) &&
           holds(keys.numbers, [](const boost::json::value& v) { return v.is_number(); });
}
// [record T], as Record, when the payload holds `keys`.
template <class T>
Shape RecordHolding(PayloadKeys keys) {
    return [keys = std::move(keys)](const Answer& answer) -> std::optional<ParameterArray> {
        if (!HoldsKeys(answer, keys)) {
            return std::nullopt;
        }
        return Record<T>(answer);
    };
}
// [envelope], as Whole, when the payload holds `keys`.
inline Shape WholeHolding(PayloadKeys keys) {
    return [keys = std::move(keys)](const Answer& answer) -> std::optional<ParameterArray> {
        if (!HoldsKeys(answer, keys)) {
            return std::nullopt;
        }
        return Whole(answer);
    };
}
// [envelope], as Whole, when the payload is an object holding every one of `keys`, of any kind;
// none (an unreadable answer) when it lacks one: a player's state built from it would be built
// empty.
inline Shape WholeWith(std::vector<std::string> keys) {
    return WholeHolding({.present = std::move(keys)});
}
// [true, record T], as Record.
template <class T>
std::optional<ParameterArray> FlaggedRecord(const Answer& answer) {
    std::optional<T> record = ReadPayload<T>(answer);
    if (!record) {
        return std::nullopt;
    }
    return Utils::ToParameter(true, std::move(*record));
}
// [true], whatever the payload.
inline ParameterArray TrueFlag(const Answer&) {
    return Utils::ToParameter(true);
}
// The empty array, after `step`: what a code-0 answer does before a results-free callback.
inline Shape Step(std::function<void()> step) {
    return [step = std::move(step)](const Answer&) {
        if (step) {
            step();
        }
        return ParameterArray{};
    };
}

}  // namespace requests
