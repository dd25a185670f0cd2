#pragma once
// The club as the server describes it, and the player's club as DataManager keeps it
// (`serverClubData`): its details, its master, its hashtags and when its chat last spoke.

#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "player/state/club/eClubJoinType.h"

// One club's details ("club_data" of the club answers). The fields the client only carries
// (set_reward_id, weekly_club_point, the raid's reward exps) are kept as the server sent them.
struct ServerClubData {
    int id = 0;
    std::string name;
    int accumulated_exp = 0;
    int club_mascot_id = 0;  // a mascot emblem row
    std::string club_notice;
    int club_point = 0;
    int current_exp = 0;
    int emblem_id = 0;  // a frame emblem row
    int level = 0;
    int member_cnt = 0;
    int mood_level = 0;
    int mood_point_cnt = 0;
    std::string public_yn;
    int set_reward_id = 0;
    int weekly_club_point = 0;
    int join_type = 0;  // eClubJoinType

    // Any number converts: the server's value is taken as it came.
    eClubJoinType GetJoinType() const { return static_cast<eClubJoinType>(join_type); }
    std::string country_id;
    int weekly_activity_point = 0;
    int weekly_total_activity_point = 0;
    int weekly_activity_level = 0;
    int max_chapter_id = 0;
    // ---- red dots ----
    // Last week's activity and members, which the weekly ranking reward asks for.
    int prev_weekly_activity_point = 0;
    int prev_week_ranking = 0;
    int prev_week_member_cnt = 0;
    int club_boss_reward_exp = 0;
    int club_weekly_boss_reward_exp = 0;
    // The raid reward level the club reached last week, which picks its ranking reward row.
    int prev_week_boss_reward_level = 0;
    int prev_day_boss_reward_point = 0;

    bool operator==(const ServerClubData&) const = default;
};

struct ServerClubMaster {
    int club_id = 0;
    std::string nickname;

    bool operator==(const ServerClubMaster&) const = default;
};

// One answer of a club's hashtags: `tag_id` is a row id of the club hashtag table, or the brand
// id for the brand question.
struct ServerClubHashTag {
    int club_id = 0;
    int tag_id = 0;
    int tag_type = 0;

    // By tag_id ascending; equal ids keep their order.
    static void SortHashTagList(std::vector<ServerClubHashTag>& list);
    // The question map of the club settings (question -> answer) from a stored, sorted list of
    // exactly ClubData::HASHTAG_MAX entries: the first three give their table row's question
    // (in list order 1 to 3) and answer, the fourth the brand id. Another count writes an error
    // line and gives an empty map; a tag without a table row gives the answer 0.
    static tsl::ordered_map<int, int> GetHashTagDic(const std::vector<ServerClubHashTag>& list);

    bool operator==(const ServerClubHashTag&) const = default;
};

// The stored club.
struct ServerClubMergedData {
    // None when the answer named no master.
    std::optional<ServerClubMaster> master;
    ServerClubData detail;
    std::vector<ServerClubHashTag> hashTag;
    std::string last_club_chat_time;

    bool operator==(const ServerClubMergedData&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerClubData, (),
                      (id, name, accumulated_exp, club_mascot_id, club_notice, club_point,
                       current_exp, emblem_id, level, member_cnt, mood_level, mood_point_cnt,
                       public_yn, set_reward_id, weekly_club_point, join_type, country_id,
                       weekly_activity_point, weekly_total_activity_point, weekly_activity_level,
                       max_chapter_id, prev_weekly_activity_point, prev_week_ranking,
                       prev_week_member_cnt, club_boss_reward_exp, club_weekly_boss_reward_exp,
                       prev_week_boss_reward_level, prev_day_boss_reward_point))
BOOST_DESCRIBE_STRUCT(ServerClubMaster, (), (club_id, nickname))
BOOST_DESCRIBE_STRUCT(ServerClubHashTag, (), (club_id, tag_id, tag_type))
