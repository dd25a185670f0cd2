#pragma once
// The dispatch's estimates, computed on the client from the tables (the server decides the
// trip's real length and reward):
//
//   minutes   v = vehicle_time - the crew's decrease_time; m = floor((((1000000 - wearOdd) /
//             prob_control_num) x earn_wear_cnt + constant_num) x v); a table without a positive
//             prob_control_num drops the odds term (logged) rather than dividing by it; a lucky
//             day scales m by its rate, floored
//   duration  m minutes as total hours, minutes and seconds, two digits at least each: 1,500
//             minutes read "25:00:00", never dropping the whole days
//   order     owned first; of two owned, a new mark first, then one at home before one out;
//             otherwise ascending id

#include <optional>
#include <string>
#include <vector>

#include "player/state/academy/DispatchRecords.h"
#include "core/DateTime.h"
#include "core/eDispatchItem.h"
#include "tables/TableManager.h"

// Declared with the dispatch records; no answer carries it (the stamps come as an item record).
struct ServerDispatchStamp {
    int item_id = 0;
    int cnt = 0;
};

namespace DispatchRules {

// The slot's vehicle's trip end; the minimum date for a vehicle the player does not hold
// ("can not found vehicle_id : ") or an end that does not read ("failed to parse end time").
DateTime GetEndTime(const ServerDispatchSlot& slot);
// Writes the trip end, in the fixed form, into the slot's vehicle (a vehicle not held only logs).
void SetEndTime(const ServerDispatchSlot& slot, const DateTime& time);
// The wear the slot's trip brings; 0 for a vehicle not held.
int GetResultWearId(const ServerDispatchSlot& slot);

struct Estimate {
    int minutes = 0;
    int coins = 0;
    int stamps = 0;
};
Estimate EstimateOf(const TableManager::DispatchVehicle& vehicle,
                    const std::vector<const TableManager::DispatchTeammate*>& crew, int wearOdd,
                    const TableManager::DispatchDetail& detail, std::optional<float> luckyRate);

std::string DurationText(int minutes);

// Whether entry `a` lists before entry `b` of the same kind.
bool ListsBefore(eDispatchItem kind, int a, int b);

}  // namespace DispatchRules
