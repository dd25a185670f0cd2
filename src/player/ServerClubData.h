#pragma once
// The club as the server describes it, and the player's club as DataManager keeps it
// (`serverClubData`): its details, its master, its hashtags and when its chat last spoke.

#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

// One club's details ("club_data" of the club answers).
struct ServerClubData {
    int id = 0;
    std::string club_name;
    int level = 0;
    int exp = 0;
    int member_cnt = 0;
    std::string public_yn;
    int join_type = 0;  // eClubJoinType
    int mascot_id = 0;
    int emblem_id = 0;
    std::string country_id;
    std::string notice;
    int max_chapter_id = 0;
    // ---- red dots ----
    // Last week's activity and members, which the weekly ranking reward asks for.
    int prev_weekly_activity_point = 0;
    int prev_week_member_cnt = 0;
    // The raid reward level the club reached last week, which picks its ranking reward row.
    int prev_week_boss_reward_level = 0;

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
                      (id, club_name, level, exp, member_cnt, public_yn, join_type, mascot_id,
                       emblem_id, country_id, notice, max_chapter_id,
                       prev_weekly_activity_point, prev_week_member_cnt,
                       prev_week_boss_reward_level))
BOOST_DESCRIBE_STRUCT(ServerClubMaster, (), (club_id, nickname))
BOOST_DESCRIBE_STRUCT(ServerClubHashTag, (), (club_id, tag_id, tag_type))
