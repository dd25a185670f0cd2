// Season pass, free package, product box and recharge reward requests, and the lobby's mission
// step.

#include <boost/json.hpp>

#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/MissionAnswers.h"
#include "player/state/missions/MissionRecords.h"

using namespace requests;

namespace {

struct ProductBody {
    std::string session;
    int product_id = 0;
};
BOOST_DESCRIBE_STRUCT(ProductBody, (), (session, product_id))

struct InappBoxBody {
    std::string session;
    std::uint64_t user_product_id = 0;
};
BOOST_DESCRIBE_STRUCT(InappBoxBody, (), (session, user_product_id))

struct SapphireRewardBody {
    std::string session;
    int reward_id = 0;
};
BOOST_DESCRIBE_STRUCT(SapphireRewardBody, (), (session, reward_id))

void StoreSeasonPass(const RecvGetSeasonPass& pass) {
    DataManager& data = DataManager::Instance();
    data.InitServerSeasonPass(pass.season_pass_data, false);
    data.InitServerSeasonPassQuest(&pass.season_pass_quest_list, false);
}

const boost::json::value* MsgKey(const boost::json::value& msg, const char* key) {
    return msg.is_object() ? msg.get_object().if_contains(key) : nullptr;
}

// What one step of the mission load does with a code-0 answer: it fills `msg`, and returns true
// when it has handed the callback on to the next step.
using MissionStepRead = std::function<bool(const Answer& answer, boost::json::object& msg,
                                           const ParamCallBack& callBack)>;

// A step of the mission load. Every outcome ends in the callback, given {"code": 0, "msg": msg}
// with as much as the steps read: an error code shows its popup, and an unreadable answer the
// code-500 popup here, since the transport's would drop the callback. That is why it is a
// handler of its own rather than a Reply.
NetworkManager::ParamHandler MissionStep(boost::json::object msg, MissionStepRead read) {
    return [msg = std::move(msg), read = std::move(read)](const std::string& sent,
                                                          const std::string& text,
                                                          const ParamCallBack& callBack) mutable {
        const std::optional<Envelope> envelope = NetworkManager::ReadEnvelope(text);
        if (envelope && envelope->code == 0) {
            if (read(Answer{*envelope, sent, text}, msg, callBack)) {
                return true;
            }
        } else {
            NetworkManager::Instance().CommonErrorPopup(
                envelope ? envelope->code : NetworkManager::kClientErrorCode, "");
        }
        if (callBack) {
            callBack(Utils::ToParameter(
                boost::json::serialize(boost::json::object{{"code", 0}, {"msg", msg}})));
        }
        return true;
    };
}

}  // namespace

void NetworkManager::RequestGetSeasonPass(ParamCallBack callback) {
    SendParam("/v1/season_pass" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  if (const auto pass = ReadPayload<RecvGetSeasonPass>(answer)) {
                      StoreSeasonPass(*pass);
                  }
                  return ParameterArray{};
              }),
              std::move(callback));
}

void NetworkManager::RequestPostSeasonPass(ParamCallBack callback) {
    SendParam("/v1/season_pass", SessionOnly{CurrentSession()}, Method::Post,
              Reply([](const Answer& answer) {
                  std::optional<RecvGetSeasonPass> read = ReadPayload<RecvGetSeasonPass>(answer);
                  if (!read) {
                      return Utils::ToParameter(RecvGetSeasonPass{});
                  }
                  RecvGetSeasonPass pass = std::move(*read);
                  StoreSeasonPass(pass);
                  return Utils::ToParameter(std::move(pass));
              }),
              std::move(callback));
}

void NetworkManager::RequestPostSeasonPassCash(ParamCallBack callback) {
    SendParam("/v1/season_pass/cash", SessionOnly{CurrentSession()}, Method::Post,
              Reply(PayloadText), std::move(callback));
}

void NetworkManager::RequestProvideItemFree(int productId, ParamCallBack callback) {
    SendParam("/v1/shop/free_package", ProductBody{CurrentSession(), productId}, Method::Post,
              Reply(TrueFlag).UpdateMissions(Mission::AfterCallBack), std::move(callback));
}

void NetworkManager::RequestPostInappBox(std::uint64_t mail_uId, ParamCallBack callback) {
    SendParam("/v1/shop/box", InappBoxBody{CurrentSession(), mail_uId}, Method::Post,
              Reply(Whole).UpdateMissions(Mission::AfterCallBack), std::move(callback));
}

void NetworkManager::RequestRechargeSapphireReward(int table_id, ParamCallBack callback) {
    SendParam("/v1/sapphire_reward", SapphireRewardBody{CurrentSession(), table_id}, Method::Post,
              Reply(WholeText), std::move(callback));
}

// The lobby's mission step waits for this: every path ends in the callback.
void NetworkManager::RequestGetAllMissionData(ParamCallBack callback) {
    SendParam(
        "/v1/achievement" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
        MissionStep(
            {},
            [this](const Answer& answer, boost::json::object& msg, const ParamCallBack& callBack) {
                if (const auto list =
                        answer::Read<RecvAchievementList>(answer.Msg(), "RequestGetAllMissionData")) {
                    DataManager::Instance().Apply(*list);
                }
                // The lobby's callback is handed the parts as they came.
                const boost::json::value* list = MsgKey(answer.Msg(), "user_achievement_data");
                msg["achv_data"] =
                    list != nullptr ? *list : boost::json::value(boost::json::array());
                GetAllMissionDaily(std::move(msg), callBack);
                return true;
            }),
        std::move(callback));
}

void NetworkManager::GetAllMissionDaily(boost::json::object msg, ParamCallBack callback) {
    SendParam("/v1/daily_mission" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              MissionStep(std::move(msg),
                          [](const Answer& answer, boost::json::object& msg, const ParamCallBack&) {
                              if (const auto list = answer::ReadMsg<RecvDailyMissionList>(
                                      answer.Root(), "GetAllMissionDaily")) {
                                  DataManager::Instance().Apply(*list);
                              }
                              const boost::json::value& payload = answer.Msg();
                              const boost::json::value* missions =
                                  MsgKey(payload, "user_daily_mission");
                              const boost::json::value* goals =
                                  MsgKey(payload, "user_daily_mission_goal_reward");
                              msg["daily_mission"] =
                                  missions != nullptr ? *missions : boost::json::array();
                              msg["goal_reward"] = goals != nullptr ? *goals : boost::json::array();
                              return false;
                          }),
              std::move(callback));
}

void NetworkManager::RequestGetInappBox(ParamCallBack callback) {
    // A GET with an empty object for its body, as the product box was always asked for.
    SendParam("/v1/shop/box" + Query(SessionOnly{CurrentSession()}), boost::json::object{},
              Method::Get, Reply(Whole), std::move(callback));
}
