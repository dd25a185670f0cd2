// Daily mission requests.

#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/answers/MissionAnswers.h"
#include "player/answers/RecvReward.h"
#include "player/state/missions/MissionRecords.h"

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

// The list is the whole periodic-mission state: the popup, its bar and the side menu's marks are
// rebuilt from it. A payload without its three parts, or whose parts do not read, is unreadable
// (the transport's notice, whose confirm starts again from the title with the server's state):
// taken as read it would empty the store, or leave a mission just claimed claimable.
std::optional<ParameterArray> DailyMissionListRead(const Answer& answer) {
    const boost::json::object* msg = answer.Msg().if_object();
    if (msg == nullptr) {
        return std::nullopt;
    }
    const auto holds = [msg](std::string_view key, bool array) {
        const boost::json::value* value = msg->if_contains(key);
        return value != nullptr && (array ? value->is_array() : value->is_object());
    };
    if (!holds("user_daily_mission", true) || !holds("user_daily_mission_goal", false) ||
        !holds("user_daily_mission_goal_reward", true) ||
        !ReadPayload<RecvDailyMissionList>(answer)) {
        return std::nullopt;
    }
    return Whole(answer);
}

// A claim's answer is the grant: a payload without its reward list, or one that does not read,
// is unreadable (the transport's notice) rather than an empty reward, since the server has paid
// what the client would never add.
std::optional<ParameterArray> ClaimRead(const std::vector<int>& ids, const Answer& answer) {
    const boost::json::object* msg = answer.Msg().if_object();
    const boost::json::value* rewards = msg != nullptr ? msg->if_contains("reward_data") : nullptr;
    if (rewards == nullptr || !rewards->is_array() || !ReadPayload<RecvRewardList>(answer)) {
        return std::nullopt;
    }
    return ParameterArray{std::any(ids), std::any(answer.Root())};
}

std::any MissionIdSlot(const std::optional<std::vector<int>>& ids) {
    return ids ? std::any(*ids) : std::any();
}

}  // namespace

void NetworkManager::RequestDailyMissionList(ParamCallBack callback) {
    SendParam("/v1/daily_mission" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(DailyMissionListRead), std::move(callback));
}

void NetworkManager::RequestGetDailyMissionReward(const std::vector<int>& missionidList,
                                                  ParamCallBack callback) {
    m_missionID = missionidList;
    SendParam("/v1/daily_mission/reward" + Query(MissionRewardQuery{CurrentSession(), Joined(missionidList)}),
              nullptr, Method::Get,
              Reply([missionidList](const Answer& answer) {
                  return ClaimRead(missionidList, answer);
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
