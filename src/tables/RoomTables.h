#pragma once
// The records and containers of the personal room tables; TableManager derives from it. The room
// pages, the room capture and the room data read the containers directly. Prop ids are 32-bit in
// the records and widened to the 64-bit keys of the prop maps.

#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "core/eSoundID.h"
#include "tables/TableDomain.h"
#include "tables/ePropType.h"
#include "tables/eSpecialCategoryType.h"

struct RoomTables {
    // A prop the player can own and place ("myspace_prop.json"), by the 64-bit prop id. `cost`
    // is its capacity cost: the placed props, the background, the wall and the floor together
    // must stay within the room level's `prop_capacity_max`.
    struct MyspaceProp {
        int id = 0;
        int category = 0;
        int category_sub = 0;
        int sg_id = 0;
        int prop_type = 0;
        int cost = 0;
        bool isslot = false;
        int prop_sell_coin = 0;  // paid when the prop is sold
        int max_count = 0;
        std::string open_dt;  // the date the prop became available

        // `open_dt` read tolerantly: the smallest date-time (long available) when unreadable.
        DateTime getOpenDt() const { return DateTime::ParseTolerant(open_dt); }
        // `category` when it is a special category, else None.
        eSpecialCategoryType GetSpecialCategoryType() const;
        // `prop_type` when it names a kind, else None.
        ePropType GetPropType() const;
    };

    // A prop's presentation ("myspace_prop_client.json"), by the 64-bit prop id. A placed prop's
    // scale stays within `scale_range_min` / 100 and `scale_range_max` / 100.
    struct MyspacePropClient {
        int id = 0;
        bool isrotate = false;
        bool isscale = false;
        int scale_range_min = 0;
        int scale_range_max = 0;
        std::string prop_prefab;
        std::string middle_image;
        std::string icon_image;
        std::string sound_name;
        int jukebox_id = 0;  // not 0 for the jukebox music props

        // The eSoundID that `sound_name` names (or numbers); the lobby music when it names none.
        eSoundID getSoundName() const;
    };

    // An entry of the room inventory menu ("myspace_prop_inven_client.json"); `category_sub` 0
    // is the main category's own entry.
    struct MyspacePropInvenClient {
        int id = 0;
        int category = 0;
        int category_sub = 0;
        std::string icon_image;
        std::string menu_language_id;
    };

    // A room level ("myspace_lv.json"), by `lv`. The costs are the price of the upgrade from
    // this level to the next; the last level has none.
    struct MyspaceLv {
        int id = 0;
        int lv = 0;
        int prop_capacity_max = 0;
        int coin_cost = 0;
        int sapphire_cost = 0;
        int max_cha = 0;  // character slots at that level
    };

    // The visiting points ("myspace_visit.json"), by id; kept, though nothing reads them.
    struct MyspaceVisit {
        int id = 0;
        int like_point = 0;
        int visit_point = 0;
        int board_point = 0;
        int max_like_cnt = 0;
    };

    // A prop placed in a room that has never been furnished ("myspace_initial.json"), by id.
    struct MyspaceInitial {
        int id = 0;
        int prop_id = 0;
        int pos_x = 0;
        int pos_y = 0;
    };

    // ---- containers ----
    tsl::ordered_map<std::int64_t, MyspaceProp> myspacePropDic;
    tsl::ordered_map<std::int64_t, MyspacePropClient> myspacePropClientDic;
    // Category -> sub-category (0: the category's own entry) -> its menu entry; the first row of
    // a pair stays.
    tsl::ordered_map<int, tsl::ordered_map<int, MyspacePropInvenClient>> myspacePropInvenClientDic;
    tsl::ordered_map<int, MyspaceLv> myspaceLvDic;
    tsl::ordered_map<int, MyspaceVisit> myspaceVisitDic;
    tsl::ordered_map<int, MyspaceInitial> myspaceInitialDic;
};

BOOST_DESCRIBE_STRUCT(RoomTables::MyspaceProp, (),
                      (id, category, category_sub, sg_id, prop_type, cost, isslot, prop_sell_coin,
                       max_count, open_dt))
BOOST_DESCRIBE_STRUCT(RoomTables::MyspacePropClient, (),
                      (id, isrotate, isscale, scale_range_min, scale_range_max, prop_prefab,
                       middle_image, icon_image, sound_name, jukebox_id))
BOOST_DESCRIBE_STRUCT(RoomTables::MyspacePropInvenClient, (),
                      (id, category, category_sub, icon_image, menu_language_id))
BOOST_DESCRIBE_STRUCT(RoomTables::MyspaceLv, (),
                      (id, lv, prop_capacity_max, coin_cost, sapphire_cost, max_cha))
BOOST_DESCRIBE_STRUCT(RoomTables::MyspaceVisit, (),
                      (id, like_point, visit_point, board_point, max_like_cnt))
BOOST_DESCRIBE_STRUCT(RoomTables::MyspaceInitial, (), (id, prop_id, pos_x, pos_y))
