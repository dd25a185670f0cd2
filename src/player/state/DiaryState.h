#pragma once
// The diaries: the player's own, another player's being viewed, the feed, its users and the
// follow lists, the like rewards, and the page being composed.

#include <cstdint>
#include <vector>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/ServerDiaryRewardData.h"
#include "player/state/social/DiaryPageDetailData.h"

struct DiaryState {
    ServerUserDiaryData serverUserDiaryData;   // the player's own diary
    ServerUserDiaryData serverOtherDiaryData;  // the diary of another player being viewed
    std::vector<DiaryPageDetailData> diaryPageDetailDataList;  // the feed, in the server's order
    tsl::ordered_map<std::int64_t, DiaryUserSearchData> diarySearchUserDataDic;
    std::vector<DiaryUserSearchData> diaryMyFollowingUserList;
    std::vector<DiaryUserSearchData> diaryMyFollowerUserList;
    std::vector<ServerDiaryRewardData> diaryRewardDataList;
    // The page being composed: a diary page, or the look of an ambassador feed post.
    DiaryPageDetailData currentDiaryPageDetailData;

    bool operator==(const DiaryState&) const = default;
};
BOOST_DESCRIBE_STRUCT(DiaryState, (),
                      (serverUserDiaryData, serverOtherDiaryData, diaryPageDetailDataList,
                       diarySearchUserDataDic, diaryMyFollowingUserList, diaryMyFollowerUserList,
                       diaryRewardDataList, currentDiaryPageDetailData))
