// The quiz's rules as tables of cases: the question draw, the capped points, the goal bar and its
// scroll position, the play-count refill steps, the moment the counts are full and the score
// label's count-up.

#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "events/QuizRules.h"

namespace {

// A draw that gives the listed positions in turn, counting its calls.
struct Scripted {
    std::vector<int> positions;
    int calls = 0;
    int operator()(int) { return positions[static_cast<size_t>(calls++) % positions.size()]; }
};

TEST(QuizRules, TheDrawNeverRepeatsTheLastQuestionAndEndsForOneOrNone) {
    struct Case {
        int count;
        int lastShown;
        std::vector<int> draws;
        int position;
        int calls;
    };
    const Case cases[] = {
        {2, 0, {0, 0, 1}, 1, 3},   // redrawn until it differs
        {2, 1, {1, 0}, 0, 2},      // two questions alternate
        {4, -1, {2}, 2, 1},        // nothing shown yet
        {1, 0, {0}, 0, 0},         // one question: shown again, no endless redraw
        {1, -1, {0}, 0, 0},
        {0, -1, {0}, -1, 0},       // no question at all
    };
    for (const Case& c : cases) {
        Scripted draw{c.draws};
        auto call = [&draw](int n) { return draw(n); };
        EXPECT_EQ(QuizRules::DrawPosition(c.count, c.lastShown, call), c.position) << c.count << "/" << c.lastShown;
        EXPECT_EQ(draw.calls, c.calls) << c.count << "/" << c.lastShown;
    }
}

TEST(QuizRules, PointsStopAtTheHighestGoalAndTheBarFillsItsSegments) {
    EXPECT_EQ(QuizRules::PointsAfter(250, 100, {100, 200, 300}), 300);
    EXPECT_EQ(QuizRules::PointsAfter(100, 30, {300, 100, 200}), 130);
    EXPECT_EQ(QuizRules::PointsAfter(0, 100, {}), 0) << "no goals: the points stay at 0";
    struct Case {
        int points;
        std::vector<int> goals;
        float value;
        int firstUnreached;
    };
    const Case cases[] = {
        {150, {100, 200, 300}, 0.5f, 1},
        {0, {100, 200, 300}, 0.0f, 0},
        {300, {100, 200, 300}, 1.0f, 3},
        {50, {100}, 0.5f, 0},
        {100, {100, 100}, 1.0f, 2},  // a goal that does not rise divides by nothing
        {20, {}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(QuizRules::GoalBarValue(c.points, c.goals), c.value) << c.points;
        EXPECT_EQ(QuizRules::FirstUnreached(c.points, c.goals), c.firstUnreached) << c.points;
    }
    EXPECT_EQ(QuizRules::MarkerSpacing(3), 200);
    EXPECT_EQ(QuizRules::MarkerSpacing(7), 85);
    EXPECT_EQ(QuizRules::MarkerSpacing(0), 0);
}

TEST(QuizRules, TheRefillStepsOncePerTickOrCatchesUpToTheCeiling) {
    const DateTime now = DateTime::ParseTolerant("2026-05-10 12:00:00");
    // Two counts missing and the moment three periods past.
    QuizRules::Refill lobby{1, 3, 600, now.AddSeconds(-1800)};
    EXPECT_TRUE(lobby.Step(now));
    EXPECT_EQ(lobby.freeCnt, 2) << "the lobby adds one a tick";
    QuizRules::Refill page{1, 3, 600, now.AddSeconds(-1800)};
    EXPECT_EQ(page.CatchUp(now), 2);
    EXPECT_EQ(page.freeCnt, 3);
    EXPECT_FALSE(page.Running()) << "full: the countdown hides";
    QuizRules::Refill ahead{1, 3, 600, now.AddSeconds(0.5)};
    EXPECT_FALSE(ahead.Step(now)) << "half a second left is 0 whole seconds, not below";
    EXPECT_EQ(ahead.SecondsLeft(now), 0);
    QuizRules::Refill stuck{0, 3, 0, now.AddSeconds(-5)};
    EXPECT_EQ(stuck.CatchUp(now), 1) << "a recharge time of 0 cannot loop";
    QuizRules::Refill over{5, 3, 600, now.AddSeconds(-5000)};
    EXPECT_EQ(over.CatchUp(now), 0) << "bought counts above the ceiling are not refilled";
    EXPECT_EQ(over.freeCnt, 5);

    EXPECT_EQ(QuizRules::SecondsUntilFull(1, 3, 120, 600), 720);
    EXPECT_EQ(QuizRules::SecondsUntilFull(3, 3, 120, 600), 0);
    EXPECT_EQ(QuizRules::SecondsUntilFull(4, 3, 120, 600), 0);
}

TEST(QuizRules, TheScoreLabelGrowsShrinksAndCountsUpRoundingUp) {
    EXPECT_FLOAT_EQ(QuizRules::ScaleUp(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(QuizRules::ScaleUp(0.15f), 1.15f);
    EXPECT_FLOAT_EQ(QuizRules::ScaleUp(0.5f), 1.3f);
    EXPECT_FLOAT_EQ(QuizRules::ScaleDown(0.1f), 1.15f);
    EXPECT_FLOAT_EQ(QuizRules::ScaleDown(0.4f), 1.0f);
    EXPECT_EQ(QuizRules::ScoreAt(0.0f, 100, 200), 100);
    EXPECT_EQ(QuizRules::ScoreAt(0.001f, 100, 200), 101) << "the smallest whole number not below";
    EXPECT_EQ(QuizRules::ScoreAt(0.1f, 100, 200), 150);
    EXPECT_EQ(QuizRules::ScoreAt(0.3f, 100, 200), 200);
}

}  // namespace
