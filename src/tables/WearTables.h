#pragma once
// The records and containers of the wear, item and reward tables; TableManager derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct WearTables {
    // ---- rows the resource and sound managers read; their loaders come with their tables ----
    // A wear's UI row ("wear_uidata.json"), by wear id.
    struct WearUIData {
        int id = 0;
        std::string wear_prefab;
        std::string wear_icon;
        int mannequin = 0;
        std::string brand_link;
        std::string homepage_link;
        int rot = 0;
        int pos_x = 0;
        int pos_y = 0;
        int wear_type = 0;
        std::string effect_bg;
        std::string effect_fg;
        std::string sound_bgm;
        std::string sound_fx;
        int mannequin_size = 0;
    };

    // An item's UI row ("item_uidata.json"), by item id.
    struct ItemUIData {
        int id = 0;
        std::string large_image;
        std::string middle_image;
        std::string icon_image;
        std::string type_text;
    };

    // ---- rows the display lookups of Utils read; their loaders come with their tables ----
    // A tag on a wear (type 1) or a stage (types 2 and 3) ("tag_table.json").
    struct TagData {
        int id = 0;
        int type = 0;
        int target_id = 0;
        int pos = 0;
        int tag_id = 0;
        int target_value = 0;
    };

    // A tag's name and colours ("tagtypedata.json"), by id; colours are six hex digits.
    struct TagTypeData {
        int id = 0;
        std::string language_id;
        std::string colorcode_bg;
        std::string colorcode_txt;
        std::string order_language_id;
    };

    // A reward bundle ("reward_table.json"), by id: every non-zero column is one granted thing.
    struct RewardData {
        int id = 0;
        int sapphire = 0;
        int coin = 0;
        int princess_coin = 0;
        int upcycle_coin = 0;
        int exp = 0;
        int wear_id = 0;
        int wear_ticket = 0;
        int star3_wear_ticket = 0;
        int item_id = 0;
        int item_cnt = 0;
        int item_ticket = 0;
        int prop_id = 0;
        int prop_cnt = 0;
        int heart = 0;
        int honor_coin = 0;
        int skill_card_id = 0;
        int set_reward_id = 0;
    };

    // ---- rows the game manager's heart maximum reads; their loaders come with their tables ----
    // The heart maximum of an account level ("heart_recharge.json"), by level, before the VIP
    // level's addition.
    struct HeartRechargeData : TableBaseData {
        int level = 0;
        int heart_cnt = 0;
    };

    // A wear ("wear_table.json"), by id. `type_id` is its eWearType; `type`, `category` and
    // `sub_category` its place in the dress-room tree; `isuse` its release date and time.
    struct WearData {
        int id = 0;
        int country_id = 0;
        int brand_id = 0;
        int type_id = 0;
        int type = 0;
        int category = 0;
        int sub_category = 0;
        int set_id = 0;
        int rsc_cnt = 0;
        int return_coin = 0;  // paid for each copy sold
        int return_cloth_type = 0;
        int return_cloth_cnt = 0;  // given for each copy taken apart
        int rank = 0;
        int attribute_1 = 0;
        int attribute_2 = 0;
        int attribute_3 = 0;
        int attribute_4 = 0;
        int attribute_5 = 0;
        int girlish_point = 0;
        int girlish_rank = 0;
        int mature_point = 0;
        int mature_rank = 0;
        int casual_point = 0;
        int casual_rank = 0;
        int formal_point = 0;
        int formal_rank = 0;
        int warm_point = 0;
        int warm_rank = 0;
        int cool_point = 0;
        int cool_rank = 0;
        int cute_point = 0;
        int cute_rank = 0;
        int sexy_point = 0;
        int sexy_rank = 0;
        int manish_point = 0;
        int manish_rank = 0;
        int feminine_point = 0;
        int feminine_rank = 0;
        std::string isuse;
    };

    // The dress-room place of a wear type, taken from the first wear of that type (no file).
    struct WearTypeIdData {
        int wear_type_id = 0;
        int type = 0;
        int category = 0;
        int sub_category = 0;
    };

    // A wear set ("set_table.json"), by id: one wear id per slot, 0 for an empty slot. The
    // leg-decoration column is spelled `leg_deck` in the file.
    struct WearSetData {
        int id = 0;
        int country_id = 0;
        int brand_id = 0;
        int total_wear_cnt = 0;
        int hair = 0;
        int top = 0;
        int bottom = 0;
        int one_piece = 0;
        int outer = 0;
        int socks_foot = 0;
        int socks_leg = 0;
        int shoes = 0;
        int makeup = 0;
        int hat = 0;
        int hairpin = 0;
        int earings = 0;
        int necklace = 0;
        int bracelet_left = 0;
        int bracelet_right = 0;
        int gloves = 0;
        int belt = 0;
        int props_left = 0;
        int props_right = 0;
        int tattoo = 0;
        int leg_deck = 0;
        int eye_deco = 0;
        int face_deco = 0;
        int scarf = 0;
        int hand_deco = 0;
        int shoulder = 0;
        int foregroundobject = 0;
        int backgroundobject = 0;
        int skin = 0;
        int reward_id = 0;
    };

    // One wear of a set reward ("set_reward_table.json").
    struct SetRewardData {
        static constexpr int kSetRewardIdBase = 9000000;

        int id = 0;
        int set_reward_id = 0;
        int wear_id = 0;

        int GetSetID() const { return set_reward_id - kSetRewardIdBase; }
    };

    // The dress-room tree: types ("dressroom_type_data.json"), their categories
    // ("dressroom_category_data.json") and sub-categories ("dressroom_subcategory_data.json"),
    // each by id. `reversion_id_list` is not read from the file: the load step fills it with the
    // non-zero `reversion_id_01` to `reversion_id_10` columns in column order.
    struct TypeData : TableBaseData {
        int id = 0;
        std::vector<int> reversion_id_list;
        int reversion_id_01 = 0;
        int reversion_id_02 = 0;
        int reversion_id_03 = 0;
        int reversion_id_04 = 0;
        int reversion_id_05 = 0;
        int reversion_id_06 = 0;
        int reversion_id_07 = 0;
        int reversion_id_08 = 0;
        int reversion_id_09 = 0;
        int reversion_id_10 = 0;
        std::string icon_image;
        std::string language_id;
    };

    struct CategoryData : TableBaseData {
        int id = 0;
        int type_id = 0;  // its TypeData
        std::vector<int> reversion_id_list;
        int reversion_id_01 = 0;
        int reversion_id_02 = 0;
        int reversion_id_03 = 0;
        int reversion_id_04 = 0;
        int reversion_id_05 = 0;
        int reversion_id_06 = 0;
        int reversion_id_07 = 0;
        int reversion_id_08 = 0;
        int reversion_id_09 = 0;
        int reversion_id_10 = 0;
        std::string icon_image;
        std::string language_id;
    };

    struct SubCategoryData : TableBaseData {
        int id = 0;
        int category_id = 0;  // its CategoryData
        std::string icon_image;
        std::string language_id;
    };

    // A skin tone of the character's body ("skin_list.json"), by id. No loader yet: the styled
    // character reads only whether the table holds rows.
    struct SkinListData {
        int id = 0;
        std::string skin_prefab;
        std::string skin_language;
        std::string skin_icon;
    };

    // ---- containers ----
    tsl::ordered_map<int, WearUIData> wearUIDataDic;
    tsl::ordered_map<int, ItemUIData> itemUIDataDic;
    // Tag type -> target id -> the tag rows of that target, in file order.
    tsl::ordered_map<int, tsl::ordered_map<int, std::vector<TagData>>> tagDataDic;
    tsl::ordered_map<int, TagTypeData> tagTypeDataDic;
    tsl::ordered_map<int, RewardData> rewardDataDic;
    tsl::ordered_map<int, HeartRechargeData> heartRechargeDataDic;  // by level
    tsl::ordered_map<int, WearData> wearDataDic;
    // Brand id -> the 0-based place in "wear_table.json" of the brand's last wear. Like
    // wearTypeIdDataDic it is never emptied: a later load only adds and overwrites.
    tsl::ordered_map<int, int> brandLastUpdatedWearIdxDic;
    // Wear type id -> its dress-room place, in order of first appearance.
    tsl::ordered_map<int, WearTypeIdData> wearTypeIdDataDic;
    tsl::ordered_map<int, WearSetData> wearSetDataDic;
    // Set reward id -> its rows in file order.
    tsl::ordered_map<int, std::vector<SetRewardData>> setRewardDataDic;
    // Wear id -> the set id of the first set-reward row that names it.
    tsl::ordered_map<int, int> setRewardSetIdDic;
    tsl::ordered_map<int, TypeData> typeDataDic;
    tsl::ordered_map<int, CategoryData> categoryDataDic;
    tsl::ordered_map<int, SubCategoryData> subCategoryDataDic;
    tsl::ordered_map<int, SkinListData> skinListDataDic;
};

