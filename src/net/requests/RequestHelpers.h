#pragma once
// What the request files of the feature catalogues share: the session of a request, the body a
// handler is given read back as a JSON tree, and the standard handler for the shapes that need
// the answer's own text.

#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/TolerantConverters.h"
#include "net/NetworkManager.h"

namespace requests {

inline std::string CurrentSession() {
    return GameManager::Instance().GetSession();
}

// The body a request sent, as a tree; null when it is no JSON.
inline boost::json::value SentTree(const std::string& sent) {
    boost::system::error_code error;
    boost::json::value tree = boost::json::parse(sent, error);
    return error ? boost::json::value() : tree;
}

// The texts joined by ",", nothing else between them.
inline std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            joined += ',';
        }
        joined += texts[i];
    }
    return joined;
}

// The standard handler whose results are built from the answer text and the envelope: code 0
// calls back with `shape`'s results, another code shows the error popup and drops the callback.
using TextShape = std::function<ParameterArray(const std::string& answer,
                                               const NetworkManager::Envelope& envelope)>;
inline NetworkManager::ParamHandler StandardText(TextShape shape) {
    return [shape = std::move(shape)](const std::string&, const std::string& answer,
                                      const NetworkManager::ParamCallBack& callBack) {
        const std::optional<NetworkManager::Envelope> envelope =
            NetworkManager::ReadEnvelope(answer);
        if (!envelope) {
            return false;
        }
        if (envelope->code != 0) {
            NetworkManager::Instance().CommonErrorPopup(envelope->code, "");
            return true;
        }
        const ParameterArray results = shape(answer, *envelope);
        if (callBack) {
            callBack(results);
        }
        return true;
    };
}
// [text]: the whole answer text.
inline NetworkManager::ParamHandler AnswerText() {
    return StandardText([](const std::string& answer, const NetworkManager::Envelope&) {
        return Utils::ToParameter(answer);
    });
}

// The payload read as the record T; false when it is no record of that shape.
template <class T>
bool ReadPayload(const NetworkManager::Envelope& envelope, T& out) {
    return ReadGameRecord(envelope.Msg(), out);
}

}  // namespace requests
