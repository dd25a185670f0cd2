#pragma once
// The design hub's rules, computed on the client from the cached player state and the tables
// before anything is sent (the server decides the outcome):
//
//   can make   design   the paper owned once; cloths >= cloth_cnt when cloth_cnt >= 1; each
//                       material wear with a need >= 1 owned more than the need (one copy kept);
//                       the buffed price in its currency
//              reform   cloths >= cloth_cnt; dye items >= item_cnt; the base wear owned twice;
//                       the buffed price
//              upcycle  upcycle coins, the price, cloths (IsEnoughItem)
//              workshop the price, cloths, items and the wear through IsEnoughItem (a wear need
//                       of 0 still asks for the one kept copy)
//              soul     the price, brand items, cloths
//              club     the club's development of the design complete, then every material:
//                       currencies 1-5 enough, wears owned - 1 >= need, items >= need, others pass
//   price      a buff of exactly 1 leaves the cost; any other gives floor(cost x buff); a total
//              is that unit price times the count
//   count      1 to 99
//
// The buff is a parameter wherever a list is filled, so a fill looks it up once for all its rows
// (DataManager::GetTempleGirlBuff, the same lookup the temple's pages show).

#include <memory>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "craft/ClubMakerCellData.h"
#include "player/state/craft/eDesignPageState.h"
#include "tables/TableManager.h"
#include "ui/CommonWearCellData.h"

namespace CraftRules {

inline constexpr int kMinCount = 1;
inline constexpr int kMaxCount = 99;

int ClampCount(int count);
// floor(cost x buff) in single precision, or the cost itself for a buff of exactly 1.
int BuffedPrice(int cost, float buff);
float DesignBuff();
float ReformBuff();

bool CheckDesignMake(const TableManager::WearCraftMaterialTableData& row, float buff);
bool CheckReformMake(const TableManager::ClothReformData& row, float buff);
bool CheckUpcycleMake(const TableManager::UpcycleData& row);
bool CheckJangWorkshopMake(const TableManager::JangWorkshop& row);
bool CheckSoulMake(const TableManager::SoulData& row);
bool CheckClubCraft(int designId);
// Whether the club's development of the design is complete ("Y").
bool IsClubDevComplete(int designId);

// The mark of a row by its cell state and key, each rule with its table row looked up by the
// key; false for a key the table lacks. Buffs are passed so a walk over many rows looks them up
// once.
bool CanMakeRow(eCommonWearSlotState state, int dataID, float designBuff, float reformBuff);

// Rows of wears not owned first, then owned; makeable before the others inside each group; ties
// keep their order.
void SortItem(std::vector<std::shared_ptr<CommonWearCellData>>& rows);

// ---- the grid of the five table states ----
struct FillFilter {
    int category = 1;
    const std::vector<int>* searchIds = nullptr;  // null: no search filter
    DateTime now;
};
// The rows of a state's table for a category, with their marks, counts and (reform) prices,
// sorted; the click and drag actions are the caller's. Empty for a state without a grid table.
std::vector<std::shared_ptr<CommonWearCellData>> FillRows(eDesignPageState state,
                                                          const FillFilter& filter);
// One row of the state's table, as FillRows makes it.
std::shared_ptr<CommonWearCellData> MakeRow(eDesignPageState state, int dataID, float designBuff,
                                            float reformBuff);
// The design wear a row of the state's table makes; 0 for a key the table lacks.
int DesignWearOf(eDesignPageState state, int dataID);

// ---- the club's developments ----
// One development as the development list shows it: what the club has delivered of each
// material (none before the club starts it), the progress as the mean of the per-material
// fractions (a material needing no count adds nothing), the like and whether it is complete.
std::shared_ptr<ClubMakerCellData> MakeClubDevCell(const TableManager::ClubCraftDevData& dev);

// ---- counts of the small input popups ----
// Units of a club development the player may still give: min(owned / per unit, needed - given),
// never negative; 0 when a unit costs nothing or the row needs nothing.
int ClubDevMaxCount(int owned, int perUnit, int checkCount, int given);
// Owned units of a soul or desire exchange, at least 1; 1 when an exchange needs nothing.
int ExchangeMaxCount(int owned, int perExchange);
// A potion input: owned / per unit, not raised; 0 when a unit costs nothing.
int PotionMaxCount(int owned, int perUnit);

// ---- the where-to-get wish of a material row ----
int WantedCount(int needed, int owned);

// ---- the study list ----
// Listed under the filter (0 all, else the category group) and, for a period recipe, between its
// start and end, both included.
bool IsStudyListed(const TableManager::SecretLabRecipe& recipe, int filter, const DateTime& now);

}  // namespace CraftRules
