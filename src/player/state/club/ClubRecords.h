#pragma once
// The club answers' records (the "msg" of the club requests) and the player's club membership
// records. Keys equal the field names; parts whose inside only the club pages read are kept as
// the JSON the server sent.

#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/value.hpp>

#include "player/answers/RecvTourRankInfo.h"
#include "core/DateTime.h"
#include "player/answers/RecvReward.h"
#include "player/ServerClubData.h"
#include "player/ServerWearData.h"
#include "player/state/club/eClubJoinType.h"
#include "player/state/social/UserEntitleData.h"
#include "player/state/social/UserProfileSetData.h"

enum class eClubMemberType { none = 0, master = 1, subMaster = 2, normal = 3, waiting = 4 };
BOOST_DESCRIBE_ENUM(eClubMemberType, none, master, subMaster, normal, waiting)


// A raid referee's mood, which scales the points of a try.
enum class eClubRaidFeeling { upset = 1, normal = 2, smile = 3, fantastic = 4 };

// The club home's nine contents, in the order of their buttons.
enum class eClubContents {
    none = 0,
    member = 1,
    board = 2,
    attendance = 3,
    ranking = 4,
    journey = 5,
    craft = 6,
    raid = 7,
    activity = 8,
    tour = 9
};

// ---- membership ----
struct ServerUserClubMember {
    int club_id = 0;
    int contribution_point = 0;
    int daily_paid_care_cnt = 0;
    int member_type = 0;
    int weekly_activity_point = 0;
    int total_activity_point = 0;
    int stage_play_cnt = 0;
    int stage_recharge_cnt = 0;
    int club_boss_point = 0;
    int boss_point_ranking = 0;
    std::string daily_care_yn;
    std::string regist_exp_date;
    std::string reward_yn;
    std::string stage_open_yn;
    std::string daily_boss_reward_yn;
    std::string boss_ranking_reward_yn;

    ServerUserClubMember() = default;
    // The membership the client makes when it joins or founds a club before the server's record
    // arrives: today's care still open, every paid gift left, no reward waiting.
    ServerUserClubMember(int clubId, eClubMemberType type);

    eClubMemberType GetMemberType() const { return static_cast<eClubMemberType>(member_type); }

    bool operator==(const ServerUserClubMember&) const = default;
};

struct ServerUserClubLeaver {
    // Until when the player cannot join a club, written "yyyy-MM-dd HH:mm:ss" by either side.
    std::string leaver_penalty_exp;

    // The smallest date (no penalty) and a warning line when the text is no date.
    DateTime GetPenaltyEndTime() const;

    bool operator==(const ServerUserClubLeaver&) const = default;
};

struct ServerClubActivityRankRewardInfo {
    std::string rewarded_yn;

    bool operator==(const ServerClubActivityRankRewardInfo&) const = default;
};

// ---- clubs and their management ----
struct RecvGetClub {
    ServerClubData club_data;
    std::vector<ServerClubMaster> master_list;
    std::vector<ServerClubHashTag> club_hash_tag;
    std::string last_club_chat_time;
};

struct RecvClubMascot {
    ServerClubData club_data;
};

struct ServerClubEmblem {
    int emblem_id = 0;
};
struct RecvClubEmblem {
    std::vector<ServerClubEmblem> emblem_list;
};

struct RecvClubReward {
    RecvReward reward_result;
};

// One line of the club board: a club record line written by the server (msg_type 0, `msg` its
// kind "1" to "9", `type_value` what it inserts) or a member's post. Both are other players' text.
struct ServerBoardData {
    std::string type_value;
    long long id = 0;
    int msg_type = 0;
    int club_id = 0;
    std::string created_date;
    std::string msg;
    std::string user_id;
    std::string nickname;
};

struct RecvBoardData {
    std::vector<ServerBoardData> board_data;
};

// "ServerClubMemeberData" is the server's own spelling.
struct ServerClubMemeberData {
    std::string user_id;
    std::string last_login_time;
    std::string nickname;
    std::string profile_country_code;
    int level = 0;
    int contribution_point = 0;
    int member_type = 0;
    int club_boss_point = 0;
    int using_entitle_id = 0;
    int using_album = 0;
    int using_name_tag = 0;
};

struct ServerClubWaitingMemberData {
    std::string user_id;
    std::string regist_exp_date;
};

