#pragma once
// The finished stamp-tour season's rank of the player's club.

#include <boost/describe/class.hpp>

struct RecvTourRankInfo {
    int final_rank = 0;

    bool operator==(const RecvTourRankInfo&) const = default;
};

BOOST_DESCRIBE_STRUCT(RecvTourRankInfo, (), (final_rank))
