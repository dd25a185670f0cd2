// Soul exchange, secret lab and designer theatre requests.

#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"

using namespace requests;

namespace {

// The answer to a conversation is to be played again: no error for the player.
constexpr int kReplayConversation = 57002;

// Shared by the soul and the desire exchange, whose requests differ in their path and in the
// record read from the answer, not in what they send.
struct ExchangeBody {
    std::string session;
    int exchange_id = 0;
    int request_cnt = 0;
};
// The list is written as a nested array, so its element type needs its own JSON conversion as well
// as the description of this struct.
struct PotionBody {
    std::string session;
    std::vector<ReqPostSecretLabPotionGoodsList> goods_list;
};
struct MaterialBody {
    std::string session;
    int recipe_id = 0;
    int cnt = 0;
};
struct ConversationBody {
    std::string session;
    int designer_id = 0;
    int ans = 0;
};
struct DigBody {
    std::string session;
    int dig_id = 0;
};
struct ShovelBody {
    std::string session;
    int recharge_type = 0;
    int cnt = 0;
};
struct SewingBody {
    std::string session;
    int sewing_id = 0;
};

// The descriptions stay in the same namespace as the structs, where Boost.Describe looks them up.
// The names listed become the JSON keys, so they have to match what the server expects.
BOOST_DESCRIBE_STRUCT(ExchangeBody, (), (session, exchange_id, request_cnt))
BOOST_DESCRIBE_STRUCT(PotionBody, (), (session, goods_list))
BOOST_DESCRIBE_STRUCT(MaterialBody, (), (session, recipe_id, cnt))
BOOST_DESCRIBE_STRUCT(ConversationBody, (), (session, designer_id, ans))
BOOST_DESCRIBE_STRUCT(DigBody, (), (session, dig_id))
BOOST_DESCRIBE_STRUCT(ShovelBody, (), (session, recharge_type, cnt))
BOOST_DESCRIBE_STRUCT(SewingBody, (), (session, sewing_id))

}  // namespace

// The callback comes first here and in RequestPostDesireExchange, while the other requests in this
// group take it last. The answer's handling is built by RecvPostSoulExchange.
void NetworkManager::RequestPostSoulExchange(ParamCallBack _callback, int id, int reuqest_cnt) {
    SendParam("/v1/soul_exchange", ExchangeBody{CurrentSession(), id, reuqest_cnt}, Method::Post,
              RecvPostSoulExchange(), std::move(_callback));
}

// Builds a new handler for each request and keeps no state in the manager. The mission update is
// set to BeforeCallBack, unlike the secret lab requests, which use AfterCallBack.
NetworkManager::ParamHandler NetworkManager::RecvPostSoulExchange() {
    return Reply(Record<RecvSoulExchange>).UpdateMissions(Mission::BeforeCallBack);
}

void NetworkManager::RequestPostDesireExchange(ParamCallBack _callback, int id, int reuqest_cnt) {
    SendParam("/v1/desire_exchange", ExchangeBody{CurrentSession(), id, reuqest_cnt}, Method::Post,
              RecvPostDesireExchange(), std::move(_callback));
}

// Same shape as RecvPostSoulExchange with its own record type, so a change in the order of mission
// update and callback probably belongs in both.
NetworkManager::ParamHandler NetworkManager::RecvPostDesireExchange() {
    return Reply(Record<RecvDesireExchange>).UpdateMissions(Mission::BeforeCallBack);
}

void NetworkManager::RequestPostSecretLabPotion(
    const std::vector<ReqPostSecretLabPotionGoodsList>& goods_list, ParamCallBack _callback) {
    SendParam("/v1/secret_lab/potion", PotionBody{CurrentSession(), goods_list}, Method::Post,
              Reply(Record<RecvPostSecretLabPotion>).UpdateMissions(Mission::AfterCallBack),
              std::move(_callback));
}

