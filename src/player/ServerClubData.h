#pragma once
// The player's club as the server describes it. Only what the shared interface reads so far: the
// club id and its level (`detail.level`); the rest comes with the club subsystem.

#include <boost/describe/class.hpp>

struct ServerClubDetailData {
    int level = 0;
};

struct ServerClubData {
    int id = 0;
    ServerClubDetailData detail;
};

BOOST_DESCRIBE_STRUCT(ServerClubDetailData, (), (level))
BOOST_DESCRIBE_STRUCT(ServerClubData, (), (id, detail))
