#pragma once
// The diary's answers the player state stores (a diary, its next pages, the feed, the follow lists
// and the like rewards), as they are read (player/AnswerReading.h), and the store's apply of each.
// Every number of these answers is lenient: a missing one is 0.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "player/state/social/MagazineObjectData.h"

// One page of a diary or of the feed; its owner comes from what is known of the author.
struct RecvDiaryPage {
    std::int32_t id = 0;
    std::int32_t page_type = 0;
    std::int32_t page_frame_id = 0;
    std::string topic_id;
    std::int32_t bg = 0;
    std::int32_t tag_1 = 0;
    std::int32_t tag_2 = 0;
    std::int32_t card = 0;
    std::int32_t frame = 0;
    std::string created_date;
    std::int64_t user_id = 0;  // the feed's pages name their author
};
BOOST_DESCRIBE_STRUCT(RecvDiaryPage, (),
                      (id, page_type, page_frame_id, topic_id, bg, tag_1, tag_2, card, frame,
                       created_date, user_id))

struct RecvDiaryAnswer {
    std::int32_t page_id = 0;
    std::int32_t question_id = 0;  // from 1
    std::string answer;
};
BOOST_DESCRIBE_STRUCT(RecvDiaryAnswer, (), (page_id, question_id, answer))

// The wear slots a look names, in wear-type order: a look holds only the slots sent.
struct RecvDiaryLookSlots {
    std::optional<std::int32_t> hair, top, bottom, one_piece, outer, socks_foot, socks_leg, shoes,
        makeup, hat, hairpin, earings, eye_deco, face_deco, necklace, scarf, bracelet_left,
        bracelet_right, gloves, hand_deco, belt, props_left, props_right, shoulder, tattoo,
        leg_deco, foregroundobject, backgroundobject, skin;
};
BOOST_DESCRIBE_STRUCT(RecvDiaryLookSlots, (),
                      (hair, top, bottom, one_piece, outer, socks_foot, socks_leg, shoes, makeup,
                       hat, hairpin, earings, eye_deco, face_deco, necklace, scarf, bracelet_left,
                       bracelet_right, gloves, hand_deco, belt, props_left, props_right, shoulder,
                       tattoo, leg_deco, foregroundobject, backgroundobject, skin))
// One look of a page, by the player who styled it.
struct RecvDiaryLook : RecvDiaryLookSlots {
    std::int32_t page_id = 0;
    std::string user_id;
};
BOOST_DESCRIBE_STRUCT(RecvDiaryLook, (RecvDiaryLookSlots), (page_id, user_id))

