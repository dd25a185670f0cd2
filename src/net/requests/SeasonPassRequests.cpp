// Season pass, free package, product box and recharge reward requests, and the lobby's mission
// step.

#include <boost/json.hpp>

#include "missions/MissionRecords.h"
#include "net/NetworkManager.h"
#include "net/requests/RequestHelpers.h"
#include "net/requests/RequestShapes.h"
#include "player/DataManager.h"

namespace {

using requests::CurrentSession;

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

}  // namespace

void NetworkManager::RequestGetSeasonPass(ParamCallBack callback) {
    SendParam("/v1/season_pass" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              StandardParam([](const Envelope& envelope) {
                  StoreSeasonPass(requests::ReadPayload<RecvGetSeasonPass>(envelope));
                  return ParameterArray{};
              }),
              std::move(callback));
}

void NetworkManager::RequestPostSeasonPass(ParamCallBack callback) {
    SendParam("/v1/season_pass", SessionOnly{CurrentSession()}, Method::Post,
              StandardParam([](const Envelope& envelope) {
                  RecvGetSeasonPass pass = requests::ReadPayload<RecvGetSeasonPass>(envelope);
                  StoreSeasonPass(pass);
                  return Utils::ToParameter(std::move(pass));
              }),
              std::move(callback));
}

void NetworkManager::RequestPostSeasonPassCash(ParamCallBack callback) {
    SendParam("/v1/season_pass/cash", SessionOnly{CurrentSession()}, Method::Post,
              StandardParam(requests::RecordText), std::move(callback));
}

void NetworkManager::RequestProvideItemFree(int productId, ParamCallBack callback) {
    SendParam("/v1/shop/free_package", ProductBody{CurrentSession(), productId}, Method::Post,
              MissionParam([](const Envelope&) { return Utils::ToParameter(true); }, false),
              std::move(callback));
}

void NetworkManager::RequestPostInappBox(std::uint64_t mail_uId, ParamCallBack callback) {
    SendParam("/v1/shop/box", InappBoxBody{CurrentSession(), mail_uId}, Method::Post,
              MissionParam(EnvelopeShape, false), std::move(callback));
}

void NetworkManager::RequestRechargeSapphireReward(int table_id, ParamCallBack callback) {
    SendParam("/v1/sapphire_reward", SapphireRewardBody{CurrentSession(), table_id}, Method::Post,
              TextParam(), std::move(callback));
}

// The lobby's mission step waits for this: every path ends in the callback.
void NetworkManager::RequestGetAllMissionData(ParamCallBack callback) {
    SendParam(
        "/v1/achievement" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
        [this](const std::string&, const std::string& answer, const ParamCallBack& callBack) {
            boost::json::object msg;
            const std::optional<Envelope> envelope = ReadEnvelope(answer);
            if (envelope && envelope->code == 0) {
                const boost::json::value* list =
                    MsgKey(envelope->Msg(), "user_achievement_data");
                const boost::json::value achievements =
                    list != nullptr ? *list : boost::json::value(boost::json::array());
                DataManager::Instance().InitAchievementData(achievements, false);
                msg["achv_data"] = achievements;
                GetAllMissionDaily(std::move(msg), callBack);
                return true;
            }
            if (envelope) {
                CommonErrorPopup(envelope->code, "");
            } else {
                CommonErrorPopup(kClientErrorCode, "");
            }
            if (callBack) {
                callBack(Utils::ToParameter(
                    boost::json::serialize(boost::json::object{{"code", 0}, {"msg", msg}})));
            }
            return true;
        },
        std::move(callback));
}

void NetworkManager::GetAllMissionDaily(boost::json::object msg, ParamCallBack callback) {
    SendParam(
        "/v1/daily_mission" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
        [this, msg = std::move(msg)](const std::string&, const std::string& answer,
                                     const ParamCallBack& callBack) mutable {
            const std::optional<Envelope> envelope = ReadEnvelope(answer);
            if (envelope && envelope->code == 0) {
                DataManager::Instance().InitDailyMissionData(envelope->root);
                const boost::json::value& payload = envelope->Msg();
                const boost::json::value* missions = MsgKey(payload, "user_daily_mission");
                const boost::json::value* goals = MsgKey(payload, "user_daily_mission_goal_reward");
                msg["daily_mission"] = missions != nullptr ? *missions : boost::json::array();
                msg["goal_reward"] = goals != nullptr ? *goals : boost::json::array();
            } else if (envelope) {
                CommonErrorPopup(envelope->code, "");
            } else {
                CommonErrorPopup(kClientErrorCode, "");
            }
            if (callBack) {
                callBack(Utils::ToParameter(
                    boost::json::serialize(boost::json::object{{"code", 0}, {"msg", msg}})));
            }
            return true;
        },
        std::move(callback));
}

void NetworkManager::RequestGetInappBox(ParamCallBack callback) {
    // A GET with an empty object for its body, as the product box was always asked for.
    SendParam("/v1/shop/box" + Query(SessionOnly{CurrentSession()}), boost::json::object{},
              Method::Get, StandardParam(EnvelopeShape), std::move(callback));
}
