/*
 * Copies table rows into plain lists and joins an entry's id with the player's owned record to
 * make a display cell. Cell picks the owned map by kind and leaves the marks to FillOwned, which
 * changes the cached record as it reads it, so building the same cell twice gives different new
 * marks.
 */
#include "academy/DispatchLists.h"

#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"

namespace DispatchLists {

std::vector<TableManager::DispatchVehicle> Vehicles() {
    std::vector<TableManager::DispatchVehicle> list;
    for (const auto& [id, row] : TableManager::Instance().dispatchVehicleDic) {
        list.push_back(row);
    }
    return list;
}

std::vector<TableManager::DispatchTeammate> Teammates() {
    std::vector<TableManager::DispatchTeammate> list;
    for (const auto& [id, row] : TableManager::Instance().dispatchTeammateDic) {
        list.push_back(row);
    }
    return list;
}

namespace {

// Fills the owned entry's marks and clears its new mark; false for an entry not owned.
template <class Map>
bool FillOwned(Map& owned, int id, CommonWearCompactCellData& cell) {
    auto found = owned.find(id);
    if (found == owned.end()) {
        return false;
    }
    auto& record = found.value();
    cell.isHold = true;
    // Must be read before the record is overwritten below, or the cell would lose its mark.
    cell.newMark = Utils::ConvertYN(record.new_mark);
    cell.isTripleCrown = record.on_dispatch == 1;
    record.new_mark = "N";
    return true;
}

}  // namespace

std::shared_ptr<CommonWearCompactCellData> Cell(eDispatchItem kind, int id, bool& hadNewTeammate) {
    auto cell = std::make_shared<CommonWearCompactCellData>();
    cell->slotState = eCommonWearCompactSlotState::dispatch;
    cell->id = id;
    cell->sub_id = static_cast<int>(kind);
    DataManager& data = DataManager::Instance();
    if (kind == eDispatchItem::vehicle) {
        FillOwned(data.serverDispatchVehicleDic, id, *cell);
    } else if (FillOwned(data.serverDispatchTeamMateDic, id, *cell) && cell->newMark) {
        hadNewTeammate = true;
    }
    return cell;
}

void TellTeammatesSeen() {
    NetworkManager::Instance().RequestPostDispatchTeammate([](const ParameterArray&) {});
}

}  // namespace DispatchLists
