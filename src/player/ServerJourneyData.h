#pragma once
// The player's story progress: one record per chapter, by chapter id, each with its stages.

#include <string>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

// The player's progress on one stage.
struct ServerStageData {
    int stage_id = 0;
    int play_cnt = 0;
    int recharge_cnt = 0;
    int best_clear_star = 0;
    int bonus_soul_cnt = 0;
    std::string is_open;    // "Y" or "N"
    std::string played_yn;  // "Y" or "N"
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
};

// The chapter the story map opens at.
struct ServerLastChapterData {
    int chapter_id = 0;
};

struct ServerJourneyData {
    ServerLastChapterData lastChapterData;
    tsl::ordered_map<int, ServerUserChapterData> userChapterDataDic;
};

BOOST_DESCRIBE_STRUCT(ServerStageData, (),
                      (stage_id, play_cnt, recharge_cnt, best_clear_star, bonus_soul_cnt, is_open,
                       played_yn))
BOOST_DESCRIBE_STRUCT(ServerUserChapterData, (),
                      (chapter_id, current_stage_num, current_sub_stage_num, last_stage_id, badges,
                       chapter_num, cleared_yn, is_open))
BOOST_DESCRIBE_STRUCT(ServerLastChapterData, (), (chapter_id))
