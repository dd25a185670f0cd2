#pragma once
// The records and containers of the social and diary tables; TableManager derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct SocialTables {
    // A question-and-answer page layout ("diary_page_layout_client.json"), by layout_id.
    struct DiaryPageLayout {
        int layout_id = 0;
        int page_step_count = 0;
        std::string layout_txt;    // text key of the layout's name
        std::string layout_image;  // sprite name; the share picture's template adds "_share"
        int step_1 = 0;
        int step_2 = 0;
        int step_3 = 0;
        int step_4 = 0;
        int step_5 = 0;
        int step_6 = 0;
        int step_7 = 0;
        int step_8 = 0;
        int step_9 = 0;
        int step_10 = 0;
        // Built by the load step from step_1 … step_10, not read from the file.
        std::vector<int> pageDataIDList;
    };

    // ---- containers ----
    tsl::ordered_map<int, DiaryPageLayout> diaryPageLayoutDic;
};

BOOST_DESCRIBE_STRUCT(SocialTables::DiaryPageLayout, (),
                      (layout_id, page_step_count, layout_txt, layout_image, step_1, step_2, step_3,
                       step_4, step_5, step_6, step_7, step_8, step_9, step_10))
