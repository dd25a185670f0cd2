// Fashion week requests.

#include <optional>

#include "core/TolerantConverters.h"
#include "net/NetworkManager.h"
#include "net/requests/OutfitKeys.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"
#include "player/answers/RecvReward.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"

using namespace requests;

namespace {

// As in the other request files, these structs are filled by position and described further down
// in the same namespace. A new member needs a place in the initialiser and in its
// BOOST_DESCRIBE_STRUCT line.
struct SeasonHistoryQuery {
    std::string session;
    int season_id = 0;
};
struct EventRewardQuery {
    std::string session;
    int season_id = 0;
};
struct VoteBody {
    std::string session;
    // Both ids are strings, so swapping them would compile and reverse the vote; the order here
    // matches the parameters of RequestFashionWeekMarkPost.
    std::string vote_taker_id;
    std::string vote_non_taker_id;
};
struct GroupBody {
    std::string session;
    int group_id = 0;
};
struct EventCraftBody {
    std::string session;
    int group_id = 0;
    int target_wear_id = 0;
};

// The outfit keys of the worn outfit, and "skin" 1 when the outfit has no skin entry.
boost::json::object LookBody() {
    // Joining and changing the style both start from this body, so a change here reaches both
    // requests. The skin test comes after AppendOutfitKeys because before it the key would be
    // missing for any outfit.
    boost::json::object body;
    body["session"] = CurrentSession();
    AppendOutfitKeys(body);
    if (!body.contains("skin")) {
        body["skin"] = 1;
    }
    return body;
}

BOOST_DESCRIBE_STRUCT(SeasonHistoryQuery, (), (session, season_id))
BOOST_DESCRIBE_STRUCT(EventRewardQuery, (), (session, season_id))
BOOST_DESCRIBE_STRUCT(VoteBody, (), (session, vote_taker_id, vote_non_taker_id))
BOOST_DESCRIBE_STRUCT(GroupBody, (), (session, group_id))
BOOST_DESCRIBE_STRUCT(EventCraftBody, (), (session, group_id, target_wear_id))

}  // namespace

// Returns true when the week is closed, after putting up the notice. Callers must then return at
// once: nothing is sent, and their callback is not called. The check uses the client's own data,
// so the server can still refuse a request that passes it.
bool NetworkManager::RefusedByFashionWeekEnd() {
    if (DataManager::Instance().CheckCurrFashionWeekOpen()) {
        return false;
    }
    UIManager& ui = UIManager::Instance();
    // The page is picked when the notice appears, not when the player confirms it. The handler
    // runs later, so it holds an engine::Ref and asks for the live pointer again; if that is null,
    // confirming does nothing more.
    engine::Ref<UIPage> page(ui.GetCurrentPageInstance<UIPage>());
    ui.SetCommonNoticePopup(TableText::GetString("txt_information"),
                            TableText::GetString("server_error_15002"),
                            TableText::GetString("common_confirm"), [page] {
                                if (UIPage* live = page.Get()) {
                                    live->OnMoveUp();
                                }
                            });
    return true;
}

// Sent without the RefusedByFashionWeekEnd check, so the state can be fetched while the week is
// closed. The history, season reward, reserve and event requests further down skip the check too.
void NetworkManager::RequestFashionWeek(ParamCallBack _callback) {
    SendParam("/v1/fashion_week" + Query(requests::SessionBody()), nullptr, Method::Get,
              Reply(WholeText), std::move(_callback));
}

void NetworkManager::RequestJoinFashionWeek(ParamCallBack _callback) {
    if (RefusedByFashionWeekEnd()) {
        return;
    }
    SendParam("/v1/fashion_week/regist", LookBody(), Method::Post, Reply(Whole),
              std::move(_callback));
}

void NetworkManager::RequestStyleChangeFashionWeek(bool isPreRegist, ParamCallBack _callback) {
    if (RefusedByFashionWeekEnd()) {
        return;
    }
    // The mode is added to a fresh copy of the outfit body, so the join request, which uses
    // LookBody as it is, carries no mode.
    boost::json::object body = LookBody();
    body["mode"] = isPreRegist ? 2 : 0;
    // The mission state is read once, from an answer whose code is 0: an error's carries none.
    SendParam("/v1/fashion_week/style", body, Method::Post,
              Reply(Whole).UpdateMissions(Mission::BeforeCallBack), std::move(_callback));
}

void NetworkManager::RequestFashionWeekMark(ParamCallBack _callback) {
    if (RefusedByFashionWeekEnd()) {
        return;
    }
    SendParam("/v1/fashion_week/mark" + Query(requests::SessionBody()), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  // Both lookups may give null: if_object when the message is not an object,
                  // if_contains when the key is missing. The callback still gets two entries, a
                  // JSON null in first place and the root in second, so positions stay fixed for
                  // the reader.
                  const boost::json::object* msg = answer.Msg().if_object();
                  const boost::json::value* list =
                      msg != nullptr ? msg->if_contains("voting_list") : nullptr;
                  // The list is copied into the std::any, so it does not point into the answer. A
                  // reader has to cast the first entry to boost::json::value, whether it holds the
                  // list or null.
                  return ParameterArray{std::any(list != nullptr ? *list : boost::json::value()),
                                        std::any(answer.Root())};
              }),
              std::move(_callback));
}

