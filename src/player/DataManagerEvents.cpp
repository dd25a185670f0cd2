// The event state of DataManager.

#include <boost/json.hpp>

#include "core/TimeManager.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"

namespace {

constexpr const char* kTag = "DataManager";

// The last refill time of a quiz record: the present server time when the server sent none.
DateTime RefillTimeOf(const std::string& text) {
    return text.empty() ? TimeManager::Instance().presentServerTime()
                        : DateTime::ParseTolerant(text);
}

}  // namespace

void DataManager::InitBingoData(const boost::json::value& loadData) {
    serverBingoData = ServerEventBingoData{};
    const boost::json::array* history = loadData.if_array();
    if (history == nullptr) {
        return;
    }
    for (const boost::json::value& element : *history) {
        switch (answer::Int(element, "bingo_type")) {
            case 0: {
                const int cell = answer::Int(element, "collected_bingo_id");
                serverBingoData.collectBingoNumList.push_back(cell);
                serverBingoData.rewardDic.try_emplace(cell,
                                                      answer::Int(element, "collect_reward_id"));
                break;
            }
            case 2:
                serverBingoData.haveAllBingoReward = true;
                break;
            default:
                break;
        }
    }
}

void DataManager::InitNewBIngoData() {
    serverBingoData = ServerEventBingoData{};
}

void DataManager::InitLuckyColor(const boost::json::value& receiveData) {
    const boost::json::array* colors = receiveData.if_array();
    if (colors == nullptr || colors->size() != 1) {
        engine::Log::Error(kTag, "Check lucky color data, count is over 1");
    }
    // Nothing to read from an empty list: the colour stays as it was rather than reading past
    // the end.
    if (colors == nullptr || colors->empty()) {
        return;
    }
    ServerLuckyColorData color;
    ReadGameRecord(colors->front(), color);
    serverLuckyColorData = color;
}

void DataManager::InitServerEventQuizData(const boost::json::value& loadData) {
    ServerEventQuizData quiz;
    const boost::json::value* msg = answer::Msg(loadData);
    quiz.collectPoint = answer::Int(answer::Key(answer::Key(msg, "user_quiz_data"), "gather_point"));
    const boost::json::value* consume = answer::Key(msg, "event_consume_data");
    quiz.seasonId = answer::Int(answer::Key(consume, "season_id"));
    quiz.freeCnt = answer::Int(answer::Key(consume, "cnt"));
    quiz.refillRemain = answer::Int(answer::Key(consume, "refill_remain"));
    quiz.lastRefillTime =
        RefillTimeOf(consume != nullptr ? answer::Text(*consume, "last_refill_time") : "");
    quiz.nextRefillTime = quiz.lastRefillTime.AddSeconds(quiz.refillRemain);
    serverEventQuizData = quiz;
}

void DataManager::EventGoodsSet(const boost::json::value* data) {
    const boost::json::array* goods = answer::Array(data);
    if (goods == nullptr || goods->empty()) {
        serverEventQuizData.reset();
        serverEventDiceConsumeData.reset();
        return;
    }
    for (const boost::json::value& element : *goods) {
        switch (answer::Int(element, "event_type")) {
            case 2: {
                ServerEventDiceConsumeData dice;
                ReadGameRecord(element, dice);
                serverEventDiceConsumeData = dice;
                break;
            }
            case 1: {
                ServerEventQuizData quiz;
                quiz.freeCnt = answer::Int(element, "cnt");
                quiz.refillRemain = answer::Int(element, "refill_remain");
                quiz.lastRefillTime = RefillTimeOf(answer::Text(element, "last_refill_time"));
                quiz.nextRefillTime = quiz.lastRefillTime.AddSeconds(quiz.refillRemain);
                serverEventQuizData = quiz;
                break;
            }
            default:
                break;
        }
    }
}

void DataManager::InitServerUserAdvertisementReward(const boost::json::value* data) {
    serverAdRewardData.clear();
    const boost::json::array* watched = answer::Array(data);
    if (watched == nullptr) {
        return;
    }
    for (const boost::json::value& element : *watched) {
        ServerAdRewad record;
        ReadGameRecord(element, record);
        serverAdRewardData.insert_or_assign(record.ad_id, record);
    }
}

void DataManager::InitUserEventCraftRewardHistory(const boost::json::value* data) {
    serverEventCraftHistorySet.clear();
    const boost::json::array* history = answer::Array(data);
    if (history == nullptr) {
        return;
    }
    for (const boost::json::value& element : *history) {
        ServerEventCraftHistory record;
        ReadGameRecord(element, record);
        serverEventCraftHistorySet.insert(record.season_id);
    }
}
