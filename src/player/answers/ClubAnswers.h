#pragma once
// The club answers the player state stores, as they are read (player/AnswerReading.h), and the
// store's apply of each.

#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"
#include "player/state/club/ClubRecords.h"

// The membership list of an answer's "msg": join requests and at most one membership.
struct RecvUserClubMember {
    std::vector<ServerUserClubMember> user_club_member;
};
BOOST_DESCRIBE_STRUCT(RecvUserClubMember, (), (user_club_member))

struct RecvUserClubLeaver {
    std::vector<ServerUserClubLeaver> user_club_leaver;
};
BOOST_DESCRIBE_STRUCT(RecvUserClubLeaver, (), (user_club_leaver))

struct RecvClubRankReward {
    std::optional<ServerClubActivityRankRewardInfo> rank_reward_info;
};
BOOST_DESCRIBE_STRUCT(RecvClubRankReward, (), (rank_reward_info))

// Join requests (member_type waiting) go to the request map, the first per club; any other entry
// becomes the membership, a later one replacing an earlier one. An empty list means no club and
// no requests; a list of requests only keeps the membership as it was.
template <>
void DataManager::Apply(const RecvUserClubMember& answer);
// The list's first entry, or none.
template <>
void DataManager::Apply(const RecvUserClubLeaver& answer);
// The weekly rank reward, when the answer holds one.
template <>
void DataManager::Apply(const RecvClubRankReward& answer);
