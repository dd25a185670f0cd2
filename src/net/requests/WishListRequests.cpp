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

ParameterArray PayloadTextShape(const NetworkManager::Envelope& envelope) {
    return Utils::ToParameter(PayloadText(envelope.Msg()));
}

struct WearFavoriteBody {
    std::string session;
    int target_wear_id = 0;
};
BOOST_DESCRIBE_STRUCT(WearFavoriteBody, (), (session, target_wear_id))

}  // namespace

void NetworkManager::RequestPostWearFavorite(ParamCallBack callback, int wear_id) {
    SendParam("/v1/wear/favorite", WearFavoriteBody{GameManager::Instance().GetSession(), wear_id},
              Method::Post, StandardParam(PayloadTextShape), std::move(callback));
}

void NetworkManager::RequestDeleteWearFavorite(ParamCallBack callback, int wear_id) {
    SendParam("/v1/wear/favorite", WearFavoriteBody{GameManager::Instance().GetSession(), wear_id},
              Method::Delete, StandardParam(PayloadTextShape), std::move(callback));
}
