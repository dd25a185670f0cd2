#pragma once
// The typed inside of the stamp tour's and the raid's answers, which the answers' records
// (player/state/club/ClubRecords.h) carry as the JSON the server sent: the club's tour of a
// season and a member of the season's ranking. Each Of() reads its part of an answer; a part that
// does not read gives the empty record (and an error line).

#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "player/state/club/ClubRecords.h"

// The club's stamp tour of a season: its stamps, those beyond the last step, and its step.
struct ServerStampTourData {
    int season_id = 0;
    std::string club_id;
    int stamp_exp = 0;
    int exceed_exp = 0;
    int level = 0;

    bool operator==(const ServerStampTourData&) const = default;

    static ServerStampTourData Of(const boost::json::value& info);
};

// A member in the season's ranking.
struct ServerStampRankUserData {
    std::string country_code;
    std::string nickname;
    double rank_point = 0.0;
    std::string user_id;

    static std::vector<ServerStampRankUserData> Of(const RecvStampTourRankData& answer);
};

// A chapter of the club journey as the club holds it; `is_open` "Y" when open.
struct ServerClubChapterData {
    int id = 0;
    int current_stage_num = 0;
    int chapter_id = 0;
    int club_id = 0;
    std::string cleared_yn;
    std::string is_open;
};

// The club's chapters and stages by id, from the chapter answer (its chapter part is one chapter,
// or the list the chapter list merged in).
struct ClubChapterDics {
    tsl::ordered_map<int, ServerClubChapterData> userClubChapterDic;  // by chapter_id
    tsl::ordered_map<int, ServerClubStageData> userClubStageDic;      // by stage_id

    static ClubChapterDics MakeDic(const RecvClubChapterData& answer);
};

BOOST_DESCRIBE_STRUCT(ServerClubChapterData, (), (id, current_stage_num, chapter_id, club_id, cleared_yn, is_open))
BOOST_DESCRIBE_STRUCT(ServerStampTourData, (), (season_id, club_id, stamp_exp, exceed_exp, level))
BOOST_DESCRIBE_STRUCT(ServerStampRankUserData, (), (country_code, nickname, rank_point, user_id))
