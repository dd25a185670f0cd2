#pragma once
// The records and containers of the story, stage and journey tables; TableManager derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct StoryTables {
    // ---- rows the text lookups of named things read ----
    // A story chapter ("chapter.json"), by id; the theatre's chapter row is not kept.
    struct ChapterData {
        int id = 0;
        int country_id = 0;
        int chapter_num = 0;
        int chapter_type = 0;
        int difficulty = 0;
        int require_heart = 0;  // hearts spent to enter a stage of the chapter
        int num_of_stage = 0;
        int num_of_sub = 0;
        int sub_open_cnt = 0;
        int labyrinth_open_stage_id = 0;

        int GetRequireHeart() const { return require_heart; }
    };

    // A story stage ("stage.json"), by id.
    struct StageData {
        // The one `stage_type` the stage texts write as a sub stage.
        static constexpr int kSubStageType = 2;

        int id = 0;
        int chapter_id = 0;
        int stage_num = 0;  // the stage's place in its chapter
        int stage_type = 0;
        int parent_stage_num = 0;
        int open_type = 0;
        int star1_point = 0;
        int star2_point = 0;
        int star3_point = 0;
        int clear_type = 0;
        int tag_cnt = 0;
        int require_wear_list = 0;
        int attribute_1 = 0;
        int attribute_2 = 0;
        int attribute_3 = 0;
        int attribute_4 = 0;
        int attribute_5 = 0;
        int brand_id = 0;
        int reward_id = 0;
    };

    // ---- containers ----
    tsl::ordered_map<int, ChapterData> chapterDataDic;
    tsl::ordered_map<int, StageData> stageDataDic;
};

BOOST_DESCRIBE_STRUCT(StoryTables::ChapterData, (),
                      (id, country_id, chapter_num, chapter_type, difficulty, require_heart,
                       num_of_stage, num_of_sub, sub_open_cnt, labyrinth_open_stage_id))
BOOST_DESCRIBE_STRUCT(StoryTables::StageData, (),
                      (id, chapter_id, stage_num, stage_type, parent_stage_num, open_type,
                       star1_point, star2_point, star3_point, clear_type, tag_cnt,
                       require_wear_list, attribute_1, attribute_2, attribute_3, attribute_4,
                       attribute_5, brand_id, reward_id))
