#pragma once
// A player's profile as GET /v1/profile answers it. The parts other pages draw (the shown look,
// VIP, club, ambassador, titles, badges, feed) are kept as the server sent them until those pages
// read them.

#include <string>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

struct UserProfile {
    std::string user_id;
    std::string nickname;
    int level = 0;
    int current_exp = 0;
    int target_exp = 0;
    std::string profile_country_code;
    int using_entitle_id = 0;
    int using_album = 0;
    int using_name_tag = 0;

    bool operator==(const UserProfile&) const = default;
};

struct RecvGetProfile {
    UserProfile user_profile_data;
    boost::json::value user_set_data;
    boost::json::value vip_data;
    boost::json::value club_data;
    boost::json::value amb_data;
    boost::json::value user_entitle_list;
    boost::json::value badge_list;
    boost::json::value amb_feed_data;

    bool operator==(const RecvGetProfile&) const = default;
};

BOOST_DESCRIBE_STRUCT(UserProfile, (),
                      (user_id, nickname, level, current_exp, target_exp, profile_country_code,
                       using_entitle_id, using_album, using_name_tag))
BOOST_DESCRIBE_STRUCT(RecvGetProfile, (),
                      (user_profile_data, user_set_data, vip_data, club_data, amb_data,
                       user_entitle_list, badge_list, amb_feed_data))
