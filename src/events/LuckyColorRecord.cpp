/*
 * Turns the lucky colour record's numbered fields and text times into an array and date-times, and
 * does the small sums for the day key, the animation and the bonus.
 */
#include "events/LuckyColorRecord.h"

#include "engine/log.h"

namespace LuckyColorRecord {
namespace {

DateTime ReadTime(const std::string& text) {
    const std::optional<DateTime> read = DateTime::TryParse(text);
    if (!read) {
        engine::Log::Error("ServerLuckyColorData", "date time parsing error");
        return DateTime::MinValue();
    }
    return *read;
}

}  // namespace

std::array<int, 10> GetWearIds(const ServerLuckyColorData& data) {
    return {data.wear_id_1, data.wear_id_2, data.wear_id_3, data.wear_id_4, data.wear_id_5,
            data.wear_id_6, data.wear_id_7, data.wear_id_8, data.wear_id_9, data.wear_id_10};
}

DateTime GetUptime(const ServerLuckyColorData& data) {
    return ReadTime(data.color_uptime);
}

DateTime GetRewardUptime(const ServerLuckyColorData& data) {
    return ReadTime(data.color_reward_uptime);
}

// Month and day stay below 100, so keys rise with the calendar and AnimationDue can compare them
// as ints.
int DayKey(const DateTime& when) {
    return when.Year() * 10000 + when.Month() * 100 + when.Day();
}

bool AnimationDue(std::optional<int> stored, int today) {
    return !stored || *stored < today;
}

// The cast drops the fraction: 250 gives 2.
int BonusPercent(int bonusRate) {
    return static_cast<int>(static_cast<double>(bonusRate) * 0.01);
}

}  // namespace LuckyColorRecord
