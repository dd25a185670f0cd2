// Inventory checksum, asset size and catalogue link requests.

#include <boost/describe/enum_to_string.hpp>

#include "core/GameManager.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"

using namespace requests;

namespace {

// The server's answer when its copy of the inventory has another checksum: expected, no popup.
constexpr int kChecksumMismatch = 10001;

struct ChecksumBody {
    std::string session;
    std::int64_t checksum = 0;
};
BOOST_DESCRIBE_STRUCT(ChecksumBody, (), (session, checksum))

struct BrandLinkQuery {
    std::string lang_code;
    int wear_id = 0;
};
BOOST_DESCRIBE_STRUCT(BrandLinkQuery, (), (lang_code, wear_id))

}  // namespace

void NetworkManager::RequestPostChecksumWear(ParamCallBack callback, std::int64_t checksum) {
    RequestPostChecksum("/v1/checksum/wear", std::move(callback), checksum);
}

void NetworkManager::RequestPostChecksumItem(ParamCallBack callback, std::int64_t checksum) {
    RequestPostChecksum("/v1/checksum/item", std::move(callback), checksum);
}

void NetworkManager::RequestPostChecksumSkillCard(ParamCallBack callback, std::int64_t checksum) {
    RequestPostChecksum("/v1/checksum/skillcard", std::move(callback), checksum);
}

void NetworkManager::RequestPostChecksum(const std::string& path, ParamCallBack callback,
                                         std::int64_t checksum) {
    // A mismatch is an answer, not an error: the caller downloads that inventory again.
    SendParam(path, ChecksumBody{CurrentSession(), checksum}, Method::Post,
              Reply([](const Answer& answer) {
                  return Utils::ToParameter(answer.Code() == 0);
              }).Accept(kChecksumMismatch),
              std::move(callback));
}

void NetworkManager::RequestAssetBundleSize(ParamCallBack callback) {
    // A GET without a query: the session travels only in the body.
    SendParam(
        "/v1/file_size", SessionOnly{CurrentSession()}, Method::Get,
        Reply([](const Answer& answer) {
            const boost::json::value& msg = answer.Msg();
            DataManager::Instance().InitAssetBundleSizeData(
                msg.is_string() ? std::string(msg.get_string()) : boost::json::serialize(msg));
            return ParameterArray{};
        }),
        std::move(callback));
}

std::string NetworkManager::GetBrandLink(int wearId) const {
    // The catalogue is a public page opened in a browser, whose history and address bar keep the
    // address: the session never goes into it. Every value is encoded as a query component.
    const BrandLinkQuery query{
        boost::describe::enum_to_string(GameManager::Instance().language, "None"), wearId};
    return apiUri_v1 + "/v1/catalogue" + Query(query);
}
