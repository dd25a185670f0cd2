#pragma once
// The records, containers and lookups of the wear, item and reward tables; TableManager derives
// from it. Almost every other table points into these: a `reward_id` anywhere is a key of
// rewardDataDic, a `wear_id` a key of wearDataDic, an `item_id` a key of itemDataDic.
//
// Life: each loader empties what its file fills and adds the rows in file order, so a reload
// replaces them; the wear table's two indexes (brandLastUpdatedWearIdxDic, wearTypeIdDataDic)
// are the exception and only grow. CheckUseWear and CheckUseSet thin wearDataDic and
// wearSetDataDic in place when the lobby starts; what they drop returns with the next load. The
// three groupings (wearTicketDataGroupByTicketID, itemTicketDataGroupByTicketID,
// wearPartsLockDataDic) are built on their first read after each load of their file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/eRewardType.h"
#include "core/eWearType.h"
#include "tables/TableDomain.h"
#include "tables/WearSlotColumns.h"
#include "tables/eItemType.h"

struct WearTables {
    // ---- wears and sets ----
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

    // A slot emptied while a wear is worn ("wear_parts_lock.json"): `lock_parts` is an eWearType.
    struct WearPartsLockData {
        int id = 0;
        int wear_id = 0;
        int lock_parts = 0;
    };

    // A wear set ("set_table.json"), by id: one wear id per slot, 0 for an empty slot. The file
    // spells the leg-decoration column `leg_deck`, so the base's `leg_deco` stays 0 and the
    // outfit takes `leg_deck` in its place.
    struct WearSetData : WearSlotColumns {
        int id = 0;
        int country_id = 0;
        int brand_id = 0;
        int total_wear_cnt = 0;
        int leg_deck = 0;
        int reward_id = 0;

        // The set's outfit: one entry per non-zero slot, in column order (`leg_deck` under
        // eWearType::leg_deco).
        tsl::ordered_map<eWearType, int> GetWearSetDic() const;
    };

    // A set's UI row ("wear_set_uidata.json"), by set id; `isuse` is the set's release date and
    // time.
    struct WearSetUIData {
        int id = 0;
        std::string set_icon;
        std::string set_collection;
        int skin_id = 0;
        std::string isuse;
    };

    // One wear of a set reward ("set_reward_table.json").
    struct SetRewardData {
        static constexpr int kSetRewardIdBase = 9000000;

        int id = 0;
        int set_reward_id = 0;
        int wear_id = 0;

        int GetSetID() const { return set_reward_id - kSetRewardIdBase; }
    };

    // A wear's catalogue pages ("wear_catalogue.json"), by id.
    struct WearCatalogue {
        int id = 0;
        std::string image_name_1;
        std::string image_name_2;
        std::string image_name_3;
        std::string image_name_4;
        std::string image_name_5;
        std::string wear_link_url_1;
        std::string wear_link_url_2;
        std::string wear_link_url_3;
        std::string wear_link_url_4;
        std::string wear_link_url_5;
        std::string logo_name;
        std::string shop_link;
    };

    // A skin ("skin_list.json"), by id.
    struct SkinListData {
        int id = 0;
        std::string skin_prefab;
        std::string skin_language;
        std::string skin_icon;
    };

    // ---- tags and the dress-room tree ----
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

    // ---- items, tickets and rewards ----
    // An item ("item_table.json"), by id.
    struct ItemData {
        int id = 0;
        int return_coin = 0;  // paid for each unit sold
        int type = 0;         // an eItemType

        // Every number reads as a kind: one that names none stays that number.
        eItemType GetItemType() const { return static_cast<eItemType>(type); }
    };

    // An item's UI row ("item_uidata.json"), by item id.
    struct ItemUIData {
        int id = 0;
        std::string large_image;
        std::string middle_image;
        std::string icon_image;
        std::string type_text;
    };

    // A currency's images ("goods_uidata.json"), by id.
    struct GoodsUIData {
        int id = 0;
        std::string middle_image;
        std::string icon_image;
    };

    // One draw of an item ticket ("item_ticket_table.json"), by id.
    struct ItemTicketData {
        int id = 0;
        int item_ticket_id = 0;  // the ticket this row belongs to
        int item_id = 0;
        int odds = 0;
        int cnt = 0;
    };

    // An item ticket's images ("item_ticket_uidata.json"), by id.
    struct ItemTicketUidata {
        int id = 0;
        std::string middle_image;
        std::string icon_image;
    };

