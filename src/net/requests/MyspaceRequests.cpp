// Personal room requests and the own-room page load.

#include <algorithm>
#include <charconv>

#include <boost/json.hpp>

#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"

using namespace requests;

namespace {

constexpr const char* kTag = "NetworkManager";
constexpr int kAlreadyVoted = 40006;

std::string SessionQuery() {
    return NetworkManager::Query(NetworkManager::SessionOnly{CurrentSession()});
}

// A room owner in a path: a user id (digits only) or "random". Anything else could add path
// segments or a query to the request.
bool IsOwnerId(const std::string& ownerId) {
    if (ownerId == "random") {
        return true;
    }
    return IsAccountNumber(ownerId);
}

std::optional<std::int64_t> UserIdNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

struct SellPropBody {
    std::string session;
    int prop_id = 0;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(SellPropBody, (), (session, prop_id, count))

struct DeleteGuestbookBody {
    std::int64_t dest_ridx = 0;
    std::string session;
};
BOOST_DESCRIBE_STRUCT(DeleteGuestbookBody, (), (dest_ridx, session))

struct ReportBody {
    std::string session;
    std::int64_t dest_ridx = 0;
    std::string comments;
};
BOOST_DESCRIBE_STRUCT(ReportBody, (), (session, dest_ridx, comments))

struct VoteBody {
    std::int64_t dest_user_id = 0;
    std::string session;
};
BOOST_DESCRIBE_STRUCT(VoteBody, (), (dest_user_id, session))

using OwnSpace = UIMyspacePageData::InteriorData::OwnSpace;

// A version-2 room request's answer: [true, msg as Record] on code 0; [false] on another code,
// with no popup unless `popupOnError` (the room requests of other players' rooms tell the player
// themselves).
//
// A code-0 answer is read only when its payload holds `keys` (PayloadKeys): the own room's
// records are kept for the session, and an answer without its list would be kept as an empty
// room; a page built from an answer without what it shows would be a page of nothing. With
// `settle`, the record read goes through it before the callback has it, and an answer it finds
// unusable is unreadable too. Unreadable answers get the transport's notice, whose reset loads
// the room and the purse again.
template <class Record>
Reply RoomReply(bool popupOnError = false, PayloadKeys keys = {},
                bool (*settle)(Record&) = nullptr) {
    const bool anyKeys = !keys.present.empty() || !keys.lists.empty() || !keys.objects.empty() ||
                         !keys.numbers.empty();
    Reply reply(Shape([keys = std::move(keys), anyKeys,
                       settle](const Answer& answer) -> std::optional<ParameterArray> {
        if (anyKeys && !HoldsKeys(answer, keys)) {
            return std::nullopt;
        }
        std::optional<Record> record = ReadPayload<Record>(answer);
        if (!record || (settle != nullptr && !settle(*record))) {
            return std::nullopt;
        }
        return Utils::ToParameter(true, std::move(*record));
    }));
    if (!popupOnError) {
        return reply.NoPopup().OnError(CallBackWith(Utils::ToParameter(false)));
    }
    // The server's own code: a room the server refuses is no reason to reset the game. The
    // loader hears it, so the page load ends instead of waiting.
    return reply.OnError([](const Answer& answer, const ParamCallBack& callBack) {
        engine::Log::Error(kTag, NetworkManager::WithoutSecrets(answer.text));
        CallBackWith(Utils::ToParameter(false))(answer, callBack);
    });
}

// The articles of a guestbook answer that name no article (a ridx above 0) or no writer (a user
// id of digits) left out, with one line for them all: the page asks the server for each writer's
// profile and answers an edit, a delete or a report with the article's ridx, so such an article
// could only send the server an article or a player that is not there.
template <class Timeline>
bool LeaveOutArticlesWithoutIds(Timeline& timeline) {
    const auto refused = std::remove_if(
        timeline.articlelist.begin(), timeline.articlelist.end(),
        [](const ProfileShort::TimelineArticle& article) {
            return article.ridx <= 0 || !IsAccountNumber(article.userid);
        });
    const auto left = static_cast<size_t>(std::distance(refused, timeline.articlelist.end()));
    timeline.articlelist.erase(refused, timeline.articlelist.end());
    if (left > 0) {
        engine::Log::Warning(kTag, "guestbook: " + std::to_string(left) +
                                       " articles without an article or writer id were left out");
    }
    return true;
}

// The server has sold the copies and paid for them when it answers: an answer without the coin
// total ("coin_sync" a whole number, or an object holding one as "coin") is unreadable rather
// than a sale the page tells as refused, which left the prop and the coins as they were before
// it.
bool HoldsCoinTotal(ResponseSellProp& sale) {
    const boost::json::value* total = &sale.coin_sync;
    if (const boost::json::object* sync = sale.coin_sync.if_object()) {
        total = sync->if_contains("coin");
    }
    return total != nullptr && (total->is_int64() || total->is_uint64());
}

// [code is 0], never a popup.
Reply RoomFlagReply() {
    return Reply(TrueFlag).NoPopup().OnError(CallBackWith(Utils::ToParameter(false)));
}

}  // namespace

void NetworkManager::RequestGetMyspaceInventoryData(ParamCallBack _callback) {
    SendParam("/v2/myspace/inventory" + SessionQuery(), nullptr, Method::Get,
              RoomReply<ServerMyspaceInventoryData>(/*popupOnError=*/true, {.lists = {"inventory_prop_list"}}), std::move(_callback),
              SendOptions{.apiVersion = eApiVersion::V2});
}

void NetworkManager::RequestGetMyspaceInteriorData(ParamCallBack _callback) {
    SendParam("/v2/myspace/interior" + SessionQuery(), nullptr, Method::Get,
              RoomReply<ServerMyspaceInteriorData>(/*popupOnError=*/true, {.lists = {"placed_prop_list"}}), std::move(_callback),
              SendOptions{.apiVersion = eApiVersion::V2});
}

void NetworkManager::RequestPostMyspaceInteriorData(
    const std::vector<MyspacePlacedPropData>& placedPropList, ParamCallBack callback) {
    boost::json::array props;
    for (const MyspacePlacedPropData& prop : placedPropList) {
        props.push_back(prop.ToJson());
    }
    boost::json::object body;
    body["session"] = CurrentSession();
    body["proplist"] = std::move(props);
    SendParam(
        "/v2/myspace/interior", body, Method::Post,
        Reply(TrueFlag).NoPopup().OnError([](const Answer& answer, const ParamCallBack& callBack) {
            engine::Log::Error(kTag,
                               "the room layout was not saved : " + std::to_string(answer.Code()));
            // Nobody else would tell the player that the layout is lost.
            if (!callBack) {
                NetworkManager::Instance().CommonErrorPopup(answer.Code(), "");
            }
            CallBackWith(Utils::ToParameter(false))(answer, callBack);
        }),
        std::move(callback), SendOptions{.apiVersion = eApiVersion::V2});
}

void NetworkManager::RequestMyspaceSellProp(const MyspaceInventoryPropData& propData, int count,
                                            ParamCallBack callback) {
    SendParam("/v2/myspace/sellprop", SellPropBody{CurrentSession(), propData.prop_id, count},
              Method::Post, RoomReply<ResponseSellProp>(false, {}, HoldsCoinTotal), std::move(callback),
              SendOptions{.apiVersion = eApiVersion::V2});
}

void NetworkManager::RequestMyspaceLvUpSpace(ParamCallBack callback) {
    SendParam("/v2/myspace/spacelvup", SessionOnly{CurrentSession()}, Method::Post,
              RoomReply<ResponseMyspaceLvUp>(), std::move(callback),
              SendOptions{.apiVersion = eApiVersion::V2});
}

void NetworkManager::RequestMyspaceVisitRoom(const std::string& ownerId, ParamCallBack callback) {
    if (!IsOwnerId(ownerId)) {
        RefuseUnsent("RequestMyspaceVisitRoom", kRefusedNoAccount,
                     RoomReply<ServerResponseVisitRoomSpace>(), std::move(callback));
        return;
    }
    SendParam("/v2/myspace/visit/" + ownerId + SessionQuery(), nullptr, Method::Get,
              RoomReply<ServerResponseVisitRoomSpace>(), std::move(callback),
              SendOptions{.apiVersion = eApiVersion::V2});
}

void NetworkManager::RequestMyspaceGuestbook(const std::string& ownerId, ParamCallBack callback) {
    if (!IsOwnerId(ownerId)) {
        RefuseUnsent("RequestMyspaceGuestbook", kRefusedNoAccount,
                     RoomReply<ResponseGetTimeLine>(false), std::move(callback));
        return;
    }
    SendParam("/v2/myspace/timeline/" + ownerId + SessionQuery(), nullptr, Method::Get,
              // The guestbook page is the owner's and its articles: it posts to the answer's owner.
              RoomReply<ResponseGetTimeLine>(false, {.present = {"user_id"}, .lists = {"articlelist"}},
                                             LeaveOutArticlesWithoutIds<ResponseGetTimeLine>),
              std::move(callback),
              SendOptions{.apiVersion = eApiVersion::V2});
}

void NetworkManager::RequestMyspaceWriteGuestbook(const ProfileShort::TimelineArticle& profile,
                                                  const std::string& ownerId,
                                                  ParamCallBack callback) {
    boost::json::object body;
    body["dest_userid"] = ownerId;
    body["profile"] = profile.ToJson();
    body["bodytext"] = profile.bodytext;
    body["post_ridx"] = profile.ridx;
    body["session"] = CurrentSession();
    SendParam("/v2/myspace/timeline", body, Method::Post,
              RoomReply<ResponseWriteTimeline>(false, {}, LeaveOutArticlesWithoutIds<ResponseWriteTimeline>),
              std::move(callback), SendOptions{.apiVersion = eApiVersion::V2});
}

void NetworkManager::RequestMyspaceDeleteGuestbook(std::int64_t dest_ridx, ParamCallBack callback) {
    SendParam("/v2/myspace/timeline", DeleteGuestbookBody{dest_ridx, CurrentSession()},
              Method::Delete, RoomFlagReply(), std::move(callback),
              SendOptions{.apiVersion = eApiVersion::V2});
}

void NetworkManager::RequestMyspaceReport(std::int64_t dest_ridx, const std::string& comments,
                                          ParamCallBack callback) {
    SendParam("/v2/myspace/timeline/report", ReportBody{CurrentSession(), dest_ridx, comments},
              Method::Post, RoomFlagReply(), std::move(callback),
              SendOptions{.apiVersion = eApiVersion::V2});
}

namespace {

Reply VoteReply() {
    return Reply([](const Answer& answer) -> std::optional<ParameterArray> {
               if (answer.Code() == kAlreadyVoted) {
                   return Utils::ToParameter(false, kAlreadyVoted);
               }
               return FlaggedRecord<ResponseMyspaceVote>(answer);
           })
        .Accept(kAlreadyVoted)
        .NoPopup()
        .OnError(CallBackWith(Utils::ToParameter(false)));
}

}  // namespace

void NetworkManager::RequestMyspaceVote(const std::string& dest_user_id, ParamCallBack callback) {
    const std::optional<std::int64_t> target = UserIdNumber(dest_user_id);
    if (!target) {
        RefuseUnsent("RequestMyspaceVote", kRefusedNoAccount, VoteReply(), std::move(callback));
        return;
    }
    SendParam("/v2/myspace/vote", VoteBody{*target, CurrentSession()}, Method::Post, VoteReply(),
              std::move(callback), SendOptions{.apiVersion = eApiVersion::V2});
}

// ---------------------------------------------------------------------------------------------
// The own-room page load

namespace {

// One of the own room's two records, asked for only while the data manager holds none; a load
// cancelled meanwhile keeps nothing. Completes in every case: the page draws what it has.
template <typename Record>
AsyncTask<Unit> LoadRoomRecord(std::shared_ptr<Record> DataManager::*held,
                               void (NetworkManager::*request)(NetworkManager::ParamCallBack),
                               const CancellationToken& canclToken) {
    TaskCompletionSource<Unit> done;
    if (DataManager::Instance().*held) {
        done.TrySetResult({});
        return done.Task();
    }
    NetworkManager& network = NetworkManager::Instance();
    (network.*request)([done, held, canclToken](const ParameterArray& results) mutable {
        const bool ok = !results.empty() && std::any_cast<bool>(&results[0]) != nullptr &&
                        std::any_cast<bool>(results[0]);
        const auto* record =
            ok && results.size() > 1 ? std::any_cast<Record>(&results[1]) : nullptr;
        if (record != nullptr && !canclToken.IsCancellationRequested()) {
            DataManager::Instance().*held = std::make_shared<Record>(*record);
        }
        done.TrySetResult({});
    });
    return done.Task();
}

}  // namespace

AsyncTask<Unit> NetworkManager::Task_LoadInentory(const CancellationToken& canclToken) {
    return LoadRoomRecord(&DataManager::serverMyspaceInventoryData,
                          &NetworkManager::RequestGetMyspaceInventoryData, canclToken);
}

AsyncTask<Unit> NetworkManager::Task_LoadInterior(const CancellationToken& canclToken) {
    return LoadRoomRecord(&DataManager::serverMyspaceInteriorData,
                          &NetworkManager::RequestGetMyspaceInteriorData, canclToken);
}

AsyncTask<std::shared_ptr<OwnSpace>> NetworkManager::RequestMyspaceOwnPageData(
    const CancellationToken& canclToken) {
    TaskCompletionSource<std::shared_ptr<OwnSpace>> completion;
    // Closing the page ends the load at once; whatever arrives later is not applied.
    canclToken.Register([completion]() mutable { completion.TrySetCanceled(); });
    const AsyncTask<std::shared_ptr<OwnSpace>> result = completion.Task();

    const auto afterInterior = [completion, canclToken](const AsyncTask<Unit>&) mutable {
        if (completion.Task().IsDone()) {
            return;
        }
        DataManager& data = DataManager::Instance();
        if (!data.serverMyspaceInteriorData || !data.serverMyspaceInventoryData) {
            data.myspacePageDataCache.reset();
            completion.TrySetCanceled();
            return;
        }
        auto page = std::make_shared<OwnSpace>();
        page->interior_data = data.serverMyspaceInteriorData;
        page->inventory_data = data.serverMyspaceInventoryData;
        page->LoadData(canclToken).Then([completion, page](const AsyncTask<Unit>& load) mutable {
            if (completion.Task().IsDone()) {
                return;
            }
            if (load.IsCanceled()) {
                completion.TrySetCanceled();
            } else if (load.IsFaulted()) {
                completion.TrySetException(load.Error());
            } else {
                DataManager::Instance().myspacePageDataCache = page;
                completion.TrySetResult(page);
            }
        });
    };
    Task_LoadInentory(canclToken)
        .Then([this, completion, canclToken, afterInterior](const AsyncTask<Unit>&) {
            if (completion.Task().IsDone()) {
                return;
            }
            Task_LoadInterior(canclToken).Then(afterInterior);
        });
    return result;
}
