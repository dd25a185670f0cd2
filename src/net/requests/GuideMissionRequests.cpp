// Guide mission, welcome mission, sequential attendance and returning-player requests. The state
// answers refill the player data before the caller's callback runs.

#include "missions/MissionRecords.h"
#include "net/NetworkManager.h"
#include "net/RecvGetComebackUser.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"

using namespace requests;

namespace {

struct MissionBody {
    std::string session;
    int mission_id = 0;
};
BOOST_DESCRIBE_STRUCT(MissionBody, (), (session, mission_id))

struct StepBody {
    std::string session;
    int step_reward_id = 0;
};
BOOST_DESCRIBE_STRUCT(StepBody, (), (session, step_reward_id))

struct RewardNumBody {
    std::string session;
    int reward_num = 0;
};
BOOST_DESCRIBE_STRUCT(RewardNumBody, (), (session, reward_num))

struct DayNumBody {
    std::string session;
    int day_num = 0;
};
BOOST_DESCRIBE_STRUCT(DayNumBody, (), (session, day_num))

}  // namespace

void NetworkManager::RequestGetGuideMission(ParamCallBack callback) {
    SendParam("/v1/guideline_mission" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  // A refill: missions the answer leaves out are gone.
                  const auto guide = ReadPayload<RecvGuideMissionGetData>(answer);
                  DataManager& data = DataManager::Instance();
                  data.guideMissionDataDic.clear();
                  for (const ServerGuideMissionData& mission : guide.guideline_mission) {
                      data.guideMissionDataDic[mission.mission_id] = mission;
                  }
                  return ParameterArray{};
              }),
              std::move(callback));
}

void NetworkManager::RequestPostGuideMissionReward(int mission_id, ParamCallBack callback) {
    SendParam("/v1/guideline_mission", MissionBody{CurrentSession(), mission_id}, Method::Post,
              Reply(Record<RecvGuideMissionRewardData>), std::move(callback));
}

void NetworkManager::RequestPostGuideMissionGoalReward(ParamCallBack callback) {
    SendParam("/v1/guideline_mission/reward", SessionOnly{CurrentSession()}, Method::Post,
              Reply(Record<RecvGuideMissionGoalRewardData>), std::move(callback));
}

void NetworkManager::RequestGetWelcomeMission(ParamCallBack callback) {
    SendParam("/v1/welcome_mission" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  auto state = ReadPayload<RecvGetWelcomeMissionData>(answer);
                  state.UpdateData();
                  return Utils::ToParameter(std::move(state));
              }),
              std::move(callback));
}

void NetworkManager::RequestPostWelcomeMission(int mission_id, ParamCallBack callback) {
    SendParam("/v1/welcome_mission", MissionBody{CurrentSession(), mission_id}, Method::Post,
              Reply([](const Answer& answer) {
                  auto claim = ReadPayload<RecvWelcomeMissionReward>(answer);
                  claim.UpdateData();
                  return Utils::ToParameter(claim.reward_info);
              }),
              std::move(callback));
}

void NetworkManager::RequestPostWelcomeMissionStep(int step_reward_id, ParamCallBack callback) {
    SendParam("/v1/welcome_mission/step", StepBody{CurrentSession(), step_reward_id}, Method::Post,
              Reply([](const Answer& answer) {
                  auto claim = ReadPayload<RecvWelcomeMissionStepReward>(answer);
                  claim.UpdateData();
                  return Utils::ToParameter(claim.reward_info);
              }),
              std::move(callback));
}

void NetworkManager::RequestPostSequentialAttendance(int reward_num, ParamCallBack callback) {
    SendParam("/v1/event/sequential_attendance", RewardNumBody{CurrentSession(), reward_num},
              Method::Post,
              Reply(Record<RecvSequentialAttReward>).UpdateMissions(Mission::AfterCallBack),
              std::move(callback));
}

void NetworkManager::RequestGetComebackUser(ParamCallBack callback) {
    SendParam("/v1/comeback_user" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  auto record = ReadPayload<RecvGetComebackUser>(answer);
                  DataManager::Instance().serverComebackUserData = record;
                  return Utils::ToParameter(std::move(record));
              }),
              std::move(callback));
}

void NetworkManager::RequestPostComebackUser(ParamCallBack callback, int day_num) {
    SendParam("/v1/comeback_user", DayNumBody{CurrentSession(), day_num}, Method::Post,
              Reply(TrueFlag), std::move(callback));
}
