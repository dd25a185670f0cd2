#pragma once
// The records and containers of the crafting, design and theatre tables; TableManager derives from
// it.
//
// Prices: each craft record names the currency of its price (GetWealthType) and gives the price
// (GetPrice). Design crafting and reform apply the temple girls' cost buff (tables/TempleGirlBuff.h,
// the player's state's DataManager::GetTempleGirlBuff), so their price depends on the player's
// girl states at the moment of asking; the others are the table's cost as it stands.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "core/eWealthType.h"
#include "tables/ShopTables.h"
#include "tables/TableDomain.h"
#include "tables/TutorialTables.h"
#include "tables/WearTables.h"

struct CraftTables {
    // ---- design, soul, upcycle, workshop and reform ----
    // A design recipe ("craft_design.json"): material wears, cloth and a price make
    // `design_wear_id`.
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

        // cost_type 1 total sapphires, 2 coins, anything else in-app sapphires (and an error
        // line).
        eWealthType GetWealthType() const;
        // `cost` with the temple girls' design-craft buff.
        int GetPrice() const;
        // The smallest date-time when `open_dt` does not read, so such a design counts as open.
        DateTime GetOpenDt() const;
    };

    // A soul realisation recipe ("craft_soul.json").
    struct SoulData {
        int id = 0;
        int brand_id = 0;
        int country_id = 0;
        int brand_item_id = 0;
        int brand_item_cnt = 0;
        int cloth_type = 0;
        int cloth_cnt = 0;
        int cost_type = 0;
        int cost = 0;
        int design_wear_id = 0;
        bool IsMake = false;

        // As WearCraftMaterialTableData; the price has no buff.
        eWealthType GetWealthType() const;
        int GetPrice() const { return cost; }
    };

    // A process-design (upcycle) recipe ("process_design.json").
    struct UpcycleData {
        int id = 0;
        int upcycle_coin_cnt = 0;
        int cloth_cnt = 0;
        int cloth_type = 0;
        int cost = 0;
        int cost_type = 0;
        int design_wear_id = 0;

        // cost_type 1 total sapphires, 2 coins, anything else free sapphires (and an error line).
        eWealthType GetWealthType() const;
        int GetPrice() const { return cost; }
    };

    // The draw weight of an upcycle-coin rank ("upcycle_coin_prob.json").
    struct UpcycleProb {
        int id = 0;
        int rank = 0;
        int prob_point = 0;
    };

    // A workshop recipe ("cloth_workshop.json"): a timed work that may fail into `fail_item_id`.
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

        // As WearCraftMaterialTableData; the price has no buff.
        eWealthType GetWealthType() const;
        int GetPrice() const { return cost; }
    };

    // The workshop's settings ("cloth_workshop_setting.json", its first row).
    struct JangWorkshopSetting {
        int id = 0;
        int complete_cost = 0;
        int prob_buff_item_id = 0;
        int prob_buff_item_effect = 0;
        int time_buff_item_id = 0;
        int time_buff_item_effect = 0;
        int cost_buff_item_id = 0;
        int cost_buff_item_effect = 0;
        int add_slot_1_cost = 0;
        int add_slot_2_cost = 0;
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

        // As WearCraftMaterialTableData.
        eWealthType GetWealthType() const;
        // `cost` with the temple girls' reform buff.
        int GetPrice() const;
    };

    // A reform's colour swatch ("cloth_reform_ui.json").
    struct ClothReformUIData {
        int id = 0;
        int wear_id = 0;
        int reform_id = 0;
        std::string color_code;
    };

    // ---- secret lab and exchanges ----
    // A potion brewed from one currency ("secret_lab_potion.json").
    struct SecretLabPotion {
        int id = 0;
        int goods_type = 0;
        int req_goods_cnt = 0;
        int req_coin_cnt = 0;
        int reward_id = 0;

        // goods_type 1 honour coins, 2 princess coins, 3 upcycle coins; anything else coins (and
        // an error line).
        eWealthType GetWealthType() const;
    };

    // A study recipe ("secret_lab_recipe.json"); its materials are the `req_material_group_id`
    // group of secretLabMaterialDic.
    struct SecretLabRecipe {
        enum class eCategory { none = 0, wealth = 1, selector = 2, item = 3 };
        enum class eShowType { normal = 0, period = 1 };

        int id = 0;
        int category_group = 0;
        int req_material_group_id = 0;
        int req_coin_cnt = 0;
        int reward_id = 0;
        int show_type = 0;
        std::string start_date;
        std::string end_date;

        // The numbers as the enums; a number outside them keeps its value.
        eCategory GetCategory() const { return static_cast<eCategory>(category_group); }
        eShowType GetShowType() const { return static_cast<eShowType>(show_type); }
        // The smallest date-time, quietly, when a text does not read.
        DateTime GetStartDate() const;
        DateTime GetEndDate() const;
    };

    // One material of a study recipe ("secret_lab_material.json").
    struct SecretLabMaterial {
        int id = 0;
        int group_id = 0;
        int material_type = 0;
        int item_id = 0;
        int req_cnt = 0;

        // material_type 1 honour coins, 2 princess coins, 3 upcycle coins, 4 free sapphires,
        // 5 none (the material is the item `item_id`); anything else none too, with an error line.
        eWealthType GetMaterialType() const;
    };

    // An exchange of `exchange_cnt` of an item for a reward: "soul_exchange.json".
    struct SoulExchange : ShopTables::ItemExchange {};
    // "desire_exchange.json".
    struct DesireExchange : ShopTables::ItemExchange {};

    // ---- theatre ----
    // The theatre's settings ("theatre_setting.json", its last row).
    struct TheatreSetting {
        int id = 0;
        int shovel_max_cnt = 0;
        int shovel_index_time = 0;  // seconds until one more shovel is refilled
        int inapp_recharge_cost = 0;
        int free_recharge_cost = 0;
        int garden_reset_cost = 0;
        int conversation_max_cnt = 0;
    };

    // A designer's chapter of a theatre ("theatre_chapter.json").
    struct TheatreChapter {
        int id = 0;
        int theatre_id = 0;
        int designer_id = 0;
        int wear_set_id = 0;
    };

    // An interview of the theatre magazine ("theatre_interview_magazine.json").
    struct TheatreInterviewMagazine {
        int id = 0;
        int theatre_id = 0;
        int designer_id = 0;
        int interview_order = 0;
        int activate_num = 0;
    };

    // A sewing recipe of a designer ("theatre_sewing.json").
    struct TheatreSewing {
        int id = 0;
        int active_wear_id = 0;
        int material_1_id = 0;
        int material_1_cnt = 0;
        int material_2_id = 0;
        int material_2_cnt = 0;
        int result_wear_id = 0;
        int designer_id = 0;
    };

    // A conversation of a designer and its mission ("conv_setting.json").
    struct TheatreConvSetting {
        int id = 0;
        int designer_id = 0;
        int chat_id = 0;
        int mission_type = 0;
        int ans_pick = 0;
        int reward_id = 0;
    };

    // One line of a conversation ("conv_client.json").
    struct TheatreConvClient {
        int id = 0;
        int designer_id = 0;
        int chat_id = 0;
        int order = 0;
        int teller = 0;
        int output = 0;
        int mission_clear = 0;
    };

    // One choice of a conversation ("conv_choice.json").
    struct TheatreConvChoice {
        int id = 0;
        int designer_id = 0;
        int chat_id = 0;
        int choice_num = 0;
    };

    // One requirement of a conversation's mission ("conv_detail.json").
    struct TheatreConvDetail {
        int id = 0;
        int conv_id = 0;
        int type_spec = 0;
        int type_id = 0;
        int type_cnt = 0;
    };

    // A garden pick; "garden_detail.json" is stored but not read, so nothing fills this.
    struct TheatreGardenDetail {
        int id = 0;
        int pick_type = 0;
        int item_ticket_id = 0;
    };

    // ---- containers ----
    tsl::ordered_map<int, WearCraftMaterialTableData> wearCraftMaterialDic;  // by design_id
    tsl::ordered_map<int, WearCraftMaterialTableData>
        wearCraftMaterialResultDic;                           // by design_wear_id
    tsl::ordered_map<int, SoulData> soulDic;                  // by design_wear_id
    tsl::ordered_map<int, UpcycleData> upcycleDataDic;        // by design_wear_id
    tsl::ordered_map<int, UpcycleProb> upcycleProbDic;        // by rank
    tsl::ordered_map<int, JangWorkshop> jangWorkshopDataDic;  // by design_wear_id
    // A file without rows keeps the record held before (all zero at first).
    JangWorkshopSetting jangWorkshopSettingData;
    tsl::ordered_map<int, ClothReformData> clothReformDataDic;      // by design_wear_id
    tsl::ordered_map<int, ClothReformUIData> clothReformUIDataDic;  // by reform_id
    // tutorial_kind -> that kind's rows in file order.
    tsl::ordered_map<int, std::vector<TutorialTables::TutorialClientData>> jangAdviceDic;

    std::vector<SecretLabPotion> secretLabPotionList;
    tsl::ordered_map<int, SecretLabRecipe> secretLabRecipeList;  // by id, despite its name
    // group_id -> the group's rows in file order.
    tsl::ordered_map<int, std::vector<SecretLabMaterial>> secretLabMaterialDic;
    tsl::ordered_map<int, SoulExchange> soulExchangeDic;      // by item_id
    tsl::ordered_map<int, DesireExchange> desireExchangeDic;  // by item_id

    // Absent after a load of a file without rows; a zero record before the first load.
    std::optional<TheatreSetting> theatreSetting = TheatreSetting{};
    // theatre_id -> its rows in file order.
    tsl::ordered_map<int, std::vector<TheatreChapter>> theatreChapterDic;
    // theatre_id -> designer_id -> their rows in file order.
    tsl::ordered_map<int, tsl::ordered_map<int, std::vector<TheatreInterviewMagazine>>>
        theatreInterviewMagazineDic;
    // designer_id -> the designer's rows in file order.
    tsl::ordered_map<int, std::vector<TheatreSewing>> theatreSewingDic;
    tsl::ordered_map<int, std::vector<TheatreConvSetting>> theatreConvSettingDic;
    // designer_id -> chat_id -> the conversation's rows in file order.
    tsl::ordered_map<int, tsl::ordered_map<int, std::vector<TheatreConvClient>>>
        theatreConvClientDic;
    tsl::ordered_map<int, tsl::ordered_map<int, std::vector<TheatreConvChoice>>>
        theatreConvChoiceDic;
    // conv_id -> its rows in file order.
    tsl::ordered_map<int, std::vector<TheatreConvDetail>> theatreConvDetailDic;

    // ---- lookups ----
    // The wear the design makes; null (and an error line) for a design not in
    // wearCraftMaterialDic, null quietly when its wear is not in wearDataDic.
    const WearTables::WearData* GetResultWearByCraft(int designId) const;
    // The chapter id of the labyrinth garden.
    static int GetLabyrinthGardenChapterId() { return 10100; }
};

