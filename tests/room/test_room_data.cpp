// The room's page data: the split into layers and slots, the capacity and sale counts, the
// guids, the deep copy, and the loads over the stand-in.

#include <map>

#include <boost/json.hpp>

#include "engine/json_record.h"
#include "room/Snapshot.h"
#include "room_fixture.h"

namespace roomtest {
namespace {

// Checks how a room's stored list of placed props becomes the layered list and the background,
// wall, floor and music slots, and how it is written back. A load splits the list and renumbers
// the layers; ApplyInteriorData rebuilds the stored list from the result. The counts, the guids
// and the snapshots are then checked on rooms loaded this way. The last test runs the load itself,
// which asks for the figure owners' profiles before it splits.
class RoomData : public RoomTest {};

TEST_F(RoomData, TheSplitOrdersLayersTopFirstWithoutGapsAndFillsTheSlots) {
    // Layers 7, 3, 3 and 10: 10 -> 4, 7 -> 3, the two 3s -> 2 and 1.
    auto room = Room({Placed(kSofa, 7, 101), Placed(kLamp, 3, 102), Placed(kSofa, 3, 103),
                      Placed(kJukebox, 10, 104), Placed(kBg, 1, 105), Placed(kFloor, 1, 106),
                      Placed(kMusic, 1, 107)});
    ASSERT_TRUE(room->split);
    ASSERT_EQ(room->layablePropList.size(), 4u);
    EXPECT_EQ(room->layablePropList[0].guid, 104);
    EXPECT_EQ(room->layablePropList[0].layer, 4);
    EXPECT_EQ(room->layablePropList[1].guid, 101);
    EXPECT_EQ(room->layablePropList[1].layer, 3);
    // Two props were stored on layer 3, so only the layer numbers are checked here, not which of
    // the two comes out on top.
    EXPECT_EQ(room->layablePropList[2].layer, 2);
    EXPECT_EQ(room->layablePropList[3].layer, 1);
    ASSERT_TRUE(room->bgProp);
    EXPECT_EQ(room->bgProp->guid, 105);
    EXPECT_FALSE(room->floorProp) << "a floor stored beside a background is dropped";
    EXPECT_FALSE(room->wallProp);
    ASSERT_TRUE(room->jukeboxMusic);
    EXPECT_EQ(room->jukeboxMusic->prop_id, kMusic);
    // A new prop goes one above the renumbered top, 4 + 1, not above the stored 10.
    EXPECT_EQ(room->GetNextLayer(), 5);

    // The split works on its own lists, so the stored list shows its result only after this call.
    room->ApplyInteriorData();
    std::vector<std::int64_t> order;
    for (const auto& prop : room->interior_data->placed_prop_list) {
        order.push_back(prop.guid);
    }
    EXPECT_EQ(order.front(), 104);
    EXPECT_EQ(order[4], 105) << "the background follows the layers";
    EXPECT_EQ(order.back(), 107) << "then the music";
    // Seven props were stored and six come back: four layers, the background and the music. The
    // dropped floor is not written back.
    EXPECT_EQ(order.size(), 6u);
}

TEST_F(RoomData, APropWithoutARowIsSetAsideAndTheRestOfTheRoomStillLoadsAndSaves) {
    // The unknown prop is stored on the layer below the sofa, so the sofa reaching layer 1 shows
    // that a prop set aside takes no layer.
    auto room = Room({Placed(kSofa, 2, 201), Placed(kUnknown, 1, 202), Placed(kWall, 1, 203)});
    EXPECT_TRUE(room->split);
    ASSERT_EQ(room->layablePropList.size(), 1u);
    EXPECT_EQ(room->layablePropList[0].guid, 201);
    EXPECT_EQ(room->layablePropList[0].layer, 1);
    ASSERT_TRUE(room->wallProp);
    EXPECT_TRUE(Logged("placed prop without a table row : 99999"));
    // A prop without a row still answers with a real type, so the type alone cannot tell that its
    // row is missing.
    EXPECT_EQ(Placed(kUnknown, 1).GetPropType(), ePropType::OtherCharacter);

    room->ApplyInteriorData();
    ASSERT_EQ(room->interior_data->placed_prop_list.size(), 3u)
        << "the unknown prop is not lost by the next save";
    // Props set aside go after the slots, so the wall comes before the unknown one.
    EXPECT_EQ(room->interior_data->placed_prop_list.back().guid, 202);
}

TEST_F(RoomData, CostsCountLayersAndSlotsAndSalesLeaveEveryPlacedCopy) {
    auto room = Room({Placed(kSofa, 1), Placed(kSofa, 2), Placed(kJukebox, 3), Placed(kWall, 1),
                      Placed(kFloor, 1), Placed(kMusic, 1)});
    EXPECT_EQ(room->GetCostSum(), 10 + 10 + 15 + 5 + 5) << "the music costs nothing";

    // A second room is needed because a background does not stay beside a wall or floor.
    auto bgOnly = Room({Placed(kBg, 1), Placed(kMusic, 1)});
    EXPECT_EQ(bgOnly->GetCostSum(), 20);

    // The owned count comes from the case and not from the room, which was built without an
    // inventory. What can be sold is that count less the copies in use, but at least 0: 3 sofas
    // less 2 leave 1, and 1 less 2 gives 0.
    struct Case {
        int propId;
        int count;
        int sellable;
    } cases[] = {
        {kSofa, 3, 1},     // two layered copies placed
        {kSofa, 1, 0},     // never below 0
        {kWall, 1, 0},     // the wall in use
        {kFloor, 4, 3},    // the floor in use
        {kMusic, 1, 0},    // the music in use
        {kLamp, 5, 5},     // nothing placed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(room->GetSellableCount({c.propId, c.count}), c.sellable) << c.propId;
    }
}

TEST_F(RoomData, PropsPlacedAfterALoadNeverTakeAStoredGuid) {
    // The counter is shared by all placed props, so it is set low here. The next guid can then
    // pass 5000 only if the load raises the counter above the highest stored guid.
    MyspacePlacedPropData::_counter = 1;
    auto room = Room({Placed(kSofa, 1, 5000), Placed(kLamp, 2, 40)});
    const MyspacePlacedPropData fresh(0, kLamp, 0, 0, 1, 0, false, 1, "");
    EXPECT_GT(fresh.guid, 5000);

    // A prop read from JSON keeps its guid; one without takes a fresh one.
    MyspacePlacedPropData read;
    ASSERT_TRUE(engine::ReadRecord(boost::json::parse(R"({"guid": 7, "prop_id": 30001})"), read));
    EXPECT_EQ(read.guid, 7);
    // This record has no guid and is read after the fresh prop was made, so its new guid must be
    // the higher one.
    MyspacePlacedPropData without;
    ASSERT_TRUE(engine::ReadRecord(boost::json::parse(R"({"prop_id": 30001})"), without));
    EXPECT_GT(without.guid, fresh.guid);
}

TEST_F(RoomData, ASnapshotSharesNothingWithItsSourceAndItsTextReadsBackEqual) {
    auto room = Room({Placed(kSofa, 1, 301), Placed(kJukebox, 2, 302), Placed(kBg, 1, 303)},
                     {{kSofa, 2}, {kBg, 1}});
    const Snapshot<OwnSpace> copy = SnapshotableUIPage<OwnSpace>::GenerateSnapshot(*room);
    ASSERT_NE(copy.value, nullptr);
    // Both members are pointers, so a plain copy of the page would point at the same data and
    // edits to the copy would show in the source.
    ASSERT_NE(copy.value->interior_data, room->interior_data);
    ASSERT_NE(copy.value->inventory_data, room->inventory_data);
    ASSERT_EQ(copy.value->layablePropList.size(), 2u);
    EXPECT_EQ(copy.value->layablePropList[0].guid, 302);
    EXPECT_EQ(copy.value->layablePropList[0].layer, 2);

    // One change is made at each depth, in the layered list, the nested inventory, the interior
    // data and a slot, because a copy could be separate at one depth and shared at another.
    copy.value->layablePropList[0].pos_x = 99.0f;
    copy.value->inventory_data->inventory_prop_list[0].count = 0;
    copy.value->interior_data->space_lv = 3;
    copy.value->bgProp.reset();
    EXPECT_EQ(room->layablePropList[0].pos_x, 0.0f);
    EXPECT_EQ(room->inventory_data->inventory_prop_list[0].count, 2);
    EXPECT_EQ(room->interior_data->space_lv, 1);
    EXPECT_TRUE(room->bgProp);

    const std::optional<std::string> text = Snapshot<OwnSpace>(*room).Serialized();
    ASSERT_TRUE(text);
    // The snapshot starts without a room, so what it holds after the load comes from the text.
    Snapshot<OwnSpace> restored;
    restored.Load(*text);
    ASSERT_EQ(restored.value->layablePropList.size(), 2u);
    // Index 1 is the lower of the two layers, so this also shows that the order survives the text.
    EXPECT_EQ(restored.value->layablePropList[1].guid, 301);
    ASSERT_TRUE(restored.value->bgProp);
    EXPECT_EQ(restored.value->bgProp->guid, 303);
    ASSERT_NE(restored.value->inventory_data, nullptr);
    EXPECT_EQ(restored.value->inventory_data->GetPropCount(kSofa), 2);
    EXPECT_TRUE(restored.value->split);

    Snapshot<OwnSpace> kept(*room);
    kept.Load("not json");
    EXPECT_EQ(kept.value->layablePropList.size(), 2u) << "a text that does not read changes nothing";
}

TEST_F(RoomData, ARoomNeverFurnishedIsSeededFromTheInitialTable) {
    // The seed rows have to be in the table before the room is built, since the load reads them
    // when the stored list is empty.
    auto& initial = TableManager::Instance().myspaceInitialDic;
    initial[1] = {1, kSofa, 100, -50};
    initial[2] = {2, kBg, 0, 0};
    initial[3] = {3, kLamp, -200, 10};
    auto room = Room({});
    ASSERT_EQ(room->layablePropList.size(), 2u);
    // The sofa and the lamp must share layers 1 and 2, which add up to 3; which of them is on top
    // is left open, and so the sofa is looked up by its id below.
    EXPECT_EQ(room->layablePropList[0].layer + room->layablePropList[1].layer, 3);
    ASSERT_TRUE(room->bgProp);
    EXPECT_NE(room->layablePropList[0].guid, room->layablePropList[1].guid);
    const auto sofa = room->layablePropList[0].prop_id == kSofa ? room->layablePropList[0]
                                                                : room->layablePropList[1];
    EXPECT_EQ(sofa.pos_x, 100.0f);
    EXPECT_EQ(sofa.pos_y, -50.0f);
}

TEST_F(RoomData, FiguresAskOneProfilePerOwnerAndAFailedProfileLeavesTheOtherOwnersLooks) {
    constexpr const char* kRosa = "2024030100005";  // her profile look has a bottom
    constexpr const char* kJuno = "2024030100006";
    SignIn(kMina);
    auto figure = [](const std::string& owner) {
        MyspacePlacedPropData prop(0, kFigure, 0, 0, 1, 0, false, 1, owner);
        return prop;
    };
    // Turns a look into a sorted map, with an empty map for a prop that has none, so looks can be
    // compared whatever order their parts were stored in.
    const auto lookOf = [](const MyspacePlacedPropData& prop) {
        std::map<std::string, int> worn;
        if (prop.wearSetDic) {
            for (const auto& [type, id] : *prop.wearSetDic) {
                worn[type] = id;
            }
        }
        return worn;
    };
    auto room = std::make_shared<UIMyspacePageData::InteriorData>();
    // Five figures belong to three owners and kMina's repeat, so a request for each figure would
    // show up as five instead of three.
    room->placed_prop_list = {figure(kMina), figure(kRosa), figure(kMina), figure(kMina),
                              figure(kJuno)};
    AsyncTask<Unit> load = room->LoadData({});
    Settle();
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    EXPECT_TRUE(load.IsCompleted());
    std::vector<std::string> asked;
    for (const auto& request : Received("/v1/profile")) {
        asked.push_back(request.query.at("target_user_id"));
    }
    EXPECT_EQ(asked, (std::vector<std::string>{kMina, kRosa, kJuno})) << "each owner once, in order";
    EXPECT_TRUE(Received("/v1/profile/list").empty());
    ASSERT_EQ(room->layablePropList.size(), 5u);
    for (const auto& prop : room->layablePropList) {
        const auto worn = lookOf(prop);
        // A missing part reads as 0, so a figure left undressed fails the comparison instead of
        // throwing from at().
        EXPECT_EQ(worn.contains("hair") ? worn.at("hair") : 0, 503) << prop.owner_user_id;
        EXPECT_EQ(worn.contains("top") ? worn.at("top") : 0, 501) << prop.owner_user_id;
        EXPECT_EQ(worn.contains("bottom") ? worn.at("bottom") : 0, prop.owner_user_id == kRosa ? 502 : 0)
            << "each answer dresses its own owner: " << prop.owner_user_id;
    }

    // Rosa's profile refused, the other owners' answered: only her figure keeps its look.
    DataManager::Instance().myspaceAvatarPropWearDic.reset();
    // The failure meets kRosa, the second owner in the list, so there is an answered owner both
    // before and after the refused one.
    game.Faults().FailNext("GET", "/v1/profile", devserver::Fault::ErrorCode, 1);
    auto partly = std::make_shared<UIMyspacePageData::InteriorData>();
    partly->placed_prop_list = {figure(kMina), figure(kRosa), figure(kJuno), Placed(kSofa, 2)};
    // The old look uses 7, which differs from the profile's 503, so keeping it can be told apart
    // from being dressed by an answer.
    partly->placed_prop_list[1].wearSetDic = tsl::ordered_map<std::string, int>{{"hair", 7}};
    AsyncTask<Unit> some = partly->LoadData({});
    Settle();
    ASSERT_TRUE(RunUntil([&] { return some.IsDone(); })) << "a refused owner never hangs";
    // One refused profile does not fail the whole load: the task completes and the split still
    // runs.
    EXPECT_TRUE(some.IsCompleted());
    EXPECT_TRUE(partly->split);
    // The requests of the first load are counted too: three from it and three from this one, with
    // the refused request among them.
    EXPECT_EQ(Received("/v1/profile").size(), 6u);
    const auto& looks = *DataManager::Instance().myspaceAvatarPropWearDic;
    EXPECT_TRUE(looks.contains(kMina));
    EXPECT_TRUE(looks.contains(kJuno));
    EXPECT_FALSE(looks.contains(kRosa));
    for (const auto& prop : partly->layablePropList) {
        if (prop.prop_id != kFigure) {
            continue;
        }
        const auto worn = lookOf(prop);
        if (prop.owner_user_id == kRosa) {
            // The whole map is compared, so a top or bottom added from another owner's answer
            // would fail as well.
            EXPECT_EQ(worn, (std::map<std::string, int>{{"hair", 7}})) << "the look she had";
        } else {
            EXPECT_EQ(worn.contains("top") ? worn.at("top") : 0, 501) << prop.owner_user_id;
        }
    }

    auto lost = std::make_shared<UIMyspacePageData::InteriorData>();
    // The only profile asked for belongs to an unknown owner, so the load goes on without a single
    // answer and still keeps the figure beside the sofa.
    lost->placed_prop_list = {figure("424242"), Placed(kSofa, 2)};
    AsyncTask<Unit> failed = lost->LoadData({});
    Settle();
    ASSERT_TRUE(RunUntil([&] { return failed.IsDone(); })) << "an unknown owner never hangs";
    EXPECT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(lost->split);
    EXPECT_EQ(lost->layablePropList.size(), 2u);

    // A load cancelled meanwhile keeps its unsplit list.
    CancellationTokenSource closing;
    auto cancelled = std::make_shared<UIMyspacePageData::InteriorData>();
    cancelled->placed_prop_list = {figure(kMina)};
    AsyncTask<Unit> gone = cancelled->LoadData(closing.Token());
    // The cancel comes before any frame has run to handle the profile's answer, so the load is
    // stopped while it waits.
    closing.Cancel();
    Settle();
    ASSERT_TRUE(RunUntil([&] { return gone.IsDone(); }));
    EXPECT_TRUE(gone.IsCanceled());
    // The split comes after the profiles, so a cancelled load leaves the layered list empty and
    // the flag false. Code that uses the lists has to check the flag first.
    EXPECT_FALSE(cancelled->split);
    EXPECT_TRUE(cancelled->layablePropList.empty());
}

}  // namespace
}  // namespace roomtest
