// Friend requests.

#include <charconv>

#include <boost/json.hpp>

#include "engine/dispatch.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"

using namespace requests;

namespace {

// The friend list the player acted on is out of date.
constexpr int kFriendListOutOfDate = 16006;

// The ids travel as one joined text rather than as a list, because this struct goes into a query
// string and not into a JSON body.
struct FacebookFriendQuery {
    std::string session;
    std::string facebook_id_list;
};
BOOST_DESCRIBE_STRUCT(FacebookFriendQuery, (), (session, facebook_id_list))

struct SearchFriendQuery {
    std::string session;
    std::string search_nickname;
};
BOOST_DESCRIBE_STRUCT(SearchFriendQuery, (), (session, search_nickname))

struct FriendBody {
    std::string session;
    // The member's name is also the key in the sent body: RecvAddFriend reads "friend_user_id"
    // back from it, so renaming the member means changing that reader too. The same struct serves
    // as the query of RequestGetFriendProfile.
    std::int64_t friend_user_id = 0;
};
BOOST_DESCRIBE_STRUCT(FriendBody, (), (session, friend_user_id))

struct SetFriendBody {
    std::string session;
    // A list here, but a single number under the same name in SetOneFriendBody. Both go to the
    // same path, and the handler of the single form reads the key back as one 64-bit number, which
    // would not fit this list.
    std::vector<std::int64_t> friend_user_id;
    int acceptance = 0;
};
BOOST_DESCRIBE_STRUCT(SetFriendBody, (), (session, friend_user_id, acceptance))

struct SetOneFriendBody {
    std::string session;
    std::int64_t friend_user_id = 0;
    int acceptance = 0;
};
BOOST_DESCRIBE_STRUCT(SetOneFriendBody, (), (session, friend_user_id, acceptance))

struct HeartBody {
    std::string session;
    std::vector<std::string> user_id_list;
};
BOOST_DESCRIBE_STRUCT(HeartBody, (), (session, user_id_list))

// A whole decimal 64-bit number, nothing around it.
std::optional<std::int64_t> DecimalId(const std::string& text) {
    std::int64_t id = 0;
    // from_chars skips no spaces and takes no plus sign, and it stops at the first character that
    // is not a digit. So "42" gives 42, "42a" stops early and fails the end test, " 42" fails at
    // once, and 9223372036854775808, one past the largest value, reports an error instead of
    // wrapping.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Player ids are whole non-negative numbers: "-1" names no player.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id < 0) {
        return std::nullopt;
    }
    return id;
}

// The friend list of a [envelope] answer into the player data, announced to the friend page.
void RefreshFriendList(const ParameterArray& results) {
    // The pointer form of any_cast gives null when the item holds another type, where the
    // reference form would throw. An empty array, a missing tree and a wrong type therefore all
    // end in the quiet return below.
    const boost::json::value* list =
        results.empty() ? nullptr : std::any_cast<boost::json::value>(&results[0]);
    if (list == nullptr) {
        return;
    }
    // The list is stored before the event goes out, so a listener that reads the player data
    // during Emit finds the new list.
    DataManager::Instance().SetFriendData(*list);
    NetworkManager::friendListReloaded.Emit();
}

}  // namespace

void NetworkManager::RequestGetFriendList(ParamCallBack callback) {
    SendParam("/v1/friend" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Whole), std::move(callback));
}

