#pragma once
// Result shapes the catalogues share: an answer's "msg" read as a record, or as text.

#include <string>

#include <boost/json/serialize.hpp>

#include "core/TolerantConverters.h"
#include "net/NetworkManager.h"

namespace requests {

// [record T]: the payload read as T.
template <class T>
T ReadPayload(const NetworkManager::Envelope& envelope) {
    T record;
    ReadGameRecord(envelope.Msg(), record);
    return record;
}

template <class T>
ParameterArray RecordShape(const NetworkManager::Envelope& envelope) {
    return Utils::ToParameter(ReadPayload<T>(envelope));
}

// [record text]: a text payload as it stands, any other payload as its JSON text, none as "".
inline std::string PayloadText(const boost::json::value& msg) {
    if (const boost::json::string* text = msg.if_string()) {
        return std::string(*text);
    }
    return msg.is_null() ? std::string() : boost::json::serialize(msg);
}

inline ParameterArray TextShape(const NetworkManager::Envelope& envelope) {
    return Utils::ToParameter(PayloadText(envelope.Msg()));
}

inline ParameterArray TrueShape(const NetworkManager::Envelope&) {
    return Utils::ToParameter(true);
}

}  // namespace requests
