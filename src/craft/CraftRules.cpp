/*
 * Works out which crafts the player can make now, builds the rows of the craft lists and computes
 * counts for crafting and giving. FillRows is the main path: Collect walks the page's table,
 * filters by wear and hands the kept keys to MakeRow, which asks CanMakeRow for the check that
 * fits the craft, and SortItem orders the result. MakeClubDevCell builds the cell of one club
 * development from its table row and the club's deliveries. Tables and player data come from two
 * singletons, so a row shows the state at the time it was made and has to be built again after a
 * change.
 */
#include "craft/CraftRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <map>

#include "craft/ClubMakerCellData.h"
#include "player/DataManager.h"
#include "tables/eFriendBuff.h"

namespace CraftRules {
namespace {

using State = eCommonWearSlotState;

DataManager& Data() { return DataManager::Instance(); }
const TableManager& Tables() { return TableManager::Instance(); }

// Gives a pointer into the map itself, or null for an unknown id, so the pointer holds just as
// long as the map entry does.
template <class Map>
const typename Map::mapped_type* Row(const Map& map, int id) {
    const auto it = map.find(id);
    return it != map.end() ? &it->second : nullptr;
}

int Items(int id) { return Data().GetUserItemCount(eUserItemType::item, id); }
int Wears(int id) { return Data().GetUserItemCount(eUserItemType::wear, id); }

int WearType(int wearId) {
    const TableManager::WearData* wear = Row(Tables().wearDataDic, wearId);
    return wear != nullptr ? wear->type : -1;
}

// A null list means that no search is on and lets the wear through; an empty list is a search
// without hits and lets nothing through.
bool InSearch(const std::vector<int>* ids, int wearId) {
    return ids == nullptr || std::find(ids->begin(), ids->end(), wearId) != ids->end();
}

}  // namespace

int ClampCount(int count) { return std::clamp(count, kMinCount, kMaxCount); }

// Rounds the price down to a whole number: 150 at a buff of 0.75 is 112.5 and costs 112.
int BuffedPrice(int cost, float buff) {
    // Keeps an unbuffed price exact. A float cannot hold all whole numbers above 16,777,216, so a
    // trip through it would turn 16,777,217 into 16,777,216.
    if (buff == 1.0f) {
        return cost;
    }
    return static_cast<int>(std::floor(static_cast<float>(cost) * buff));
}

float DesignBuff() {
    return DataManager::Instance().GetTempleGirlBuff(static_cast<int>(eFriendBuff::DesignCraftCost));
}
float ReformBuff() { return DataManager::Instance().GetTempleGirlBuff(static_cast<int>(eFriendBuff::ReformCost)); }

bool CheckDesignMake(const TableManager::WearCraftMaterialTableData& row, float buff) {
    if (!Data().IsHaveUserItem(eUserItemType::item, row.design_id)) {
        return false;
    }
    if (row.cloth_cnt >= 1 && Items(row.cloth_type) < row.cloth_cnt) {
        return false;
    }
    const std::pair<int, int> materials[] = {{row.material_wear_id_1, row.material_wear_cnt_1},
                                             {row.material_wear_id_2, row.material_wear_cnt_2},
                                             {row.material_wear_id_3, row.material_wear_cnt_3}};
    for (const auto& [wear, need] : materials) {
        // One piece of the material wear has to remain, so a need of 2 takes 3 owned. Material
        // places with a count below 1 are unused and passed over.
        if (need >= 1 && Wears(wear) <= need) {
            return false;
        }
    }
    return Data().IsEnoughWealth(row.GetWealthType(), BuffedPrice(row.cost, buff));
}

bool CheckReformMake(const TableManager::ClothReformData& row, float buff) {
    return Items(row.cloth_type) >= row.cloth_cnt && Items(row.item_id) >= row.item_cnt &&
           Wears(row.wear_id) > 1 &&
           Data().IsEnoughWealth(row.GetWealthType(), BuffedPrice(row.cost, buff));
}

// Unlike the design and reform checks, this one takes the table's cost as it stands, with no buff.
// The upcycle coins are checked in addition to the row's own currency.
bool CheckUpcycleMake(const TableManager::UpcycleData& row) {
    const DataManager& data = Data();
    return data.IsEnoughWealth(eWealthType::upcycle_coin, row.upcycle_coin_cnt) &&
           data.IsEnoughWealth(row.GetWealthType(), row.cost) &&
           data.IsEnoughItem(eUserItemType::item, row.cloth_type, row.cloth_cnt);
}

bool CheckJangWorkshopMake(const TableManager::JangWorkshop& row) {
    const DataManager& data = Data();
    return data.IsEnoughWealth(row.GetWealthType(), row.cost) &&
           data.IsEnoughItem(eUserItemType::item, row.cloth_type, row.cloth_cnt) &&
           data.IsEnoughItem(eUserItemType::item, row.item_id, row.item_cnt) &&
           data.IsEnoughItem(eUserItemType::wear, row.wear_id, row.wear_cnt);
}

bool CheckSoulMake(const TableManager::SoulData& row) {
    const DataManager& data = Data();
    return data.IsEnoughWealth(row.GetWealthType(), row.cost) &&
           data.IsEnoughItem(eUserItemType::item, row.brand_item_id, row.brand_item_cnt) &&
           data.IsEnoughItem(eUserItemType::item, row.cloth_type, row.cloth_cnt);
}

bool IsClubDevComplete(int designId) {
    const auto& devs = Data().serverClubCraftDevDataDic;
    const auto dev = devs.find(designId);
    return dev != devs.end() && dev->second.complete_yn == "Y";
}

bool CheckClubCraft(int designId) {
    if (!IsClubDevComplete(designId)) {
        return false;
    }
    const auto* materials = Row(Tables().clubCraftMatDataListDic, designId);
    if (materials == nullptr) {
        return true;
    }
    for (const TableManager::ClubCraftMatData& mat : *materials) {
        const int kind = mat.material_type;
        // Stays true for a type outside 1 to 7, so such a row does not block the craft.
        bool enough = true;
        if (kind >= 1 && kind <= 5) {
            enough = Data().IsEnoughWealth(mat.ConvertMatTypeToWealthType(), mat.material_cnt);
        } else if (kind == 6) {
            // One piece is held back here too: with a count of 2 the player needs 3.
            enough = Wears(mat.material_value) - 1 >= mat.material_cnt;
        } else if (kind == 7) {
            enough = Items(mat.material_value) >= mat.material_cnt;
        }
        if (!enough) {
            return false;
        }
    }
    return true;
}

// `dataID` is a key of the table that belongs to `state`, so the same number means different
// crafts under different states. In the cases that look up a row, an id without one gives false.
bool CanMakeRow(eCommonWearSlotState state, int dataID, float designBuff, float reformBuff) {
    const TableManager& tables = Tables();
    switch (state) {
        case State::design: {
            const auto* row = Row(tables.wearCraftMaterialDic, dataID);
            return row != nullptr && CheckDesignMake(*row, designBuff);
        }
        case State::reform: {
            const auto* row = Row(tables.clothReformDataDic, dataID);
            return row != nullptr && CheckReformMake(*row, reformBuff);
        }
        case State::upcycle: {
            const auto* row = Row(tables.upcycleDataDic, dataID);
            return row != nullptr && CheckUpcycleMake(*row);
        }
        case State::jangWorkshop: {
            const auto* row = Row(tables.jangWorkshopDataDic, dataID);
            return row != nullptr && CheckJangWorkshopMake(*row);
        }
        case State::soul: {
            const auto* row = Row(tables.soulDic, dataID);
            return row != nullptr && CheckSoulMake(*row);
        }
        case State::clubCraft:
            return CheckClubCraft(dataID);
        default:
            return false;
    }
}

void SortItem(std::vector<std::shared_ptr<CommonWearCellData>>& rows) {
    // Owning the wear weighs more than being able to make it. The ranks are 0 for not owned and
    // makeable, 1 for not owned and not makeable, 2 for owned and makeable, 3 for owned and not
    // makeable.
    auto rank = [](const std::shared_ptr<CommonWearCellData>& row) {
        return (row->count > 0 ? 2 : 0) + (row->canMake ? 0 : 1);
    };
    // Stable, so that rows of equal rank keep the order in which Collect met them.
    std::stable_sort(rows.begin(), rows.end(),
                     [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

// Gives 0 when the table has no such row, so callers have to take 0 as no wear.
int DesignWearOf(eDesignPageState state, int dataID) {
    const TableManager& tables = Tables();
    auto wearOf = [dataID](const auto& map) {
        const auto* row = Row(map, dataID);
        return row != nullptr ? row->design_wear_id : 0;
    };
    switch (state) {
        case eDesignPageState::DesignCraft:
            return wearOf(tables.wearCraftMaterialDic);
        case eDesignPageState::Reform:
            return wearOf(tables.clothReformDataDic);
        case eDesignPageState::Upcycle:
            return wearOf(tables.upcycleDataDic);
        case eDesignPageState::JangWorkshop:
            return wearOf(tables.jangWorkshopDataDic);
        case eDesignPageState::SoulRealization:
            return wearOf(tables.soulDic);
        case eDesignPageState::ClubCraft: {
            const auto* row = Row(tables.clubCraftDataDic, dataID);
            return row != nullptr ? row->reward_wear_id : 0;
        }
        case eDesignPageState::SecretLab:
            return 0;
    }
    return 0;
}

namespace {

State SlotStateOf(eDesignPageState state) {
    switch (state) {
        case eDesignPageState::DesignCraft:
            return State::design;
        case eDesignPageState::Reform:
            return State::reform;
        case eDesignPageState::Upcycle:
            return State::upcycle;
        case eDesignPageState::JangWorkshop:
            return State::jangWorkshop;
        case eDesignPageState::SoulRealization:
            return State::soul;
        // Takes in ClubCraft and SecretLab. FillRows makes no rows for SecretLab, so in a fill
        // this stands for ClubCraft.
        default:
            return State::clubCraft;
    }
}

// The rows of a table whose keys are visited in table order, filtered and made.
template <class Map, class Skip>
void Collect(const Map& map, eDesignPageState state, const FillFilter& filter, float designBuff,
             float reformBuff, Skip skip, std::vector<std::shared_ptr<CommonWearCellData>>& out) {
    for (const auto& [key, row] : map) {
        if (skip(row)) {
            continue;
        }
        const int wear = DesignWearOf(state, key);
        // The filter works on the wear that the craft yields, not on the craft's own key. A wear
        // with no table row has type -1, which eWearType does not use.
        if (!InSearch(filter.searchIds, wear) || WearType(wear) != filter.category) {
            continue;
        }
        out.push_back(MakeRow(state, key, designBuff, reformBuff));
    }
}

}  // namespace

std::shared_ptr<CommonWearCellData> MakeRow(eDesignPageState state, int dataID, float designBuff,
                                            float reformBuff) {
    auto cell = std::make_shared<CommonWearCellData>();
    cell->slotState = SlotStateOf(state);
    cell->dataID = dataID;
    // Counts the finished wear the player already has, not how many can be made; SortItem puts
    // rows with a count above 0 last.
    cell->count = Wears(DesignWearOf(state, dataID));
    cell->canMake = CanMakeRow(cell->slotState, dataID, designBuff, reformBuff);
    // Reform rows alone get a price here. It uses the same buff and rounding as CheckReformMake,
    // so the price in the row and `canMake` agree.
    if (state == eDesignPageState::Reform) {
        if (const auto* row = Row(Tables().clothReformDataDic, dataID)) {
            cell->cost1Type = row->cost_type;
            cell->cost1 = BuffedPrice(row->cost, reformBuff);
        }
    }
    return cell;
}

std::vector<std::shared_ptr<CommonWearCellData>> FillRows(eDesignPageState state,
                                                          const FillFilter& filter) {
    std::vector<std::shared_ptr<CommonWearCellData>> rows;
    const TableManager& tables = Tables();
    // One lookup of each buff serves every row of the fill.
    const float designBuff = state == eDesignPageState::DesignCraft ? DesignBuff() : 1.0f;
    const float reformBuff = state == eDesignPageState::Reform ? ReformBuff() : 1.0f;
    auto never = [](const auto&) { return false; };
    switch (state) {
        case eDesignPageState::DesignCraft:
            Collect(tables.wearCraftMaterialDic, state, filter, designBuff, reformBuff,
                    [&filter](const TableManager::WearCraftMaterialTableData& row) {
                        return row.GetOpenDt() > filter.now;
                    },
                    rows);
            break;
        case eDesignPageState::Reform:
            Collect(tables.clothReformDataDic, state, filter, designBuff, reformBuff, never, rows);
            break;
        case eDesignPageState::Upcycle:
            Collect(tables.upcycleDataDic, state, filter, designBuff, reformBuff, never, rows);
            break;
        case eDesignPageState::JangWorkshop:
            Collect(tables.jangWorkshopDataDic, state, filter, designBuff, reformBuff, never, rows);
            break;
        case eDesignPageState::SoulRealization:
            Collect(tables.soulDic, state, filter, designBuff, reformBuff, never, rows);
            break;
        case eDesignPageState::ClubCraft:
            Collect(tables.clubCraftDataDic, state, filter, designBuff, reformBuff, never, rows);
            break;
        case eDesignPageState::SecretLab:
            break;
    }
    SortItem(rows);
    return rows;
}

namespace {

// What the club has delivered of each material of a started development.
struct Delivered {
    // Wears and items have maps of their own because both are keyed by `material_value`, and a
    // wear and an item may share a number. Other materials are keyed by `material_type`.
    std::map<int, int> wears, items, others;
    int Of(const TableManager::ClubCraftDevMatData& mat) const {
        const std::map<int, int>& map =
            mat.material_type == 6 ? wears : mat.material_type == 7 ? items : others;
        // Must choose the key the same way as MakeClubDevCell does when it fills the maps, or
        // deliveries would read as 0.
        const int key = mat.material_type == 6 || mat.material_type == 7 ? mat.material_value
                                                                         : mat.material_type;
        const auto it = map.find(key);
        return it != map.end() ? it->second : 0;
    }
};

}  // namespace

std::shared_ptr<ClubMakerCellData> MakeClubDevCell(const TableManager::ClubCraftDevData& dev) {
    const TableManager& tables = Tables();
    const DataManager& data = Data();
    auto cell = std::make_shared<ClubMakerCellData>();
    cell->designId = dev.club_design_id;
    if (const auto mats = tables.clubCraftDevMatDataListDic.find(dev.club_design_id);
        mats != tables.clubCraftDevMatDataListDic.end()) {
        cell->clubCraftMatList = mats->second;
    }
    const auto record = data.serverClubCraftDevDataDic.find(dev.club_design_id);
    const bool started = record != data.serverClubCraftDevDataDic.end();
    Delivered delivered;
    if (started) {
        // Progress is filed under the id of the development record, not under the design id, so
        // the record has to be found first.
        if (const auto prog = data.serverClubCraftDevProgDataDic.find(record->second.id);
            prog != data.serverClubCraftDevProgDataDic.end()) {
            for (const auto& row : prog->second) {
                std::map<int, int>& map = row.material_type == 6   ? delivered.wears
                                          : row.material_type == 7 ? delivered.items
                                                                   : delivered.others;
                // In a progress row `material_check_count` is what was delivered; in the table row
                // it is the target. The value is set, not added, so a later row with the same key
                // replaces an earlier one.
                map[row.material_type == 6 || row.material_type == 7 ? row.material_value
                                                                     : row.material_type] =
                    row.material_check_count;
            }
        }
    }
    cell->isComplete = started && record->second.complete_yn == "Y";
    const float materials = static_cast<float>(cell->clubCraftMatList.size());
    for (const auto& mat : cell->clubCraftMatList) {
        const int given = started ? delivered.Of(mat) : 0;
        cell->progrssCntList.push_back(given);
        // A material the development does not count toward adds nothing rather than dividing
        // by zero.
        if (mat.material_check_count > 0) {
            // Each material weighs the same, whatever its target: 5 of 10 and 10 of 10 over two
            // materials give 0.25 + 0.5 = 0.75.
            cell->sliderVal += static_cast<float>(given) /
                               static_cast<float>(mat.material_check_count) / materials;
        }
    }
    cell->isLike = data.serverClubCraftLikeDataSet.count(dev.club_design_id) > 0;
    return cell;
}


// Gives the smaller of what the holdings pay for and what is still open. With 25 owned at 10 per
// unit, and 4 of 5 given, that is min(2, 1) = 1. An overfilled target gives 0, not a negative
// count.
int ClubDevMaxCount(int owned, int perUnit, int checkCount, int given) {
    if (perUnit <= 0 || checkCount <= 0) {
        return 0;
    }
    return std::max(0, std::min(owned / perUnit, checkCount - given));
}

// The result is at least 1 even when the holdings do not pay for one exchange: 3 owned at 5 each
// gives 1. A caller therefore cannot read it as proof that the exchange is affordable.
int ExchangeMaxCount(int owned, int perExchange) {
    if (perExchange <= 0) {
        return 1;
    }
    return std::max(1, owned / perExchange);
}

int PotionMaxCount(int owned, int perUnit) {
    if (perUnit <= 0) {
        return 0;
    }
    return std::max(0, owned / perUnit);
}

int WantedCount(int needed, int owned) {
    if (owned < 1) {
        return needed;
    }
    // Once the player owns some, the answer does not go below 1: 5 needed with 2 owned gives 3,
    // while 3 needed with 3 owned gives 1.
    return needed - owned < 2 ? 1 : needed - owned;
}

bool IsStudyListed(const TableManager::SecretLabRecipe& recipe, int filter, const DateTime& now) {
    if (filter != 0 && filter != recipe.category_group) {
        return false;
    }
    if (recipe.GetShowType() == TableManager::SecretLabRecipe::eShowType::period) {
        // Both ends belong to the period: at exactly the start or the end date the recipe is still
        // listed. Other show types have no time limit here.
        return !(now < recipe.GetStartDate()) && !(recipe.GetEndDate() < now);
    }
    return true;
}

}  // namespace CraftRules