    // One draw of a wear ticket ("wear_ticket_table.json"), by id; wear id 0 gives nothing.
    struct WearTicketData {
        int id = 0;
        int wear_ticket_id = 0;  // the ticket this row belongs to
        int wear_id = 0;
        int odds = 0;
    };

    // One choice a select ticket offers ("select_ticket_table.json"), by id.
    struct ItemSelectTicketData {
        int id = 0;
        int ticket_id = 0;
        int ticket_type = 0;
        int select_obj_id = 0;
        int select_obj_cnt = 0;
    };

    // A reward bundle ("reward_table.json"), by id: every non-zero column is one granted thing;
    // `set_reward_id` stands for all wears of that group of setRewardDataDic.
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

    // One thing of a reward package ("reward_package_table.json"). For an ItemTicket the value
    // is an `item_ticket_id`.
    struct RewardPackageData {
        int id = 0;
        int package_id = 0;  // the package the row belongs to
        int reward_type = 0;
        int reward_value = 0;  // the id of the thing
        int reward_cnt = 0;

        eRewardType GetRewardType() const { return static_cast<eRewardType>(reward_type); }
    };

    // One reward a vending machine can give ("limited_item.json").
    struct VendingLimitedItem {
        int id = 0;
        int vending_id = 0;
        int group_id = 0;
        int reward_type = 0;
        int reward_id = 0;
    };

    // ---- levels, hearts and the rest ----
    // A player level ("level.json"), by level.
    struct LevelData {
        int level = 0;
        int required_exp = 0;  // experience needed within this level
        int total_exp = 0;
        int reward_id = 0;  // granted on reaching the level
    };

    // The heart maximum of an account level ("heart_recharge.json"), by level, before the VIP
    // level's addition.
    struct HeartRechargeData : TableBaseData {
        int level = 0;
        int heart_cnt = 0;
    };

    // A dress-room decoration ("decoration_item.json"), by id. `sell_type` 0: free to use; 2 or
    // 4: usable from VIP level `req_vip_level` on, else once owned; any other: once owned.
    struct DressroomDecoData {
        std::string deco_name;  // name stem of its images
        int id = 0;
        int deco_price = 0;
        int deco_type = 0;
        int req_vip_level = 0;
        int sell_type = 0;
    };

    // A wish-list slot ("wish_list_table.json"), by slot number from 1.
    struct WishList {
        int id = 0;
        int open_level = 0;  // player level that opens the slot
        int open_cost = 0;
    };

    // ---- containers ----
    tsl::ordered_map<int, WearData> wearDataDic;
    // Brand id -> the 0-based place in "wear_table.json" of the brand's last wear. Like
    // wearTypeIdDataDic it is never emptied: a later load only adds and overwrites, so a brand
    // the new file lacks keeps its place in the brand zone.
    tsl::ordered_map<int, int> brandLastUpdatedWearIdxDic;
    // Wear type id -> its dress-room place, in order of first appearance.
    tsl::ordered_map<int, WearTypeIdData> wearTypeIdDataDic;
    tsl::ordered_map<int, WearUIData> wearUIDataDic;
    std::vector<WearPartsLockData> wearPartsLockList;
    tsl::ordered_map<int, WearSetData> wearSetDataDic;
    tsl::ordered_map<int, WearSetUIData> wearSetUIDataDic;
    // Set reward id -> its rows in file order.
    tsl::ordered_map<int, std::vector<SetRewardData>> setRewardDataDic;
    // Wear id -> the set id of the first set-reward row that names it.
    tsl::ordered_map<int, int> setRewardSetIdDic;
    tsl::ordered_map<int, WearCatalogue> wearCatalogueDic;
    tsl::ordered_map<int, SkinListData> skinListDataDic;
    // Tag type -> target id -> the tag rows of that target, in file order.
    tsl::ordered_map<int, tsl::ordered_map<int, std::vector<TagData>>> tagDataDic;
    tsl::ordered_map<int, TagTypeData> tagTypeDataDic;
    tsl::ordered_map<int, TypeData> typeDataDic;
    tsl::ordered_map<int, CategoryData> categoryDataDic;
    tsl::ordered_map<int, SubCategoryData> subCategoryDataDic;
    tsl::ordered_map<int, ItemData> itemDataDic;
    tsl::ordered_map<int, ItemUIData> itemUIDataDic;
    tsl::ordered_map<int, GoodsUIData> goodsUIDataDic;
    tsl::ordered_map<int, ItemTicketData> ItemTicketDatDic;
    tsl::ordered_map<int, ItemTicketUidata> itemTicketUidataDic;
    tsl::ordered_map<int, WearTicketData> wearTicketDataDic;
    tsl::ordered_map<int, ItemSelectTicketData> itemSelectTicketDataDic;
    tsl::ordered_map<int, RewardData> rewardDataDic;
    std::vector<RewardPackageData> rewardPackageList;
    // Vending machine id -> its rows in file order.
    tsl::ordered_map<int, std::vector<VendingLimitedItem>> vendingLimitedItemDic;
    tsl::ordered_map<int, LevelData> levelDataDic;                  // by level
    tsl::ordered_map<int, HeartRechargeData> heartRechargeDataDic;  // by level
    tsl::ordered_map<int, DressroomDecoData> dressroomDecoDataDic;
    tsl::ordered_map<int, WishList> wishListDataDic;