struct ServerClubWaitingUserData {
    std::string user_id;
    std::string nickname;
    std::string last_login_time;
    std::string profile_country_code;
    int level = 0;
};

struct ServerClubWaitUserCollectData {
    std::string user_id;
    int cnt = 0;  // the wears the requesting player owns
};

struct RecvClubMemberData {
    std::vector<ServerClubMemeberData> club_member_data;
    std::vector<ServerClubWaitingMemberData> waiting_list_data;
    std::vector<ServerClubWaitingUserData> waiting_user_profile;
    std::vector<UserProfileSetData> waiting_user_profile_set;
    std::vector<ServerClubWaitUserCollectData> wear_count_list;
    std::vector<UserProfileSetData> member_profile_set;
};

struct ServerClubList {
    std::vector<ServerClubMaster> master_list;
    std::vector<ServerClubData> club_data;
    std::vector<ServerClubHashTag> club_hash_tag;
};

struct RecvGetClubSearch {
    ServerClubList club_list;
    // Filled by Init, not read from the answer: the clubs by id, in the answer's order.
    tsl::ordered_map<int, ServerClubMergedData> mergedData;

    // Joins the answer's clubs, masters and hashtags by club id; each club's hashtags sorted.
    void Init();
};

// ---- raid, club chapters and stages ----
struct ServerClubUserBossPlayData {
    int boss_try_cnt = 0;
    // Tries bought so far; another can be bought only at 0 or less.
    int boss_try_recharge_cnt = 0;
    int club_boss_point = 0;

    bool operator==(const ServerClubUserBossPlayData&) const = default;
};

// One referee of a try of the day.
struct ServerClubBossData {
    int id = 0;
    int add_on_id = 0;     // its bonus conditions (ClubBossAddon)
    int attr_type_id = 0;  // the attributes it judges (ClubBossAttribute)
    int boss_id = 0;       // the referee (ClubBossData)
    int condition = 0;     // its mood, eClubRaidFeeling
    int trial_sequence = 0;  // the try of the day it judges

    bool operator==(const ServerClubBossData&) const = default;
};

struct RecvGetClubBoss {
    ServerClubUserBossPlayData user_club_boss_data;
    std::vector<ServerClubBossData> club_boss_data;
    ServerClubData user_club_data;

    // Stores the raid in DataManager.
    void UpdateData() const;
};

// One referee's judgement of a try: its total, training and bonus points, and its points per
// attribute (the attribute id written as decimal text).
struct ServerClubBossContestData {
    int user_total_point = 0;
    int user_total_t_point = 0;
    int user_total_b_point = 0;
    tsl::ordered_map<std::string, int> attr_res;

    bool operator==(const ServerClubBossContestData&) const = default;
};

struct RecvClubBossPlay {
    std::vector<ServerClubBossContestData> boss_result;
    std::vector<std::vector<int>> boss_conditional_add;
    int all_total_point = 0;
};

struct RecvClubChapterData {
    boost::json::value user_club_chapter;
    boost::json::value user_club_stage;

    bool operator==(const RecvClubChapterData&) const = default;
};

// Read from the whole answer, code included.
struct RecvClubChapterList {
    int code = -1;
    boost::json::value msg;
};

// ---- rankings, stamp tour and club craft ----
struct ServerMyClubActivityRankingData {
    int weekly_activity_point = 0;
    int weekly_total_activity_point = 0;
    int id = 0;
    int rank = 0;
    std::string name;
};

struct ServerClubActivityRankingData {
    int club_mascot_id = 0;
    int rank = 0;
    unsigned long long id = 0;
    unsigned int weekly_activity_point = 0;
    std::string name;
    std::string country_id;
    int emblem_id = 0;
    int level = 0;
    unsigned long long weekly_total_activity_point = 0;
    std::vector<ServerClubHashTag> tag_info;
};

struct RecvGetClubWeeklyActivityRanking {
    ServerClubActivityRankRewardInfo rank_reward_info;
    ServerMyClubActivityRankingData my_club_weekly_ranking;
    std::vector<ServerClubActivityRankingData> club_weekly_ranking;
};

struct RecvClubActivityRankReward {
    // A title won with the reward; none when the answer names none.
    std::optional<UserEntitle> reward_entitle;
    RecvReward reward_info;
};

