#pragma once
// The typed inside of the stamp tour's and the raid's answers, which the answers' records
// (club/ClubRecords.h) carry as the JSON the server sent: the club's tour of a season, a member
// of the season's ranking, and one referee's judgement of a raid try. Each Of() reads its part
// of an answer; a part that does not read gives the empty record (and an error line).

#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "club/ClubRecords.h"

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

// One referee's judgement of a try: its total, training and bonus points, and its points per
// attribute (the attribute id written as decimal text).
struct ServerClubBossContestData {
    int user_total_point = 0;
    int user_total_t_point = 0;
    int user_total_b_point = 0;
    tsl::ordered_map<std::string, int> attr_res;

    bool operator==(const ServerClubBossContestData&) const = default;

    static std::vector<ServerClubBossContestData> Of(const RecvClubBossPlay& answer);
};

BOOST_DESCRIBE_STRUCT(ServerStampTourData, (), (season_id, club_id, stamp_exp, exceed_exp, level))
BOOST_DESCRIBE_STRUCT(ServerStampRankUserData, (), (country_code, nickname, rank_point, user_id))
BOOST_DESCRIBE_STRUCT(ServerClubBossContestData, (),
                      (user_total_point, user_total_t_point, user_total_b_point, attr_res))
