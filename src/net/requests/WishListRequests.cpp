// Wish list, favourite wear, chat emoticon and login-side requests.

#include "core/LoginSettings.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "net/RecvCraftEvent.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"
#include "player/state/closet/ServerWishList.h"
#include "player/state/social/ChatEmoticonRecords.h"

using namespace requests;

namespace {

// Adding and removing a favourite send this same body; only the HTTP method, Post or Delete, tells
// the server which one is meant.
struct WearFavoriteBody {
    std::string session;
    int target_wear_id = 0;
};
// Boost.Describe sees only the members listed here. A field added to the struct but not to this
// list stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(WearFavoriteBody, (), (session, target_wear_id))

struct WishListBody {
    std::string session;
    int target_set_id = 0;
    int target_slot = 0;
};
BOOST_DESCRIBE_STRUCT(WishListBody, (), (session, target_set_id, target_slot))

struct EmoticonBody {
    std::string session;
    int emoticon_id = 0;
};
BOOST_DESCRIBE_STRUCT(EmoticonBody, (), (session, emoticon_id))

struct CountryBody {
    // The caller never supplies the country: RequestPostCountrySelect fills it from LoginSettings
    // at the moment of the call.
    std::string session;
    std::string country_code;
};
BOOST_DESCRIBE_STRUCT(CountryBody, (), (session, country_code))

struct DownloadRewardBody {
    std::string session;
    int index_id = 0;
};
BOOST_DESCRIBE_STRUCT(DownloadRewardBody, (), (session, index_id))

}  // namespace

// Besides handing the list to the caller, the answer replaces DataManager's serverWishList. The
// other wish list requests here leave that map alone, so after a put or post it keeps its old
// slots until this request is answered again.
void NetworkManager::RequestGetWishList(ParamCallBack callback) {
    SendParam("/v1/wishlist" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  // A refill: a slot the answer leaves out counts as closed.
                  std::optional<RecvGetWishList> read = ReadPayload<RecvGetWishList>(answer);
                  // An unreadable payload returns before the clear below: the stored slots stay as
                  // they were, and the caller gets a default-built record instead of none.
                  if (!read) {
                      return Utils::ToParameter(RecvGetWishList{});
                  }
                  RecvGetWishList list = std::move(*read);
                  auto& slots = DataManager::Instance().serverWishList;
                  slots.clear();
                  // Rows are keyed by slot_id, so a repeated slot keeps its last row: ids 1, 2, 1
                  // leave two entries, with slot 1 holding the third row.
                  for (const ServerWishList& slot : list.wish_list_data) {
                      slots[slot.slot_id] = slot;
                  }
                  // The move comes last because the loop above still copies its rows out of the
                  // list.
                  return Utils::ToParameter(std::move(list));
              }),
              std::move(callback));
}

void NetworkManager::RequestPutWishList(ParamCallBack callback) {
    SendParam("/v1/wishlist", SessionOnly{CurrentSession()}, Method::Put, Reply(PayloadText),
              std::move(callback));
}

void NetworkManager::RequestPostWishList(ParamCallBack callback, int target_set_id,
                                         int target_slot) {
    SendParam("/v1/wishlist", WishListBody{CurrentSession(), target_set_id, target_slot},
              Method::Post, Reply(PayloadText), std::move(callback));
}

void NetworkManager::RequestPostCraftEvent(ParamCallBack callback) {
    SendParam("/v1/craft_event", SessionOnly{CurrentSession()}, Method::Post,
              Reply(Record<RecvCraftEvent>), std::move(callback));
}

void NetworkManager::RequestPostWearFavorite(ParamCallBack callback, int wear_id) {
    SendParam("/v1/wear/favorite", WearFavoriteBody{CurrentSession(), wear_id}, Method::Post,
              Reply(PayloadText), std::move(callback));
}

void NetworkManager::RequestDeleteWearFavorite(ParamCallBack callback, int wear_id) {
    SendParam("/v1/wear/favorite", WearFavoriteBody{CurrentSession(), wear_id}, Method::Delete,
              Reply(PayloadText), std::move(callback));
}

void NetworkManager::RequestGetChatEmoticon(ParamCallBack callback) {
    SendParam("/v1/chat/emoticon" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
              Reply(Record<RecvGetChatEmoticon>), std::move(callback));
}

// The mission update is set to AfterCallBack, so the caller handles the emoticon answer before
// missions are refreshed.
void NetworkManager::RequestPostChatEmoticon(int emoticon_Id, ParamCallBack callback) {
    SendParam("/v1/chat/emoticon", EmoticonBody{CurrentSession(), emoticon_Id}, Method::Post,
              Reply(Record<RecvPostChatEmoticon>).UpdateMissions(Mission::AfterCallBack),
              std::move(callback));
}

void NetworkManager::RequestPostCountrySelect(ParamCallBack callback) {
    SendParam("/v1/country/select", CountryBody{CurrentSession(), LoginSettings::CountryCode()},
              Method::Post, Reply(PayloadText), std::move(callback));
}

void NetworkManager::RequestPostDownloadReward(ParamCallBack callback, int index_id) {
    SendParam("/v1/download_reward", DownloadRewardBody{CurrentSession(), index_id}, Method::Post,
              Reply(PayloadText), std::move(callback));
}

// Needs m_cMyInfo to be set, as it is read without a check. With no user id yet, the address is
// the bare coupon page, without a user_id parameter.
std::string NetworkManager::GetCouponPageUrl() const {
    const std::string& userId = DataManager::Instance().m_cMyInfo->user_id;
    if (userId.empty()) {
        return apiUri_v1 + "/v1/coupon";
    }
    // Encoding keeps characters such as & in the id from ending the parameter early, while commas
    // stay as they are: "a,b&c" goes out as "a,b%26c".
    return apiUri_v1 + "/v1/coupon/?user_id=" + engine::UrlEncode(userId, {.keepCommas = true});
}