struct RecvGetClubTotalActivityRanking {
    ServerMyClubActivityRankingData my_club_total_ranking;
    std::vector<ServerClubActivityRankingData> club_total_ranking;
};

struct ServerUserActivityData {
    int ranking = 0;
    unsigned long long weekly_activity_point = 0;
    unsigned long long total_activity_point = 0;
    std::string profile_country_code;
    std::string user_id;
    std::string nickname;
};

struct RecvActivityData {
    std::vector<ServerUserActivityData> overall_ranking;
    std::vector<ServerUserActivityData> weekly_ranking;
};

struct RecvStampTourRankData {
    boost::json::value rank_info;
};

struct RecvStampTourData {
    boost::json::value club_stamp_tour_info;
};

struct RecvStampTourPostData {
    boost::json::value club_stamp_tour_info;
    boost::json::value club_member_info;
    boost::json::value club_info;
    std::vector<ServerWearData> wear_info;
};

struct ServerClubCraftDevData {
    int id = 0;
    int club_id = 0;
    int dev_id = 0;
    std::string complete_yn;

    bool operator==(const ServerClubCraftDevData&) const = default;
};

struct ServerClubCraftLikeData {
    int dev_id = 0;
};

struct ServerClubCraftDevProgData {
    int club_dev_id = 0;
    int material_type = 0;
    int material_value = 0;
    int material_check_count = 0;
    std::string complete_yn;

    bool operator==(const ServerClubCraftDevProgData&) const = default;
};

struct ServerClubStageData {
    int id = 0;
    int club_id = 0;
    int stage_id = 0;
    int point = 0;
    int stage_point = 0;
    std::string is_open;
    std::string played_yn;
    std::string cleared_yn;

    bool operator==(const ServerClubStageData&) const = default;
};

struct ServerClubLevelData {
    int level = 0;
};

struct RecvClubCraftGetData {
    std::vector<ServerClubCraftDevData> club_craft_dev_data;
    std::vector<ServerClubCraftLikeData> club_craft_dev_like_data;
    std::vector<ServerClubCraftDevProgData> club_craft_dev_prog_data;
    std::vector<ServerClubStageData> club_stage_data;
    ServerClubLevelData club_level_data;
};

struct RecvClubCraftDevPost {
    boost::json::value dev_prog_data;
    boost::json::value dev_data;
    boost::json::value club_weekly_activity_data;
    int consume_cnt = 0;
};

struct RecvClubCraftPost {
    ServerWearData wear_result;
};

BOOST_DESCRIBE_STRUCT(ServerUserClubMember, (),
                      (club_id, contribution_point, daily_paid_care_cnt, member_type,
                       weekly_activity_point, total_activity_point, stage_play_cnt,
                       stage_recharge_cnt, club_boss_point, boss_point_ranking, daily_care_yn,
                       regist_exp_date, reward_yn, stage_open_yn, daily_boss_reward_yn,
                       boss_ranking_reward_yn))
BOOST_DESCRIBE_STRUCT(ServerUserClubLeaver, (), (leaver_penalty_exp))
BOOST_DESCRIBE_STRUCT(ServerClubActivityRankRewardInfo, (), (rewarded_yn))
BOOST_DESCRIBE_STRUCT(RecvGetClub, (), (club_data, master_list, club_hash_tag, last_club_chat_time))
BOOST_DESCRIBE_STRUCT(RecvClubMascot, (), (club_data))
BOOST_DESCRIBE_STRUCT(ServerClubEmblem, (), (emblem_id))
BOOST_DESCRIBE_STRUCT(RecvClubEmblem, (), (emblem_list))
BOOST_DESCRIBE_STRUCT(RecvClubReward, (), (reward_result))
BOOST_DESCRIBE_STRUCT(ServerBoardData, (),
                      (type_value, id, msg_type, club_id, created_date, msg, user_id, nickname))
BOOST_DESCRIBE_STRUCT(RecvBoardData, (), (board_data))
BOOST_DESCRIBE_STRUCT(ServerClubMemeberData, (),
                      (user_id, last_login_time, nickname, profile_country_code, level,
                       contribution_point, member_type, club_boss_point, using_entitle_id,
                       using_album, using_name_tag))
BOOST_DESCRIBE_STRUCT(ServerClubWaitingMemberData, (), (user_id, regist_exp_date))
BOOST_DESCRIBE_STRUCT(ServerClubWaitingUserData, (),
                      (user_id, nickname, last_login_time, profile_country_code, level))
