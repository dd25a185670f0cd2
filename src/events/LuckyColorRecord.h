#pragma once
// What the lucky-colour page reads of the day's record: its ten wears and its two times. An
// unreadable time logs "date time parsing error" and gives the smallest date-time, so an
// unreadable reward time counts as reached.

#include <array>
#include <optional>

#include "core/DateTime.h"
#include "player/state/events/EventRecords.h"

namespace LuckyColorRecord {

std::array<int, 10> GetWearIds(const ServerLuckyColorData& data);
DateTime GetUptime(const ServerLuckyColorData& data);
DateTime GetRewardUptime(const ServerLuckyColorData& data);

// The day key of a moment: year * 10000 + month * 100 + day.
int DayKey(const DateTime& when);
// Whether the opening animation is due today, by the stored day key of the last day it was
// allowed (`stored`, none when never): due when none is stored or it is before today.
bool AnimationDue(std::optional<int> stored, int today);
// The collection bonus shown for `bonusRate` hundredths of a percent: the whole percent.
int BonusPercent(int bonusRate);

}  // namespace LuckyColorRecord