void NetworkManager::RequestGetFacebookFriendList(const std::vector<std::string>& facebookFriendIDArr,
                                                  ParamCallBack callback) {
    SendParam("/v1/friend/facebook" +
                  Query(FacebookFriendQuery{CurrentSession(), Joined(facebookFriendIDArr)}),
              nullptr, Method::Get, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestSearchFriend(const std::string& searchname, ParamCallBack callback) {
    SendParam("/v1/friend/search" + Query(SearchFriendQuery{CurrentSession(), searchname}), nullptr,
              Method::Get, Reply(Whole), std::move(callback));
}

void NetworkManager::RequestGetRecommendFriend(ParamCallBack callback) {
    SendParam("/v1/friend/rec" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(WholeText), std::move(callback));
}

void NetworkManager::RequestAddFriend(std::int64_t userid, ParamCallBack callback) {
    SendParam("/v1/friend", FriendBody{CurrentSession(), userid}, Method::Post, RecvAddFriend(),
              std::move(callback));
}

NetworkManager::ParamHandler NetworkManager::RecvAddFriend() {
    // The callback gets the id that was asked for, taken from the sent body and not from the
    // answer. The handler thus holds no state of its own, and one form serves both the sent
    // request and the refusal in the text overload.
    return Reply([](const Answer& reply) {
               return Utils::ToParameter(answer::Int64(SentTree(reply.sent), "friend_user_id"));
           })
        .UpdateMissions(Mission::BeforeCallBack);
}

void NetworkManager::RequestAddFriend(const std::string& userid, ParamCallBack callback) {
    const std::optional<std::int64_t> id = DecimalId(userid);
    if (!id) {
        // Nothing goes to the server for a text that names no player; it ends as the server's
        // answer to a request for no such player would.
        RefuseUnsent("RequestAddFriend", kRefusedNoPlayer, RecvAddFriend(), std::move(callback));
        return;
    }
    // The callback is still whole here, because the branch that moves it away has already
    // returned. The dereferenced id is a 64-bit number, so this picks the numeric overload and
    // does not call itself.
    RequestAddFriend(*id, std::move(callback));
}

void NetworkManager::RequestSetFriend(const std::vector<std::int64_t>& userList, int acceptstatus,
                                      ParamCallBack callback) {
    // RecvSetFriend. A list out of date is fetched again and redrawn behind the popup; the
    // caller hears nothing of it.
    SendParam("/v1/friend/set", SetFriendBody{CurrentSession(), userList, acceptstatus},
              Method::Post, Reply([](const Answer& answer) {
                                // Two results in fixed order: the body that was sent, then the
                                // whole answer. The caller can see from the first which players
                                // and which acceptance the answer belongs to.
                                return Utils::ToParameter(SentTree(answer.sent), answer.Root());
                            }).OnError([this](const Answer& answer, const ParamCallBack&) {
                  if (answer.Code() == kFriendListOutOfDate) {
                      // RefreshFriendList stands in as the callback of the new request, so the
                      // fetched list goes to the player data and not to the original caller. The
                      // handler captures `this`, so the manager must outlive the pending request.
                      RequestGetFriendList(RefreshFriendList);
                  }
              }),
              std::move(callback));
}

void NetworkManager::RequestSetFriend(std::int64_t userid, int acceptstatus,
                                      ParamCallBack callback) {
    // Wraps the id in a list of one, so 42 is sent as [42]. The callback results are those of the
    // list form: sent body, then answer.
    RequestSetFriend(std::vector<std::int64_t>{userid}, acceptstatus, std::move(callback));
}

void NetworkManager::RequestSetFriendList(std::int64_t userid, int acceptstatus,
                                          ParamCallBack callback) {
    SendParam("/v1/friend/set", SetOneFriendBody{CurrentSession(), userid, acceptstatus},
              Method::Post, Reply([](const Answer& reply) {
                  const boost::json::value body = SentTree(reply.sent);
                  // Both results come from the request, id first and acceptance second; nothing of
                  // the answer's payload reaches the caller.
                  return Utils::ToParameter(answer::Int64(body, "friend_user_id"),
                                            answer::Int(body, "acceptance"));
              }),
              std::move(callback));
}

void NetworkManager::RequestGetFriendProfile(std::int64_t id, ParamCallBack callback) {
    // The id travels with its own request: a second profile asked before the first answer
    // cannot change what the first caller hears.
    SendParam("/v1/friend/info" + Query(FriendBody{CurrentSession(), id}), nullptr, Method::Get,
              Reply([id](const Answer& answer) { return Utils::ToParameter(answer.Root(), id); }),
              std::move(callback));
}

void NetworkManager::RequestHeartSendToFriend(const std::vector<std::string>& friendIDList,
                                              NormalCallBack callback) {
    // RecvHeartSendToFriend.
    SendNormal("/v1/friend/heart", HeartBody{CurrentSession(), friendIDList}, Method::Post,
               Reply().UpdateMissions(Mission::AfterCallBack), std::move(callback));
}

void NetworkManager::RequestHeartSendToFriend(const std::string& friendID,
                                              NormalCallBack callback) {
    // The explicit vector type selects the list overload; passing the bare string would call this
    // method again.
    RequestHeartSendToFriend(std::vector<std::string>{friendID}, std::move(callback));
}

void NetworkManager::RequestHeartSendToFriend(const std::vector<std::int64_t>& friendIDList,
                                              NormalCallBack callback) {
    // The server reads the ids as texts whichever form the caller holds them in.
    std::vector<std::string> ids;
    ids.reserve(friendIDList.size());
    for (const std::int64_t id : friendIDList) {
        ids.push_back(std::to_string(id));
    }
    // The converted ids, such as "42" for 42, go to the text overload, which copies them into its
    // body. The local list may therefore end with this call.
    RequestHeartSendToFriend(ids, std::move(callback));
}