void NetworkManager::RequestFashionWeekMarkPost(const std::string& vote_taker_id,
                                                const std::string& vote_non_taker_id,
                                                ParamCallBack _callback) {
    if (RefusedByFashionWeekEnd()) {
        return;
    }
    SendParam("/v1/fashion_week/mark", VoteBody{CurrentSession(), vote_taker_id, vote_non_taker_id},
              Method::Post, Reply([](const Answer& answer) {
                  // The callback gets the answer's root first and answer.sent second; swapping
                  // them would break readers that go by position.
                  return Utils::ToParameter(answer.Root(), answer.sent);
              }),
              std::move(_callback));
}

void NetworkManager::RequestFashionWeekTopRanking(ParamCallBack _callback) {
    if (RefusedByFashionWeekEnd()) {
        return;
    }
    SendParam("/v1/fashion_week/top_ranking" + Query(requests::SessionBody()), nullptr, Method::Get,
              Reply(WholeText), std::move(_callback));
}

void NetworkManager::RequestFashionWeekCoinReward(ParamCallBack _callback) {
    if (RefusedByFashionWeekEnd()) {
        return;
    }
    SendParam("/v1/fashion_week/coin_reward", requests::SessionBody(), Method::Post, Reply(Whole),
              std::move(_callback));
}

void NetworkManager::RequestFashionWeekRankingHistory(ParamCallBack callBack, int seasonId) {
    // Zero and negative ids mean no particular season: 3 sends the session with season_id 3, while
    // 0 sends the session alone.
    const std::string query = seasonId > 0 ? Query(SeasonHistoryQuery{CurrentSession(), seasonId})
                                           : Query(requests::SessionBody());
    SendParam("/v1/fashion_week/season_history" + query, nullptr, Method::Get, Reply(Whole),
              std::move(callBack));
}

void NetworkManager::RequestFashionWeekRankingPercent(ParamCallBack callBack) {
    SendParam("/v1/fashion_week/season_reward" + Query(requests::SessionBody()), nullptr,
              Method::Get, Reply(Whole), std::move(callBack));
}

// The POST counterpart of RequestFashionWeekRankingPercent on the same path. It takes a
// NormalCallBack, and the mission update is set to follow that callback, unlike the style change,
// where it comes first.
void NetworkManager::RequestFashionWeekRankingReward(NormalCallBack callBack) {
    SendNormal("/v1/fashion_week/season_reward", requests::SessionBody(), Method::Post,
               Reply().UpdateMissions(Mission::AfterCallBack), std::move(callBack));
}

void NetworkManager::RequestFashionWeekResData(ParamCallBack callBack) {
    SendParam("/v1/fashion_week/reserve" + Query(requests::SessionBody()), nullptr, Method::Get,
              Reply(Whole), std::move(callBack));
}

void NetworkManager::RequestGetFashionWeekEventReward(int season_id, ParamCallBack callBack) {
    SendParam(
        "/v1/fashion_week/event/reward" + Query(EventRewardQuery{CurrentSession(), season_id}),
        nullptr, Method::Get, Reply(Whole), std::move(callBack));
}

// The lambda names its return type because it returns either nullopt or a ParameterArray, which
// could not be deduced as one type.
void NetworkManager::RequestPostFashionWeekEventReward(int group_id, ParamCallBack callBack) {
    // The server has paid the set's reward when it answers: an answer whose reward does not read
    // is unreadable, so the failure path brings the purse back rather than the reward going
    // missing while the set counts as claimed.
    SendParam("/v1/fashion_week/event/reward", GroupBody{CurrentSession(), group_id}, Method::Post,
              Reply([](const Answer& answer) -> std::optional<ParameterArray> {
                  const boost::json::object* msg = answer.Msg().if_object();
                  const boost::json::value* reward = msg != nullptr ? msg->if_contains("reward_data") : nullptr;
                  RecvReward read;
                  // The order of the tests matters: the pointer is checked before it is followed,
                  // and is_object before get_object, which requires an object. An empty reward,
                  // {}, is turned away on its own, without asking ReadGameRecord.
                  if (reward == nullptr || !reward->is_object() || reward->get_object().empty() ||
                      !ReadGameRecord(*reward, read)) {
                      return std::nullopt;
                  }
                  // The parsed reward only proves that it can be read and is then dropped; the
                  // callback gets the whole answer, as in the GET on this path.
                  return Whole(answer);
              }),
              std::move(callBack));
}

// Group and wear ids are both ints and go into the body by position, so their order has to match
// EventCraftBody.
void NetworkManager::RequestPostFashionWeekEventCraft(int group_id, int target_wear_id,
                                                      ParamCallBack callBack) {
    SendParam("/v1/fashion_week/event/craft",
              EventCraftBody{CurrentSession(), group_id, target_wear_id}, Method::Post,
              Reply(Whole), std::move(callBack));
}
