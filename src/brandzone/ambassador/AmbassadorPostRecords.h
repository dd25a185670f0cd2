/*
 * Holds the rows of the ambassador answers as plain structs, whose numbers start at 0 and texts
 * empty. The describe lists below the structs publish their members by name, which is what lets
 * generic code walk them. ListOf and OneOf then turn a JSON value into rows through
 * ReadGameRecord. Bad input shows up as fewer rows or default values, not as an error, so callers
 * need no separate failure path.
 */
#pragma once
// The ambassador answers' list rows, read from the parts the season records keep as the JSON the
// server sent. Keys equal the field names.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "core/TolerantConverters.h"

// The outfit of one post: a wear id per wear slot, its background (0 reads as 4000), frame, post
// and id.
struct AmbModelData {
    // The spelling of a wear field matters twice: it is the JSON key, and it is the name WearDicOf
    // looks up in eWearType.
    int backgroundobject = 0, belt = 0, bg = 0, bottom = 0, bracelet_left = 0, bracelet_right = 0,
        earings = 0, eye_deco = 0, face_deco = 0, feed_id = 0, foregroundobject = 0, frame = 0,
        gloves = 0, hair = 0, hairpin = 0, hand_deco = 0, hat = 0, id = 0, leg_deco = 0, makeup = 0,
        necklace = 0, one_piece = 0, outer = 0, props_left = 0, props_right = 0, shoes = 0,
        shoulder = 0, skin = 0, socks_foot = 0, socks_leg = 0, tattoo = 0, top = 0, scarf = 0;

    // Compares id and feed_id too, so the same look on two posts is unequal.
    bool operator==(const AmbModelData&) const = default;
};

// The owner entry of one post.
struct AmbFeedUserData {
    int appearing_cnt = 0;
    int feed_vote_cnt = 0;
    std::string country_code;
    std::string nickname;
    std::string user_id;
    // The season day the post was made on, counted from 1. The default 0 is no day, and
    // IsTodaysPost never matches it.
    int reg_day_index = 0;
    int id = 0;
    int inv_brand_id = 0;
    int brand_id = 0;
    std::string reg_time;

    int GetVoteCount() const { return feed_vote_cnt; }
    bool operator==(const AmbFeedUserData&) const = default;
};

struct AmbUserProfileData {
    std::string nickname;
    std::string user_id;
    int using_album = 0;
    int using_entitle_id = 0;
    int using_name_tag = 0;

    bool operator==(const AmbUserProfileData&) const = default;
};

// Carries no place, unlike AmbMyRankData, so a row's place has to come from its position in a list
// sorted by points.
struct AmbRankData {
    double collected_point = 0.0;
    std::string nickname;
    std::string profile_country_code;
    std::string user_id;
};

// OneOf leaves the places at 0 when no object was sent, the same number OwnRank uses for a player
// out of the ranking.
struct AmbMyRankData {
    double collected_point = 0.0;
    int inv_brand_id = 0;
    int ranking = 0;
    int brand_ranking = 0;
};

struct AmbBrandComplexityData {
    int brand_id = 0;
    int complexity = 0;
};

struct AmbPassData {
    int id = 0;
    int exp = 0;
    int level = 0;
};

struct AmbPassRewardData {
    int id = 0;
    int pass_season = 0;
    int r_step = 0;
    // The yn flags stay text and start empty, so a flag that was not sent can still be told from
    // one sent with a value.
    std::string p_reward_yn;
    std::string reward_yn;
};

struct AmbassadorAchieveData {
    int id = 0;
    int accumulated_cnt = 0;
    int category = 0;
    int current_cnt = 0;
    int step = 0;
    std::string achieved_reward_yn;
    std::string achieved_yn;
};

struct AmbCelebFeedData {
    double collected_point = 0.0;
    int feed_id = 0;
    int celebration_cnt = 0;
    std::string user_id;
    int brand_id = 0;
};

// A member added to a struct must be added to its list as well. Left out, it still compiles and
// still counts in operator==, but code that walks the described members, as WearDicOf does, cannot
// see it. The lists stand in the same namespace as the structs, where Boost.Describe looks for
// them.
BOOST_DESCRIBE_STRUCT(AmbModelData, (),
                      (backgroundobject, belt, bg, bottom, bracelet_left, bracelet_right, earings,
                       eye_deco, face_deco, feed_id, foregroundobject, frame, gloves, hair, hairpin,
                       hand_deco, hat, id, leg_deco, makeup, necklace, one_piece, outer, props_left,
                       props_right, shoes, shoulder, skin, socks_foot, socks_leg, tattoo, top, scarf))
BOOST_DESCRIBE_STRUCT(AmbFeedUserData, (),
                      (appearing_cnt, feed_vote_cnt, country_code, nickname, user_id, reg_day_index,
                       id, inv_brand_id, brand_id, reg_time))
BOOST_DESCRIBE_STRUCT(AmbUserProfileData, (),
                      (nickname, user_id, using_album, using_entitle_id, using_name_tag))
BOOST_DESCRIBE_STRUCT(AmbRankData, (), (collected_point, nickname, profile_country_code, user_id))
BOOST_DESCRIBE_STRUCT(AmbMyRankData, (), (collected_point, inv_brand_id, ranking, brand_ranking))
BOOST_DESCRIBE_STRUCT(AmbBrandComplexityData, (), (brand_id, complexity))
BOOST_DESCRIBE_STRUCT(AmbPassData, (), (id, exp, level))
BOOST_DESCRIBE_STRUCT(AmbPassRewardData, (), (id, pass_season, r_step, p_reward_yn, reward_yn))
BOOST_DESCRIBE_STRUCT(AmbassadorAchieveData, (),
                      (id, accumulated_cnt, category, current_cnt, step, achieved_reward_yn,
                       achieved_yn))
BOOST_DESCRIBE_STRUCT(AmbCelebFeedData, (), (collected_point, feed_id, celebration_cnt, user_id, brand_id))

namespace AmbassadorRows {

// The object rows of a list read as `T`; a value that is no list, or a row that is no object,
// gives nothing.
template <class T>
std::vector<T> ListOf(const boost::json::value& list) {
    std::vector<T> rows;
    if (const boost::json::array* array = list.if_array()) {
        rows.reserve(array->size());
        for (const boost::json::value& entry : *array) {
            // A fresh row per entry, so a key absent from one entry cannot inherit the value of
            // the entry before.
            T row{};
            // Dropped entries leave no gap: a list of object, number, object gives at most two
            // rows, so a row's index need not be its index in the JSON.
            if (entry.is_object() && ReadGameRecord(entry, row)) {
                rows.push_back(std::move(row));
            }
        }
    }
    return rows;
}

// One object read as `T`; the defaults for anything else.
template <class T>
T OneOf(const boost::json::value& value) {
    T row{};
    if (value.is_object()) {
        // The result is not looked at: where ListOf drops a row that fails to read, this returns
        // the row as the read left it.
        ReadGameRecord(value, row);
    }
    return row;
}

}  // namespace AmbassadorRows
