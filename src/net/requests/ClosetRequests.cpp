// Closet, collection and brand requests.

#include <initializer_list>
#include <optional>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"

using namespace requests;

namespace {

bool IsWholeNumber(const boost::json::value& value) {
    return value.is_int64() || value.is_uint64();
}

bool RowsHoldNumbers(const boost::json::value& rows, std::initializer_list<const char*> keys) {
    const boost::json::array* list = rows.if_array();
    if (list == nullptr) {
        return false;
    }
    for (const boost::json::value& entry : *list) {
        const boost::json::object* row = entry.if_object();
        if (row == nullptr) {
            return false;
        }
        for (const char* key : keys) {
            const boost::json::value* value = row->if_contains(key);
            if (value == nullptr || !IsWholeNumber(*value)) {
                return false;
            }
        }
    }
    return true;
}

// A set's reward names what it grants, each part of its kind: a payload with none of the reward
// keys, or with one of another kind, is unreadable rather than a reward of nothing, since the
// server has paid it either way.
bool ReadsAsSetReward(const boost::json::value& msg) {
    const boost::json::object* reward = msg.if_object();
    if (reward == nullptr) {
        return false;
    }
    bool grants = false;
    for (const char* key : {"coin", "free_sapphire", "inapp_sapphire", "princess_coin", "wear_ticket_reward",
                            "item_ticket_reward"}) {
        if (const boost::json::value* value = reward->if_contains(key)) {
            if (!IsWholeNumber(*value)) {
                return false;
            }
            grants = true;
        }
    }
    if (const boost::json::value* wears = reward->if_contains("set_reward")) {
        if (!RowsHoldNumbers(*wears, {"id", "wear_id", "cnt"})) {
            return false;
        }
        grants = true;
    }
    if (const boost::json::value* items = reward->if_contains("item_reward")) {
        if (!RowsHoldNumbers(*items, {"item_id", "cnt"})) {
            return false;
        }
        grants = true;
    }
    return grants;
}

// The set is already complete on the server: as good as completing it now.
constexpr int kSetAlreadyComplete = 7002;

struct DisposeBody {
    std::string session;
    int target_wear_id = 0;
    int dispose_quantity = 0;
};
BOOST_DESCRIBE_STRUCT(DisposeBody, (), (session, target_wear_id, dispose_quantity))

struct SellBody {
    std::string session;
    int item_id = 0;
    int cnt = 0;
};
BOOST_DESCRIBE_STRUCT(SellBody, (), (session, item_id, cnt))

struct SetTableQuery {
    std::string session;
    int set_table_id = 0;
};
BOOST_DESCRIBE_STRUCT(SetTableQuery, (), (session, set_table_id))

struct SetCompleteBody {
    std::string session;
    std::string set_table_id;
};
BOOST_DESCRIBE_STRUCT(SetCompleteBody, (), (session, set_table_id))

struct BrandBody {
    std::string session;
    std::string brand_id;
};
BOOST_DESCRIBE_STRUCT(BrandBody, (), (session, brand_id))

// The count sold, taken off the item the body that went out names.
void TakeSoldItems(const std::string& sent) {
    SellBody body;
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(sent, error);
    if (error || !engine::ReadRecord(json, body)) {
        return;
    }
    DataManager& data = DataManager::Instance();
    ServerItemData* item = data.GetServerItemData(body.item_id);
    if (item == nullptr) {
        // The popup offers only owned items; one gone meanwhile has nothing left to take from.
        engine::Log::Error("NetworkManager",
                           "RecvClosetItemSell : no item " + std::to_string(body.item_id));
        return;
    }
    ServerItemData sold = *item;
    sold.cnt -= body.cnt;
    data.RefreshItem(sold);
}

}  // namespace

void NetworkManager::RequestBatchDispose(const std::map<int, int>& wearIDDic,
                                         ParamCallBack callback) {
    boost::json::array list;
    for (const auto& [wearId, count] : wearIDDic) {
        if (count == 0) {
            continue;
        }
        list.push_back(boost::json::object{{"target_wear_id", wearId}, {"dispose_quantity", count}});
    }
    boost::json::object body;
    body["session"] = CurrentSession();
    body["dispose_list"] = std::move(list);
    SendParam("/v1/dispose/package", body, Method::Post, Reply(WholeText), std::move(callback));
}

void NetworkManager::RequestDispose(int target_wear_id, int dispose_quantity,
                                    ParamCallBack callback) {
    SendParam("/v1/dispose", DisposeBody{CurrentSession(), target_wear_id, dispose_quantity},
              Method::Post, Reply(WholeText), std::move(callback));
}