BOOST_DESCRIBE_STRUCT(WearTables::SkinListData, (), (id, skin_prefab, skin_language, skin_icon))

BOOST_DESCRIBE_STRUCT(WearTables::WearUIData, (),
                      (id, wear_prefab, wear_icon, mannequin, brand_link, homepage_link, rot, pos_x,
                       pos_y, wear_type, effect_bg, effect_fg, sound_bgm, sound_fx, mannequin_size))
BOOST_DESCRIBE_STRUCT(WearTables::ItemUIData, (),
                      (id, large_image, middle_image, icon_image, type_text))
BOOST_DESCRIBE_STRUCT(WearTables::TagData, (), (id, type, target_id, pos, tag_id, target_value))
BOOST_DESCRIBE_STRUCT(WearTables::TagTypeData, (),
                      (id, language_id, colorcode_bg, colorcode_txt, order_language_id))
BOOST_DESCRIBE_STRUCT(WearTables::RewardData, (),
                      (id, sapphire, coin, princess_coin, upcycle_coin, exp, wear_id, wear_ticket,
                       star3_wear_ticket, item_id, item_cnt, item_ticket, prop_id, prop_cnt, heart,
                       honor_coin, skill_card_id, set_reward_id))
BOOST_DESCRIBE_STRUCT(WearTables::HeartRechargeData, (TableBaseData), (level, heart_cnt))
BOOST_DESCRIBE_STRUCT(WearTables::WearData, (),
                      (id, country_id, brand_id, type_id, type, category, sub_category, set_id,
                       rsc_cnt, return_coin, return_cloth_type, return_cloth_cnt, rank, attribute_1,
                       attribute_2, attribute_3, attribute_4, attribute_5, girlish_point,
                       girlish_rank, mature_point, mature_rank, casual_point, casual_rank,
                       formal_point, formal_rank, warm_point, warm_rank, cool_point, cool_rank,
                       cute_point, cute_rank, sexy_point, sexy_rank, manish_point, manish_rank,
                       feminine_point, feminine_rank, isuse))
