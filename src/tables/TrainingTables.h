#pragma once
// The records and containers of the training, skill card and dispatch tables, and the skill-card
// lookups; TableManager derives from it.
//
// Containers are filled by their loaders after login and keep their rows until the same file is
// loaded again. Record pointers the lookups hand out point into the containers and stay valid
// until the next load of that table. The lookups never fail outward: a missing card, row or step
// gives 0, false or null, with an error line.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/eDispatchItem.h"
#include "core/eWealthType.h"
#include "tables/TableDomain.h"
#include "tables/eSkillCardGrade.h"

struct TrainingTables {
    // ---- skill cards ----
    // A skill card ("skill_card.json"), by id: a status value and a per-level coefficient for
    // each eSkillCardAttribute (main, sub, opp).
    struct SkillCard {
        int id = 0;
        int grade = 0;
        int main_status_type = 0;
        float main_status_value = 0.0f;
        float main_status_level = 0.0f;
        int sub_status_type = 0;
        float sub_status_value = 0.0f;
        float sub_status_level = 0.0f;
        int opp_status_type = 0;
        float opp_status_value = 0.0f;
        float opp_status_level = 0.0f;

        eSkillCardGrade GetGrade() const { return static_cast<eSkillCardGrade>(grade); }
    };

    // What raising a card of a grade to `level` takes ("skill_card_level.json"), by id.
    struct SkillCardLevel {
        int id = 0;
        int grade = 0;
        int level = 0;
        int require_cnt = 0;
        int cost = 0;

        eSkillCardGrade GetGrade() const { return static_cast<eSkillCardGrade>(grade); }
    };

    // A composition of `require_cnt` cards of a grade ("skill_card_formula.json"), by id.
    struct SkillCardFormula {
        int id = 0;
        int grade = 0;
        int require_cnt = 0;
        int cost = 0;
        int prob_rate = 0;

        eSkillCardGrade GetGrade() const { return static_cast<eSkillCardGrade>(grade); }
    };

    // The highest level of a grade ("skill_card_max_level.json"), by grade.
    struct SkillCardMaxLevel {
        int id = 0;
        int grade = 0;
        int max_level = 0;

        eSkillCardGrade GetGrade() const { return static_cast<eSkillCardGrade>(grade); }
    };

    // A step of the card storage ("card_slot_table.json"), by id.
    struct SkillCardSlotTable {
        int id = 0;
        int step = 0;
        int cost = 0;
        int cost_type = 0;
        int slot_cnt = 0;

        // 1 total_sapphire, 2 coin; any other value is logged and reads as inapp_sapphire.
        eWealthType GetWealthType() const;
    };

    // The selling price of a card of a grade and level ("card_cost.json"), by id.
    struct SkillCardCost {
        int id = 0;
        int grade = 0;
        int level = 0;
        int price_type = 0;
        int selling_price = 0;

        // 1 total_sapphire, 2 coin; any other value is logged and reads as inapp_sapphire.
        eWealthType GetWealthType() const;
    };

    // ---- dispatch ----
    // The common part of a dispatch vehicle and teammate; no file of its own. Polymorphic so a
    // record reached through its base still tells which kind it is.
    struct DispatchItem {
        enum class eSellType { none = 0, sapphire = 1, vip = 2, stage = 3 };

        DispatchItem() = default;
        DispatchItem(const DispatchItem&) = default;
        DispatchItem(DispatchItem&&) = default;
        DispatchItem& operator=(const DispatchItem&) = default;
        DispatchItem& operator=(DispatchItem&&) = default;
        virtual ~DispatchItem() = default;

        int id = 0;
        int sell_type = 0;
        int vip_level = 0;
        int stage_id = 0;
        int price = 0;

