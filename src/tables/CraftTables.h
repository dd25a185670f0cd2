#pragma once
// The records and containers of the crafting, design and theatre tables; TableManager derives from
// it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct CraftTables {
    // A design recipe ("craft_design.json").
    struct WearCraftMaterialTableData {
        int id = 0;
        int design_id = 0;
        int material_wear_id_1 = 0;
        int material_wear_cnt_1 = 0;
        int material_wear_id_2 = 0;
        int material_wear_cnt_2 = 0;
        int material_wear_id_3 = 0;
        int material_wear_cnt_3 = 0;
        int cloth_type = 0;
        int cloth_cnt = 0;
        int cost_type = 0;
        int cost = 0;
        int design_wear_id = 0;  // the wear the design makes
        std::string open_dt;
    };

    // A workshop recipe ("cloth_workshop.json").
    struct JangWorkshop {
        int id = 0;
        int wear_id = 0;
        int wear_cnt = 0;
        int item_id = 0;
        int item_cnt = 0;
        int cloth_type = 0;
        int cloth_cnt = 0;
        int cost_type = 0;
        int cost = 0;
        int work_prob = 0;
        int fail_item_cnt = 0;
        int fail_item_id = 0;
        int work_time = 0;
        int design_wear_id = 0;
    };

    // A cloth-reform recipe ("cloth_reform.json").
    struct ClothReformData {
        int id = 0;
        int wear_id = 0;
        int item_id = 0;
        int item_cnt = 0;
        int cloth_type = 0;
        int cloth_cnt = 0;
        int cost_type = 0;
        int cost = 0;
        int design_wear_id = 0;
    };

    // ---- containers ----
    tsl::ordered_map<int, WearCraftMaterialTableData> wearCraftMaterialDic;  // by design_id
    tsl::ordered_map<int, WearCraftMaterialTableData>
        wearCraftMaterialResultDic;                             // by design_wear_id
    tsl::ordered_map<int, ClothReformData> clothReformDataDic;  // by design_wear_id
    tsl::ordered_map<int, JangWorkshop> jangWorkshopDataDic;    // by design_wear_id

    // The chapter id of the labyrinth garden.
    static int GetLabyrinthGardenChapterId() { return 10100; }
};

BOOST_DESCRIBE_STRUCT(CraftTables::WearCraftMaterialTableData, (),
                      (id, design_id, material_wear_id_1, material_wear_cnt_1, material_wear_id_2,
                       material_wear_cnt_2, material_wear_id_3, material_wear_cnt_3, cloth_type,
                       cloth_cnt, cost_type, cost, design_wear_id, open_dt))
BOOST_DESCRIBE_STRUCT(CraftTables::JangWorkshop, (),
                      (id, wear_id, wear_cnt, item_id, item_cnt, cloth_type, cloth_cnt, cost_type,
                       cost, work_prob, fail_item_cnt, fail_item_id, work_time, design_wear_id))
BOOST_DESCRIBE_STRUCT(CraftTables::ClothReformData, (),
                      (id, wear_id, item_id, item_cnt, cloth_type, cloth_cnt, cost_type, cost,
                       design_wear_id))
