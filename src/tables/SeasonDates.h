#pragma once
// The season tests the table records share, by the server clock.

#include "core/DateTime.h"

// The present server time lies strictly after `start` and strictly before `end`.
bool IsStrictlyBetweenNow(const DateTime& start, const DateTime& end);

// A season whose dates are read strictly (DateTime::ParseStrict) is never in play while either
// date is unreadable, which the smallest date-time stands for; otherwise as above.
bool IsInStrictSeason(const DateTime& start, const DateTime& end);
