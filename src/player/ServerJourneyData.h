#pragma once
// The player's story progress: one record per chapter, by chapter id.

#include <string>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

struct ServerUserChapterData {
    int chapter_num = 0;
    std::string is_open;     // "Y" or "N"
    std::string cleared_yn;  // "Y" or "N"
};

struct ServerJourneyData {
    tsl::ordered_map<int, ServerUserChapterData> userChapterDataDic;
};

BOOST_DESCRIBE_STRUCT(ServerUserChapterData, (), (chapter_num, is_open, cleared_yn))
