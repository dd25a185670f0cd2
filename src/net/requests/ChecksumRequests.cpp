// Inventory checksum, asset size and catalogue link requests.

#include <boost/describe/enum_to_string.hpp>

#include "core/GameManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"

void NetworkManager::RequestAssetBundleSize(ParamCallBack callback) {
    // A GET without a query: the session travels only in the body.
    boost::json::object body;
    body["session"] = GameManager::Instance().GetSession();
    Send(
        "/v1/file_size", &body,
        [this](const std::string&, const std::string& answer) {
            return StandardParam(answer, [](const Envelope& envelope) {
                const boost::json::value& msg = envelope.Msg();
                DataManager::Instance().InitAssetBundleSizeData(
                    msg.is_string() ? std::string(msg.get_string()) : boost::json::serialize(msg));
                return ParameterArray{};
            });
        },
        Method::Get);
    paramCallBackQ.push_back(std::move(callback));
}

std::string NetworkManager::GetBrandLink(int wearId) const {
    const char* language =
        boost::describe::enum_to_string(GameManager::Instance().language, "None");
    return apiUri_v1 + "/v1/" + "catalogue" + "?session=" + GameManager::Instance().GetSession() +
           "&lang_code=" + language + "&wear_id=" + std::to_string(wearId);
}
