#pragma once
// The result shapes the request catalogues share, for the request files of net/requests/.

#include <string>

#include <boost/json/serialize.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"

namespace requestshapes {

// [payload]: the envelope's "msg" as a JSON tree.
inline ParameterArray Payload(const NetworkManager::Envelope& envelope) {
    return Utils::ToParameter(envelope.Msg());
}

// [record text]: the payload as text. A text payload is passed as it stands; any other payload
// as its JSON text, so an object payload is not lost on the way.
inline std::string PayloadText(const boost::json::value& msg) {
    if (const boost::json::string* text = msg.if_string()) {
        return std::string(*text);
    }
    return msg.is_null() ? std::string() : boost::json::serialize(msg);
}
inline ParameterArray RecordText(const NetworkManager::Envelope& envelope) {
    return Utils::ToParameter(PayloadText(envelope.Msg()));
}

// [record T]: the payload read as T.
template <class T>
T ReadPayload(const NetworkManager::Envelope& envelope) {
    T record{};
    ReadGameRecord(envelope.Msg(), record);
    return record;
}
template <class T>
ParameterArray Record(const NetworkManager::Envelope& envelope) {
    return Utils::ToParameter(ReadPayload<T>(envelope));
}

}  // namespace requestshapes
