#pragma once
// The records and containers of the training, skill card and dispatch tables; TableManager derives
// from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct TrainingTables {
    // A skill card ("skill_card.json"), by id: one status per eSkillCardAttribute.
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
    };

    // The common part of a dispatch vehicle and teammate; no file of its own.
    struct DispatchItem {
        enum class eSellType { none = 0, sapphire = 1, vip = 2, stage = 3 };

        int id = 0;
        int sell_type = 0;
        int vip_level = 0;
        int stage_id = 0;
        int price = 0;

        eSellType sellType() const { return static_cast<eSellType>(sell_type); }
    };

    // A dispatch vehicle ("dispatch_vehicle.json"), by id.
    struct DispatchVehicle : DispatchItem {
        int vehicle_time = 0;
        int max_slot_cnt = 0;
        int earn_wear_cnt = 0;
        int time_rank = 0;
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

    // ---- containers ----
    tsl::ordered_map<int, SkillCard> skillCardDataDic;
    tsl::ordered_map<int, DispatchVehicle> dispatchVehicleDic;
    tsl::ordered_map<int, DispatchTeammate> dispatchTeammateDic;
};

BOOST_DESCRIBE_STRUCT(TrainingTables::SkillCard, (),
                      (id, grade, main_status_type, main_status_value, main_status_level,
                       sub_status_type, sub_status_value, sub_status_level, opp_status_type,
                       opp_status_value, opp_status_level))
BOOST_DESCRIBE_STRUCT(TrainingTables::DispatchItem, (), (id, sell_type, vip_level, stage_id, price))
BOOST_DESCRIBE_STRUCT(TrainingTables::DispatchVehicle, (TrainingTables::DispatchItem),
                      (vehicle_time, max_slot_cnt, earn_wear_cnt, time_rank))
BOOST_DESCRIBE_STRUCT(TrainingTables::DispatchTeammate, (TrainingTables::DispatchItem),
                      (decrease_time, earn_coin_cnt, earn_stamp_cnt, name_group, time_decrease_rank,
                       coin_rank, stamp_rank))
