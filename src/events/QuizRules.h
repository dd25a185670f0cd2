#pragma once
// The rules of the quiz, apart from its pages: which question comes next, how an answer's points
// are capped, how the goal bar fills, the play-count refill and the moment the counts are full
// again, and the score label's count-up.

#include <functional>
#include <vector>

#include "core/DateTime.h"

namespace QuizRules {

// The goal markers' span in interface units: goal i of n stands at (i + 1) * (kBarSpan / n).
inline constexpr int kBarSpan = 600;

// The position of the next question in a season's list of `count`: drawn by `draw` (which gives
// a whole number from 0 to count - 1), drawn again while it equals the last one shown when there
// are two or more questions. A single question is shown again (one draw could never differ);
// -1 for an empty list.
int DrawPosition(int count, int lastShown, const std::function<int(int)>& draw);

// The points after an answer: raised by `score`, never past the highest goal (0 without goals).
int PointsAfter(int points, int score, const std::vector<int>& goalPoints);

// The goal bar's value from 0 to 1: each goal owns an equal part, filled by the points beyond
// the previous goal up to its own. A goal that does not rise counts as filled once reached.
float GoalBarValue(int points, const std::vector<int>& goalPoints);

// The marker spacing for `goals` goals (0 without any).
int MarkerSpacing(int goals);

// Where the goal list scrolls to: the first goal not yet reached (its count when all are).
int FirstUnreached(int points, const std::vector<int>& goalPoints);

// The play-count refill as the pages run it on each tick.
struct Refill {
    int freeCnt = 0;
    int maxCnt = 0;
    int rechargeSeconds = 0;
    DateTime next;

    // True while the countdown shows (the counts are below the ceiling).
    bool Running() const { return freeCnt < maxCnt; }
    // One refill step at `now`: when the moment has passed (its whole seconds below zero) and
    // the counts are below the ceiling, one count is added and the moment moves on by the
    // recharge time. True when a count was added.
    bool Step(const DateTime& now);
    // The question page's step: refills until the moment lies ahead or the ceiling is reached,
    // at most maxCnt times. A recharge time of 0 or less refills once at most, as the moment
    // would never move ahead. The counts added.
    int CatchUp(const DateTime& now);
    // Whole seconds to the next moment, truncated towards zero.
    int SecondsLeft(const DateTime& now) const;
};

// Seconds until the counts are full: the running countdown's whole seconds, then a recharge time
// per count still missing after it; 0 when none is missing (never below 0, at most the largest
// int).
int SecondsUntilFull(int freeCnt, int maxCnt, int secondsToNext, int rechargeSeconds);

// The score label's scale at time `t` of the grow (0.3 s to 1.3) and shrink (0.2 s back to 1).
float ScaleUp(float t);
float ScaleDown(float t);
// The score label's number at time `t` of its 0.2 s count from `from` to `to` (rounded up).
int ScoreAt(float t, int from, int to);

inline constexpr float kScaleUpTime = 0.3f;
inline constexpr float kScaleDownTime = 0.2f;
inline constexpr float kScoreTime = 0.2f;

}  // namespace QuizRules