BOOST_DESCRIBE_STRUCT(CraftTables::WearCraftMaterialTableData, (),
                      (id, design_id, material_wear_id_1, material_wear_cnt_1, material_wear_id_2,
                       material_wear_cnt_2, material_wear_id_3, material_wear_cnt_3, cloth_type,
                       cloth_cnt, cost_type, cost, design_wear_id, open_dt))
BOOST_DESCRIBE_STRUCT(CraftTables::SoulData, (),
                      (id, brand_id, country_id, brand_item_id, brand_item_cnt, cloth_type,
                       cloth_cnt, cost_type, cost, design_wear_id, IsMake))
BOOST_DESCRIBE_STRUCT(CraftTables::UpcycleData, (),
                      (id, upcycle_coin_cnt, cloth_cnt, cloth_type, cost, cost_type,
                       design_wear_id))
BOOST_DESCRIBE_STRUCT(CraftTables::UpcycleProb, (), (id, rank, prob_point))
BOOST_DESCRIBE_STRUCT(CraftTables::JangWorkshop, (),
                      (id, wear_id, wear_cnt, item_id, item_cnt, cloth_type, cloth_cnt, cost_type,
                       cost, work_prob, fail_item_cnt, fail_item_id, work_time, design_wear_id))
BOOST_DESCRIBE_STRUCT(CraftTables::JangWorkshopSetting, (),
                      (id, complete_cost, prob_buff_item_id, prob_buff_item_effect,
                       time_buff_item_id, time_buff_item_effect, cost_buff_item_id,
                       cost_buff_item_effect, add_slot_1_cost, add_slot_2_cost))