    // ---- groupings built on first use ----
    // Each is built from its table on the first read after that table's load and kept until the
    // next load. The references stay valid until then.
    // Wear ticket id -> the wear ids it can give, in file order (rows with wear id 0 left out, so
    // a ticket of only such rows has an empty list).
    const tsl::ordered_map<int, std::vector<int>>& wearTicketDataGroupByTicketID() const;
    // Item ticket id -> its rows in file order.
    const tsl::ordered_map<int, std::vector<ItemTicketData>>& itemTicketDataGroupByTicketID() const;
    // Wear id -> its parts-lock rows in file order.
    const tsl::ordered_map<int, std::vector<WearPartsLockData>>& wearPartsLockDataDic() const;

    // What the dress-room type and category loaders do to each row before filing it: fill
    // `reversion_id_list` from the columns "reversion_id_01" to "reversion_id_10", zeros left out.
    static void RebuildTypeReversionIds(TypeData& row);
    static void RebuildCategoryReversionIds(CategoryData& row);

    // ---- lookups ----
    // The ids of the wears (sets) whose name in the downloaded text table contains `strItemName`
    // (`strName`), compared in lower case with every blank removed; the empty text matches every
    // name. Only keys holding "wear_name_" ("set_name_") count, the id is the key's last
    // "_"-separated piece, and an id must be in wearDataDic (wearSetDataDic). The text table
    // keeps no order, so the ids come in ascending order; an id is listed once per matching key.
    std::vector<int> GetSearchItemIndices(const std::string& strItemName) const;
    std::vector<int> GetSetNameSearchSetIDList(const std::string& strName) const;
    // The release filters, run when the lobby starts, wears first: drop from wearDataDic every
    // wear whose `isuse` is no date or later than the present server time, and from
    // wearSetDataDic every set whose wearSetUIDataDic row's `isuse` is so (a set without such a
    // row stays). Nothing else is touched.
    void CheckUseWear();
    void CheckUseSet();
    // The wear type of a dress-room node: give `type` alone, `category` alone or `sub_category`
    // alone (the others 0). The first wearTypeIdDataDic entry whose type, category and
    // sub-category equal the node's own and its parents' ids (0 below the node given); none,
    // with an error line, for a bad combination or a node missing from the tree.
    eWearType GetWearTypeId(int type, int category, int sub_category) const;
    // Whether an item is kept out of inventory lists: an item missing from itemDataDic is, and so
    // are the kinds design_paper, exchange, event_gacha_ticket, dispatch_mileage, surperKWeek,
    // ambassador_vote_ticket, profile_frame, nametag, ambassador_badge, training_ticket,
    // style_arena_event_goods and gold_ticket.
    bool IsHideItemType(int itemId) const;

protected:
    // The groupings; absent until built, and again after their table's next load.
    mutable std::optional<tsl::ordered_map<int, std::vector<int>>> wearTicketGroups_;
    mutable std::optional<tsl::ordered_map<int, std::vector<ItemTicketData>>> itemTicketGroups_;
    mutable std::optional<tsl::ordered_map<int, std::vector<WearPartsLockData>>> partsLockGroups_;
};

