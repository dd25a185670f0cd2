#pragma once
// Friends, social-network friends and the hearts exchanged.

#include <cstdint>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/state/social/FriendItemCellData.h"

struct FriendState {
    // The players the player has a relation with, by user id, and those among the player's
    // social-network friends (each marked isFacebookFriend).
    tsl::ordered_map<std::int64_t, FriendItemCellData> serverFriendData;
    tsl::ordered_map<std::int64_t, FriendItemCellData> serverFacebookFriendData;
    // Hearts sent to and received from each user, and whether one went to that user today.
    tsl::ordered_map<std::int64_t, int> friendHeartSendData;
    tsl::ordered_map<std::int64_t, int> friendHeartRecvData;
    tsl::ordered_map<std::int64_t, bool> friendDailyHeartSentData;

    bool operator==(const FriendState&) const = default;
};
BOOST_DESCRIBE_STRUCT(FriendState, (),
                      (serverFriendData, serverFacebookFriendData, friendHeartSendData,
                       friendHeartRecvData, friendDailyHeartSentData))