BOOST_DESCRIBE_STRUCT(CraftTables::ClothReformData, (),
                      (id, wear_id, item_id, item_cnt, cloth_type, cloth_cnt, cost_type, cost,
                       design_wear_id))
BOOST_DESCRIBE_STRUCT(CraftTables::ClothReformUIData, (), (id, wear_id, reform_id, color_code))
BOOST_DESCRIBE_STRUCT(CraftTables::SecretLabPotion, (),
                      (id, goods_type, req_goods_cnt, req_coin_cnt, reward_id))
BOOST_DESCRIBE_STRUCT(CraftTables::SecretLabRecipe, (),
                      (id, category_group, req_material_group_id, req_coin_cnt, reward_id,
                       show_type, start_date, end_date))
BOOST_DESCRIBE_STRUCT(CraftTables::SecretLabMaterial, (),
                      (id, group_id, material_type, item_id, req_cnt))
BOOST_DESCRIBE_STRUCT(CraftTables::SoulExchange, (ShopTables::ItemExchange), ())
BOOST_DESCRIBE_STRUCT(CraftTables::DesireExchange, (ShopTables::ItemExchange), ())
BOOST_DESCRIBE_STRUCT(CraftTables::TheatreSetting, (),
                      (id, shovel_max_cnt, shovel_index_time, inapp_recharge_cost,
                       free_recharge_cost, garden_reset_cost, conversation_max_cnt))
