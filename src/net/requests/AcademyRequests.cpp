// Fashion academy and friend ranking requests.

#include "net/NetworkManager.h"
#include "net/RequestEvents.h"
#include "net/requests/OutfitKeys.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"
#include "player/AnswerReading.h"
#include "player/answers/AcademyAnswers.h"

using namespace requests;

namespace {

struct SeasonHistoryQuery {
    std::string session;
    int season_id = 0;
};

// Filled by position in RequestFashionAcademyResult. The three integers would swap without a
// compile error, so keep this order in step with that call.
struct AcademyResultBody {
    std::string session;
    int end_status = 0;
    int match_tag_set = 0;
    int diff = 0;
};

struct FriendRankQuery {
    std::string session;
    int mode = 0;
};
// A type apart from FriendRankQuery, so that a request without a friend list has no
// facebook_friend_list member to write at all.
struct FacebookFriendRankQuery {
    std::string session;
    int mode = 0;
    std::string facebook_friend_list;
};

// win 0, lose 1, draw 2 of the contest page are sent as 1, 2, 3; anything else as 0.
int EndStatus(int result) {
    return result >= 0 && result <= 2 ? result + 1 : 0;
}

BOOST_DESCRIBE_STRUCT(SeasonHistoryQuery, (), (session, season_id))
BOOST_DESCRIBE_STRUCT(AcademyResultBody, (), (session, end_status, match_tag_set, diff))
BOOST_DESCRIBE_STRUCT(FriendRankQuery, (), (session, mode))
BOOST_DESCRIBE_STRUCT(FacebookFriendRankQuery, (), (session, mode, facebook_friend_list))

}  // namespace

void NetworkManager::RequestGetInfoFashionAcademy(ParamCallBack _callback) {
    SendParam("/v1/fashion_academy" + Query(requests::SessionBody()), nullptr, Method::Get,
              Reply(Whole), std::move(_callback));
}

// Builds the body as a JSON object instead of a described struct, because AppendOutfitKeys adds
// its own keys to it. The tag set is the one held in serverAcademyData when the request is made.
void NetworkManager::RequestFashionAcademyBattleStart(int diff, ParamCallBack _callback) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body["tag_set_id"] = DataManager::Instance().serverAcademyData.tag_set_id;
    AppendOutfitKeys(body);
    body["diff"] = diff;
    SendParam("/v1/fashion_academy", body, Method::Post,
              Reply([](const Answer& reply) {
                  // The answer is applied to DataManager before the parameters for the callback
                  // are returned. If the record cannot be read, the held data stays as it was and
                  // the answer is still handed on whole.
                  if (const auto start = answer::ReadMsg<RecvAcademyBattleStart>(
                          reply.Root(), "RequestFashionAcademyBattleStart")) {
                      DataManager::Instance().Apply(*start);
                  }
                  return Whole(reply);
              })
                  .UpdateMissions(Mission::BeforeCallBack)
                  .First([] { RequestEvents::Succeeded().Emit(eRequestEvent::FashionAcademyPlay); }),
              std::move(_callback));
}

void NetworkManager::RequestFashionAcademyRechargeBattleKey(NormalCallBack _callback) {
    SendNormal("/v1/fashion_academy/recharging", requests::SessionBody(), Method::Post,
               Reply().First(
                   [] { RequestEvents::Succeeded().Emit(eRequestEvent::FashionAcademyRecharge); }),
               std::move(_callback));
}

void NetworkManager::RequestFashionAcademyPointReward(ParamCallBack _callback) {
    SendParam("/v1/fashion_academy/point_reward", requests::SessionBody(), Method::Post,
              Reply(Whole), std::move(_callback));
}

