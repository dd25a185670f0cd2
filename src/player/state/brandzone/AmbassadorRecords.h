/*
 * Carries the ambassador answers as plain value records, with typed fields for single numbers and
 * texts and raw JSON trees for the nested parts. The describe lists at the end tie each member to
 * the key of the same name, so renaming a member also changes its key. The records that define a
 * comparison compare by value, JSON trees included, and copying a record copies its trees whole.
 */
#pragma once
// The brand-ambassador answers' records. Keys equal the field names; parts whose inside only the
// ambassador pages read are kept as the JSON the server sent.

#include <string>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

// The _yn flags and the refill time are text and start empty, so a default record differs from one
// holding an explicit "no"; compare the text rather than treating a flag as a boolean.
struct AmbUserData {
    int inv_brand_id = 0;
    int brand_ranking = 0;
    int vote_refill_remain = 0;
    int vote_cnt = 0;
    int reward_season = 0;
    int ranking = 0;
    int exp = 0;
    std::string last_vote_refill_time;
    std::string season_reward_yn;
    std::string pass_purchase_yn;
    std::string season_minigame_yn;

    bool operator==(const AmbUserData&) const = default;
};

struct AmbCelebData {
    int feed_id = 0;

    bool operator==(const AmbCelebData&) const = default;
};

// The season state, kept whole by DataManager.
struct RecvAmbassadorGetData {
    // A default JSON value is null, not an empty object; as_object() throws on it, so a reader has
    // to check the kind first.
    boost::json::value user_amb_achieve_data;
    boost::json::value room_complexity;
    boost::json::value last_feed_update;
    AmbUserData user_amb_data;
    boost::json::value pass_data;
    boost::json::value pass_reward_data;

    // Needs AmbUserData's own comparison: without that one, this default would be deleted. JSON
    // objects compare equal whatever the order of their keys, while arrays have to match element
    // by element.
    bool operator==(const RecvAmbassadorGetData&) const = default;
};

struct RecvAmbAchieveData {
    boost::json::value amb_achv_data;
};

struct RecvAmbVoteAfterCharacterData {
    boost::json::value model_data;
    boost::json::value amb_achv_data;
    std::string ans_yn;
    int collected_point = 0;
    int selected_point = 0;
    int unselected_point = 0;
};

struct RecvAmbVoteCharacterData {
    boost::json::value model_cloth_detail;
    boost::json::value model_cloth_obj_detail;
    boost::json::value model_list;
};

struct RecvAmbRankData {
    boost::json::value all_ranking;
    // A JSON tree here, unlike the plain int of the same name in AmbUserData, so the two cannot be
    // read the same way.
    boost::json::value brand_ranking;
    boost::json::value own_data;
};

struct RecvAmbOtherUserFeedData {
    boost::json::value feed_cloth_data;
    boost::json::value feed_cloth_object_data;
    boost::json::value user_feed_data;
    boost::json::value user_set_data;
    boost::json::value user_data;

    bool operator==(const RecvAmbOtherUserFeedData&) const = default;
};

struct RecvAmbMyFeedData {
    boost::json::value feed_cloth;
    boost::json::value feed_cloth_object;
    boost::json::value feed_data;

    bool operator==(const RecvAmbMyFeedData&) const = default;
};

struct RecvAmbCelebData {
    boost::json::value cloth_data;
    boost::json::value obj_data;
    boost::json::value feed_data;
    boost::json::value user_data;
    boost::json::value user_profile_data;
    boost::json::value user_set_data;
    // Held as raw JSON, not as an AmbCelebData, so its fields are reached by key.
    boost::json::value celeb_data;

    bool operator==(const RecvAmbCelebData&) const = default;
};

struct RecvAmbCeleMiniReward {
    boost::json::value reward_data;
};

// A member left out of its list is invisible to code that walks the described members, though a
// defaulted comparison still counts it; add new fields in both places.
BOOST_DESCRIBE_STRUCT(AmbUserData, (),
                      (inv_brand_id, brand_ranking, vote_refill_remain, vote_cnt, reward_season,
                       ranking, exp, last_vote_refill_time, season_reward_yn, pass_purchase_yn,
                       season_minigame_yn))
BOOST_DESCRIBE_STRUCT(AmbCelebData, (), (feed_id))
BOOST_DESCRIBE_STRUCT(RecvAmbassadorGetData, (),
                      (user_amb_achieve_data, room_complexity, last_feed_update, user_amb_data,
                       pass_data, pass_reward_data))
BOOST_DESCRIBE_STRUCT(RecvAmbAchieveData, (), (amb_achv_data))
BOOST_DESCRIBE_STRUCT(RecvAmbVoteAfterCharacterData, (),
                      (model_data, amb_achv_data, ans_yn, collected_point, selected_point,
                       unselected_point))
BOOST_DESCRIBE_STRUCT(RecvAmbVoteCharacterData, (),
                      (model_cloth_detail, model_cloth_obj_detail, model_list))
BOOST_DESCRIBE_STRUCT(RecvAmbRankData, (), (all_ranking, brand_ranking, own_data))
BOOST_DESCRIBE_STRUCT(RecvAmbOtherUserFeedData, (),
                      (feed_cloth_data, feed_cloth_object_data, user_feed_data, user_set_data,
                       user_data))
BOOST_DESCRIBE_STRUCT(RecvAmbMyFeedData, (), (feed_cloth, feed_cloth_object, feed_data))
BOOST_DESCRIBE_STRUCT(RecvAmbCelebData, (),
                      (cloth_data, obj_data, feed_data, user_data, user_profile_data,
                       user_set_data, celeb_data))
BOOST_DESCRIBE_STRUCT(RecvAmbCeleMiniReward, (), (reward_data))