BOOST_DESCRIBE_STRUCT(ServerClubWaitUserCollectData, (), (user_id, cnt))
BOOST_DESCRIBE_STRUCT(RecvClubMemberData, (),
                      (club_member_data, waiting_list_data, waiting_user_profile,
                       waiting_user_profile_set, wear_count_list, member_profile_set))
BOOST_DESCRIBE_STRUCT(ServerClubList, (), (master_list, club_data, club_hash_tag))
BOOST_DESCRIBE_STRUCT(RecvGetClubSearch, (), (club_list))
BOOST_DESCRIBE_STRUCT(ServerClubUserBossPlayData, (),
                      (boss_try_cnt, boss_try_recharge_cnt, club_boss_point))
BOOST_DESCRIBE_STRUCT(ServerClubBossData, (), (id, add_on_id, attr_type_id, boss_id, condition, trial_sequence))
BOOST_DESCRIBE_STRUCT(ServerClubBossContestData, (),
                      (user_total_point, user_total_t_point, user_total_b_point, attr_res))
BOOST_DESCRIBE_STRUCT(RecvGetClubBoss, (), (user_club_boss_data, club_boss_data, user_club_data))
BOOST_DESCRIBE_STRUCT(RecvClubBossPlay, (), (boss_result, boss_conditional_add, all_total_point))
BOOST_DESCRIBE_STRUCT(RecvClubChapterData, (), (user_club_chapter, user_club_stage))
BOOST_DESCRIBE_STRUCT(RecvClubChapterList, (), (code, msg))
BOOST_DESCRIBE_STRUCT(ServerMyClubActivityRankingData, (),
                      (weekly_activity_point, weekly_total_activity_point, id, rank, name))
BOOST_DESCRIBE_STRUCT(ServerClubActivityRankingData, (),
                      (club_mascot_id, rank, id, weekly_activity_point, name, country_id,
                       emblem_id, level, weekly_total_activity_point, tag_info))
BOOST_DESCRIBE_STRUCT(ServerUserActivityData, (),
                      (ranking, weekly_activity_point, total_activity_point,
                       profile_country_code, user_id, nickname))
BOOST_DESCRIBE_STRUCT(RecvGetClubWeeklyActivityRanking, (),
                      (rank_reward_info, my_club_weekly_ranking, club_weekly_ranking))
BOOST_DESCRIBE_STRUCT(RecvClubActivityRankReward, (), (reward_entitle, reward_info))
BOOST_DESCRIBE_STRUCT(RecvGetClubTotalActivityRanking, (),
                      (my_club_total_ranking, club_total_ranking))
BOOST_DESCRIBE_STRUCT(RecvActivityData, (), (overall_ranking, weekly_ranking))
BOOST_DESCRIBE_STRUCT(RecvStampTourRankData, (), (rank_info))
BOOST_DESCRIBE_STRUCT(RecvStampTourData, (), (club_stamp_tour_info))
BOOST_DESCRIBE_STRUCT(RecvStampTourPostData, (),
                      (club_stamp_tour_info, club_member_info, club_info, wear_info))
BOOST_DESCRIBE_STRUCT(ServerClubCraftDevData, (), (id, club_id, dev_id, complete_yn))
BOOST_DESCRIBE_STRUCT(ServerClubCraftLikeData, (), (dev_id))
BOOST_DESCRIBE_STRUCT(ServerClubCraftDevProgData, (),
                      (club_dev_id, material_type, material_value, material_check_count,
                       complete_yn))
BOOST_DESCRIBE_STRUCT(ServerClubStageData, (),
                      (id, club_id, stage_id, point, stage_point, is_open, played_yn, cleared_yn))
BOOST_DESCRIBE_STRUCT(ServerClubLevelData, (), (level))
BOOST_DESCRIBE_STRUCT(RecvClubCraftGetData, (),
                      (club_craft_dev_data, club_craft_dev_like_data, club_craft_dev_prog_data,
                       club_stage_data, club_level_data))
BOOST_DESCRIBE_STRUCT(RecvClubCraftDevPost, (),
                      (dev_prog_data, dev_data, club_weekly_activity_data, consume_cnt))
BOOST_DESCRIBE_STRUCT(RecvClubCraftPost, (), (wear_result))
