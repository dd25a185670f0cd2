#pragma once
// A player's profile as GET /v1/profile answers it, for any player: the profile itself, the look
// other players see, VIP, club, ambassador state, titles, badges and feed. A missing key keeps
// its default; a missing look or club stays absent, missing lists stay empty.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "player/ServerWearData.h"
#include "player/state/brandzone/AmbassadorRecords.h"
#include "player/state/social/UserEntitleData.h"
#include "player/state/social/UserProfileSetData.h"

struct UserProfile {
    std::string user_id;
    std::string nickname;
    int level = 0;
    int current_exp = 0;
    int target_exp = 0;
    std::string profile_country_code;
    // The chosen title and frame, 0 for none; the chosen name tag, 0 for the default one.
    int using_entitle_id = 0;
    int using_album = 0;
    int using_name_tag = 0;

    bool operator==(const UserProfile&) const = default;
};

struct UserProfileVIP {
    std::string user_id;
    int level = 0;
    int total_exp = 0;
    int current_exp = 0;
    int target_exp = 0;

    bool operator==(const UserProfileVIP&) const = default;
};

struct UserProfileClub {
    int emblem_id = 0;
    int club_mascot_id = 0;
    std::string name;
    // 0: the player is in no club.
    int level = 0;

    bool operator==(const UserProfileClub&) const = default;
};

struct RecvGetProfile {
    UserProfile user_profile_data;
    std::optional<UserProfileSetData> user_set_data;
    UserProfileVIP vip_data;
    std::optional<UserProfileClub> club_data;
    AmbUserData amb_data;
    std::vector<UserEntitle> user_entitle_list;
    std::vector<ServerItemData> badge_list;
    RecvAmbMyFeedData amb_feed_data;

    bool operator==(const RecvGetProfile&) const = default;
};

BOOST_DESCRIBE_STRUCT(UserProfile, (),
                      (user_id, nickname, level, current_exp, target_exp, profile_country_code,
                       using_entitle_id, using_album, using_name_tag))
BOOST_DESCRIBE_STRUCT(UserProfileVIP, (), (user_id, level, total_exp, current_exp, target_exp))
BOOST_DESCRIBE_STRUCT(UserProfileClub, (), (emblem_id, club_mascot_id, name, level))
BOOST_DESCRIBE_STRUCT(RecvGetProfile, (),
                      (user_profile_data, user_set_data, vip_data, club_data, amb_data,
                       user_entitle_list, badge_list, amb_feed_data))

