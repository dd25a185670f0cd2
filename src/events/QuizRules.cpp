/*
 * Works out the quiz's numbers from plain arguments: the next question, the capped points, the
 * goal bar, the refill and the label's count-up. Only Refill holds state; CatchUp repeats Step,
 * which relies on SecondsLeft. Time and chance are passed in by the caller.
 */
#include "events/QuizRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QuizRules {

int DrawPosition(int count, int lastShown, const std::function<int(int)>& draw) {
    if (count <= 0) {
        return -1;
    }
    if (count == 1) {
        return 0;
    }
    int position = draw(count);
    // Ends only when `draw` gives another position, so `draw` has to vary between calls.
    while (position == lastShown) {
        position = draw(count);
    }
    return position;
}

int PointsAfter(int points, int score, const std::vector<int>& goalPoints) {
    const int highest = goalPoints.empty() ? 0 : *std::max_element(goalPoints.begin(), goalPoints.end());
    // Summed in 64 bits, so a large score cannot overflow before the cap.
    return static_cast<int>(std::min(static_cast<long long>(points) + score, static_cast<long long>(highest)));
}

float GoalBarValue(int points, const std::vector<int>& goalPoints) {
    if (goalPoints.empty()) {
        return 0.0f;
    }
    float filled = 0.0f;
    int left = points;
    int previous = 0;
    // Goals 10 and 30 with 20 points: the first part is full, the second takes 10 of 20, so 1.5 /
    // 2 gives 0.75.
    for (const int goal : goalPoints) {
        const int segment = goal - previous;
        if (segment <= 0) {
            filled += points >= goal ? 1.0f : 0.0f;
        } else {
            const int taken = std::clamp(left, 0, segment);
            filled += static_cast<float>(taken) / static_cast<float>(segment);
            left -= taken;
        }
        previous = goal;
    }
    return filled / static_cast<float>(goalPoints.size());
}

int MarkerSpacing(int goals) {
    return goals > 0 ? kBarSpan / goals : 0;
}

int FirstUnreached(int points, const std::vector<int>& goalPoints) {
    for (size_t i = 0; i < goalPoints.size(); ++i) {
        if (points < goalPoints[i]) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(goalPoints.size());
}

int Refill::SecondsLeft(const DateTime& now) const {
    // A moment years away (a server's unreadable date) still fits the countdown's number.
    const double left = std::trunc(next.SecondsSince(now));
    return static_cast<int>(std::clamp(left, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

bool Refill::Step(const DateTime& now) {
    // SecondsLeft truncates, so half a second past the moment still reads 0 and the refill waits
    // for a full second.
    if (!Running() || SecondsLeft(now) >= 0) {
        return false;
    }
    // Counted from the old moment, not from `now`, so a late tick loses no recharge time.
    next = next.AddSeconds(rechargeSeconds);
    freeCnt += 1;
    return true;
}

int Refill::CatchUp(const DateTime& now) {
    // From no count at all the ceiling is at most maxCnt refills away; a count the server sent
    // below 0 stops there too rather than refilling for ever.
    int added = 0;
    while (added < maxCnt && Step(now)) {
        ++added;
        if (rechargeSeconds <= 0) {
            break;
        }
    }
    return added;
}

int SecondsUntilFull(int freeCnt, int maxCnt, int secondsToNext, int rechargeSeconds) {
    const int missing = maxCnt - freeCnt;
    if (missing < 1) {
        return 0;
    }
    // With 2 of 5 counts, 30 s to the next and 60 s each, 3 are missing: 30 + 2 * 60 = 150.
    const long long seconds =
        static_cast<long long>(secondsToNext) + static_cast<long long>(missing - 1) * rechargeSeconds;
    return static_cast<int>(std::clamp<long long>(seconds, 0, std::numeric_limits<int>::max()));
}

float ScaleUp(float t) {
    return 1.0f + 0.3f * std::min(t / kScaleUpTime, 1.0f);
}

// Starts at 1.3, where ScaleUp ends, so the label does not jump.
float ScaleDown(float t) {
    return 1.3f - 0.3f * std::min(t / kScaleDownTime, 1.0f);
}

int ScoreAt(float t, int from, int to) {
    const float share = std::clamp(t / kScoreTime, 0.0f, 1.0f);
    return static_cast<int>(std::ceil(static_cast<float>(from) + static_cast<float>(to - from) * share));
}

}  // namespace QuizRules
