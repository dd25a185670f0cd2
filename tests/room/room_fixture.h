/*
 * Builds a small, fully known set of props and levels before each room test, so that costs and
 * limits can be worked out by hand. SetUp empties the singleton tables, fills them through Prop,
 * Client and Level, and then resets the player's data. Placed makes one placed prop, and Room
 * wraps a list of them in an own room and runs its load to the end. Derived fixtures call this
 * SetUp first and may then call the same helpers again, which overwrite the row of the given id.
 */
#pragma once
// The personal room's tests: the network tests' start (the stand-in on loopback), a small prop
// table of every kind, three room levels, and helpers to build placed props and a loaded room.

#include <memory>
#include <string>

#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "player/state/room/MyspacePageData.h"
#include "tables/TableManager.h"

namespace roomtest {

using nettest::kMina;
using nettest::kTester;
using OwnSpace = UIMyspacePageData::InteriorData::OwnSpace;

// Prop ids of the fixture's table, one or two of each kind.
inline constexpr int kSofa = 30001;    // furniture, cost 10, scales 50..150, rotates
inline constexpr int kLamp = 30002;    // furniture, cost 30, neither scales nor rotates
inline constexpr int kBg = 31001;      // background, cost 20
inline constexpr int kBg2 = 31002;     // background, cost 25
inline constexpr int kWall = 32001;    // wall, cost 5
inline constexpr int kFloor = 33001;   // floor, cost 5
inline constexpr int kJukebox = 34001; // jukebox, cost 15
inline constexpr int kMusic = 35001;   // the jukebox's music
inline constexpr int kFigure = 36001;  // the owner's figure
inline constexpr int kUnknown = 99999; // no row

class RoomTest : public nettest::NetTest {
protected:
    void SetUp() override {
        nettest::NetTest::SetUp();
        TableManager& tables = TableManager::Instance();
        // The tables belong to a singleton and outlive a test, so rows left by an earlier one are
        // dropped first. myspaceInitialDic is emptied and not refilled.
        tables.myspacePropDic.clear();
        tables.myspacePropClientDic.clear();
        tables.myspaceLvDic.clear();
        tables.myspaceInitialDic.clear();
        Prop(kSofa, ePropType::Furniture, 10, 100, 10);
        Prop(kLamp, ePropType::Furniture, 30, 100, 20);
        // The last argument wins over the category: this row is stored under category 3, not 200.
        Prop(kBg, ePropType::Background, 20, 200, 0, 3);
        Prop(kBg2, ePropType::Background, 25, 200, 0, 3);
        Prop(kWall, ePropType::Wall, 5, 200);
        Prop(kFloor, ePropType::Floor, 5, 200);
        Prop(kJukebox, ePropType::Jukebox, 15, 300);
        Prop(kMusic, ePropType::JukeboxMusic, 0, 300);
        Prop(kFigure, ePropType::OwnerCharacter, 0, 2, 0, 2);
        Client(kSofa, true, true, 50, 150);
        Client(kLamp, false, false, 100, 100);
        Client(kJukebox, true, false, 80, 120);
        // Client returns the row itself, so a field it does not set can be filled in here.
        Client(kMusic, false, false, 100, 100).jukebox_id = kJukebox;
        Client(kFigure, true, false, 80, 120);
        // Level 1 holds a cost of 100: three lamps come to 90, a fourth would make 120.
        Level(1, 100, 1000, 0);
        Level(2, 130, 2000, 10);
        Level(3, 160, 0, 0);
        DataManager::Instance().Init();
        DataManager::Instance().Clear();
    }

    // Creates the row if the id is new, otherwise overwrites the fields below and leaves the
    // others as they were.
    static TableManager::MyspaceProp& Prop(int id, ePropType type, int cost, int category,
                                           int sub = 0, int special = 0) {
        TableManager::MyspaceProp& row = TableManager::Instance().myspacePropDic[id];
        row.id = id;
        row.prop_type = static_cast<int>(type);
        row.cost = cost;
        row.category = special != 0 ? special : category;
        row.category_sub = sub;
        row.prop_sell_coin = 10;
        // Long past, so the release date does not hold a prop back.
        row.open_dt = "2020-01-01 00:00:00";
        return row;
    }
    static TableManager::MyspacePropClient& Client(int id, bool scale, bool rotate, int lo,
                                                   int hi) {
        TableManager::MyspacePropClient& row = TableManager::Instance().myspacePropClientDic[id];
        row.id = id;
        row.isscale = scale;
        row.isrotate = rotate;
        row.scale_range_min = lo;
        row.scale_range_max = hi;
        // The sofa, for example, gets "prop_30001"; a test that needs real templates sets another
        // name afterwards.
        row.prop_prefab = "prop_" + std::to_string(id);
        return row;
    }
    static void Level(int lv, int capacity, int coin, int sapphire) {
        TableManager::MyspaceLv& row = TableManager::Instance().myspaceLvDic[lv];
        row.id = lv;
        row.lv = lv;
        row.prop_capacity_max = capacity;
        row.coin_cost = coin;
        row.sapphire_cost = sapphire;
    }

    // A guid of 0 means "keep the one the constructor gave", so 0 itself cannot be asked for.
    static MyspacePlacedPropData Placed(int propId, int layer, std::int64_t guid = 0) {
        MyspacePlacedPropData prop(0, propId, 0.0f, 0.0f, 1.0f, 0, false, layer, "");
        if (guid != 0) {
            prop.guid = guid;
        }
        return prop;
    }

    // An own room over fresh records, loaded (a figure asks for its owner's look first).
    std::shared_ptr<OwnSpace> Room(std::vector<MyspacePlacedPropData> props,
                                          std::vector<MyspaceInventoryPropData> owned = {},
                                          int level = 1) {
        auto page = std::make_shared<OwnSpace>();
        page->interior_data = std::make_shared<ServerMyspaceInteriorData>();
        page->interior_data->placed_prop_list = std::move(props);
        page->interior_data->space_lv = level;
        page->inventory_data = std::make_shared<ServerMyspaceInventoryData>();
        page->inventory_data->inventory_prop_list = std::move(owned);
        // Read from the record, because props was moved from above and no longer holds the list.
        page->placed_prop_list = page->interior_data->placed_prop_list;
        // The qualified name calls InteriorData's own load, bypassing any override in OwnSpace.
        AsyncTask<Unit> load = page->InteriorData::LoadData({});
        Settle();
        RunUntil([&] { return load.IsDone(); });
        // EXPECT rather than ASSERT, since an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(load.IsCompleted());
        return page;
    }
};

}  // namespace roomtest
