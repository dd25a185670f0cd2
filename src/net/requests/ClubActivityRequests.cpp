// Club ranking, stamp tour, club craft and activity requests.

#include <boost/json.hpp>

#include "net/NetworkManager.h"
#include "net/requests/ClubRequestKeys.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"

using namespace requests;

namespace {

// The keys in this order, not the parameters'.
struct CraftDevBody {
    // Filled by position in RequestPostClubCraftDev, and four of the five fields are ints, so
    // reordering them here without reordering the initializer there still compiles and sends
    // values under the wrong keys.
    std::string session;
    int cnt = 0;
    int material_id = 0;
    int dev_id = 0;
    int p_type = 0;
};
// Boost.Describe exposes the members by the names listed here. A field added to the struct but not
// to this list stays invisible to code that walks the description, and a renamed field shows up
// under its new name.
BOOST_DESCRIBE_STRUCT(CraftDevBody, (), (session, cnt, material_id, dev_id, p_type))

struct CraftLikeBody {
    // The same body serves both liking and taking the like back; the HTTP method tells the two
    // apart.
    std::string session;
    int dev_id = 0;
};
BOOST_DESCRIBE_STRUCT(CraftLikeBody, (), (session, dev_id))

struct CraftBody {
    // craft_id comes before cnt, the same order in which RequestPostClubCraft takes them.
    std::string session;
    int craft_id = 0;
    int cnt = 0;
};
BOOST_DESCRIBE_STRUCT(CraftBody, (), (session, craft_id, cnt))

}  // namespace

// For a GET the session and club id travel in the query string, and nullptr stands where a body
// would go.
void NetworkManager::RequestGetClubWeeklyRanking(int club_id, ParamCallBack _callback) {
    SendParam("/v1/club/rank/weekly" + Query(ClubIdKeys{CurrentSession(), club_id}), nullptr,
              Method::Get, Reply(Record<RecvGetClubWeeklyActivityRanking>), std::move(_callback));
}

// Same path as the weekly ranking GET, told apart by the method. Here the ClubIdKeys go in as the
// body instead of through Query, and the answer is read as a reward record rather than a ranking.
void NetworkManager::RequestPostClubWeeklyRanking(int club_id, ParamCallBack _callback) {
    SendParam("/v1/club/rank/weekly", ClubIdKeys{CurrentSession(), club_id}, Method::Post,
              Reply(Record<RecvClubActivityRankReward>), std::move(_callback));
}

void NetworkManager::RequestGetClubTotalRanking(int club_id, ParamCallBack _callback) {
    SendParam("/v1/club/rank/total" + Query(ClubIdKeys{CurrentSession(), club_id}), nullptr,
              Method::Get, Reply(Record<RecvGetClubTotalActivityRanking>), std::move(_callback));
}

// The callback comes first here, while the ranking requests take club_id first.
void NetworkManager::RequestGetClubActivity(ParamCallBack _callback, int club_id) {
    SendParam("/v1/club/activity" + Query(ClubIdKeys{CurrentSession(), club_id}), nullptr,
              Method::Get, Reply(Record<RecvActivityData>), std::move(_callback));
}

void NetworkManager::RequestGetClubStampTour(int club_id, ParamCallBack _callback) {
    SendParam("/v1/club/stamp_tour" + Query(ClubIdKeys{CurrentSession(), club_id}), nullptr,
              Method::Get, Reply(Record<RecvStampTourData>), std::move(_callback));
}

// Builds the body by hand because wear_list is a nested array of objects, which the flat key
// structs of this catalogue do not hold.
void NetworkManager::RequestPostClubStampTour(int club_id, int mission_id,
                                              const tsl::ordered_map<int, int>& wear_list,
                                              ParamCallBack _callback) {
    boost::json::array wears;
    for (const auto& [wearId, count] : wear_list) {
        // Entries with a count of 0 are dropped, so {11: 2, 12: 0} sends just [{wear_id: 11,
        // wear_cnt: 2}]. A negative count would pass this test.
        if (count != 0) {
            wears.push_back(boost::json::object{{"wear_id", wearId}, {"wear_cnt", count}});
        }
    }
    boost::json::object body;
    body["session"] = CurrentSession();
    body["club_id"] = club_id;
    body["mission_id"] = mission_id;
    // The key is set even when no entry was kept, in which case the body carries an empty array
    // rather than lacking the list.
    body["wear_list"] = std::move(wears);
    SendParam("/v1/club/stamp_tour", body, Method::Post, Reply(Record<RecvStampTourPostData>),
              std::move(_callback));
}

void NetworkManager::RequestGetClubStampRank(int club_id, ParamCallBack _callback) {
    SendParam("/v1/club/stamp_tour/rank" + Query(ClubIdKeys{CurrentSession(), club_id}), nullptr,
              Method::Get, Reply(Record<RecvStampTourRankData>), std::move(_callback));
}

// Unlike the GET on this path, no club id is sent: the body holds the session alone.
void NetworkManager::RequestPostClubStampRank(ParamCallBack _callback) {
    SendParam("/v1/club/stamp_tour/rank", SessionOnly{CurrentSession()}, Method::Post,
              Reply(Record<RecvTourRankInfo>), std::move(_callback));
}

void NetworkManager::RequestGetClubCraft(ParamCallBack _callback) {
    SendParam("/v1/club/craft" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Record<RecvClubCraftGetData>), std::move(_callback));
}

// The parameters arrive in another order than the body's fields. A call with dev_id 7, p_type 1,
// cnt 3, material_id 20 must fill the struct as 3, 20, 7, 1 after the session. As they are all
// ints, the compiler does not catch a swap.
void NetworkManager::RequestPostClubCraftDev(int dev_id, int p_type, int cnt, int material_id,
                                             ParamCallBack _callback) {
    SendParam("/v1/club/craft/dev",
              CraftDevBody{CurrentSession(), cnt, material_id, dev_id, p_type}, Method::Post,
              RecvPostClubCraftDev(), std::move(_callback));
}

// Builds the answer handler that RequestPostClubCraftDev passes to SendParam; it adds no error
// steps of its own to Reply.
NetworkManager::ParamHandler NetworkManager::RecvPostClubCraftDev() {
    return Reply(Record<RecvClubCraftDevPost>);
}

// isLike chooses the method: true sends a POST, false a DELETE, both with the same path and body.
void NetworkManager::RequestPostClubCraftLike(int dev_id, bool isLike, ParamCallBack _callback) {
    SendParam("/v1/club/craft/like", CraftLikeBody{CurrentSession(), dev_id},
              isLike ? Method::Post : Method::Delete, Reply(PayloadText), std::move(_callback));
}

// Shares its path with RequestGetClubCraft. The handler comes from RecvPostClubCraft, which also
// answers the caller when the request fails.
void NetworkManager::RequestPostClubCraft(int craft_id, int cnt, ParamCallBack _callback) {
    SendParam("/v1/club/craft", CraftBody{CurrentSession(), craft_id, cnt}, Method::Post,
              RecvPostClubCraft(), std::move(_callback));
}

// Gives the caller an answer on failure too: a refused request and an unreadable answer both call
// back with an empty parameter array. A callback must therefore check that the array is not empty
// before it reads the RecvClubCraftPost.
NetworkManager::ParamHandler NetworkManager::RecvPostClubCraft() {
    return Reply(Record<RecvClubCraftPost>)
        .OnError(CallBackWith({}))
        .OnUnreadable([](const ParamCallBack& callBack) {
            // The callback can be empty, and this step calls it directly, so it has to be tested
            // first.
            if (callBack) {
                callBack({});
            }
        });
}
