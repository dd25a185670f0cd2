#pragma once
// The player's VIP level and experience, updated in place from the server's answers.

#include <boost/describe/class.hpp>

struct ServerVipData {
    int level = 0;
    int total_exp = 0;
    int current_exp = 0;
    int target_exp = 0;

    bool operator==(const ServerVipData&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerVipData, (), (level, total_exp, current_exp, target_exp))