BOOST_DESCRIBE_STRUCT(CraftTables::TheatreChapter, (), (id, theatre_id, designer_id, wear_set_id))
BOOST_DESCRIBE_STRUCT(CraftTables::TheatreInterviewMagazine, (),
                      (id, theatre_id, designer_id, interview_order, activate_num))
BOOST_DESCRIBE_STRUCT(CraftTables::TheatreSewing, (),
                      (id, active_wear_id, material_1_id, material_1_cnt, material_2_id,
                       material_2_cnt, result_wear_id, designer_id))
BOOST_DESCRIBE_STRUCT(CraftTables::TheatreConvSetting, (),
                      (id, designer_id, chat_id, mission_type, ans_pick, reward_id))
BOOST_DESCRIBE_STRUCT(CraftTables::TheatreConvClient, (),
                      (id, designer_id, chat_id, order, teller, output, mission_clear))
BOOST_DESCRIBE_STRUCT(CraftTables::TheatreConvChoice, (), (id, designer_id, chat_id, choice_num))
BOOST_DESCRIBE_STRUCT(CraftTables::TheatreConvDetail, (),
                      (id, conv_id, type_spec, type_id, type_cnt))
BOOST_DESCRIBE_STRUCT(CraftTables::TheatreGardenDetail, (), (id, pick_type, item_ticket_id))
