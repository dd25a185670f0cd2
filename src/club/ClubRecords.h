/*
 * Defines the plain records that club answers are read into, from membership and search to raid,
 * rankings and club craft. Types starting with Recv stand for an answer or a large part of it, and
 * hold Server records, raw JSON or both. The Boost.Describe lists at the end name the fields, so
 * generic code can walk a record without code of its own for each type. Behaviour is limited to
 * defaulted comparisons, one enum cast, and the two methods Init and UpdateData, which work on a
 * record once it has been filled.
 */
#pragma once
// The club answers' records (the "msg" of the club requests) and the player's club membership
// records. Keys equal the field names; parts whose inside only the club pages read are kept as
// the JSON the server sent.

#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/value.hpp>

#include "club/RecvTourRankInfo.h"
#include "net/RecvReward.h"
#include "player/ServerClubData.h"
#include "player/ServerWearData.h"

// The numbers are those that ServerUserClubMember::member_type carries, because GetMemberType
// casts straight to this type. Renumbering would change what the received records mean; 0 is also
// the field's default, so an unfilled record reads as none.
enum class eClubMemberType { none = 0, master = 1, subMaster = 2, normal = 3, waiting = 4 };
// Gives Boost.Describe the enumerators with their names. A new enumerator has to be added here
// too, or code that goes through the description won't know it.
BOOST_DESCRIBE_ENUM(eClubMemberType, none, master, subMaster, normal, waiting)

// auto: anyone joins at once; manual: the master accepts each request.
enum class eClubJoinType { autoJoin = 0, manual = 1 };

// ---- membership ----
struct ServerUserClubMember {
    int club_id = 0;
    int contribution_point = 0;
    int daily_paid_care_cnt = 0;
    // Kept as the plain number received; GetMemberType gives the typed value.
    int member_type = 0;
    int weekly_activity_point = 0;
    int total_activity_point = 0;
    int stage_play_cnt = 0;
    int stage_recharge_cnt = 0;
    int club_boss_point = 0;
    int boss_point_ranking = 0;
    // The _yn fields stay strings here, so readers compare text and can't test them like a bool.
    std::string daily_care_yn;
    // A date kept as text; whoever compares it with the current time has to parse it first.
    std::string regist_exp_date;
    std::string reward_yn;
    std::string stage_open_yn;
    std::string daily_boss_reward_yn;
    std::string boss_ranking_reward_yn;

    // The cast checks no range: 2 gives subMaster, while 7 gives a value that equals no
    // enumerator, so a switch over the result needs a default branch.
    eClubMemberType GetMemberType() const { return static_cast<eClubMemberType>(member_type); }

    // Compares every field, so a change in a single counter or string makes two records differ. A
    // field added later is included automatically.
    bool operator==(const ServerUserClubMember&) const = default;
};

struct ServerUserClubLeaver {
    std::string leaver_penalty_exp;  // the date until which the player cannot join a club

    // Compares the date's text, so one date written in two ways counts as different.
    bool operator==(const ServerUserClubLeaver&) const = default;
};

struct ServerClubActivityRankRewardInfo {
    std::string rewarded_yn;

    bool operator==(const ServerClubActivityRankRewardInfo&) const = default;
};

// ---- clubs and their management ----
struct RecvGetClub {
    ServerClubData club_data;
    // Masters and hashtags come beside the club, not inside it, as in ServerClubList.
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
// The list holds objects with an emblem_id key, not bare numbers, which is why the one-field
// ServerClubEmblem exists.
struct RecvClubEmblem {
    std::vector<ServerClubEmblem> emblem_list;
};

struct RecvClubReward {
    RecvReward reward_result;
};

struct RecvBoardData {
    // A boost::json::value is null until assigned and can hold any kind of JSON, so readers check
    // its kind before they go into it. The same holds for the other JSON fields below.
    boost::json::value board_data;
};

struct RecvClubMemberData {
    boost::json::value club_member_data;
    boost::json::value waiting_list_data;
    boost::json::value waiting_user_profile;
    boost::json::value waiting_user_profile_set;
    boost::json::value wear_count_list;
    boost::json::value member_profile_set;
};

// Three flat lists whose positions need not match: entry 0 of master_list need not belong to entry
// 0 of club_data. RecvGetClubSearch::Init brings them together.
struct ServerClubList {
    std::vector<ServerClubMaster> master_list;
    std::vector<ServerClubData> club_data;
    std::vector<ServerClubHashTag> club_hash_tag;
};

// Filled in two steps: club_list comes from the answer, then Init builds mergedData from it. Until
// Init has run, mergedData is empty even when clubs were found.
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
    // ServerUserClubMember has a field of the same name. They are separate values, and nothing in
    // these types keeps them equal.
    int club_boss_point = 0;

    bool operator==(const ServerClubUserBossPlayData&) const = default;
};

struct ServerClubBossData {
    // Two different numbers: the raid widgets look up a referee's name and picture by boss_id, not
    // by id.
    int id = 0;
    int boss_id = 0;
    int feeling = 0;  // the referee's mood, 1 to 4

