#pragma once
// One player the friend pages list, and one record of the friend store: a friend, a request sent
// or received, a search or recommendation result, or a social-network friend. A record is itself
// a row of the recycling lists.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>
#include <boost/json/fwd.hpp>

#include "core/DateTime.h"
#include "core/IReuseCellData.h"
#include "core/eWearType.h"

class FriendItemCellData : public ItemCellData {
public:
    using WearDic = tsl::ordered_map<eWearType, int>;

    // The relation, `status`.
    static constexpr int kNoRelation = -1;
    static constexpr int kRequestReceived = 0;
    static constexpr int kRequestSent = 1;
    static constexpr int kFriend = 2;
    // The answers to a relation, "acceptance" of friend/set.
    static constexpr int kAccept = 2;
    static constexpr int kEnd = 3;
    static constexpr int kRefuse = 4;
    // How long a request sent from this device waits before it lapses, until the next friend
    // list brings the server's own expiry.
    static constexpr int kRequestLapseHours = 5;

    FriendItemCellData() = default;
    // From a friend, search or recommendation element: "f_user_id" or else "user_id" as the id
    // (64-bit, blanks around allowed), and each other key only when present; "level",
    // "vip_rank" and "status" are read leniently, the other numbers strictly (a text that is no
    // number gives 0), "send_date" and "invite_expire" as dates (empty: the earliest date),
    // "heart_sent_yn" as a flag, "profile_set" as a look by wear-type names, "last_login_time"
    // as a date. `status` is -1 when the element has none.
    explicit FriendItemCellData(const boost::json::value& element);
    FriendItemCellData(const FriendItemCellData&) = default;
    FriendItemCellData& operator=(const FriendItemCellData&) = default;

    // The profile look, or an empty one when the record has none.
    const WearDic& LookOrEmpty() const;
    // A pending relation (a request either way) whose expiry has passed on the server's clock.
    bool IsLapsed(const DateTime& now) const;

    std::int64_t id = 0;
    std::string facebookID;
    int level = 0;
    int viplevel = 0;
    int collectCount = 0;
    int status = kNoRelation;
    std::string new_mark;
    std::string nickName;
    // The name the player gave the profile look.
    std::string userSetName;
    // None when the record has no profile look.
    std::optional<WearDic> userProfileSet;
    bool isSelected = false;
    // A heart sent to this friend in the current server day.
    bool isHeartSend = false;
    DateTime lastHeartSendTime = DateTime::MinValue();
    DateTime loginTime = DateTime::MinValue();
    // When a pending request lapses.
    DateTime expireTIme = DateTime::MinValue();
    bool isFacebookFriend = false;
    int background = 0;
    std::string profile_country_code;
    std::string favorite_yn;
    std::string friend_style_load_yn;
    std::string style_load_yn;
    int using_album = 0;
    int using_entitle_id = 0;
    int using_name_tag = 0;
    // Run besides the list's own action when the row is tapped.
    std::function<void()> onClickCell;

    // Every field but the tap action, which is no data.
    bool operator==(const FriendItemCellData& other) const;
};
