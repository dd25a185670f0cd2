// Shop, lucky-draw and currency recharge requests.

#include <boost/json.hpp>

#include "engine/log.h"
#include "engine/web_request.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

using namespace requests;

namespace {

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

// A draw's answer is what the picks gave and what they cost: a payload without its picks or the
// player's new totals, or one that does not read, is unreadable (the transport's notice, whose
// confirm starts again from the title with the server's state). Taken as read it would leave the
// client holding the price and lacking the wears the server has handed over.
std::optional<ParameterArray> LuckyDrawRead(const Answer& answer) {
    boost::json::value parsed;
    const boost::json::value* msg = &answer.Msg();
    // The payload may come as the text of its object.
    if (const boost::json::string* text = msg->if_string()) {
        boost::system::error_code error;
        parsed = boost::json::parse(*text, error);
        if (error) {
            return std::nullopt;
        }
        msg = &parsed;
    }
    const boost::json::object* object = msg->if_object();
    const auto holdsObject = [object](std::string_view key) {
        const boost::json::value* value = object->if_contains(key);
        return value != nullptr && value->is_object();
    };
    if (object == nullptr || !holdsObject("collect_data") || !holdsObject("user_finance_data")) {
        return std::nullopt;
    }
    return Utils::ToParameter(answer.text, answer.sent);
}

// A purchase's answer is the record of what was bought: the wear's record (its id, the wear and
// the new count) or the item's new count. A payload without it, or one that does not read, is
// unreadable (the transport's notice, whose confirm starts again from the title with the server's
// state): the server has taken the price by then, and taken as read the purchase would overwrite
// the held wear's record with one of no id.
std::optional<ParameterArray> ShopBuyRead(const Answer& reply) {
    const answer::Tree msg(reply.Msg());
    const answer::Tree wear(answer::Key(msg, "purchased_wear"));
    const answer::Tree item(answer::Key(msg, "item_reward"));
    const bool wearRead = answer::StrictInt(wear, "id").value_or(0) > 0 &&
                          answer::StrictInt(wear, "wear_id") && answer::StrictInt(wear, "cnt");
    const bool itemRead = answer::StrictInt(item, "item_id") && answer::StrictInt(item, "cnt");
    if (!wearRead && !itemRead) {
        return std::nullopt;
    }
    const boost::json::value body = SentTree(reply.sent);
    return Utils::ToParameter(answer::Int(body, "product_id"), answer::Int(body, "cnt"),
                              reply.Root());
}

}  // namespace

void NetworkManager::RequestGetinfoGachaShop(ParamCallBack callback) {
    SendParam("/v1/lucky_shop" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Whole), std::move(callback));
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
              Reply(LuckyDrawRead), std::move(callback));
}

void NetworkManager::RequestGetLuckshopEvent(ParamCallBack callback) {
    SendParam("/v1/lucky_shop/event/" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  DataManager& data = DataManager::Instance();
                  data.leftGoldTicketCount = 0;
                  if (const boost::json::value* raffle = answer::Key(answer.Msg(), "raffle_cnt")) {
                      data.leftGoldTicketCount = raffle->is_int64()
                                                     ? static_cast<int>(raffle->get_int64())
                                                     : 0;
                  }
                  return Whole(answer);
              }),
              std::move(callback));
}

void NetworkManager::RequestShopBuyitem(int id, int count, int exhibit_type,
                                        ParamCallBack callback) {
    SendParam("/v1/shop",
              ShopBuyBody{CurrentSession(), std::to_string(id), std::to_string(count),
                          std::to_string(exhibit_type)},
              Method::Post, Reply(ShopBuyRead), std::move(callback));
}

void NetworkManager::RequestRechargeWealth(int rechargeType, NormalCallBack callback) {
    // RecvRequestRechangeWealth: the recharge popup applies the amount itself.
    SendNormal("/v1/recharge", RechargeBody{CurrentSession(), rechargeType}, Method::Post, Reply(),
               std::move(callback));
}

#ifdef RUNWAY_QA_TOOLS
void NetworkManager::RequestChangeWealth(const std::string& type, int count, int cost,
                                         ParamCallBack callback) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body[type] = count;
    // RecvRequestChangeWealth: the arguments travel with the request.
    SendParam(
        "/v1/user/" + engine::UrlEncode(strUserID), body, Method::Put,
        Reply([type, count, cost](const Answer&) { return Utils::ToParameter(type, count, cost); }),
        std::move(callback));
}
#endif

std::string NetworkManager::GetRafflePageUrl() const {
    return apiUri_v1 + "/v1/" + "raffle" +
           Query(RaffleQuery{DataManager::Instance().m_cMyInfo->user_id});
}
