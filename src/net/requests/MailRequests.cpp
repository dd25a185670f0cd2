// Mail box, attendance and achievement requests. None of them writes player state: the mail box,
// attendance and achievement pages apply the answers.

#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/state/missions/MissionRecords.h"

using namespace requests;

namespace {

struct ReceiveAllQuery {
    std::string session;
    std::string get_type;
};
BOOST_DESCRIBE_STRUCT(ReceiveAllQuery, (), (session, get_type))

struct MailQuery {
    std::string session;
    std::uint64_t mail_id = 0;
};
BOOST_DESCRIBE_STRUCT(MailQuery, (), (session, mail_id))

struct AchievementBody {
    std::string session;
    std::string achievement_id;
};
BOOST_DESCRIBE_STRUCT(AchievementBody, (), (session, achievement_id))

struct AchievementGroupBody {
    std::string session;
    std::string group_id;
};
BOOST_DESCRIBE_STRUCT(AchievementGroupBody, (), (session, group_id))

struct AchievementProcessBody {
    std::string session;
    std::string category;
    std::string sub_category;
    std::string cnt;
};
BOOST_DESCRIBE_STRUCT(AchievementProcessBody, (), (session, category, sub_category, cnt))

}  // namespace

void NetworkManager::RequestMailBox(ParamCallBack callBack) {
    SendParam("/v1/mailbox" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Whole), std::move(callBack));
}

void NetworkManager::RequestMailReceiveAll(bool isFriendMail, bool systemMailHeartInclude,
                                           ParamCallBack callBack) {
    // The friend tab takes everything; the system tab may leave its heart mails in the box.
    const char* kind = isFriendMail ? "F" : systemMailHeartInclude ? "N" : "E";
    // The server has received the mails when it answers: an answer with nothing in it, or whose
    // amounts are of another kind, would read as the box taken and less gained than was, so it is
    // unreadable and the failure path brings the account back.
    SendParam("/v1/mailbox/reward/all" + Query(ReceiveAllQuery{CurrentSession(), kind}), nullptr,
              Method::Get, Reply([](const Answer& answer) -> std::optional<ParameterArray> {
                  const boost::json::object* msg = answer.Msg().if_object();
                  if (msg == nullptr || msg->empty()) {
                      return std::nullopt;
                  }
                  for (const char* amount :
                       {"coin", "heart", "princess_coin", "honor_coin", "upcycle_coin"}) {
                      const boost::json::value* value = msg->if_contains(amount);
                      if (value != nullptr && !value->is_number()) {
                          return std::nullopt;
                      }
                  }
                  return Whole(answer);
              }),
              std::move(callBack));
}

void NetworkManager::RequestMailReceive(std::uint64_t mail_id, ParamCallBack callBack) {
    SendParam("/v1/mailbox/reward" + Query(MailQuery{CurrentSession(), mail_id}), nullptr,
              Method::Get, Reply(Whole), std::move(callBack));
}

void NetworkManager::RequestMailDelete(std::uint64_t mail_id, NormalCallBack callBack) {
    SendNormal("/v1/mailbox", MailQuery{CurrentSession(), mail_id}, Method::Delete, Reply(),
               std::move(callBack));
}

void NetworkManager::RequestAttendance(ParamCallBack callback) {
    // The board is built from the sheet and the player's place on it: an answer without them
    // would open it blank, with no word of why.
    SendParam("/v1/attendance" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(WholeHolding({.lists = {"attd_data"},
                                  .objects = {"user_data"},
                                  .numbers = {"full_attd_cnt"}})),
              std::move(callback));
}

void NetworkManager::RequestAttendanceRewardMissReceive(NormalCallBack callback) {
    SendNormal("/v1/attendance/miss", SessionOnly{CurrentSession()}, Method::Post, Reply(),
               std::move(callback));
}

void NetworkManager::RequestAchievement(ParamCallBack callback) {
    SendParam("/v1/achievement" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Whole), std::move(callback));
}

void NetworkManager::RequestAchievementResult(int table_id, ParamCallBack callback) {
    SendParam("/v1/achievement", AchievementBody{CurrentSession(), std::to_string(table_id)},
              Method::Post, Reply([](const Answer& answer) {
                  return Utils::ToParameter(ReadPayload<RecvAchievementResult>(answer)
                                                .value_or(RecvAchievementResult{})
                                                .reward_data);
              }),
              std::move(callback));
}

void NetworkManager::RequestAchievementRewardAll(int group_id, ParamCallBack callback) {
    SendParam("/v1/achievement/reward_all",
              AchievementGroupBody{CurrentSession(), std::to_string(group_id)}, Method::Post,
              Reply(Record<RecvAchievementResultAll>), std::move(callback));
}

void NetworkManager::RequestAttendanceRewardReceive(NormalCallBack callback) {
    SendNormal("/v1/attendance", SessionOnly{CurrentSession()}, Method::Post, Reply(),
               std::move(callback));
}

void NetworkManager::RequestAchievementProcess(int category, int sub_category, int cnt,
                                               NormalCallBack callback) {
    SendNormal("/v1/achievement/process",
               AchievementProcessBody{CurrentSession(), std::to_string(category),
                                      std::to_string(sub_category), std::to_string(cnt)},
               Method::Post, Reply(), std::move(callback));
}
