#pragma once
// One player the friend page lists: a friend, a request sent or received, a search or
// recommendation result, or a social-network friend.

#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>
#include <boost/json/fwd.hpp>

#include "core/DateTime.h"
#include "player/eWearType.h"

class FriendItemCellData {
public:
    // What the friend page shows of `status`.
    static constexpr int kNoRelation = -1;
    static constexpr int kRequestReceived = 0;
    static constexpr int kRequestSent = 1;
    static constexpr int kFriend = 2;

    FriendItemCellData() = default;
    // From a friend, search or recommendation element: "f_user_id" or else "user_id" as the id
    // (64-bit, blanks around allowed), and each other key only when present; numbers are read
    // leniently, "send_date" as a date (empty: the smallest date), "heart_sent_yn" as a flag,
    // "profile_set" as an outfit by wear-type names (its "description" as the look's name),
    // "last_login_time" as a date. `status` is -1 when the element has none.
    explicit FriendItemCellData(const boost::json::value& element);
    FriendItemCellData(const FriendItemCellData&) = default;
    FriendItemCellData& operator=(const FriendItemCellData&) = default;

    std::int64_t id = 0;
    int level = 0;
    int vip_rank = 0;
    std::string nickname;
    std::string profile_country_code;
    int status = kNoRelation;
    std::string new_mark;
    int collection_cnt = 0;
    std::string favorite_yn;
    std::string friend_style_load_yn;
    std::string style_load_yn;
    DateTime send_date = DateTime::MinValue();
    bool heart_sent_yn = false;
    std::string facebookID;
    int using_album = 0;
    int using_name_tag = 0;
    int using_entitle_id = 0;
    tsl::ordered_map<eWearType, int> profile_set;
    // The name the player gave the profile look.
    std::string userSetName;
    DateTime loginTime = DateTime::MinValue();
    bool isFacebookFriend = false;

    bool operator==(const FriendItemCellData&) const = default;
};
