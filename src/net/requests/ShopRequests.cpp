// Shop, lucky-draw and currency recharge requests.

#include <boost/json.hpp>

#include "engine/log.h"
#include "engine/web_request.h"
#include "net/NetworkManager.h"
#include "net/requests/RequestHelpers.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

using requests::SentTree;
using requests::CurrentSession;

constexpr const char* kTag = "NetworkManager";

bool IsEventDraw(int type) {
    return type == 4 || type == 5;
}

struct ShopBuyBody {
    std::string session;
    std::string product_id;
    std::string cnt;
    std::string exhibit_type;
};
BOOST_DESCRIBE_STRUCT(ShopBuyBody, (), (session, product_id, cnt, exhibit_type))

struct RechargeBody {
    std::string session;
    int recharge_id = 0;
};
BOOST_DESCRIBE_STRUCT(RechargeBody, (), (session, recharge_id))

struct RaffleQuery {
    std::string user_id;
};
BOOST_DESCRIBE_STRUCT(RaffleQuery, (), (user_id))

}  // namespace

void NetworkManager::RequestGetinfoGachaShop(ParamCallBack callback) {
    SendParam("/v1/lucky_shop" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              StandardParam(EnvelopeShape), std::move(callback));
}

void NetworkManager::RequestPostLuckyShop(int id, int ticketid, ParamCallBack callback) {
    const auto& rows = TableManager::Instance().luckyShopDic;
    const auto row = rows.find(id);
    int type = 0;
    if (row != rows.end()) {
        type = row->second.type;
    } else {
        engine::Log::Error(kTag, "can not found lucky shop id : " + std::to_string(id));
    }
    boost::json::object body;
    body["session"] = CurrentSession();
    body["product_id"] = id;
    if (ticketid != -1) {
        body["ticket_id"] = ticketid;
    }
    if (IsEventDraw(type)) {
        body["shop_type"] = type;
    }
    // RecvPostLuckySHop: the gacha controller reads both texts itself.
    SendParam(IsEventDraw(type) ? "/v1/lucky_shop/event" : "/v1/lucky_shop", body, Method::Post,
              [](const std::string& sent, const std::string& answer,
                 const ParamCallBack& callBack) {
                  const std::optional<Envelope> envelope = ReadEnvelope(answer);
                  if (!envelope) {
                      return false;
                  }
                  if (envelope->code != 0) {
                      NetworkManager::Instance().CommonErrorPopup(envelope->code, "");
                      return true;
                  }
                  if (callBack) {
                      callBack(Utils::ToParameter(answer, sent));
                  }
                  return true;
              },
              std::move(callback));
}

void NetworkManager::RequestGetLuckshopEvent(ParamCallBack callback) {
    SendParam("/v1/lucky_shop/event/" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              StandardParam([](const Envelope& envelope) {
                  DataManager& data = DataManager::Instance();
                  data.leftGoldTicketCount = 0;
                  if (const boost::json::value* raffle = answer::Key(envelope.Msg(), "raffle_cnt")) {
                      data.leftGoldTicketCount = raffle->is_int64()
                                                     ? static_cast<int>(raffle->get_int64())
                                                     : 0;
                  }
                  return EnvelopeShape(envelope);
              }),
              std::move(callback));
}

void NetworkManager::RequestShopBuyitem(int id, int count, int exhibit_type,
                                        ParamCallBack callback) {
    SendParam("/v1/shop",
              ShopBuyBody{CurrentSession(), std::to_string(id), std::to_string(count),
                          std::to_string(exhibit_type)},
              Method::Post,
              StandardParam([](const Envelope& envelope, const std::string& sent) {
                  const boost::json::value body = SentTree(sent);
                  return Utils::ToParameter(answer::Int(body, "product_id"),
                                            answer::Int(body, "cnt"), envelope.root);
              }),
              std::move(callback));
}

void NetworkManager::RequestRechargeWealth(int rechargeType, NormalCallBack callback) {
    // RecvRequestRechangeWealth: the recharge popup applies the amount itself.
    SendNormal("/v1/recharge", RechargeBody{CurrentSession(), rechargeType}, Method::Post,
               StandardNormal(), std::move(callback));
}

#ifdef RUNWAY_QA_TOOLS
void NetworkManager::RequestChangeWealth(const std::string& type, int count, int cost,
                                         ParamCallBack callback) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body[type] = count;
    // RecvRequestChangeWealth: the arguments travel with the request.
    SendParam("/v1/user/" + engine::UrlEncode(strUserID), body, Method::Put,
              StandardParam([type, count, cost](const Envelope&) {
                  return Utils::ToParameter(type, count, cost);
              }),
              std::move(callback));
}
#endif

std::string NetworkManager::GetRafflePageUrl() const {
    return apiUri_v1 + "/v1/" + "raffle" +
           Query(RaffleQuery{DataManager::Instance().m_cMyInfo->user_id});
}