// The caller is also called when the request fails or its payload cannot be read, with an empty
// array in both cases. It must therefore check that the array holds something before taking the
// record from it.
void NetworkManager::RequestPostSecretLabMaterial(int recipe_id, int cnt, ParamCallBack _callback) {
    SendParam("/v1/secret_lab/material", MaterialBody{CurrentSession(), recipe_id, cnt},
              Method::Post,
              Reply(Record<RecvPostSecretLabMaterial>)
                  .UpdateMissions(Mission::AfterCallBack)
                  .OnError(CallBackWith({}))
                  .OnUnreadable([](const ParamCallBack& callBack) {
                      // The callback is optional, and calling an unset one would fail, so it is
                      // tested first.
                      if (callBack) {
                          callBack({});
                      }
                  }),
              std::move(_callback));
}

// Fetches the theatre state and refreshes the copy in DataManager that the later theatre answers
// update piece by piece.
void NetworkManager::RequestGetTheatre(ParamCallBack _callback) {
    SendParam("/v1/theatre" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  std::optional<RecvGetTheatre> read = ReadPayload<RecvGetTheatre>(answer);
                  // An unreadable payload still reaches the caller, as a default record. The
                  // stored theatre data is left as it was, so a bad answer does not wipe it.
                  if (!read) {
                      return Utils::ToParameter(RecvGetTheatre{});
                  }
                  RecvGetTheatre record = std::move(*read);
                  // The copy into the store has to come before the move below; the other way round
                  // would store a moved-from record.
                  DataManager::Instance().serverTheatreData = record;
                  return Utils::ToParameter(std::move(record));
              }),
              std::move(_callback));
}

void NetworkManager::RequestPostTheatre(int designer_id, int ans, ParamCallBack _callback) {
    // A moved-on conversation has paid the chat's reward when it answers: an answer without its
    // reward place (an object, empty when the chat pays nothing) is unreadable, so the failure
    // path brings the purse back rather than the coins going missing.
    SendParam("/v1/theatre", ConversationBody{CurrentSession(), designer_id, ans}, Method::Post,
              Reply([](const Answer& answer) -> std::optional<ParameterArray> {
                  // This test comes before the payload checks because a replay answer need not
                  // carry a reward and would otherwise be refused as unreadable.
                  // Accept(kReplayConversation) below lets the code reach this handler. The caller
                  // tells the cases apart by the first value: true with an empty second value
                  // means replay, false comes with the record.
                  if (answer.Code() == kReplayConversation) {
                      return ParameterArray{std::any(true), std::any()};
                  }
                  const boost::json::object* msg = answer.Msg().if_object();
                  // The reward is looked up in the raw JSON, apart from the typed read. An empty
                  // object passes, while a missing key, a null or an array makes the answer
                  // unreadable.
                  const boost::json::value* reward =
                      msg != nullptr ? msg->if_contains("reward_data") : nullptr;
                  std::optional<RecvPostTheatre> read = ReadPayload<RecvPostTheatre>(answer);
                  if (!read || reward == nullptr || !reward->is_object()) {
                      return std::nullopt;
                  }
                  RecvPostTheatre record = std::move(*read);
                  // Only the mission progress is replaced; the rest of the stored theatre data
                  // stays. It is copied here because the record is moved into the result just
                  // below. A replay or an unreadable answer returns earlier and changes nothing in
                  // the store.
                  DataManager::Instance().serverTheatreData.mission_prog_data =
                      record.user_mission_prog_data;
                  return ParameterArray{std::any(false), std::any(std::move(record))};
              }).Accept(kReplayConversation),
              std::move(_callback));
}

