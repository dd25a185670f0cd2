#pragma once
// The fashion academy's answers the player state stores (the info answer, the opponents, the exam
// results, a battle's start and end, the season reward check, the winning crowns), as they are
// read (player/AnswerReading.h), and the store's apply of each.
//
// The info answer reads strictly (answer::StrictConverters()): a number that does not read is 0.
// The opponents, the exam results and the battle's scores are lenient, except for the opponent
// keys the game reads strictly.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <tsl/ordered_map.h>

#include "engine/json_record.h"
#include "player/DataManager.h"
#include "player/answers/LookAnswers.h"
#include "player/answers/RecvReward.h"
#include "player/state/academy/ServerAcademyData.h"

// A play of a tag set: the wears it names, its tag set and its score.
struct RecvAcademyPlay : WearLook {
    std::int32_t tag_set_id = 0;
    std::int32_t score = 0;
};
BOOST_DESCRIBE_STRUCT(RecvAcademyPlay, (WearLook), (tag_set_id, score))

struct RecvAcademySeasonDate {
    std::int32_t max_recharge_cnt = 0;
    std::int32_t recharge_cost = 0;
    std::int32_t max_play_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(RecvAcademySeasonDate, (), (max_recharge_cnt, recharge_cost, max_play_cnt))

struct RecvAcademyUser {
    std::int32_t daily_play_cnt = 0;
    std::int32_t point = 0;
    std::int32_t ranking = 0;
    std::int32_t winning_crown = 0;
    std::int32_t season_play_cnt = 0;
    std::int32_t play_recharge_cnt = 0;
    std::int32_t init_tier_reward_step = 0;
    std::string reward_yn;
    std::string exam_fin_yn;
    std::optional<std::int32_t> event_play_counter;  // left out: the count kept
    std::int32_t playing_tag_set_id = 0;
};
BOOST_DESCRIBE_STRUCT(RecvAcademyUser, (),
                      (daily_play_cnt, point, ranking, winning_crown, season_play_cnt,
                       play_recharge_cnt, init_tier_reward_step, reward_yn, exam_fin_yn,
                       event_play_counter, playing_tag_set_id))

// The keys of an opponent the game reads strictly.
struct RecvOpponentKeys {
    std::string nickname;
    std::optional<std::int32_t> diff;
    std::optional<std::string> user_id;
    std::string id;  // the user id when "user_id" is left out
    std::optional<std::string> profile_country_code;
    std::optional<std::int32_t> using_album;
    std::optional<std::int32_t> using_entitle_id;
    std::optional<std::int32_t> using_name_tag;
};
BOOST_DESCRIBE_STRUCT(RecvOpponentKeys, (),
                      (nickname, diff, user_id, id, profile_country_code, using_album,
                       using_entitle_id, using_name_tag))
template <>
struct engine::RecordConverters<RecvOpponentKeys> {
    static const engine::FieldConverters& Get();
};
// One opponent: its look and its other keys lenient.
struct RecvAcademyOpponent : LenientLook, RecvOpponentKeys {
    std::int32_t point = 0;
    std::optional<double> collection_percentage;
    std::optional<std::int32_t> playing_tag_set_id;  // left out: "tag_set_id"
    std::int32_t tag_set_id = 0;
    std::int32_t ranking = 0;
};
BOOST_DESCRIBE_STRUCT(RecvAcademyOpponent, (LenientLook, RecvOpponentKeys),
                      (point, collection_percentage, playing_tag_set_id, tag_set_id, ranking))
template <>
struct engine::RecordConverters<RecvAcademyOpponent> {
    static const engine::FieldConverters& Get();
};
// An opponent list; an element that is no object is an empty place.
using RecvAcademyOpponents = std::vector<std::optional<RecvAcademyOpponent>>;

// One placement-exam result, lenient.
struct RecvExamResult : ServerExamResult {};
BOOST_DESCRIBE_STRUCT(RecvExamResult, (ServerExamResult), ())
template <>
struct engine::RecordConverters<RecvExamResult> {
    static const engine::FieldConverters& Get();
};

// The info answer's "msg".
struct RecvAcademyInfo {
    // Elements that are no objects are no plays.
    std::vector<std::optional<RecvAcademyPlay>> user_fashion_academy_recent_play_data;
    std::vector<std::optional<RecvAcademyPlay>> user_fashion_academy_play_data;
    RecvAcademySeasonDate season_date;
    RecvAcademyUser user_fashion_academy_data;
    std::optional<RecvAcademyOpponents> opponent_user_data;
    std::optional<std::vector<RecvExamResult>> exam_result;
};
BOOST_DESCRIBE_STRUCT(RecvAcademyInfo, (),
                      (user_fashion_academy_recent_play_data, user_fashion_academy_play_data,
                       season_date, user_fashion_academy_data, opponent_user_data, exam_result))
template <>
struct engine::RecordConverters<RecvAcademyInfo> {
    static const engine::FieldConverters& Get();
};

// The season reward check's "msg".
struct RecvAcademySeasonReward {
    std::string reward_yn;
};
BOOST_DESCRIBE_STRUCT(RecvAcademySeasonReward, (), (reward_yn))
template <>
struct engine::RecordConverters<RecvAcademySeasonReward> {
    static const engine::FieldConverters& Get();
};

// One element of a season array: its winning crowns, strictly read.
struct RecvAcademyWinningPoint {
    std::int32_t winning_crown = 0;
};
BOOST_DESCRIBE_STRUCT(RecvAcademyWinningPoint, (), (winning_crown))
template <>
struct engine::RecordConverters<RecvAcademyWinningPoint> {
    static const engine::FieldConverters& Get();
};

// One side of a battle: its scores and its tag bonuses (objects of tag id text to bonus).
struct RecvContestSide : ServerContestData {
    std::vector<tsl::ordered_map<std::string, std::int32_t>> tag_add_score;
};
BOOST_DESCRIBE_STRUCT(RecvContestSide, (ServerContestData), (tag_add_score))
// A battle start's "msg": the contest, then the exam results it brings.
struct RecvAcademyContest {
    std::int32_t result_point = 0;
    std::int32_t honor_coin = 0;
    std::int32_t coin = 0;
    RecvReward event_reward;
    std::vector<RecvContestSide> user_total;
};
BOOST_DESCRIBE_STRUCT(RecvAcademyContest, (),
                      (result_point, honor_coin, coin, event_reward, user_total))
struct RecvAcademyBattleStart : RecvAcademyContest {
    std::optional<std::vector<RecvExamResult>> exam_result;
};
BOOST_DESCRIBE_STRUCT(RecvAcademyBattleStart, (RecvAcademyContest), (exam_result))

// A battle end's "msg": the contest's result, then the player's ranking, the next opponents and
// the exam results.
struct RecvAcademyContestResult {
    std::int32_t result_point = 0;
    std::int32_t honor_coin = 0;
    std::int32_t coin = 0;
    std::optional<RecvReward> event_reward;  // sent: an event play
};
BOOST_DESCRIBE_STRUCT(RecvAcademyContestResult, (), (result_point, honor_coin, coin, event_reward))
struct RecvAcademyEnd : RecvAcademyContestResult {
    // Empty text is 0; other text that is no strict integer is 0 with an error line.
    std::optional<std::string> result_ranking;
    std::optional<RecvAcademyOpponents> next_opp_data;
    std::optional<std::vector<RecvExamResult>> exam_result;
};
BOOST_DESCRIBE_STRUCT(RecvAcademyEnd, (RecvAcademyContestResult),
                      (result_ranking, next_opp_data, exam_result))

template <>
void DataManager::Apply(const RecvAcademyInfo& answer);
template <>
void DataManager::Apply(const RecvAcademySeasonReward& answer);
// The battle being played replaced (its first two sides' tag bonuses taken).
template <>
void DataManager::Apply(const RecvAcademyContest& answer);
// The contest, the worn outfit as the tag set's recent (and perhaps best) one, the exam results.
template <>
void DataManager::Apply(const RecvAcademyBattleStart& answer);
template <>
void DataManager::Apply(const RecvAcademyContestResult& answer);
// The ranking, the contest's result, the next opponents and exam results; an event play counts
// towards the event's mark.
template <>
void DataManager::Apply(const RecvAcademyEnd& answer);
// The winning crowns of the first element; an empty list changes nothing.
template <>
void DataManager::Apply(const std::vector<RecvAcademyWinningPoint>& seasons);