// `result` is the contest page's value and goes through EndStatus: a lost contest, 1, is sent as
// 2. The tag set comes from serverAcademyData and not from the caller, so that data must still
// describe the battle being ended. The body takes its copy before the answer's handler can change
// it.
void NetworkManager::RequestFashionAcademyResult(int diff, int result, ParamCallBack _callback) {
    DataManager& data = DataManager::Instance();
    SendParam("/v1/fashion_academy/end",
              AcademyResultBody{CurrentSession(), EndStatus(result),
                                data.serverAcademyData.tag_set_id, diff},
              Method::Post,
              // The server has scored the battle when it answers: an answer without the outcome
              // is unreadable, rather than a result page with nothing to show.
              Reply([](const Answer& reply) -> std::optional<ParameterArray> {
                  // An event play's answer names no ranking or purse: the points and the next
                  // opponents are in every one.
                  if (!HoldsKeys(reply, {.lists = {"next_opp_data", "exam_result"},
                                         .numbers = {"result_point"}})) {
                      // Leaves before Apply, so an answer refused here changes nothing in
                      // DataManager.
                      return std::nullopt;
                  }
                  // Read with the lenient converters, unlike the battle start. The keys checked
                  // above are the only ones insisted on: if the record still cannot be read, Apply
                  // is skipped and the whole answer goes on to the callback.
                  if (const auto end = answer::ReadMsg<RecvAcademyEnd>(
                          reply.Root(), "RequestFashionAcademyResult", answer::LenientConverters())) {
                      DataManager::Instance().Apply(*end);
                  }
                  return Whole(reply);
              }).UpdateMissions(Mission::BeforeCallBack),
              std::move(_callback));
}

void NetworkManager::RequestFashionAcademyRank(ParamCallBack _callback) {
    SendParam("/v1/fashion_academy/top_ranking" + Query(requests::SessionBody()), nullptr,
              Method::Get, Reply(WholeText), std::move(_callback));
}

void NetworkManager::RequestFashionAcademyRewardCheck(ParamCallBack _callback) {
    SendParam("/v1/fashion_academy/season_reward/check" + Query(requests::SessionBody()), nullptr,
              Method::Get, Reply(Whole), std::move(_callback));
}

// Missions are updated after the caller's callback here, while the battle start and result update
// them before it. A callback of this request must not count on the new mission state.
void NetworkManager::RequestFashionAcademyRankingReward(NormalCallBack callBack) {
    SendNormal("/v1/fashion_academy/season_reward", requests::SessionBody(), Method::Post,
               Reply().UpdateMissions(Mission::AfterCallBack), std::move(callBack));
}

void NetworkManager::RequestFashionAcademyRankingHistory(ParamCallBack callBack, int seasonId) {
    // A season id of 0 or less leaves season_id out of the query instead of sending it: 3 sends
    // the session and season_id 3, while 0 sends the session alone.
    const std::string query = seasonId > 0 ? Query(SeasonHistoryQuery{CurrentSession(), seasonId})
                                           : Query(requests::SessionBody());
    SendParam("/v1/fashion_academy/season_history" + query, nullptr, Method::Get, Reply(Whole),
              std::move(callBack));
}

void NetworkManager::RequestFriendRank(
    int mode, const std::optional<std::vector<std::string>>& facebookFriendIDArr,
    ParamCallBack _callback) {
    // The week-end check is made for mode 0 only, since the test stops at the first false part.
    // When it refuses, nothing is sent and _callback is not run from here, so a caller must not
    // wait for it to finish its own work.
    if (mode == 0 && RefusedByFashionWeekEnd()) {
        return;
    }
    std::string query;
    // Presence decides, not content: an empty list still takes this branch, and only an absent one
    // uses the shorter query.
    if (facebookFriendIDArr) {
        query = Query(FacebookFriendRankQuery{CurrentSession(), mode, Joined(*facebookFriendIDArr)});
    } else {
        query = Query(FriendRankQuery{CurrentSession(), mode});
    }
    SendParam("/v1/friend/ranking" + query, nullptr, Method::Get, Reply(WholeText),
              std::move(_callback));
}

// Shares its path with RequestFashionAcademyRankingReward. The HTTP method alone tells the two
// apart, so Get must stay Get here and Post must stay Post there.
void NetworkManager::RequestFashionAcademySeasonResult(ParamCallBack _callback) {
    SendParam("/v1/fashion_academy/season_reward" + Query(requests::SessionBody()), nullptr,
              Method::Get, Reply(Whole), std::move(_callback));
}
