#pragma once
// The friend-list answer the player state stores, as it is read (player/AnswerReading.h), and
// the store's apply of it.

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json/array.hpp>

#include "player/DataManager.h"

struct ServerHeartSentData {
    std::int64_t sent_to = 0;
    std::int32_t cnt = 0;
};
BOOST_DESCRIBE_STRUCT(ServerHeartSentData, (), (sent_to, cnt))
struct ServerHeartRecvData {
    std::int64_t user_id = 0;
    std::int32_t cnt = 0;
};
BOOST_DESCRIBE_STRUCT(ServerHeartRecvData, (), (user_id, cnt))
struct ServerHeartSentTodayData {
    std::int64_t user_id = 0;
    std::string heart_sent_yn;  // "y" in any case
};
BOOST_DESCRIBE_STRUCT(ServerHeartSentTodayData, (), (user_id, heart_sent_yn))

// The friend-list answer's "msg". The friends are read by their own record
// (player/state/social/FriendItemCellData.h).
struct RecvFriendList {
    std::vector<ServerHeartSentData> heart_sent_data;
    std::vector<ServerHeartRecvData> heart_rec_data;
    std::vector<ServerHeartSentTodayData> sent_list;
    boost::json::array friend_data;
};
BOOST_DESCRIBE_STRUCT(RecvFriendList, (), (heart_sent_data, heart_rec_data, sent_list, friend_data))

// The friend list and the three heart maps replaced; the social-network list is kept.
template <>
void DataManager::Apply(const RecvFriendList& answer);
