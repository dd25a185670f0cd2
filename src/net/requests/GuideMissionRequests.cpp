// Guide mission, welcome mission, sequential attendance and returning-player requests. The state
// answers refill the player data before the caller's callback runs.

#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"
#include "player/answers/RecvGetComebackUser.h"
#include "player/state/missions/MissionRecords.h"

using namespace requests;

namespace {

// Sends the requests of four reward features and turns their answers into callback results. A GET
// carries the session in its query string, a POST in its body, whose struct members give the keys.
// Handlers that change player state follow one order: read the payload, leave early if it does not
// read, apply the record, then build the results. Applying first lets the callback find the new
// state in place. The remaining handlers only pass on a record or a flag and leave the player data
// to the caller.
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
                  std::optional<RecvGuideMissionGetData> read = ReadPayload<RecvGuideMissionGetData>(answer);
                  // Leaving before the clear matters: an answer that does not read keeps the
                  // missions held so far instead of emptying the list.
                  if (!read) {
                      return ParameterArray{};
                  }
                  const RecvGuideMissionGetData guide = std::move(*read);
                  DataManager& data = DataManager::Instance();
                  // Clearing first makes the answer the full list. With missions 1, 2 and 3 held
                  // and 2 and 4 answered, 2 and 4 remain. If an id comes twice, the later entry
                  // wins.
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
                  std::optional<RecvGetWelcomeMissionData> read = ReadPayload<RecvGetWelcomeMissionData>(answer);
                  // A default record keeps the result's type and position the same for the caller,
                  // and UpdateData is not run, so no default values are applied as if the server
                  // had sent them.
                  if (!read) {
                      return Utils::ToParameter(RecvGetWelcomeMissionData{});
                  }
                  RecvGetWelcomeMissionData state = std::move(*read);
                  // UpdateData has to come before the move in the next line, which may leave
                  // `state` without its contents.
                  state.UpdateData();
                  return Utils::ToParameter(std::move(state));
              }),
              std::move(callback));
}

void NetworkManager::RequestPostWelcomeMission(int mission_id, ParamCallBack callback) {
    SendParam("/v1/welcome_mission", MissionBody{CurrentSession(), mission_id}, Method::Post,
              Reply([](const Answer& answer) {
                  std::optional<RecvWelcomeMissionReward> read = ReadPayload<RecvWelcomeMissionReward>(answer);
                  if (!read) {
                      // The fallback is the reward_info of a fresh record, so the result has the
                      // same type as after a successful claim.
                      return Utils::ToParameter(RecvWelcomeMissionReward{}.reward_info);
                  }
                  RecvWelcomeMissionReward claim = std::move(*read);
                  claim.UpdateData();
                  // The callback gets reward_info alone; the rest of the record is within reach of
                  // UpdateData above but does not go to the caller.
                  return Utils::ToParameter(claim.reward_info);
              }),
              std::move(callback));
}

void NetworkManager::RequestPostWelcomeMissionStep(int step_reward_id, ParamCallBack callback) {
    SendParam("/v1/welcome_mission/step", StepBody{CurrentSession(), step_reward_id}, Method::Post,
              Reply([](const Answer& answer) {
                  std::optional<RecvWelcomeMissionStepReward> read = ReadPayload<RecvWelcomeMissionStepReward>(answer);
                  if (!read) {
                      return Utils::ToParameter(RecvWelcomeMissionStepReward{}.reward_info);
                  }
                  RecvWelcomeMissionStepReward claim = std::move(*read);
                  // Same order as the mission claim: the step's record is applied first, then its
                  // reward_info is handed on.
                  claim.UpdateData();
                  return Utils::ToParameter(claim.reward_info);
              }),
              std::move(callback));
}

void NetworkManager::RequestPostSequentialAttendance(int reward_num, ParamCallBack callback) {
    // The mission update follows the callback here, so code in the callback still sees the mission
    // state from before this answer.
    SendParam("/v1/event/sequential_attendance", RewardNumBody{CurrentSession(), reward_num},
              Method::Post,
              Reply(Record<RecvSequentialAttReward>).UpdateMissions(Mission::AfterCallBack),
              std::move(callback));
}

void NetworkManager::RequestGetComebackUser(ParamCallBack callback) {
    SendParam("/v1/comeback_user" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  std::optional<RecvGetComebackUser> read = ReadPayload<RecvGetComebackUser>(answer);
                  if (!read) {
                      return Utils::ToParameter(RecvGetComebackUser{});
                  }
                  RecvGetComebackUser record = std::move(*read);
                  // A copy goes to the player data before the record itself is moved into the
                  // results; swapping the two would store a moved-from record.
                  DataManager::Instance().serverComebackUserData = record;
                  return Utils::ToParameter(std::move(record));
              }),
              std::move(callback));
}

// The callback comes before the number here, the reverse of the other requests in this group that
// take one.
void NetworkManager::RequestPostComebackUser(ParamCallBack callback, int day_num) {
    SendParam("/v1/comeback_user", DayNumBody{CurrentSession(), day_num}, Method::Post,
              Reply(TrueFlag), std::move(callback));
}
