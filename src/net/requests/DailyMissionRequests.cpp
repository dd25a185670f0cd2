// Daily mission requests.

#include "missions/MissionRecords.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"

using namespace requests;

namespace {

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
    SendParam("/v1/daily_mission" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Whole), std::move(callback));
}

void NetworkManager::RequestGetDailyMissionReward(const std::vector<int>& missionidList,
                                                  ParamCallBack callback) {
    m_missionID = missionidList;
    SendParam("/v1/daily_mission/reward" + Query(MissionRewardQuery{CurrentSession(), Joined(missionidList)}),
              nullptr, Method::Get, Reply([missionidList](const Answer& answer) {
                  return ParameterArray{std::any(missionidList), std::any(answer.Root())};
              }),
              std::move(callback));
}

void NetworkManager::RequestDailyMissionGoalGetItem(int step, int mission_group,
                                                    ParamCallBack callback) {
    SendParam("/v1/daily_mission_goal/reward" +
                  Query(GoalRewardQuery{CurrentSession(), step, mission_group}),
              nullptr, Method::Get, Reply([this](const Answer& answer) {
                  return ParameterArray{MissionIdSlot(m_missionID), std::any(answer.Root())};
              }),
              std::move(callback));
}

void NetworkManager::RequestPostDailyMissionProcess(int id, ParamCallBack callback) {
    // The report goes out on a connection of its own, closed after it; other requests keep
    // theirs.
    SendParam("/v1/daily_mission/proc", MissionProcessBody{CurrentSession(), id}, Method::Post,
              Reply(Record<RecvMissionData>).UpdateMissions(Mission::BeforeCallBack),
              std::move(callback), SendOptions{.keepAlive = false});
}
