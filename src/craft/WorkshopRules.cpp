/*
 * Computes a workshop job's chance, duration and price and the bound on its catalysts. The
 * calculations work on their arguments alone; only the buff and lucky-day getters read live data
 * and tables, in the form GetPeriod takes. Duration and price share PowerSum, so with an effect
 * below 1 each further catalyst weighs less, while the chance grows by a fixed step.
 */
#include "craft/WorkshopRules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "player/DataManager.h"
#include "tables/eFriendBuff.h"

namespace WorkshopRules {

namespace {

// e + e^2 + ... + e^n, each further catalyst the next power of its effect.
float PowerSum(float effect, int count) {
    // An effect of 0.5 with a count of 3 gives 0.5 + 0.25 + 0.125 = 0.875; a count of 0 gives 0.
    float sum = 0.0f;
    float power = 1.0f;
    for (int i = 0; i < count; ++i) {
        power *= effect;
        sum += power;
    }
    return sum;
}

std::optional<float> LuckyRate(TableManager::Luckyday::eBuffType type) {
    const auto& today = TableManager::Instance().luckydayToday;
    const auto found = today.find(type);
    if (found == today.end()) {
        return std::nullopt;
    }
    return found->second.buff_rate;
}

}  // namespace

// A work_prob of 6550 with two catalysts of 1000 makes 8550, which is 85.5 % and comes out as 85.
int GetProb(int work_prob, int prob_buff_item_effect, int count) {
    const int hundredths = work_prob + prob_buff_item_effect * count;
    const float percent = std::floor(static_cast<float>(hundredths) * 0.01f);
    return std::min(100, static_cast<int>(percent));
}

int ProbOptionLimit(int work_prob, int prob_buff_item_effect) {
    const int missing = 10000 - work_prob;
    if (missing <= 0 || prob_buff_item_effect <= 0) {
        return 0;
    }
    // Rounded up, since a catalyst cannot be used in part: 3500 missing at 1000 each gives 4.
    return missing / prob_buff_item_effect + (missing % prob_buff_item_effect != 0 ? 1 : 0);
}

// With a work_time of 3600, a friendBuff of 0.9 and a lucky rate of 0.8, the reductions add up to
// 0.3 and leave 2520. Two catalysts of 1000 then take off 0.1 + 0.01, which gives 2242.8 and so
// 2242 seconds.
int GetPeriod(int work_time, float friendBuff, std::optional<float> luckyRate,
              int time_buff_item_effect, int count) {
    float reduction = 1.0f - friendBuff;
    if (luckyRate) {
        reduction += 1.0f - *luckyRate;
    }
    // A reduction past 100 % counts as exactly 100 %, which keeps the full time, so no buff can
    // make a job end at once or before it began.
    reduction = std::clamp(reduction, 0.0f, 1.0f);
    float time = static_cast<float>(work_time);
    const float factor = 1.0f - reduction;
    if (std::fabs(factor) > FLT_MIN) {
        time = factor * static_cast<float>(work_time);
    }
    if (count >= 1) {
        const float effect = static_cast<float>(time_buff_item_effect) * 0.0001f;
        // Large effects can add up past 1: 0.6 with three catalysts gives 1.176, and the lower
        // bound of 0 keeps the time from going negative.
        time *= std::max(0.0f, 1.0f - PowerSum(effect, count));
    }
    return static_cast<int>(std::floor(time));
}

// An effect of 5000 is 0.5, so two catalysts take off 0.75 and a cost of 1000 becomes 250.
int GetPrice(int cost, int cost_buff_item_effect, int count) {
    if (count <= 0) {
        return cost;
    }
    const float effect = static_cast<float>(cost_buff_item_effect) * 0.0001f;
    return static_cast<int>(std::floor((1.0f - PowerSum(effect, count)) * static_cast<float>(cost)));
}

float WorkshopTimeBuff() {
    return DataManager::Instance().GetTempleGirlBuff(static_cast<int>(eFriendBuff::JangWorkshopTime));
}

std::optional<float> WorkshopLuckyRate() {
    return LuckyRate(TableManager::Luckyday::eBuffType::workshopTime);
}

std::optional<float> DispatchLuckyRate() {
    return LuckyRate(TableManager::Luckyday::eBuffType::dispatchTime);
}

// With 5 owned and an option limit of 2 the bound is 2 by option; with 2 owned and no option limit
// it is 2 by count; with 5 owned and no option limit it is 3 and the kind is none. An option limit
// equal to the owned bound does not count as the cause.
CatalystLimit LimitOf(int hasCount, int optionLimitCount) {
    const int owned = std::min(hasCount, USE_LIMIT_COUNT);
    if (optionLimitCount > 0 && optionLimitCount < owned) {
        return {optionLimitCount, eLimitType::option};
    }
    return {owned, hasCount < USE_LIMIT_COUNT ? eLimitType::count : eLimitType::none};
}

const char* LimitToast(eLimitType type) {
    switch (type) {
        case eLimitType::count:
            return "server_error_27004";
        case eLimitType::option:
            return "workshop_perfect_make";
        case eLimitType::none:
            break;
    }
    return "workshop_catalyst_limit";
}

int RestSeconds(const DateTime& end, const DateTime& now) {
    // An end centuries away (an answer may name any date) stays the longest rest an int holds.
    const double seconds = DateTime::TotalSeconds(end - now);
    if (seconds <= 0.0) {
        return 0;
    }
    // Compared while still a double, because casting a value beyond the range of int is undefined.
    return seconds >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                            : static_cast<int>(seconds);
}

int EventSetCoinCost(const std::vector<AcademyTables::FashionWeekEventCraft>& rows) {
    int coins = 0;
    for (const AcademyTables::FashionWeekEventCraft& row : rows) {
        if (row.material_type == 1) {
            coins += row.required_cnt;
        }
    }
    return coins;
}

}  // namespace WorkshopRules
