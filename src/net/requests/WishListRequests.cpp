// Wish list, favourite wear, chat emoticon and login-side requests.

#include "core/GameManager.h"
#include "net/NetworkManager.h"

namespace {

// [record text]: the payload as text. A text payload is passed as it stands; any other payload
// as its JSON text, so an object payload is not lost on the way.
std::string PayloadText(const boost::json::value& msg) {
    if (const boost::json::string* text = msg.if_string()) {
        return std::string(*text);
    }
    return msg.is_null() ? std::string() : boost::json::serialize(msg);
}

}  // namespace

void NetworkManager::RequestPostWearFavorite(ParamCallBack callback, int wear_id) {
    boost::json::object body;
    body["session"] = GameManager::Instance().GetSession();
    body["target_wear_id"] = wear_id;
    Send(
        "/v1/wear/favorite", &body,
        [this](const std::string&, const std::string& answer) {
            return StandardParam(answer, [](const Envelope& envelope) {
                return Utils::ToParameter(PayloadText(envelope.Msg()));
            });
        },
        Method::Post);
    paramCallBackQ.push_back(std::move(callback));
}

void NetworkManager::RequestDeleteWearFavorite(ParamCallBack callback, int wear_id) {
    boost::json::object body;
    body["session"] = GameManager::Instance().GetSession();
    body["target_wear_id"] = wear_id;
    Send(
        "/v1/wear/favorite", &body,
        [this](const std::string&, const std::string& answer) {
            return StandardParam(answer, [](const Envelope& envelope) {
                return Utils::ToParameter(PayloadText(envelope.Msg()));
            });
        },
        Method::Delete);
    paramCallBackQ.push_back(std::move(callback));
}
