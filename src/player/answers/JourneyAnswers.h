#pragma once
// The story answers the player state stores (chapters and stages, a stage start's contest, a
// stage result's rewards, a stage's ranking), as they are read (player/AnswerReading.h), and the
// store's apply of each.
//
// Chapter, stage and ranking records read through answer::RequiredConverters(): their integers
// are strict, and a key left out or sent as something no strict integer reads from stays empty,
// which is how a required one is found missing. The contest and reward answers are lenient.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <tsl/ordered_map.h>

#include "engine/json_record.h"
#include "player/DataManager.h"
#include "player/answers/LookAnswers.h"
#include "player/state/academy/DispatchRecords.h"

// A chapter object: every key but "chapter_num" is required.
struct RecvUserChapter {
    std::optional<std::int32_t> chapter_id;
    std::optional<std::int32_t> badges;
    std::optional<std::int32_t> current_stage_num;
    std::optional<std::int32_t> current_sub_stage_num;
    std::optional<std::int32_t> last_stage_id;
    std::optional<std::string> cleared_yn;
    std::optional<std::string> is_open;
    std::optional<std::int32_t> chapter_num;
};
BOOST_DESCRIBE_STRUCT(RecvUserChapter, (),
                      (chapter_id, badges, current_stage_num, current_sub_stage_num,
                       last_stage_id, cleared_yn, is_open, chapter_num))
template <>
struct engine::RecordConverters<RecvUserChapter> {
    static const engine::FieldConverters& Get();
};

// A stage object: "stage_id" is required, the others overwrite what they name.
struct RecvUserStage {
    std::optional<std::int32_t> stage_id;
    std::optional<std::string> is_open;
    std::optional<std::string> played_yn;
    std::optional<std::int32_t> recharge_cnt;
    std::optional<std::int32_t> play_cnt;
    std::optional<std::int32_t> best_clear_star;
    std::optional<std::int32_t> bonus_soul_cnt;
};
BOOST_DESCRIBE_STRUCT(RecvUserStage, (),
                      (stage_id, is_open, played_yn, recharge_cnt, play_cnt, best_clear_star,
                       bonus_soul_cnt))
template <>
struct engine::RecordConverters<RecvUserStage> {
    static const engine::FieldConverters& Get();
};

// A chapter answer's "msg".
struct RecvChapterData {
    std::optional<RecvUserChapter> user_chapter;
    std::vector<RecvUserStage> user_stage;
};
BOOST_DESCRIBE_STRUCT(RecvChapterData, (), (user_chapter, user_stage))

// One element of "user_event_journey": each key it holds overwrites the record's field.
struct RecvUserEventJourney {
    std::optional<std::int32_t> id;
    std::optional<std::int32_t> event_journey_id;
    std::optional<std::string> new_mark;
};
BOOST_DESCRIBE_STRUCT(RecvUserEventJourney, (), (id, event_journey_id, new_mark))
struct RecvEventJourney {
    std::vector<RecvUserEventJourney> user_event_journey;
};
BOOST_DESCRIBE_STRUCT(RecvEventJourney, (), (user_event_journey))

// The chapters and stages a cleared chapter opens: "msg" "chapter_open" of its answer.
struct RecvChapterOpenData {
    std::vector<RecvUserChapter> open_chapter;
    std::vector<RecvUserStage> open_stage;
};
BOOST_DESCRIBE_STRUCT(RecvChapterOpenData, (), (open_chapter, open_stage))
struct RecvChapterOpen {
    RecvChapterOpenData chapter_open;
};
BOOST_DESCRIBE_STRUCT(RecvChapterOpen, (), (chapter_open))

// The session answer's chapters, one per difficulty.
struct RecvLastChapter {
    std::vector<RecvUserChapter> user_chapter_data;
};
BOOST_DESCRIBE_STRUCT(RecvLastChapter, (), (user_chapter_data))

// A stage start's answer "msg": the hearts left and the contest the server decided.
struct RecvStageHearts {
    std::int32_t heart = 0;
    std::int32_t heart_remain_time = 0;
};
BOOST_DESCRIBE_STRUCT(RecvStageHearts, (), (heart, heart_remain_time))
struct RecvContestPoints {
    std::int32_t user_total_point = 0;
    std::int32_t npc_total_point = 0;
    std::int32_t user_total_b_point = 0;
    std::int32_t user_total_t_point = 0;
    std::int32_t user_final_total_point = 0;
    // Objects of tag id (its text) to points.
    std::vector<tsl::ordered_map<std::string, std::int32_t>> tag_add_point;
};
BOOST_DESCRIBE_STRUCT(RecvContestPoints, (),
                      (user_total_point, npc_total_point, user_total_b_point, user_total_t_point,
                       user_final_total_point, tag_add_point))
struct RecvContestStage {
    std::int32_t attribute = 0;
    std::int32_t npc_point = 0;
    std::int32_t user_point = 0;
    std::int32_t user_b_point = 0;
};
BOOST_DESCRIBE_STRUCT(RecvContestStage, (), (attribute, npc_point, user_point, user_b_point))
struct RecvStagePlay {
    RecvStageHearts user;
    std::string result;
    RecvContestPoints final_point;
    // The five judging steps.
    RecvContestStage stage1, stage2, stage3, stage4, stage5;
};
BOOST_DESCRIBE_STRUCT(RecvStagePlay, (),
                      (user, result, final_point, stage1, stage2, stage3, stage4, stage5))

