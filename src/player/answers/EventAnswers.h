#pragma once
// The event answers the player state stores, as they are read (player/AnswerReading.h), and the
// store's apply of each.

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"
#include "player/answers/RecvReward.h"
#include "player/state/events/EventRecords.h"

// One element of a bingo history ("user_bingo_history", "user_bingo_data"): bingo_type 0 is a
// collected cell with its reward, 2 the board's whole reward.
struct ServerBingoHistoryData {
    std::int32_t bingo_type = 0;
    std::int32_t collected_bingo_id = 0;
    std::int32_t collect_reward_id = 0;
};
BOOST_DESCRIBE_STRUCT(ServerBingoHistoryData, (),
                      (bingo_type, collected_bingo_id, collect_reward_id))

// The quiz info answer's "msg".
struct RecvQuizUserData {
    std::int32_t gather_point = 0;
};
BOOST_DESCRIBE_STRUCT(RecvQuizUserData, (), (gather_point))
struct RecvQuizConsumeData {
    std::int32_t season_id = 0;
    std::int32_t cnt = 0;
    std::int32_t refill_remain = 0;
    std::string last_refill_time;  // empty: now
};
BOOST_DESCRIBE_STRUCT(RecvQuizConsumeData, (), (season_id, cnt, refill_remain, last_refill_time))
struct RecvEventQuizInfo {
    RecvQuizUserData user_quiz_data;
    RecvQuizConsumeData event_consume_data;
};
BOOST_DESCRIBE_STRUCT(RecvEventQuizInfo, (), (user_quiz_data, event_consume_data))

// One element of "user_event_goods": event_type 1 is the quiz's plays, 2 the dice.
struct ServerEventGoodsData : ServerEventDiceConsumeData {
    std::int32_t event_type = 0;
};
BOOST_DESCRIBE_STRUCT(ServerEventGoodsData, (ServerEventDiceConsumeData), (event_type))

// The bingo record replaced by the history's elements.
template <>
void DataManager::Apply(const std::vector<ServerBingoHistoryData>& history);
// The lucky colour becomes the list's first element; an empty list leaves it as it was.
template <>
void DataManager::Apply(const std::vector<ServerLuckyColorData>& colors);
template <>
void DataManager::Apply(const RecvEventQuizInfo& quiz);
// The quiz plays and the dice stock; an empty list clears both.
template <>
void DataManager::Apply(const std::vector<ServerEventGoodsData>& goods);
// The watch counts replaced.
template <>
void DataManager::Apply(const std::vector<ServerAdRewad>& watched);
// The seasons whose craft-event reward was taken, replaced.
template <>
void DataManager::Apply(const std::vector<ServerEventCraftHistory>& history);
