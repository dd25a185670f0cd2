#pragma once
// The returning-player answer (GET /v1/comeback_user), kept whole by DataManager.

#include <optional>
#include <string>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

struct ServerComebackData {
    int current_day_num = 0;
    std::string comeback_end_date;
    std::string last_update_date;

    bool operator==(const ServerComebackData&) const = default;
};

struct RecvGetComebackUser {
    // Absent for a player who is not returning, and dropped by the game reset.
    std::optional<ServerComebackData> user_comeback;
    // The daily rewards of the offer, as the shop slot reads them.
    boost::json::value user_comeback_reward;

    bool operator==(const RecvGetComebackUser&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerComebackData, (),
                      (current_day_num, comeback_end_date, last_update_date))
BOOST_DESCRIBE_STRUCT(RecvGetComebackUser, (), (user_comeback, user_comeback_reward))
