#pragma once
// Handlers shared by the feature request catalogues: the standard handler with the steps a row
// adds around its callback (the mission update, a first step, the answer's own text), and the
// result shapes of RequestShapes.h taken from what that handler is given.

#include <functional>
#include <string>
#include <utility>

#include "net/NetworkManager.h"
#include "net/requests/RequestShapes.h"

namespace requests {

using Envelope = NetworkManager::Envelope;
using ParamCallBack = NetworkManager::ParamCallBack;
using ParamHandler = NetworkManager::ParamHandler;
using NormalCallBack = NetworkManager::NormalCallBack;
using NormalHandler = NetworkManager::NormalHandler;

// Where a row hands the answer to the mission hub, relative to its callback.
enum class Mission { None, BeforeCallBack, AfterCallBack };

// The mission hub's copy of an answer's mission state.
inline void MissionUpdate(const std::string& answer) {
    NetworkManager::MissionAnswered().Emit(answer);
}

// What a code-0 answer gives the callback: the envelope, the body that was sent and the answer
// text as it came.
struct Answer {
    const Envelope& envelope;
    const std::string& sent;
    const std::string& text;
    const boost::json::value& Msg() const { return envelope.Msg(); }
};
// The results of a code-0 answer; it runs before the callback and may write the player data.
using AnswerShape = std::function<ParameterArray(const Answer& answer)>;

// The standard handler: code 0 runs `shape` and calls the callback with its results, with the
// mission update where the row puts it; another code shows the error popup and drops the
// callback. `first` runs before anything else, whatever the code.
inline ParamHandler Standard(AnswerShape shape, Mission mission = Mission::None,
                             std::function<void()> first = {}) {
    return [shape = std::move(shape), mission, first = std::move(first)](
               const std::string& sent, const std::string& answer, const ParamCallBack& callBack) {
        if (first) {
            first();
        }
        const std::optional<Envelope> envelope = NetworkManager::ReadEnvelope(answer);
        if (!envelope) {
            return false;
        }
        if (envelope->code != 0) {
            NetworkManager::Instance().CommonErrorPopup(envelope->code, "");
            return true;
        }
        const ParameterArray results =
            shape ? shape(Answer{*envelope, sent, answer}) : ParameterArray{};
        if (mission == Mission::BeforeCallBack) {
            MissionUpdate(answer);
        }
        if (callBack) {
            callBack(results);
        }
        if (mission == Mission::AfterCallBack) {
            MissionUpdate(answer);
        }
        return true;
    };
}

// The NormalCallBack form: code 0 runs `onSuccess`, then the callback, then the mission update
// when the row has one after it.
inline NormalHandler StandardNormal(std::function<void()> onSuccess,
                                    Mission mission = Mission::None,
                                    std::function<void()> first = {}) {
    const ParamHandler standard = Standard(
        [onSuccess = std::move(onSuccess)](const Answer&) {
            if (onSuccess) {
                onSuccess();
            }
            return ParameterArray{};
        },
        mission, std::move(first));
    return [standard](const std::string& sent, const std::string& answer,
                      const NormalCallBack& callBack) {
        ParamCallBack asParam;
        if (callBack) {
            asParam = [callBack](const ParameterArray&) { callBack(); };
        }
        return standard(sent, answer, asParam);
    };
}

// [envelope]: the whole answer as a JSON tree.
inline ParameterArray EnvelopeResult(const Answer& answer) {
    return Utils::ToParameter(answer.envelope.root);
}
// [text]: the whole answer text, unparsed.
inline ParameterArray TextResult(const Answer& answer) {
    return Utils::ToParameter(answer.text);
}
// [payload].
inline ParameterArray PayloadResult(const Answer& answer) {
    return Payload(answer.envelope);
}
// [record text].
inline ParameterArray RecordTextResult(const Answer& answer) {
    return RecordText(answer.envelope);
}
// The payload read into a record.
template <class T>
T RecordOf(const Answer& answer) {
    return ReadPayload<T>(answer.envelope);
}
// [record T].
template <class T>
ParameterArray RecordResult(const Answer& answer) {
    return Record<T>(answer.envelope);
}

// The standard handler whose callback is given the whole answer text: [text].
inline ParamHandler AnswerText() {
    return Standard(TextResult);
}

}  // namespace requests
