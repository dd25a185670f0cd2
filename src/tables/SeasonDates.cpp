/*
 * Tests a start and end date against one reading of the server clock; the strict form first
 * rejects the smallest date-time.
 */
#include "tables/SeasonDates.h"

#include "core/TimeManager.h"

bool IsStrictlyBetweenNow(const DateTime& start, const DateTime& end) {
    const DateTime now = TimeManager::Instance().presentServerTime();
    return start < now && now < end;
}

bool IsInStrictSeason(const DateTime& start, const DateTime& end) {
    return start != DateTime::MinValue() && end != DateTime::MinValue() &&
           IsStrictlyBetweenNow(start, end);
}
