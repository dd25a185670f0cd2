// The workshop's and the theatre's rules: the job's probability, duration and price with its
// catalysts, the temple buff and the lucky day; the catalysts' bounds; the event set's coin cost;
// the conversation's energy and answer gates; the garden's neighbours and its shovel refill on
// the server clock, with the refill time written in one fixed form and read back.

#include <gtest/gtest.h>

#include <limits>

#include "craft/TheatreRules.h"
#include "craft/WorkshopRules.h"
#include "craft/craft_fixture.h"

namespace crafttest {
namespace {

using TimedRules = CraftTest;

TEST(WorkshopRules, TheProbabilityRisesByEachCatalystUpToAHundredAndItsOptionLimitIsGuarded) {
    EXPECT_EQ(WorkshopRules::ProbOptionLimit(9500, 200), 3);
    EXPECT_EQ(WorkshopRules::GetProb(9500, 200, 2), 99);
    EXPECT_EQ(WorkshopRules::GetProb(9500, 200, 3), 100);
    EXPECT_EQ(WorkshopRules::GetProb(9500, 200, 6), 100) << "never past a hundred";
    EXPECT_EQ(WorkshopRules::ProbOptionLimit(10000, 200), 0);
    EXPECT_EQ(WorkshopRules::ProbOptionLimit(9000, 250), 4) << "an exact quotient adds nothing";
    // A table without an effect cannot reach 100 % by catalysts: no option limit, no division.
    EXPECT_EQ(WorkshopRules::ProbOptionLimit(9000, 0), 0);
    EXPECT_EQ(WorkshopRules::ProbOptionLimit(9000, -5), 0);
}

TEST(WorkshopRules, TheDurationTakesTheBuffsWithinAHundredPercentThenTheTimeCatalysts) {
    struct Case {
        float friendBuff;
        std::optional<float> lucky;
        int effect, count, seconds;
    };
    const Case cases[] = {
        {1.0f, std::nullopt, 0, 0, 3600},   // no buff: the table's time
        {1.0f, 0.8f, 0, 0, 2880},           // a lucky day alone: 0.8 of it
        {0.9f, 0.8f, 0, 0, 2520},           // both: 30 % off
        {0.5f, 0.5f, 0, 0, 3600},           // exactly 100 % keeps the full time
        {0.3f, 0.4f, 0, 0, 3600},           // past 100 %: counted as 100 %, never 0 or negative
        {1.0f, std::nullopt, 1000, 1, 3240},  // one catalyst of 10 %
        {1.0f, std::nullopt, 1000, 2, 3204},  // the second takes 1 % more
        {1.2f, std::nullopt, 0, 0, 3600},   // a slowing buff counts as none
    };
    for (const Case& c : cases) {
        const int period = WorkshopRules::GetPeriod(3600, c.friendBuff, c.lucky, c.effect, c.count);
        EXPECT_EQ(period, c.seconds) << c.friendBuff << " " << c.lucky.value_or(-1) << " " << c.count;
        EXPECT_GT(period, 0);
    }
}

TEST(WorkshopRules, ThePriceTakesEachCostCatalystsPowerAndTheBoundsSayWhyTheyStop) {
    EXPECT_EQ(WorkshopRules::GetPrice(1000, 1000, 0), 1000);
    EXPECT_EQ(WorkshopRules::GetPrice(1000, 1000, 1), 900);
    EXPECT_EQ(WorkshopRules::GetPrice(1000, 1000, 2), 890);
    EXPECT_EQ(WorkshopRules::GetPrice(1000, 1000, 3), 889);

    using WorkshopRules::eLimitType;
    struct Case {
        int owned, option, max;
        eLimitType type;
        const char* toast;
    };
    const Case cases[] = {
        {2, 0, 2, eLimitType::count, "server_error_27004"},
        {5, 0, 3, eLimitType::none, "workshop_catalyst_limit"},
        {5, 2, 2, eLimitType::option, "workshop_perfect_make"},
        {2, 3, 2, eLimitType::count, "server_error_27004"},  // the option limit above the owned
    };
    for (const Case& c : cases) {
        const auto limit = WorkshopRules::LimitOf(c.owned, c.option);
        EXPECT_EQ(limit.max, c.max) << c.owned << " " << c.option;
        EXPECT_EQ(limit.limitType, c.type);
        EXPECT_STREQ(WorkshopRules::LimitToast(limit.limitType), c.toast);
    }
}

TEST(WorkshopRules, AnEventRecipesCoinRowsAreSummedIntoOneCost) {
    using Row = AcademyTables::FashionWeekEventCraft;
    std::vector<Row> rows(4);
    rows[0].material_type = 1;
    rows[0].required_cnt = 300;
    rows[1].material_type = 2;
    rows[1].required_cnt = 5;
    rows[2].material_type = 1;
    rows[2].required_cnt = 200;
    rows[3].material_type = 3;
    rows[3].required_cnt = 1;
    EXPECT_EQ(WorkshopRules::EventSetCoinCost(rows), 500);
    EXPECT_EQ(WorkshopRules::EventSetCoinCost({rows[1], rows[3]}), 0);
}

TEST(WorkshopRules, TheRemainingSecondsDropTheFractionAndStopAtZero) {
    const DateTime now = DateTime::ParseStrict("2026-12-29 10:00:00");
    EXPECT_EQ(WorkshopRules::RestSeconds(now.AddSeconds(119.7), now), 119);
    EXPECT_EQ(WorkshopRules::RestSeconds(now.AddSeconds(-5), now), 0);
    EXPECT_EQ(WorkshopRules::RestSeconds(DateTime::ParseStrict("9999-12-31 23:59:59"), now),
              std::numeric_limits<int>::max())
        << "an end centuries away is the longest rest, never a negative one";
}

TEST(TheatreRules, TheBatteryNeverShowsBelowEmptyAndTheGardensNeighboursStayInTheirRow) {
    EXPECT_EQ(TheatreRules::EnergyLeft(5, 2), 3);
    EXPECT_EQ(TheatreRules::EnergyLeft(5, 7), 0) << "more steps than energy: an empty battery";
    EXPECT_TRUE(TheatreRules::CanTalk(5, 4));
    EXPECT_FALSE(TheatreRules::CanTalk(5, 5));

    struct Case {
        int winning, target;
        bool near;
    };
    const Case cases[] = {
        {7, 8, false}, {8, 7, false},   // the end of a row and the start of the next
        {8, 16, true}, {16, 8, true},   // above and below
        {0, 1, true},  {1, 0, true},    // right and left
        {9, 9, false},                  // the prize cell itself
        {0, -1, false},                 // no left neighbour of the first cell
        {12, 14, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TheatreRules::IsNearPlace(c.winning, c.target), c.near) << c.winning << " " << c.target;
    }
}

TEST(TheatreRules, TheRefillAddsOneShovelAtItsTimeAndStartsTheNextIntervalFromThen) {
    const DateTime start = DateTime::ParseStrict("2026-12-29 10:00:00");
    ServerShovelData shovels{3, 5, 600, start.ToString()};
    EXPECT_EQ(shovels.last_refill_time, "2026-12-29 10:00:00") << "one fixed form";
    EXPECT_EQ(TheatreRules::GetLastRefillTime(shovels), start);

    TheatreRules::ShovelRefill refill;
    EXPECT_FALSE(refill.Step(shovels, start.AddSeconds(599), 900));
    ASSERT_EQ(refill.NextRefill(shovels), start.AddSeconds(600));
    // A long time away: one shovel now, and the next interval starts from this moment.
    const DateTime late = start.AddSeconds(5000);
    EXPECT_TRUE(refill.Step(shovels, late, 900));
    EXPECT_EQ(shovels.cnt, 4);
    EXPECT_FALSE(refill.Step(shovels, late, 900)) << "at most one per frame";
    EXPECT_EQ(refill.NextRefill(shovels), late.AddSeconds(900));
    EXPECT_EQ(TheatreRules::GetLastRefillTime(shovels), late) << "the written time reads back";

    // Full shovels stop it; a spend from full starts it at the dig's moment.
    EXPECT_TRUE(refill.Step(shovels, late.AddSeconds(900), 900));
    EXPECT_EQ(shovels.cnt, 5);
    EXPECT_FALSE(refill.NextRefill(shovels));
    const DateTime dig = late.AddSeconds(1000);
    TheatreRules::SpendShovel(shovels, dig, 900);
    EXPECT_EQ(shovels.cnt, 4);
    EXPECT_EQ(refill.NextRefill(shovels), dig.AddSeconds(900));
}

TEST(TheatreRules, BoughtShovelsPassTheCapAndStopTheRefillWhileAnUnreadableTimeRunsNoRefill) {
    ServerShovelData shovels{25, 30, 600, "2026-12-29 10:00:00"};
    EXPECT_TRUE(TheatreRules::IncreaseShovelCount(shovels, 10));
    EXPECT_EQ(shovels.cnt, 35);
    EXPECT_EQ(TheatreRules::GetLastRefillTime(shovels), DateTime::MinValue());
    EXPECT_FALSE(TheatreRules::IncreaseShovelCount(shovels, 0));
    EXPECT_EQ(shovels.cnt, 35);

    ServerShovelData broken{1, 5, 600, "yesterday-ish"};
    EXPECT_EQ(TheatreRules::GetLastRefillTime(broken), DateTime::MinValue());
    TheatreRules::ShovelRefill refill;
    EXPECT_FALSE(refill.Step(broken, DateTime::ParseStrict("2030-01-01 00:00:00"), 600));
    // The server's own lenient forms read too.
    ServerShovelData server{1, 5, 600, "2026/12/29 9:05"};
    EXPECT_EQ(TheatreRules::GetLastRefillTime(server), DateTime::ParseStrict("2026-12-29 09:05:00"));
}

TEST_F(TimedRules, AnswerGatesHoldTheKeptWearCopyAndTheMissionRecord) {
    using Gate = TheatreRules::eGate;
    TableManager::TheatreConvSetting chat;
    chat.id = 41;
    RecvGetTheatre theatre;

    chat.mission_type = 1;
    EXPECT_EQ(TheatreRules::AnswerGate(chat, nullptr, theatre), Gate::Send);

    // A hand-in of 2 copies of wear 501 is met only with 3 owned.
    chat.mission_type = 2;
    TableManager::TheatreConvDetail wear{7, 41, 1, 501, 2};
    TableManager::TheatreConvDetail item{8, 41, 2, 1, 3};
    const std::vector<TableManager::TheatreConvDetail> handIn{wear, item};
    Hold({{501, 2}}, {{1, 3}});
    EXPECT_EQ(TheatreRules::AnswerGate(chat, &handIn, theatre), Gate::NotReady);
    Hold({{501, 3}}, {{1, 3}});
    EXPECT_EQ(TheatreRules::AnswerGate(chat, &handIn, theatre), Gate::Send);
    EXPECT_EQ(TheatreRules::AnswerGate(chat, nullptr, theatre), Gate::Stop) << "no details: stop";

    // Missions: exactly one detail whose record says complete, in any case.
    const std::vector<TableManager::TheatreConvDetail> stage{{9, 41, 3, 10101, 1}};
    for (int type : {3, 4, 5, 6}) {
        chat.mission_type = type;
        theatre.mission_prog_data.clear();
        EXPECT_EQ(TheatreRules::AnswerGate(chat, &stage, theatre), Gate::NotReady) << "no record";
        theatre.mission_prog_data.push_back({9, 1, "n"});
        EXPECT_EQ(TheatreRules::AnswerGate(chat, &stage, theatre), Gate::NotReady);
        theatre.mission_prog_data.back().complete_yn = "y";
        EXPECT_EQ(TheatreRules::AnswerGate(chat, &stage, theatre), Gate::Send) << type;
    }
    EXPECT_EQ(TheatreRules::AnswerGate(chat, &handIn, theatre), Gate::Stop) << "two details";
    chat.mission_type = 9;
    EXPECT_EQ(TheatreRules::AnswerGate(chat, &stage, theatre), Gate::NotReady);
}

}  // namespace
}  // namespace crafttest