struct RecvPageLikeCount {
    std::int32_t page_id = 0;
    std::int32_t page_favorite_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(RecvPageLikeCount, (), (page_id, page_favorite_cnt))
struct RecvLikedPage {
    std::int32_t page_id = 0;
};
BOOST_DESCRIBE_STRUCT(RecvLikedPage, (), (page_id))

// The owner's counts, "user_diary_data": the record itself, or a list whose first element is it.
struct RecvDiaryOwner {
    std::int32_t style_favorite_cnt = 0;
    std::int32_t page_favorite_cnt = 0;
    std::int32_t page_trend_cnt = 0;
    std::int32_t style_trend_cnt = 0;
    std::int32_t follow_cnt = 0;
    std::int64_t user_id = 0;
};
BOOST_DESCRIBE_STRUCT(RecvDiaryOwner, (),
                      (style_favorite_cnt, page_favorite_cnt, page_trend_cnt, style_trend_cnt,
                       follow_cnt, user_id))
// The two forms of "user_diary_data", each read from the same key: a list leaves the record at
// its defaults and a record leaves the list empty.
struct RecvDiaryOwnerAsRecord {
    std::optional<RecvDiaryOwner> user_diary_data;
};
BOOST_DESCRIBE_STRUCT(RecvDiaryOwnerAsRecord, (), (user_diary_data))
struct RecvDiaryOwnerAsList {
    std::optional<std::vector<RecvDiaryOwner>> user_diary_data;
};
BOOST_DESCRIBE_STRUCT(RecvDiaryOwnerAsList, (), (user_diary_data))

struct RecvDiaryCount {
    std::int32_t count_1 = 0;
};
BOOST_DESCRIBE_STRUCT(RecvDiaryCount, (), (count_1))
struct RecvTargetNickname {
    std::vector<DiaryUserSearchData> user_data_list;
};
BOOST_DESCRIBE_STRUCT(RecvTargetNickname, (), (user_data_list))

// A diary payload (the "msg" object of a diary answer): its pages and what they hold. The keys
// are the server's, "stlye" included.
struct RecvDiary : RecvDiaryOwnerAsRecord, RecvDiaryOwnerAsList {
    std::int32_t user_follower_cnt = 0;
    std::int32_t user_following_cnt = 0;
    std::string following_check;  // "Y": the player follows the owner
    std::optional<RecvDiaryCount> user_diary_cnt;
    std::vector<RecvDiaryPage> user_diary_page_data;
    std::optional<RecvTargetNickname> target_nickname;
    std::vector<RecvDiaryAnswer> user_diary_answer_data;
    std::vector<RecvDiaryLook> user_diary_stlye_data;
    std::optional<std::vector<RecvPageLikeCount>> page_favorite_cnt_list;
    std::optional<std::vector<MagazineObjectData>> user_diary_style_obj_data;
    std::vector<RecvLikedPage> favorite_page;
};
BOOST_DESCRIBE_STRUCT(RecvDiary, (RecvDiaryOwnerAsRecord, RecvDiaryOwnerAsList),
                      (user_follower_cnt, user_following_cnt, following_check, user_diary_cnt,
                       user_diary_page_data, target_nickname, user_diary_answer_data,
                       user_diary_stlye_data, page_favorite_cnt_list, user_diary_style_obj_data,
                       favorite_page))
// The same payload of another player's diary.
struct RecvOtherDiary : RecvDiary {};
BOOST_DESCRIBE_STRUCT(RecvOtherDiary, (RecvDiary), ())

// The feed's settings of its pages.
struct RecvPageLikes {
    std::int32_t page_id = 0;
    std::int32_t cnt = 0;
};
BOOST_DESCRIBE_STRUCT(RecvPageLikes, (), (page_id, cnt))
struct RecvPageSettings {
    std::vector<RecvDiaryLook> style_list;
    std::vector<RecvDiaryAnswer> answer_list;
    std::vector<RecvPageLikes> favourite_cnt;
    std::vector<RecvLikedPage> favor_page;
};
BOOST_DESCRIBE_STRUCT(RecvPageSettings, (), (style_list, answer_list, favourite_cnt, favor_page))
// The feed ("result_data"): its authors, and its pages with their settings and decorations.
struct RecvDiaryFeed {
    std::vector<DiaryUserSearchData> user_detail;
    std::vector<RecvDiaryPage> page_detail;
    RecvPageSettings page_settings;
    std::vector<MagazineObjectData> style_object_data;
};
BOOST_DESCRIBE_STRUCT(RecvDiaryFeed, (), (user_detail, page_detail, page_settings,
                                          style_object_data))

// A follow list's "user_detail".
struct RecvDiaryUsers {
    std::vector<DiaryUserSearchData> user_detail;
};
BOOST_DESCRIBE_STRUCT(RecvDiaryUsers, (), (user_detail))

// One like reward: accepted and taken each on an exact "Y".
struct RecvFavoriteReward {
    std::int64_t id = 0;
    std::int32_t f_id = 0;
    std::int32_t favorite_reward_id = 0;
    std::string reward_take_yn;
    std::string reward_yn;
};
BOOST_DESCRIBE_STRUCT(RecvFavoriteReward, (),
                      (id, f_id, favorite_reward_id, reward_take_yn, reward_yn))
// The like rewards of a diary payload, and of the reward answer's "msg".
struct RecvDiaryRewards {
    std::vector<RecvFavoriteReward> user_favorite_reward_data;
};
BOOST_DESCRIBE_STRUCT(RecvDiaryRewards, (), (user_favorite_reward_data))
struct RecvUserDiaryRewards {
    std::vector<RecvFavoriteReward> user_favorite_reward;
};
BOOST_DESCRIBE_STRUCT(RecvUserDiaryRewards, (), (user_favorite_reward))

// The own diary replaced (the create count kept when the payload has none).
template <>
void DataManager::Apply(const RecvDiary& answer);
// The viewed diary replaced, its liked pages marked.
template <>
void DataManager::Apply(const RecvOtherDiary& answer);
template <>
void DataManager::Apply(const RecvDiaryRewards& answer);
template <>
void DataManager::Apply(const RecvUserDiaryRewards& answer);
