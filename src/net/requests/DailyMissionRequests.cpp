// Daily mission requests.

#include "engine/web_request.h"
#include "missions/MissionRecords.h"
#include "net/NetworkManager.h"
#include "net/requests/RequestHelpers.h"
#include "net/requests/RequestShapes.h"

namespace {

using requests::CurrentSession;

struct MissionRewardQuery {
    std::string session;
    std::string mission_id;
};
BOOST_DESCRIBE_STRUCT(MissionRewardQuery, (), (session, mission_id))

struct GoalRewardQuery {
    std::string session;
    int step = 0;
    int group_id = 0;
};
BOOST_DESCRIBE_STRUCT(GoalRewardQuery, (), (session, step, group_id))

struct MissionProcessBody {
    std::string session;
    int em_id = 0;
};
BOOST_DESCRIBE_STRUCT(MissionProcessBody, (), (session, em_id))

std::any MissionIdSlot(const std::optional<std::vector<int>>& ids) {
    return ids ? std::any(*ids) : std::any();
}

}  // namespace

void NetworkManager::RequestDailyMissionList(ParamCallBack callback) {
    SendParam(
        "/v1/daily_mission" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
        [this](const std::string&, const std::string& answer, const ParamCallBack& callBack) {
            const std::optional<Envelope> envelope = ReadEnvelope(answer);
            if (!envelope) {
                return false;
            }
            if (envelope->code != 0) {
                // A failed reload must not leave the connection reuse off that the progress
                // report switched off.
                engine::WebRequest::SetDefaultKeepAlive(true);
                CommonErrorPopup(envelope->code, "");
                return true;
            }
            if (callBack) {
                callBack(EnvelopeShape(*envelope));
            }
            return true;
        },
        std::move(callback));
}

void NetworkManager::RequestGetDailyMissionReward(const std::vector<int>& missionidList,
                                                  ParamCallBack callback) {
    std::string joined;
    for (const int id : missionidList) {
        joined += (joined.empty() ? "" : ",") + std::to_string(id);
    }
    m_missionID = missionidList;
    SendParam("/v1/daily_mission/reward" + Query(MissionRewardQuery{CurrentSession(), joined}), nullptr,
              Method::Get,
              StandardParam([missionidList](const Envelope& envelope) {
                  return ParameterArray{std::any(missionidList), std::any(envelope.root)};
              }),
              std::move(callback));
}

void NetworkManager::RequestDailyMissionGoalGetItem(int step, int mission_group,
                                                    ParamCallBack callback) {
    SendParam("/v1/daily_mission_goal/reward" +
                  Query(GoalRewardQuery{CurrentSession(), step, mission_group}),
              nullptr, Method::Get,
              StandardParam([this](const Envelope& envelope) {
                  return ParameterArray{MissionIdSlot(m_missionID), std::any(envelope.root)};
              }),
              std::move(callback));
}

void NetworkManager::RequestPostDailyMissionProcess(int id, ParamCallBack callback) {
    SendParam(
        "/v1/daily_mission/proc", MissionProcessBody{CurrentSession(), id}, Method::Post,
        [this](const std::string&, const std::string& answer, const ParamCallBack& callBack) {
            const std::optional<Envelope> envelope = ReadEnvelope(answer);
            if (!envelope) {
                return false;
            }
            if (envelope->code != 0) {
                engine::WebRequest::SetDefaultKeepAlive(true);
                CommonErrorPopup(envelope->code, "");
                return true;
            }
            MissionAnswered().Emit(answer);
            if (callBack) {
                callBack(requests::Record<RecvMissionData>(*envelope));
            }
            return true;
        },
        std::move(callback));
}
