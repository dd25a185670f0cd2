// Dress-room, decoration, account-link and new-mark requests.

#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "net/requests/OutfitKeys.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"
#include "player/state/dressroom/DecorationData.h"
#include "player/state/login/ePlatform.h"

using namespace requests;

namespace {

// The stored dress-room background and the one before the player picks any.
constexpr const char* kDressRoomBackgroundKey = "dressroom_bg_id";
constexpr int kDefaultDressRoomBackground = 4000;

// The key that carries a sign-in platform's account id; none for the platforms without one.
std::optional<std::string> SyncKey(int platform) {
    // The platform arrives as a plain int, so a value that matches none of the three cases reaches
    // default and yields nullopt. Both sync requests take their key from here, which keeps the
    // name the same in the GET query and the POST body.
    switch (static_cast<EPlatform>(platform)) {
        case EPlatform::Facebook:
            return "facebook_id";
        case EPlatform::Apple:
            return "apple_id";
        case EPlatform::Google:
            return "google_id";
        default:
            return std::nullopt;
    }
}

// The request methods fill these bodies by position, so reordering members changes what is sent
// without a change at the call. BOOST_DESCRIBE_STRUCT has to stand in the struct's own namespace,
// and a member missing from its list stays invisible to code that walks the description.
struct SetupUserSetProfileBody {
    std::string session;
    int target_pos_id = 0;
};
BOOST_DESCRIBE_STRUCT(SetupUserSetProfileBody, (), (session, target_pos_id))

struct PostDecorationBody {
    std::string session;
    // This id and watch_ads are neighbouring ints: swapped arguments in the initialiser would
    // still compile.
    int deco_item_id = 0;
    int watch_ads = 0;
};
BOOST_DESCRIBE_STRUCT(PostDecorationBody, (), (session, deco_item_id, watch_ads))

struct PutDecorationBody {
    std::string session;
    // A whole list travels under the same singular name that PostDecorationBody uses for one id.
    std::vector<int> deco_item_id;
};
BOOST_DESCRIBE_STRUCT(PutDecorationBody, (), (session, deco_item_id))

struct UnNewMarkBody {
    std::string session;
    int type = 0;
    int unmark_list = 0;
};
BOOST_DESCRIBE_STRUCT(UnNewMarkBody, (), (session, type, unmark_list))

}  // namespace

// The key's name is known only at run time, so the query is a JSON object rather than a described
// struct: for Google, the id is stored under "google_id". No session is added. A platform without
// a key returns before sending, and the callback is not called.
void NetworkManager::RequestGetSync(const std::string& id, int platform, ParamCallBack callback) {
    const std::optional<std::string> key = SyncKey(platform);
    if (!key) {
        // Without a key name the id would stand in the query by itself; no server reads that.
        engine::Log::Error("NetworkManager",
                           "RequestGetSync : no account link for platform " +
                               std::to_string(platform));
        return;
    }
    boost::json::object query;
    query[*key] = id;
    SendParam("/v1/sync" + QueryOf(query), nullptr, Method::Get, Reply(Payload),
              std::move(callback));
}

void NetworkManager::RequestPostSync(const std::string& id, const std::string& sync_user_id,
                                     int platform, NormalCallBack callback) {
    const std::optional<std::string> key = SyncKey(platform);
    if (!key) {
        engine::Log::Error("NetworkManager",
                           "RequestPostSync : no account link for platform " +
                               std::to_string(platform));
        return;
    }
    // The account id goes under the platform's own key, next to the session and sync_user_id, so
    // exactly one of the three platform keys is present.
    boost::json::object body;
    body["session"] = CurrentSession();
    body[*key] = id;
    body["sync_user_id"] = sync_user_id;
    SendNormal("/v1/sync", body, Method::Post, Reply(), std::move(callback));
}

void NetworkManager::RequestSaveDressRoom(const std::string& name, int index,
                                          NormalCallBack callback) {
    boost::json::object body;
    body["session"] = CurrentSession();
    body["pos"] = index;
    // The save counts every wear type present, empty slots included.
    int count = 0;
    for (const auto& [type, wearId] : DataManager::Instance().wearCurrentDic) {
        // The none type is the one entry left out: three entries, one of them keyed none, give a
        // count of 2.
        count += type != eWearType::none ? 1 : 0;
    }
    AppendOutfitKeys(body);
    body["background"] =
        engine::Settings::GetInt(kDressRoomBackgroundKey, kDefaultDressRoomBackground);
    body["total_wear_cnt"] = count;
    // This test has to follow AppendOutfitKeys, which may have put a skin in the body; the 1 only
    // fills a gap and leaves a worn skin alone.
    if (!body.contains("skin")) {
        body["skin"] = 1;
    }
    body["description"] = name;
    SendNormal("/v1/custom_set", body, Method::Post, Reply(), std::move(callback));
}

// Shares its path with RequestSaveDressRoom; the PUT method and the smaller body set the two
// apart.
void NetworkManager::RequestSetupUserSetProfile(int pos, NormalCallBack callback) {
    SendNormal("/v1/custom_set", SetupUserSetProfileBody{CurrentSession(), pos}, Method::Put,
               Reply(), std::move(callback));
}

void NetworkManager::RequestGetDecoration(ParamCallBack callback) {
    SendParam("/v1/decoration" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Record<RecvDecoData>), std::move(callback));
}

void NetworkManager::RequestPostDecoration(int decoItemId, int watchAds, ParamCallBack callback) {
    SendParam("/v1/decoration", PostDecorationBody{CurrentSession(), decoItemId, watchAds},
              Method::Post, Reply(Record<DecorationData>), std::move(callback));
}

void NetworkManager::RequestUnNewMark(int type, int unmarkList, NormalCallBack callBack) {
    SendNormal("/v1/new_mark", UnNewMarkBody{CurrentSession(), type, unmarkList}, Method::Put,
               Reply(), std::move(callBack));
}

void NetworkManager::RequestPutDecoration(const std::vector<int>& decoItemIdList,
                                          ParamCallBack callback) {
    // RecvPutDecoration: the caller is only told that the list went through.
    SendParam("/v1/decoration", PutDecorationBody{CurrentSession(), decoItemIdList}, Method::Put,
              Reply(), std::move(callback));
}