void NetworkManager::RequestClosetItemSell(int item_id, int cnt, ParamCallBack callback) {
    // The count sold is read back from the body that went out, as the answer does not repeat it.
    SendParam("/v1/sell", SellBody{CurrentSession(), item_id, cnt}, Method::Post,
              Reply([](const Answer& answer) {
                  TakeSoldItems(answer.sent);
                  return WholeText(answer);
              }),
              std::move(callback));
}

void NetworkManager::RequestGetCollectionReward(int set_table_id, ParamCallBack callback) {
    SendParam("/v1/collection/reward" + Query(SetTableQuery{CurrentSession(), set_table_id}),
              nullptr, Method::Get,
              Reply([](const Answer& answer) -> std::optional<ParameterArray> {
                  if (!ReadsAsSetReward(answer.Msg())) {
                      return std::nullopt;
                  }
                  return Whole(answer);
              }),
              std::move(callback));
}

void NetworkManager::RequestCollectionSetComplete(int set_table_id, ParamCallBack callback) {
    SendParam("/v1/collection/setcomplete",
              SetCompleteBody{CurrentSession(), std::to_string(set_table_id)}, Method::Post,
              Reply([](const Answer& answer) -> std::optional<ParameterArray> {
                  if (answer.Code() == kSetAlreadyComplete) {
                      engine::Log::Debug("NetworkManager",
                                         "RecvCollectionSetComplete : the set is already complete");
                      return Whole(answer);
                  }
                  // The server has marked the set: an answer without the set's record does not
                  // tell the client so, and is unreadable (the transport's notice) rather than a
                  // report that changed nothing, which the next report would find refused.
                  const boost::json::array* sets = answer.Msg().if_array();
                  const boost::json::object* set =
                      sets != nullptr && !sets->empty() ? (*sets)[0].if_object() : nullptr;
                  const boost::json::value* done =
                      set != nullptr ? set->if_contains("set_accomplished_yn") : nullptr;
                  if (done == nullptr || !done->is_string()) {
                      return std::nullopt;
                  }
                  return Whole(answer);
              })
                  .Accept(kSetAlreadyComplete)
                  // The collection popup waits for this answer: it hears the failure.
                  .OnError([](const Answer& answer, const ParamCallBack& callBack) {
                      engine::Log::Error("NetworkManager",
                                         "NetworkManager::RecvCollectionSetComplete " +
                                             std::to_string(answer.Code()));
                      CallBackWith(Utils::ToParameter(false))(answer, callBack);
                  }),
              std::move(callback));
}

void NetworkManager::RequestBrandFollowList(ParamCallBack callBack) {
    SendParam("/v1/brand/follow" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  std::vector<int> brands;
                  const boost::json::value& msg = answer.Msg();
                  const boost::json::value* list =
                      msg.is_object() ? msg.get_object().if_contains("following_brand") : nullptr;
                  if (list != nullptr && list->is_array()) {
                      for (const boost::json::value& element : list->get_array()) {
                          const boost::json::value* id =
                              element.is_object() ? element.get_object().if_contains("brand_id")
                                                  : nullptr;
                          brands.push_back(Utils::IntConvert(
                              id != nullptr ? JsonScalarText(*id) : std::nullopt));
                      }
                  }
                  return Utils::ToParameter(std::move(brands));
              }),
              std::move(callBack));
}

void NetworkManager::RequestGetCollection(ParamCallBack callBack) {
    SendParam("/v1/collection" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Whole), std::move(callBack));
}

void NetworkManager::RequestGetBrandFollow(ParamCallBack callBack) {
    SendParam("/v1/brand/follow" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Whole), std::move(callBack));
}

void NetworkManager::RequestBrandFollow(int brand_id, ParamCallBack callBack) {
    // The brand rides in the handler rather than in a shared field (selectbrandId), so a follow
    // and an unfollow queued together each call back with their own brand.
    SendParam("/v1/brand/follow", BrandBody{CurrentSession(), std::to_string(brand_id)},
              Method::Post, Reply([brand_id](const Answer&) {
                  return Utils::ToParameter(brand_id);
              }),
              std::move(callBack));
}

void NetworkManager::RequestBrandUnFollow(int brand_id, ParamCallBack callBack) {
    SendParam("/v1/brand/follow", BrandBody{CurrentSession(), std::to_string(brand_id)},
              Method::Delete, Reply([brand_id](const Answer&) {
                  return Utils::ToParameter(brand_id);
              }),
              std::move(callBack));
}