void NetworkManager::RequestPostTheatreGarden(int dig_id, ParamCallBack _callback) {
    // The server has paid the dug item when it answers: an answer that does not name it is
    // unreadable, so the failure path brings the cache back rather than the item going missing.
    SendParam("/v1/theatre/garden", DigBody{CurrentSession(), dig_id}, Method::Post,
              Reply([](const Answer& answer) -> std::optional<ParameterArray> {
                  const boost::json::object* msg = answer.Msg().if_object();
                  const boost::json::value* reward =
                      msg != nullptr ? msg->if_contains("reward_data") : nullptr;
                  // The order of the tests matters: get_object needs a value already known to be
                  // an object. Unlike the conversation's reward, an empty object is refused here,
                  // because item_id must be present. The key's presence is all that is tested;
                  // reading its value is left to Record.
                  if (reward == nullptr || !reward->is_object() ||
                      !reward->get_object().contains("item_id")) {
                      return std::nullopt;
                  }
                  return Record<RecvPostTheatreGarden>(answer);
              }),
              std::move(_callback));
}

// Resets the garden, then brings the purse and the stored garden in line with the answer before
// the caller hears of it.
void NetworkManager::RequestPutTheatreGarden(ParamCallBack _callback) {
    SendParam("/v1/theatre/garden", SessionOnly{CurrentSession()}, Method::Put,
              Reply([](const Answer& answer) {
                  std::optional<RecvPutTheatreGarden> read = ReadPayload<RecvPutTheatreGarden>(answer);
                  // An unreadable payload gives the caller a default record and returns before the
                  // purse or the stored garden is touched.
                  if (!read) {
                      return Utils::ToParameter(RecvPutTheatreGarden{});
                  }
                  const RecvPutTheatreGarden record = std::move(*read);
                  DataManager& data = DataManager::Instance();
                  // The sapphire totals are optional in the answer. Without them the purse is left
                  // alone, but the garden below is still replaced.
                  if (record.user_sapphire_data) {
                      // The reset's price is what each pool lost against the stored pools.
                      PlayerData& account = *data.m_cMyInfo;
                      // The answer holds what is left, not the price. With 100 free sapphires
                      // stored and 70 in the answer, freeSpent is 30; an unchanged paid pool gives
                      // an inappSpent of 0. Both differences are taken before either Use call, so
                      // the first call cannot affect the second amount.
                      const int freeSpent =
                          account.free_sapphire - record.user_sapphire_data->free_sapphire;
                      const int inappSpent =
                          account.inapp_sapphire - record.user_sapphire_data->inapp_sapphire;
                      // A pool whose total did not fall makes no call, so neither Use method
                      // receives zero or a negative amount.
                      if (freeSpent > 0) {
                          account.UseFreeSapphire(freeSpent);
                      }
                      if (inappSpent > 0) {
                          account.UseInappSapphire(inappSpent);
                      }
                  }
                  // The new garden and the cleared dig history go together: digs kept from the old
                  // garden would otherwise be read against the new one.
                  data.serverTheatreData.garden_data = record.user_garden_data;
                  data.serverTheatreData.dig_history.clear();
                  return Utils::ToParameter(record);
              }),
              std::move(_callback));
}

void NetworkManager::RequestPostTheatreShovel(int recharge_type, int cnt, ParamCallBack _callback) {
    SendParam("/v1/theatre/shovel", ShovelBody{CurrentSession(), recharge_type, cnt}, Method::Post,
              RecvPostTheatreShovel(), std::move(_callback));
}

// Passes the payload on without naming a record type, and asks for no mission update. Nothing is
// written to the stored theatre data here, so a new shovel count has to be taken from the answer
// by the caller.
NetworkManager::ParamHandler NetworkManager::RecvPostTheatreShovel() {
    return Reply(Payload);
}

// Hands the caller the typed record and, unlike the garden reset, does not update
// serverTheatreData in this method.
void NetworkManager::RequestPostTheatreSewing(int sewing_id, ParamCallBack _callback) {
    SendParam("/v1/theatre/sewing", SewingBody{CurrentSession(), sewing_id}, Method::Post,
              Reply(Record<RecvPostTheatreSewing>), std::move(_callback));
}
