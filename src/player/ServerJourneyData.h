#pragma once
// The player's story progress: one record per chapter, by chapter id, each with its stages; the
// contest the server decided at the last stage start; the rewards of the last stage result.
//
// The stage record is defined here once, for the story map, the stage popups and the contest
// page alike. Its play_cnt and recharge_cnt are kept as the server sends them and count what is
// left: the plays of a stage with a play allowance (a stage start takes one off) and today's
// play-count charges (a charge is refused at 0 or below).

#include <array>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "core/eWearType.h"
#include "player/RewardInfo.h"

// One line of a stage's ranking.
struct StageInfoRankSlotData {
    bool isFirendSlot = false;
    std::string nickName;
    int rank = 0;
    int percentile = 0;
    int score = 0;
    std::string profile_country_code;
    int using_entitle_id = 0;
    int using_album = 0;
    int using_name_tag = 0;
    tsl::ordered_map<eWearType, int> wearDic;

    bool operator==(const StageInfoRankSlotData&) const = default;
};

// The player's progress on one stage.
struct ServerStageData {
    int stage_id = 0;
    int play_cnt = 0;      // plays left on a stage with a play allowance
    int recharge_cnt = 0;  // play-count charges left today
    int best_clear_star = 0;
    int bonus_soul_cnt = 0;
    std::string is_open;    // "Y" or "N"
    std::string played_yn;  // "Y" or "N"
    // The stage's ranking, from the stage-rank answer.
    StageInfoRankSlotData myRankData;
    std::vector<StageInfoRankSlotData> topRankDataList;
    std::vector<StageInfoRankSlotData> friendRankDataList;

    bool operator==(const ServerStageData&) const = default;
};

struct ServerUserChapterData {
    int chapter_id = 0;
    int current_stage_num = 0;
    int current_sub_stage_num = 0;
    int last_stage_id = 0;
    int badges = 0;
    int chapter_num = 0;
    std::string cleared_yn;  // "Y" or "N"
    std::string is_open;     // "Y" or "N"
    tsl::ordered_map<int, ServerStageData> stageDataDic;  // by stage id

    bool operator==(const ServerUserChapterData&) const = default;
};

// The chapter the story map opens at.
struct ServerLastChapterData {
    int chapter_id = 0;

    bool operator==(const ServerLastChapterData&) const = default;
};

struct ServerJourneyData {
    ServerLastChapterData lastChapterData;
    tsl::ordered_map<int, ServerUserChapterData> userChapterDataDic;

    // Whether the player has won at least one crown on the stage; false for a stage the table
    // lacks or whose chapter record is missing.
    bool IsCleared(int stageId) const;

    bool operator==(const ServerJourneyData&) const = default;
};

// The event journey the player is in.
struct ServerEventJourneyData {
    int id = 0;
    int event_journey_id = 0;
    std::string new_mark;  // "Y" or "N"

    bool operator==(const ServerEventJourneyData&) const = default;
};

// One judging step of a contest.
struct ServerContestStageData {
    int attribute = 0;
    int npc_point = 0;
    int user_point = 0;
    int user_b_point = 0;  // the bonus part of user_point

    bool operator==(const ServerContestStageData&) const = default;
};

// The contest the server decided at the last stage start.
struct ServerJourneyContestData {
    std::string result;  // "fail": the player lost; anything else is a win
    int user_total_point = 0;
    int npc_total_point = 0;
    int user_total_b_point = 0;
    int user_total_t_point = 0;
    int user_final_total_point = 0;
    tsl::ordered_map<int, int> tagAddPointDic;  // tag id -> the points it added
    std::array<ServerContestStageData, 5> stage_points{};

    bool operator==(const ServerJourneyContestData&) const = default;
};

// The rewards and experience of the last stage result.
struct ServerJourneyRewardData {
    std::vector<RewardInfo> rewardInfoList;
    int get_coin = 0;
    int get_exp = 0;
    int current_exp = 0;
    int total_exp = 0;
    int target_exp = 0;
    int level = 0;
    int user_coin = 0;
    int clear_star = 0;

    bool operator==(const ServerJourneyRewardData&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerStageData, (),
                      (stage_id, play_cnt, recharge_cnt, best_clear_star, bonus_soul_cnt, is_open,
                       played_yn))
BOOST_DESCRIBE_STRUCT(ServerUserChapterData, (),
                      (chapter_id, current_stage_num, current_sub_stage_num, last_stage_id, badges,
                       chapter_num, cleared_yn, is_open))
BOOST_DESCRIBE_STRUCT(ServerLastChapterData, (), (chapter_id))
