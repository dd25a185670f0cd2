// The quiz's state as the stand-in sends it (GET event/quiz, read into the cached quiz record)
// and as the pages run it on: any text reads without throwing; the next refill is the last one
// plus the time left; a tick's catch-up ends, never lifts the plays past the ceiling unless they
// were above it, and the countdown and the notification's delay stay whole numbers of seconds
// not below 0; the goal bar stays between empty and full and the points never pass the last goal.

#include <boost/json.hpp>

#include "events/QuizRules.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/state/events/EventRecords.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

void SetUpQuizState() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneQuizState(Bytes input) {
    boost::system::error_code error;
    const boost::json::value answer = boost::json::parse(Text(input), error);
    if (error) {
        return;
    }
    DataManager& data = DataManager::Instance();
    data.serverEventQuizData.reset();
    data.InitServerEventQuizData(answer);
    if (!data.serverEventQuizData) {
        return;
    }
    const ServerEventQuizData quiz = *data.serverEventQuizData;
    Require(quiz.nextRefillTime == quiz.lastRefillTime.AddSeconds(quiz.refillRemain),
            "the next refill is the last one plus the time left");

    // The sample season's ceiling and period, an hour after the last refill.
    constexpr int kCeiling = 3;
    constexpr int kPeriod = 600;
    const DateTime now = quiz.lastRefillTime.AddSeconds(3600);
    QuizRules::Refill refill{quiz.freeCnt, kCeiling, kPeriod, quiz.nextRefillTime};
    const int added = refill.CatchUp(now);
    Require(added >= 0 && added <= kCeiling, "a catch-up ends within the ceiling's refills");
    Require(quiz.freeCnt >= kCeiling ? added == 0 : refill.freeCnt <= kCeiling,
            "refills never lift the plays past the ceiling");
    const int full = QuizRules::SecondsUntilFull(refill.freeCnt, kCeiling, refill.SecondsLeft(now), kPeriod);
    Require(full >= 0, "the notification's delay is not below 0");

    const std::vector<int> goals{100, 200, 300};
    const float bar = QuizRules::GoalBarValue(quiz.collectPoint, goals);
    Require(bar >= 0.0f && bar <= 1.0f, "the goal bar stays between empty and full");
    Require(QuizRules::PointsAfter(quiz.collectPoint, 100, goals) <= 300, "the points stop at the last goal");
}

}  // namespace fuzz
