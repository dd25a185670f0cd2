// The verification of a store purchase by the game server.

#include <boost/describe/class.hpp>

#include "net/InAppRecords.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"

using namespace requests;

namespace {

struct VerifyInappBody {
    std::string session;
    int product_map_id = 0;
    std::string receipt;
    std::string signature;
};
BOOST_DESCRIBE_STRUCT(VerifyInappBody, (), (session, product_map_id, receipt, signature))

// The verify's answer is the grant: a payload without its reward, or one that does not read, is
// unreadable (the transport's notice) rather than a grant of nothing, after which the store's
// sale would be finished and the server's grant unknown to the client.
std::optional<ParameterArray> VerifyRead(const Answer& answer) {
    const boost::json::object* msg = answer.Msg().if_object();
    const boost::json::value* reward = msg != nullptr ? msg->if_contains("reward_result") : nullptr;
    if (reward == nullptr || !reward->is_object()) {
        return std::nullopt;
    }
    return Record<RecvInappPurchaseVerify>(answer);
}

}  // namespace

void NetworkManager::RequestVerifyInappPurchase(int productMapId, const std::string& receipt,
                                                const std::string& signature,
                                                ParamCallBack callback) {
    SendParam("/v1/shop/inapp/verify",
              VerifyInappBody{CurrentSession(), productMapId, receipt, signature}, Method::Post,
              Reply(VerifyRead).OnError(CallBackWithCode),
              std::move(callback));
}