// A stage result's answer "msg".
struct RecvRewardWear {
    std::uint64_t id = 0;  // the owned wear's instance
    std::int32_t wear_id = 0;
    std::int32_t cnt = 0;  // the new total
};
BOOST_DESCRIBE_STRUCT(RecvRewardWear, (), (id, wear_id, cnt))
struct RecvRewardItem {
    std::int32_t item_id = 0;
    std::int32_t cnt = 0;  // the new total
};
BOOST_DESCRIBE_STRUCT(RecvRewardItem, (), (item_id, cnt))
// The bonus soul's keys are strict and required.
struct RecvBonusSoul {
    std::optional<std::int32_t> item_id;
    std::optional<std::int32_t> cnt;
};
BOOST_DESCRIBE_STRUCT(RecvBonusSoul, (), (item_id, cnt))
template <>
struct engine::RecordConverters<RecvBonusSoul> {
    static const engine::FieldConverters& Get();
};
struct RecvStageReward {
    std::optional<RecvRewardWear> first_star3_reward;
    // Elements that are no objects are no wears.
    std::vector<std::optional<RecvRewardWear>> star3_wear_reward;
    std::vector<std::optional<RecvRewardWear>> normal_wear_reward;
    std::vector<RecvRewardItem> item_reward;
    std::int32_t coin = 0;
    std::int32_t exp = 0;
};
BOOST_DESCRIBE_STRUCT(RecvStageReward, (),
                      (first_star3_reward, star3_wear_reward, normal_wear_reward, item_reward,
                       coin, exp))
struct RecvStageResultUser {
    std::int32_t current_exp = 0;
    std::int32_t total_exp = 0;
    std::int32_t coin = 0;
    std::int32_t target_exp = 0;
    std::int32_t level = 0;
};
BOOST_DESCRIBE_STRUCT(RecvStageResultUser, (), (current_exp, total_exp, coin, target_exp, level))
struct RecvStageResult {
    RecvStageReward reward;
    std::optional<RecvBonusSoul> bonus_soul;
    std::vector<ServerDispatchVehicle> vehicles;
    std::vector<ServerDispatchTeamMate> teammates;
    RecvStageResultUser user;
    std::int32_t clear_star = 0;
};
BOOST_DESCRIBE_STRUCT(RecvStageResult, (),
                      (reward, bonus_soul, vehicles, teammates, user, clear_star))

// A stage ranking's answer "msg".
struct RecvRankDecorations {
    std::optional<std::string> profile_country_code;
    std::optional<std::int32_t> using_album;
    std::optional<std::int32_t> using_entitle_id;
    std::optional<std::int32_t> using_name_tag;
};
BOOST_DESCRIBE_STRUCT(RecvRankDecorations, (),
                      (profile_country_code, using_album, using_entitle_id, using_name_tag))
struct RecvOwnRank {
    std::optional<std::int32_t> ranking;
    std::optional<std::int32_t> stage_point;
    std::optional<std::int32_t> percentile;
};
BOOST_DESCRIBE_STRUCT(RecvOwnRank, (), (ranking, stage_point, percentile))
struct RecvRankLine : RecvRankDecorations {
    std::optional<std::string> nickname;
    std::optional<std::int32_t> ranking;
    std::optional<std::int32_t> stage_point;
};
BOOST_DESCRIBE_STRUCT(RecvRankLine, (RecvRankDecorations), (nickname, ranking, stage_point))
struct RecvFriendRankUser : RecvRankDecorations {
    std::optional<std::string> user_id;
    std::optional<std::string> nickname;
};
BOOST_DESCRIBE_STRUCT(RecvFriendRankUser, (RecvRankDecorations), (user_id, nickname))
// A friend's look names the wear types it holds.
struct RecvFriendRankLook : LenientLook {
    std::optional<std::string> user_id;
};
BOOST_DESCRIBE_STRUCT(RecvFriendRankLook, (LenientLook), (user_id))
// A friend's score is lenient.
struct RecvFriendRankPoint {
    std::optional<std::string> user_id;
    std::int32_t stage_point = 0;
};
BOOST_DESCRIBE_STRUCT(RecvFriendRankPoint, (), (user_id, stage_point))
template <>
struct engine::RecordConverters<RecvFriendRankPoint> {
    static const engine::FieldConverters& Get();
};
struct RecvFriendRank {
    std::vector<RecvFriendRankLook> profile_set;
    std::vector<RecvFriendRankPoint> stage_point;
    std::vector<RecvFriendRankUser> user_data;
};
BOOST_DESCRIBE_STRUCT(RecvFriendRank, (), (profile_set, stage_point, user_data))
struct RecvStageRank {
    std::optional<RecvOwnRank> user_rank;
    std::vector<std::optional<RecvRankLine>> stage_rank;
    std::optional<RecvFriendRank> friend_rank;
};
BOOST_DESCRIBE_STRUCT(RecvStageRank, (), (user_rank, stage_rank, friend_rank))
template <>
struct engine::RecordConverters<RecvStageRank> {
    static const engine::FieldConverters& Get();
};

// Every chapter and stage a chapter opens; none becomes the last chapter.
template <>
void DataManager::Apply(const RecvChapterOpen& answer);
// A chapter list: every chapter, none becoming the last chapter.
template <>
void DataManager::Apply(const std::vector<RecvUserChapter>& chapters);
// Hearts applied and the contest record replaced.
template <>
void DataManager::Apply(const RecvStagePlay& answer);
// The reward record replaced, wears and items applied, vehicles and teammates stored.
template <>
void DataManager::Apply(const RecvStageResult& answer);
