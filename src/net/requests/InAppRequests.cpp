// The verification of a store purchase by the game server.

#include <boost/describe/class.hpp>

#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "shop/inapp/InAppRecords.h"

using namespace requests;

namespace {

struct VerifyInappBody {
    std::string session;
    int product_map_id = 0;
    std::string receipt;
    std::string signature;
};
BOOST_DESCRIBE_STRUCT(VerifyInappBody, (), (session, product_map_id, receipt, signature))

}  // namespace

void NetworkManager::RequestVerifyInappPurchase(int productMapId, const std::string& receipt,
                                                const std::string& signature,
                                                ParamCallBack callback) {
    SendParam("/v1/shop/inapp/verify",
              VerifyInappBody{CurrentSession(), productMapId, receipt, signature}, Method::Post,
              Reply(Record<RecvInappPurchaseVerify>).OnError(CallBackWithCode),
              std::move(callback));
}