    bool operator==(const ServerClubBossData&) const = default;
};

// UpdateData is const: it passes the raid on and leaves this record's own fields as they are.
struct RecvGetClubBoss {
    ServerClubUserBossPlayData user_club_boss_data;
    std::vector<ServerClubBossData> club_boss_data;
    ServerClubData user_club_data;

    // Stores the raid in DataManager.
    void UpdateData() const;
};

struct RecvClubBossPlay {
    boost::json::value boss_result;
    // A list of lists whose inner lengths may differ, so each inner list needs its own size check.
    std::vector<std::vector<int>> boss_conditional_add;
    int all_total_point = 0;
};

struct RecvClubChapterData {
    boost::json::value user_club_chapter;
    boost::json::value user_club_stage;

    // The comparison goes through the whole JSON. The order of an object's keys doesn't matter,
    // but the order of an array's elements does.
    bool operator==(const RecvClubChapterData&) const = default;
};

// Read from the whole answer, code included.
struct RecvClubChapterList {
    // Starts at -1, so a record that was never filled can be told from one whose code is 0.
    int code = -1;
    boost::json::value msg;
};

// ---- rankings, stamp tour and club craft ----
struct RecvGetClubWeeklyActivityRanking {
    // The reward state is typed, while both rankings stay raw JSON.
    ServerClubActivityRankRewardInfo rank_reward_info;
    boost::json::value my_club_weekly_ranking;
    boost::json::value club_weekly_ranking;
};

struct RecvClubActivityRankReward {
    boost::json::value reward_entitle;
    RecvReward reward_info;
};

// Needs a type apart from the weekly ranking's because the keys differ, and a field's name has to
// equal its key.
struct RecvGetClubTotalActivityRanking {
    boost::json::value my_club_total_ranking;
    boost::json::value club_total_ranking;
};

struct RecvActivityData {
    boost::json::value overall_ranking;
    boost::json::value weekly_ranking;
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
    // The one typed part of this answer; the three before it stay JSON.
    std::vector<ServerWearData> wear_info;
};

struct ServerClubCraftDevData {
    int id = 0;
    int club_id = 0;
    int dev_id = 0;
    std::string complete_yn;

    bool operator==(const ServerClubCraftDevData&) const = default;
};

// An entry carries just the dev_id, with no club or player of its own.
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
    // Text like the two _yn fields below, although its name reads like a bool.
    std::string is_open;
    std::string played_yn;
    std::string cleared_yn;

    bool operator==(const ServerClubStageData&) const = default;
};

// Wraps a single number because club_level_data is an object with a level key, not a plain number.
struct ServerClubLevelData {
    int level = 0;
};

// Four of the parts are lists that may be empty; club_level_data is a single record that is always
// there, with level 0 until filled.
struct RecvClubCraftGetData {
    std::vector<ServerClubCraftDevData> club_craft_dev_data;
    std::vector<ServerClubCraftLikeData> club_craft_dev_like_data;
    std::vector<ServerClubCraftDevProgData> club_craft_dev_prog_data;
    std::vector<ServerClubStageData> club_stage_data;
    ServerClubLevelData club_level_data;
};

// Unlike RecvClubCraftGetData, this answer keeps its dev parts as JSON, so code written for the
// typed records can't take them directly.
struct RecvClubCraftDevPost {
    boost::json::value dev_prog_data;
    boost::json::value dev_data;
    boost::json::value club_weekly_activity_data;
    int consume_cnt = 0;
};

struct RecvClubCraftPost {
    ServerWearData wear_result;
};

// Each list must name the fields exactly, and the empty parentheses mean no base classes. A
// misspelt name fails to compile, but a forgotten one doesn't: the field is just not visible to
// code that uses the description. RecvGetClubSearch leaves mergedData out in this way because Init
// fills it.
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
BOOST_DESCRIBE_STRUCT(RecvBoardData, (), (board_data))
BOOST_DESCRIBE_STRUCT(RecvClubMemberData, (),
                      (club_member_data, waiting_list_data, waiting_user_profile,
                       waiting_user_profile_set, wear_count_list, member_profile_set))
BOOST_DESCRIBE_STRUCT(ServerClubList, (), (master_list, club_data, club_hash_tag))
BOOST_DESCRIBE_STRUCT(RecvGetClubSearch, (), (club_list))
BOOST_DESCRIBE_STRUCT(ServerClubUserBossPlayData, (),
                      (boss_try_cnt, boss_try_recharge_cnt, club_boss_point))
BOOST_DESCRIBE_STRUCT(ServerClubBossData, (), (id, boss_id, feeling))
BOOST_DESCRIBE_STRUCT(RecvGetClubBoss, (), (user_club_boss_data, club_boss_data, user_club_data))
BOOST_DESCRIBE_STRUCT(RecvClubBossPlay, (), (boss_result, boss_conditional_add, all_total_point))
BOOST_DESCRIBE_STRUCT(RecvClubChapterData, (), (user_club_chapter, user_club_stage))
BOOST_DESCRIBE_STRUCT(RecvClubChapterList, (), (code, msg))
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
