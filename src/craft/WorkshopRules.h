#pragma once
// The workshop's rules, computed on the client before a job is sent (the server decides the
// outcome and keeps the slots):
//
//   probability  floor((work_prob + prob effect x n) x 0.01) %, capped at 100
//   option limit the probability catalysts that bring the chance to 100 %: ceil((10000 -
//                work_prob) / effect); 0 (no option limit) when the effect is not positive,
//                since a table without an effect cannot reach 100 % by catalysts
//   duration     r = (1 - temple buff) + (1 - lucky-day rate), kept within [0, 1]; t = (1 - r) x
//                work_time, but a reduction of 100 % (or past it) leaves the full time, so no
//                buff gives a zero or negative job; then each
//                time catalyst takes off the next power of its effect; floor(t) seconds
//   price        floor((1 - (e + e^2 + ... + e^n)) x cost), e the cost effect; n = 0 the cost
//   finish now   complete_cost per started minute (DataManager::GetWorkshopImmediateCompletePrice)
//
// Rates are hundredths of a percent (10000 is 100 %); every fraction in single precision.

#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "tables/TableManager.h"

namespace WorkshopRules {

inline constexpr int USE_LIMIT_COUNT = 3;

int GetProb(int work_prob, int prob_buff_item_effect, int count);
int ProbOptionLimit(int work_prob, int prob_buff_item_effect);
// `friendBuff` the temple buff's multiplier (1 without a buff), `luckyRate` today's workshop
// lucky-day rate when there is one.
int GetPeriod(int work_time, float friendBuff, std::optional<float> luckyRate,
              int time_buff_item_effect, int count);
int GetPrice(int cost, int cost_buff_item_effect, int count);

// The temple buff and today's lucky day as the tables hold them now.
float WorkshopTimeBuff();
std::optional<float> WorkshopLuckyRate();
std::optional<float> DispatchLuckyRate();

// A catalyst's bound: min(owned, 3), lowered to the option limit when that is smaller; the kind
// tells which toast a press past it shows.
enum class eLimitType { none = 0, count = 1, option = 2 };
struct CatalystLimit {
    int max = 0;
    eLimitType limitType = eLimitType::none;
};
CatalystLimit LimitOf(int hasCount, int optionLimitCount);
// The toast key of a press past the bound.
const char* LimitToast(eLimitType type);

// The whole seconds from `now` to `end` (the fraction dropped), 0 once passed.
int RestSeconds(const DateTime& end, const DateTime& now);

// The summed coin cost of a fashion-week event recipe: every coin row counts once, so the
// can-make mark, the label and the payment agree.
int EventSetCoinCost(const std::vector<AcademyTables::FashionWeekEventCraft>& rows);

}  // namespace WorkshopRules
