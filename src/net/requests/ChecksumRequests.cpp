// Inventory checksum, asset size and catalogue link requests.

#include <boost/describe/enum_to_string.hpp>

#include "core/GameManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"

void NetworkManager::RequestAssetBundleSize(ParamCallBack callback) {
    // A GET without a query: the session travels only in the body.
    SendParam(
        "/v1/file_size", SessionOnly{GameManager::Instance().GetSession()}, Method::Get,
        StandardParam([](const Envelope& envelope) {
            const boost::json::value& msg = envelope.Msg();
            DataManager::Instance().InitAssetBundleSizeData(
                msg.is_string() ? std::string(msg.get_string()) : boost::json::serialize(msg));
            return ParameterArray{};
        }),
        std::move(callback));
}

std::string NetworkManager::GetBrandLink(int wearId) const {
    const char* language =
        boost::describe::enum_to_string(GameManager::Instance().language, "None");
    return apiUri_v1 + "/v1/" + "catalogue" + "?session=" + GameManager::Instance().GetSession() +
           "&lang_code=" + language + "&wear_id=" + std::to_string(wearId);
}