        // A number outside the list keeps its numeric value.
        eSellType GetSellType() const { return static_cast<eSellType>(sell_type); }
        // The earlier spelling of GetSellType, which existing tests still call.
        eSellType sellType() const { return GetSellType(); }
        // vehicle for a DispatchVehicle, teammate for anything else, a null record included.
        static eDispatchItem GetDispatchItemType(const DispatchItem* item);

    protected:
        virtual bool IsVehicle() const { return false; }
    };

    // A dispatch vehicle ("dispatch_vehicle.json"), by id.
    struct DispatchVehicle : DispatchItem {
        int vehicle_time = 0;
        int max_slot_cnt = 0;
        int earn_wear_cnt = 0;
        int time_rank = 0;

    protected:
        bool IsVehicle() const override { return true; }
    };

    // A dispatch teammate ("dispatch_teammate.json"), by id.
    struct DispatchTeammate : DispatchItem {
        int decrease_time = 0;
        int earn_coin_cnt = 0;
        int earn_stamp_cnt = 0;
        int name_group = 0;
        int time_decrease_rank = 0;
        int coin_rank = 0;
        int stamp_rank = 0;
    };

    // The dispatch rules ("dispatch_detail.json", its first row).
    struct DispatchDetail {
        static constexpr int SLOT_MAX = 3;  // dispatch slots

        int id = 0;
        int constant_num = 0;
        int prob_control_num = 0;
        int stamp_cnt_for_reduce_time = 0;
        int reduce_time_amount = 0;
        int stamp_cnt_for_extra_coin = 0;
        int extra_coin_cnt = 0;
        int stamp_cnt_for_extra_wear = 0;
        int extra_wear_cnt = 0;
        int stamp_item_type = 0;
        int stamp_item_id = 0;
        int complete_cost = 0;
        int req_sapphire_slot2 = 0;
        int req_sapphire_slot3 = 0;
    };

    // ---- training ----
    // The training item ("training_table.json", its last row).
    struct TrainingData {
        int id = 0;
        int training_item_id = 0;
        int handler = 0;
    };

    // The points of a chapter's difficulties ("training_difficulty.json"), by chapter_num.
    struct TrainingDifficulty {
        int id = 0;
        int chapter_num = 0;
        int easy_point = 0;
        int normal_point = 0;
        int hard_point = 0;
        int v_hard_point = 0;
        int limit_point = 0;
    };

    // A range per difficulty, very easy to very hard ("training_status.json"), listed.
    struct TrainingStatus {
        int id = 0;
        int ve_min = 0;
        int ve_max = 0;
        int e_min = 0;
        int e_max = 0;
        int n_min = 0;
        int n_max = 0;
        int h_min = 0;
        int h_max = 0;
        int vh_min = 0;
        int vh_max = 0;
    };

    // The price of a training by the total status ("training_cost.json"), listed.
    struct TrainingCost {
        int id = 0;
        int total_status = 0;
        int coin = 0;
        int sapphire = 0;
    };

    // ---- containers ----
    tsl::ordered_map<int, SkillCard> skillCardDataDic;
    tsl::ordered_map<int, SkillCardLevel> skillCardLevelDataDic;
    tsl::ordered_map<int, SkillCardFormula> skillCardFormulaDataDic;
    tsl::ordered_map<int, SkillCardMaxLevel> skillCardMaxLevelDataDic;  // by grade
    tsl::ordered_map<int, SkillCardSlotTable> skillCardSlotTableDataDic;
    tsl::ordered_map<int, SkillCardCost> skillCardCostDataDic;
    tsl::ordered_map<int, DispatchVehicle> dispatchVehicleDic;
    tsl::ordered_map<int, DispatchTeammate> dispatchTeammateDic;
    // The first row of the last load that had one; all zero before.
    DispatchDetail dispatchDetail;
    // The last row of the last load that had one; all zero before.
    TrainingData trainingData;
    tsl::ordered_map<int, TrainingDifficulty> trainingDifficulty;  // by chapter_num
    std::vector<TrainingStatus> trainingStatus;
    std::vector<TrainingCost> trainingCosts;

