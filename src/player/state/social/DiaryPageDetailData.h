#pragma once
// One diary page as the diary pages pass it around, and the page being composed (a diary page,
// or the look a brand-ambassador feed post is made of).

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "core/eWearType.h"
#include "player/state/social/MagazineObjectData.h"

struct DiaryPageDetailData {
    std::string nickName;
    std::string profile_country_code;
    std::string topicID;
    int level = 0;
    int pageID = 0;
    int pageLikeCount = 0;
    int type = 0;  // 0 a question-and-answer page, 1 a style page
    // A question-and-answer page: its layout (DiaryPageLayout::layout_id); a style page: its card
    // title.
    int frameID = 0;
    int tag_1 = 0;
    int tag_2 = 0;
    int bg = 0;
    int card = 0;
    int frame = 0;
    int brand_id = 0;
    int feed_day = 0;
    int feed_id = 0;
    std::int64_t userID = 0;
    DateTime createDate;
    // The page's looks, each with all 29 wear types.
    std::vector<tsl::ordered_map<eWearType, int>> wearDicList;
    std::vector<std::string> answerList;
    std::vector<std::string> styleUserIdList;
    bool isLiked = false;
    std::vector<MagazineObjectData> style_object_list;
    // A style page made together with another player's page: that page, and its author's look
    // and nickname.
    int refPageId = 0;
    tsl::ordered_map<eWearType, int> refUserWearDic;
    std::string refUserNickName;

    bool operator==(const DiaryPageDetailData&) const = default;
};

// A diary: the player's own or another player's.
struct ServerUserDiaryData {
    std::int64_t userID = 0;
    std::int32_t pageFavoriteCount = 0;
    std::int32_t styleFavoriteCount = 0;
    std::int32_t pageTrendCount = 0;
    std::int32_t styleTrendCount = 0;
    std::int32_t followCount = 0;
    std::int32_t createCount = 0;
    std::int32_t userFollowerCount = 0;
    std::int32_t userFollowingCount = 0;
    bool isFollow = false;  // the player follows this diary's owner
    std::vector<DiaryPageDetailData> diaryDetailDataList;
    std::vector<std::int32_t> likedPageID;

    bool operator==(const ServerUserDiaryData&) const = default;
};

// A player the feed, a search or a follow list names.
struct DiaryUserSearchData {
    std::string nickname;
    std::string profile_country_code;
    std::int64_t user_id = 0;
    std::int32_t level = 0;

    bool operator==(const DiaryUserSearchData&) const = default;
};
BOOST_DESCRIBE_STRUCT(DiaryUserSearchData, (), (nickname, profile_country_code, user_id, level))
