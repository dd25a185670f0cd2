// The handler builder's one reading of an answer.

#include "net/requests/Reply.h"

#include <optional>


namespace requests {

bool Reply::operator()(const std::string& sent, const std::string& answer,
                       const ParamCallBack& callBack) const {
    if (first_) {
        first_();
    }
    if (mission_ == Mission::First) {
        NetworkManager::MissionAnswered().Emit(answer);
    }
    if (unread_) {
        return true;
    }
    const std::optional<Envelope> envelope = NetworkManager::ReadEnvelope(answer);
    if (!envelope) {
        if (onUnreadable_) {
            onUnreadable_(callBack);
        }
        return false;
    }
    const Answer read{*envelope, sent, answer};
    const int code = envelope->code;
    if (code == 0 || accepted_.contains(code)) {
        std::optional<ParameterArray> results =
            shape_ ? shape_(read) : std::optional<ParameterArray>(ParameterArray{});
        if (!results) {
            // The envelope read but its payload is not the record asked for: as unreadable.
            if (onUnreadable_) {
                onUnreadable_(callBack);
            }
            return false;
        }
        if (code == 0 && mission_ == Mission::BeforeCallBack) {
            NetworkManager::MissionAnswered().Emit(answer);
        }
        if (callBack) {
            callBack(*results);
        }
        if (code == 0 && mission_ == Mission::AfterCallBack) {
            NetworkManager::MissionAnswered().Emit(answer);
        }
        return true;
    }
    if (onError_ && errorStep_ == ErrorStep::BeforePopup) {
        onError_(read, callBack);
    }
    if (popup_) {
        NetworkManager::Instance().CommonErrorPopup(code, "");
    }
    if (onError_ && errorStep_ == ErrorStep::AfterPopup) {
        onError_(read, callBack);
    }
    return true;
}

}  // namespace requests
