// The event state of DataManager.

#include <boost/json.hpp>

#include "core/TimeManager.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/EventAnswers.h"

namespace {

// Keeps the player's event state: bingo, lucky colour, quiz, dice, advertisement rewards and craft
// history. Each reader turns an answer into typed records and hands them to an Apply overload,
// which writes the members. The list readers pass on an empty list when a read fails, which clears
// their state except for the lucky colour; the quiz info reader leaves its state alone instead.
constexpr const char* kTag = "DataManager";

// The last refill time of a quiz record: the present server time when the server sent none.
DateTime RefillTimeOf(const std::string& text) {
    return text.empty() ? TimeManager::Instance().presentServerTime()
                        : DateTime::ParseTolerant(text);
}

}  // namespace

template <>
void DataManager::Apply(const std::vector<ServerBingoHistoryData>& history) {
    // Starts from a blank record, so the history has to be complete: a number collected earlier
    // but not listed is gone.
    serverBingoData = ServerEventBingoData{};
    for (const ServerBingoHistoryData& element : history) {
        switch (element.bingo_type) {
            case 0:
                serverBingoData.collectBingoNumList.push_back(element.collected_bingo_id);
                // For a repeated number the first reward stays, while the number itself is added
                // to the list again.
                serverBingoData.rewardDic.try_emplace(element.collected_bingo_id,
                                                      element.collect_reward_id);
                break;
            // An element of this type only sets the flag; its id and reward are not stored. Types
            // other than 0 and 2 are passed over.
            case 2:
                serverBingoData.haveAllBingoReward = true;
                break;
            default:
                break;
        }
    }
}

void DataManager::InitBingoData(const boost::json::value& loadData) {
    const auto history =
        answer::Read<std::vector<ServerBingoHistoryData>>(loadData, "InitBingoData");
    Apply(history.value_or(std::vector<ServerBingoHistoryData>{}));
}

void DataManager::InitNewBIngoData() {
    serverBingoData = ServerEventBingoData{};
}

template <>
void DataManager::Apply(const std::vector<ServerLuckyColorData>& colors) {
    // One colour is expected. Any other count is logged but not refused, and of several the first
    // is used.
    if (colors.size() != 1) {
        engine::Log::Error(kTag, "Check lucky color data, count is over 1");
    }
    // Nothing to read from an empty list: the colour stays as it was rather than reading past
    // the end.
    if (!colors.empty()) {
        serverLuckyColorData = colors.front();
    }
}

void DataManager::InitLuckyColor(const boost::json::value& receiveData) {
    const auto colors =
        answer::Read<std::vector<ServerLuckyColorData>>(receiveData, "InitLuckyColor");
    Apply(colors.value_or(std::vector<ServerLuckyColorData>{}));
}

template <>
void DataManager::Apply(const RecvEventQuizInfo& answer) {
    const RecvQuizConsumeData& consume = answer.event_consume_data;
    ServerEventQuizData quiz;
    quiz.collectPoint = answer.user_quiz_data.gather_point;
    quiz.seasonId = consume.season_id;
    quiz.freeCnt = consume.cnt;
    quiz.refillRemain = consume.refill_remain;
    quiz.lastRefillTime = RefillTimeOf(consume.last_refill_time);
    // The remaining seconds count from the last refill: a refill at 12:00:00 with 90 remaining
    // gives 12:01:30. When no refill time was sent, they count from the present server time.
    quiz.nextRefillTime = quiz.lastRefillTime.AddSeconds(quiz.refillRemain);
    serverEventQuizData = quiz;
}

void DataManager::InitServerEventQuizData(const boost::json::value& loadData) {
    if (const auto quiz = answer::ReadMsg<RecvEventQuizInfo>(loadData, "InitServerEventQuizData")) {
        Apply(*quiz);
    }
}

template <>
void DataManager::Apply(const std::vector<ServerEventGoodsData>& goods) {
    // An empty list drops both the quiz and the dice record. A list that merely lacks one of the
    // two types leaves that type's record as it was.
    if (goods.empty()) {
        serverEventQuizData.reset();
        serverEventDiceConsumeData.reset();
        return;
    }
    for (const ServerEventGoodsData& element : goods) {
        switch (element.event_type) {
            case 2:
                // Copies just the dice part out of the goods element.
                serverEventDiceConsumeData =
                    static_cast<const ServerEventDiceConsumeData&>(element);
                break;
            case 1: {
                // The goods element brings no points or season, so those two fields stay at their
                // defaults in this new record. The quiz info answer is what fills them, and it has
                // to be applied after the goods for them to last.
                ServerEventQuizData quiz;
                quiz.freeCnt = element.cnt;
                quiz.refillRemain = element.refill_remain;
                quiz.lastRefillTime = RefillTimeOf(element.last_refill_time);
                quiz.nextRefillTime = quiz.lastRefillTime.AddSeconds(quiz.refillRemain);
                serverEventQuizData = quiz;
                break;
            }
            default:
                break;
        }
    }
}

void DataManager::EventGoodsSet(const boost::json::value* data) {
    const auto goods = answer::Read<std::vector<ServerEventGoodsData>>(data, "EventGoodsSet");
    Apply(goods.value_or(std::vector<ServerEventGoodsData>{}));
}

template <>
void DataManager::Apply(const std::vector<ServerAdRewad>& watched) {
    serverAdRewardData.clear();
    for (const ServerAdRewad& record : watched) {
        // The last record of a repeated ad id wins.
        serverAdRewardData.insert_or_assign(record.ad_id, record);
    }
}

void DataManager::InitServerUserAdvertisementReward(const boost::json::value* data) {
    const auto watched =
        answer::Read<std::vector<ServerAdRewad>>(data, "InitServerUserAdvertisementReward");
    Apply(watched.value_or(std::vector<ServerAdRewad>{}));
}

template <>
void DataManager::Apply(const std::vector<ServerEventCraftHistory>& history) {
    serverEventCraftHistorySet.clear();
    for (const ServerEventCraftHistory& record : history) {
        // Only the season id is kept, so several records of one season leave a single entry.
        serverEventCraftHistorySet.insert(record.season_id);
    }
}

void DataManager::InitUserEventCraftRewardHistory(const boost::json::value* data) {
    const auto history =
        answer::Read<std::vector<ServerEventCraftHistory>>(data, "InitUserEventCraftRewardHistory");
    Apply(history.value_or(std::vector<ServerEventCraftHistory>{}));
}
