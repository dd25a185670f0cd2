#pragma once
// What the dispatch collection and the crew choice list alike: the tables' vehicles and
// teammates, and one compact cell per entry. Listing an owned entry clears its new mark in the
// cache at once (the cell still shows it this time); the teammates' marks are cleared on the
// server by a request whose answer nobody reads.

#include <memory>
#include <vector>

#include "core/eDispatchItem.h"
#include "tables/TableManager.h"
#include "ui/CommonWearCompactCellData.h"

namespace DispatchLists {

std::vector<TableManager::DispatchVehicle> Vehicles();
std::vector<TableManager::DispatchTeammate> Teammates();

// The cell of entry `id` in the dispatch state; `hadNewTeammate` is set when an owned teammate's
// new mark was cleared.
std::shared_ptr<CommonWearCompactCellData> Cell(eDispatchItem kind, int id, bool& hadNewTeammate);

void TellTeammatesSeen();

}  // namespace DispatchLists
