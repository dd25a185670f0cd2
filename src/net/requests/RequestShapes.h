#pragma once
// The result shapes the request catalogues share: what a code-0 answer's envelope gives the
// caller's callback, for StandardParam and the handlers of FeatureHandlers.h.

#include <string>

#include <boost/json/serialize.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"

namespace requests {

// [payload]: the envelope's "msg" as a JSON tree.
inline ParameterArray Payload(const NetworkManager::Envelope& envelope) {
    return Utils::ToParameter(envelope.Msg());
}

// [record text]: the payload as text. A text payload is passed as it stands; any other payload
// as its JSON text, so an object payload is not lost on the way; none as "".
inline std::string PayloadText(const boost::json::value& msg) {
    if (const boost::json::string* text = msg.if_string()) {
        return std::string(*text);
    }
    return msg.is_null() ? std::string() : boost::json::serialize(msg);
}
inline ParameterArray RecordText(const NetworkManager::Envelope& envelope) {
    return Utils::ToParameter(PayloadText(envelope.Msg()));
}

// The payload read as the record T; false when it is no record of that shape.
template <class T>
bool ReadPayload(const NetworkManager::Envelope& envelope, T& out) {
    return ReadGameRecord(envelope.Msg(), out);
}
// The payload read as T, the fields it lacks at their defaults.
template <class T>
T ReadPayload(const NetworkManager::Envelope& envelope) {
    T record{};
    ReadPayload(envelope, record);
    return record;
}
// [record T].
template <class T>
ParameterArray Record(const NetworkManager::Envelope& envelope) {
    return Utils::ToParameter(ReadPayload<T>(envelope));
}

// [true], whatever the payload.
inline ParameterArray TrueFlag(const NetworkManager::Envelope&) {
    return Utils::ToParameter(true);
}

}  // namespace requests