    // ---- lookups ----
    // The status of card `id` at `level` for one attribute (an eSkillCardAttribute value): the
    // attribute's value and level coefficient, each times 100 in single precision and truncated,
    // plus level - 1, in wrapping 32-bit arithmetic. 0 for a card not in the table or an unknown
    // attribute.
    int GetCardStatusValue(int attribute, int id, int level) const;
    // max_level of the grade; 0 when the grade has no row.
    int GetSkillCardMaxLevel(int grade) const;
    // The row for raising card `id` from `level` to the next level: the first, in file order,
    // of the card's grade at level + 1.
    const SkillCardLevel* GetSkillCardLevelData(int id, int level) const;
    // The composition row of card `id`'s grade for `count` cards, first in file order.
    const SkillCardFormula* GetSkillCardFormulaData(int id, int count) const;
    // The first slot-table row of `step` in file order.
    const SkillCardSlotTable* GetCardSlotData(int step) const;
    // The highest step of the slot table; 0 when it is empty.
    int GetCardSlotMaxStep() const;
};

BOOST_DESCRIBE_STRUCT(TrainingTables::SkillCard, (),
                      (id, grade, main_status_type, main_status_value, main_status_level,
                       sub_status_type, sub_status_value, sub_status_level, opp_status_type,
                       opp_status_value, opp_status_level))
BOOST_DESCRIBE_STRUCT(TrainingTables::SkillCardLevel, (), (id, grade, level, require_cnt, cost))
BOOST_DESCRIBE_STRUCT(TrainingTables::SkillCardFormula, (),
                      (id, grade, require_cnt, cost, prob_rate))
BOOST_DESCRIBE_STRUCT(TrainingTables::SkillCardMaxLevel, (), (id, grade, max_level))
BOOST_DESCRIBE_STRUCT(TrainingTables::SkillCardSlotTable, (), (id, step, cost, cost_type, slot_cnt))
BOOST_DESCRIBE_STRUCT(TrainingTables::SkillCardCost, (),
                      (id, grade, level, price_type, selling_price))
BOOST_DESCRIBE_STRUCT(TrainingTables::DispatchItem, (), (id, sell_type, vip_level, stage_id, price))
BOOST_DESCRIBE_STRUCT(TrainingTables::DispatchVehicle, (TrainingTables::DispatchItem),
                      (vehicle_time, max_slot_cnt, earn_wear_cnt, time_rank))
BOOST_DESCRIBE_STRUCT(TrainingTables::DispatchTeammate, (TrainingTables::DispatchItem),
                      (decrease_time, earn_coin_cnt, earn_stamp_cnt, name_group, time_decrease_rank,
                       coin_rank, stamp_rank))
BOOST_DESCRIBE_STRUCT(TrainingTables::DispatchDetail, (),
                      (id, constant_num, prob_control_num, stamp_cnt_for_reduce_time,
                       reduce_time_amount, stamp_cnt_for_extra_coin, extra_coin_cnt,
                       stamp_cnt_for_extra_wear, extra_wear_cnt, stamp_item_type, stamp_item_id,
                       complete_cost, req_sapphire_slot2, req_sapphire_slot3))
BOOST_DESCRIBE_STRUCT(TrainingTables::TrainingData, (), (id, training_item_id, handler))
BOOST_DESCRIBE_STRUCT(TrainingTables::TrainingDifficulty, (),
                      (id, chapter_num, easy_point, normal_point, hard_point, v_hard_point,
                       limit_point))
BOOST_DESCRIBE_STRUCT(TrainingTables::TrainingStatus, (),
                      (id, ve_min, ve_max, e_min, e_max, n_min, n_max, h_min, h_max, vh_min,
                       vh_max))
BOOST_DESCRIBE_STRUCT(TrainingTables::TrainingCost, (), (id, total_status, coin, sapphire))