BOOST_DESCRIBE_STRUCT(WearTables::WearTypeIdData, (), (wear_type_id, type, category, sub_category))
BOOST_DESCRIBE_STRUCT(WearTables::WearSetData, (),
                      (id, country_id, brand_id, total_wear_cnt, hair, top, bottom, one_piece,
                       outer, socks_foot, socks_leg, shoes, makeup, hat, hairpin, earings, necklace,
                       bracelet_left, bracelet_right, gloves, belt, props_left, props_right, tattoo,
                       leg_deck, eye_deco, face_deco, scarf, hand_deco, shoulder, foregroundobject,
                       backgroundobject, skin, reward_id))
BOOST_DESCRIBE_STRUCT(WearTables::SetRewardData, (), (id, set_reward_id, wear_id))
// reversion_id_list is left out: the load step derives it, the file does not carry it.
BOOST_DESCRIBE_STRUCT(WearTables::TypeData, (TableBaseData),
                      (id, reversion_id_01, reversion_id_02, reversion_id_03, reversion_id_04,
                       reversion_id_05, reversion_id_06, reversion_id_07, reversion_id_08,
                       reversion_id_09, reversion_id_10, icon_image, language_id))
BOOST_DESCRIBE_STRUCT(WearTables::CategoryData, (TableBaseData),
                      (id, type_id, reversion_id_01, reversion_id_02, reversion_id_03,
                       reversion_id_04, reversion_id_05, reversion_id_06, reversion_id_07,
                       reversion_id_08, reversion_id_09, reversion_id_10, icon_image, language_id))
BOOST_DESCRIBE_STRUCT(WearTables::SubCategoryData, (TableBaseData),
                      (id, category_id, icon_image, language_id))