BOOST_DESCRIBE_STRUCT(WearTables::WearData, (),
                      (id, country_id, brand_id, type_id, type, category, sub_category, set_id,
                       rsc_cnt, return_coin, return_cloth_type, return_cloth_cnt, rank, attribute_1,
                       attribute_2, attribute_3, attribute_4, attribute_5, girlish_point,
                       girlish_rank, mature_point, mature_rank, casual_point, casual_rank,
                       formal_point, formal_rank, warm_point, warm_rank, cool_point, cool_rank,
                       cute_point, cute_rank, sexy_point, sexy_rank, manish_point, manish_rank,
                       feminine_point, feminine_rank, isuse))
BOOST_DESCRIBE_STRUCT(WearTables::WearTypeIdData, (), (wear_type_id, type, category, sub_category))
BOOST_DESCRIBE_STRUCT(WearTables::WearUIData, (),
                      (id, wear_prefab, wear_icon, mannequin, brand_link, homepage_link, rot, pos_x,
                       pos_y, wear_type, effect_bg, effect_fg, sound_bgm, sound_fx, mannequin_size))
BOOST_DESCRIBE_STRUCT(WearTables::WearPartsLockData, (), (id, wear_id, lock_parts))
BOOST_DESCRIBE_STRUCT(WearTables::WearSetData, (WearSlotColumns),
                      (id, country_id, brand_id, total_wear_cnt, leg_deck, reward_id))
BOOST_DESCRIBE_STRUCT(WearTables::WearSetUIData, (), (id, set_icon, set_collection, skin_id, isuse))
BOOST_DESCRIBE_STRUCT(WearTables::SetRewardData, (), (id, set_reward_id, wear_id))
BOOST_DESCRIBE_STRUCT(WearTables::WearCatalogue, (),
                      (id, image_name_1, image_name_2, image_name_3, image_name_4, image_name_5,
                       wear_link_url_1, wear_link_url_2, wear_link_url_3, wear_link_url_4,
                       wear_link_url_5, logo_name, shop_link))
BOOST_DESCRIBE_STRUCT(WearTables::SkinListData, (), (id, skin_prefab, skin_language, skin_icon))
BOOST_DESCRIBE_STRUCT(WearTables::TagData, (), (id, type, target_id, pos, tag_id, target_value))
BOOST_DESCRIBE_STRUCT(WearTables::TagTypeData, (),
                      (id, language_id, colorcode_bg, colorcode_txt, order_language_id))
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
BOOST_DESCRIBE_STRUCT(WearTables::ItemData, (), (id, return_coin, type))
BOOST_DESCRIBE_STRUCT(WearTables::ItemUIData, (),
                      (id, large_image, middle_image, icon_image, type_text))
BOOST_DESCRIBE_STRUCT(WearTables::GoodsUIData, (), (id, middle_image, icon_image))
BOOST_DESCRIBE_STRUCT(WearTables::ItemTicketData, (), (id, item_ticket_id, item_id, odds, cnt))
BOOST_DESCRIBE_STRUCT(WearTables::ItemTicketUidata, (), (id, middle_image, icon_image))
BOOST_DESCRIBE_STRUCT(WearTables::WearTicketData, (), (id, wear_ticket_id, wear_id, odds))
BOOST_DESCRIBE_STRUCT(WearTables::ItemSelectTicketData, (),
                      (id, ticket_id, ticket_type, select_obj_id, select_obj_cnt))
BOOST_DESCRIBE_STRUCT(WearTables::RewardData, (),
                      (id, sapphire, coin, princess_coin, upcycle_coin, exp, wear_id, wear_ticket,
                       star3_wear_ticket, item_id, item_cnt, item_ticket, prop_id, prop_cnt, heart,
                       honor_coin, skill_card_id, set_reward_id))
BOOST_DESCRIBE_STRUCT(WearTables::RewardPackageData, (),
                      (id, package_id, reward_type, reward_value, reward_cnt))
BOOST_DESCRIBE_STRUCT(WearTables::VendingLimitedItem, (),
                      (id, vending_id, group_id, reward_type, reward_id))
BOOST_DESCRIBE_STRUCT(WearTables::LevelData, (), (level, required_exp, total_exp, reward_id))
BOOST_DESCRIBE_STRUCT(WearTables::HeartRechargeData, (TableBaseData), (level, heart_cnt))
BOOST_DESCRIBE_STRUCT(WearTables::DressroomDecoData, (),
                      (deco_name, id, deco_price, deco_type, req_vip_level, sell_type))
BOOST_DESCRIBE_STRUCT(WearTables::WishList, (), (id, open_level, open_cost))
