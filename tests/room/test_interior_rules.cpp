// The interior editor's placement rules over a working copy: owned counts, capacity for every
// kind, one jukebox, music only with a jukebox, the background against the wall and floor, and
// the scale, rotation and layer rules.

#include "room/InteriorRules.h"
#include "room_fixture.h"

namespace roomtest {
namespace {

using namespace InteriorRules;
using Kind = Outcome::Kind;

// Checks how the rules answer a tap on an inventory cell, then the scale, rotation, button and
// layer functions. The tap tests build a room from placed props and owned counts, and the rules
// change that room in place, so a later tap in a test depends on the earlier ones. A tap returns
// an Outcome whose kind says what happened, and the tests compare it with the room's lists and
// slots afterwards.
class Rules : public RoomTest {
protected:
    // The cell carries the owned count read from the room's own inventory. The acting user is
    // kMina, which is why a background placed through here has her id as its owner.
    static Outcome Tap(OwnSpace& room, int propId, Vector3 centre = {}) {
        const int count = room.inventory_data->GetPropCount(propId);
        return OnClickCell(room, {propId, count}, centre, kMina);
    }
};

TEST_F(Rules, AFurnitureIsPlacedAtTheCentreOnTopAsOftenAsItIsOwned) {
    auto room = Room({Placed(kLamp, 4)}, {{kSofa, 2}, {kLamp, 1}});
    Outcome first = Tap(*room, kSofa, {120.0f, -40.0f, 0.0f});
    ASSERT_EQ(first.kind, Kind::Placed);
    ASSERT_TRUE(first.added);
    EXPECT_EQ(first.added->pos_x, 120.0f);
    EXPECT_EQ(first.added->pos_y, -40.0f);
    EXPECT_EQ(first.added->layer, 2) << "one above the highest (the load renumbered the lamp 1)";
    EXPECT_EQ(room->layablePropList.front().guid, first.added->guid);
    EXPECT_EQ(room->interior_data->placed_prop_list.size(), 2u) << "applied to the copy";
    EXPECT_EQ(first.refreshIds, std::vector<int>{kSofa});

    EXPECT_EQ(Tap(*room, kSofa).kind, Kind::Placed);
    // Both owned sofas are placed by now, so the owned count refuses this one. Capacity is not the
    // reason: 30 for the lamp and 10 for each sofa make 50 of 100.
    const Outcome third = Tap(*room, kSofa);
    EXPECT_EQ(third.kind, Kind::Refused);
    EXPECT_EQ(third.toast, kCantPlaceAnymore);
    EXPECT_EQ(room->layablePropList.size(), 3u);
}

TEST_F(Rules, EveryKindIsRefusedPastTheCapacityWithWhatIsLeftAndWhatItCosts) {
    // The field left is the capacity free before the tap, and cost is the tapped prop's full cost
    // even when it would replace something. For the dearer background, 30 + 30 + 10 + 10 + 20
    // fills the 100, and 25 in place of 20 would make 105, so the notice carries 0 and 25, not the
    // difference of 5.
    struct Case {
        const char* what;
        std::vector<MyspacePlacedPropData> placed;
        int tapped;
        int left;
        int cost;
    };
    // Capacity 100 at level 1; the lamp costs 30.
    const Case cases[] = {
        {"furniture", {Placed(kLamp, 1), Placed(kLamp, 2), Placed(kLamp, 3)}, kLamp, 10, 30},
        {"jukebox", {Placed(kLamp, 1), Placed(kLamp, 2), Placed(kLamp, 3)}, kJukebox, 10, 15},
        {"background over a wall and floor",
         {Placed(kLamp, 1), Placed(kLamp, 2), Placed(kLamp, 3), Placed(kWall, 1)}, kBg, 5, 20},
        {"wall", {Placed(kLamp, 1), Placed(kLamp, 2), Placed(kLamp, 3), Placed(kSofa, 4)}, kWall,
         0, 5},
        {"floor", {Placed(kLamp, 1), Placed(kLamp, 2), Placed(kLamp, 3), Placed(kSofa, 4)}, kFloor,
         0, 5},
        {"a dearer background", {Placed(kLamp, 1), Placed(kLamp, 2), Placed(kSofa, 3),
                                 Placed(kSofa, 4), Placed(kBg, 1)}, kBg2, 0, 25},
    };
    for (const Case& c : cases) {
        // Four lamps are owned against at most three placed, so the owned count cannot refuse the
        // lamp before the capacity does.
        auto room = Room(c.placed, {{kLamp, 4}, {kSofa, 2}, {kJukebox, 1}, {kBg, 1}, {kBg2, 1},
                                    {kWall, 1}, {kFloor, 1}});
        const int before = room->GetCostSum();
        const Outcome refused = Tap(*room, c.tapped);
        EXPECT_EQ(refused.kind, Kind::CapacityNotice) << c.what;
        EXPECT_EQ(refused.capacityLeft, c.left) << c.what;
        EXPECT_EQ(refused.cost, c.cost) << c.what;
        // The rules work on the room itself, so an equal sum shows that a refused background or
        // wall has not already pushed out what it would have replaced.
        EXPECT_EQ(room->GetCostSum(), before) << c.what;
    }

    // A background that costs no more than what it replaces still goes in at the limit.
    auto full = Room({Placed(kLamp, 1), Placed(kLamp, 2), Placed(kSofa, 3), Placed(kBg2, 1)},
                     {{kBg, 1}, {kBg2, 1}, {kLamp, 2}, {kSofa, 1}});
    // The lamps' 60, the sofa's 10 and kBg2's 25 make 95. The replaced 25 has to be given back
    // before kBg's 20 is counted, which gives 90; without that the sum would be 115 and the tap
    // refused.
    EXPECT_EQ(Tap(*full, kBg).kind, Kind::Placed);
    EXPECT_EQ(full->bgProp->prop_id, kBg);
}

TEST_F(Rules, TheBackgroundExcludesTheWallAndFloorAndASecondTapTakesASlotAway) {
    auto room = Room({Placed(kWall, 1), Placed(kFloor, 1)},
                     {{kBg, 1}, {kWall, 1}, {kFloor, 1}, {kBg2, 1}});
    Outcome bg = Tap(*room, kBg);
    ASSERT_EQ(bg.kind, Kind::Placed);
    EXPECT_FALSE(room->wallProp);
    EXPECT_FALSE(room->floorProp);
    EXPECT_EQ(bg.removed.size(), 2u);
    // The order is compared too: the tapped background comes first, and the wall it displaced
    // comes before the floor.
    EXPECT_EQ(bg.refreshIds, (std::vector<int>{kBg, -1, kWall, kFloor}));
    EXPECT_EQ(room->bgProp->owner_user_id, kMina);
    EXPECT_EQ(room->bgProp->layer, 1);

    EXPECT_EQ(Tap(*room, kBg2).kind, Kind::Placed);
    EXPECT_EQ(room->bgProp->prop_id, kBg2) << "another background replaces it";
    // Tapping the prop that already fills a slot empties the slot, whereas a tap on placed
    // furniture tries to add another copy.
    EXPECT_EQ(Tap(*room, kBg2).kind, Kind::Removed);
    EXPECT_FALSE(room->bgProp);

    // The slot is empty after the removal above, so a background has to go back in before the wall
    // can be seen to displace it.
    Tap(*room, kBg);
    Outcome wall = Tap(*room, kWall);
    ASSERT_EQ(wall.kind, Kind::Placed);
    EXPECT_FALSE(room->bgProp) << "a wall takes the background away";
    Tap(*room, kFloor);
    EXPECT_TRUE(room->wallProp) << "wall and floor stay together";
    EXPECT_TRUE(room->floorProp);
    EXPECT_EQ(Tap(*room, kWall).kind, Kind::Removed);
    EXPECT_TRUE(room->floorProp);
}

TEST_F(Rules, MusicNeedsAJukeboxAndAJukeboxIsPlacedOnce) {
    // Two jukeboxes are owned, so the refusal of the second comes from the limit of one per room
    // and not from the owned count.
    auto room = Room({}, {{kJukebox, 2}, {kMusic, 1}});
    const Outcome noJukebox = Tap(*room, kMusic);
    EXPECT_EQ(noJukebox.kind, Kind::Refused);
    EXPECT_EQ(noJukebox.toast, kNoJukebox) << "a text key, not a literal";

    ASSERT_EQ(Tap(*room, kJukebox).kind, Kind::Placed);
    const Outcome second = Tap(*room, kJukebox);
    EXPECT_EQ(second.kind, Kind::Refused);
    EXPECT_EQ(second.toast, kJukeboxLimit);

    ASSERT_EQ(Tap(*room, kMusic).kind, Kind::Placed);
    ASSERT_TRUE(room->jukeboxMusic);
    // One copy is owned and the playing music uses it, so 1 - 1 leaves nothing to sell.
    EXPECT_EQ(room->GetSellableCount({kMusic, 1}), 0);
    EXPECT_EQ(Tap(*room, kMusic).kind, Kind::Removed) << "tapping it again stops it";
    EXPECT_FALSE(room->jukeboxMusic);
    EXPECT_EQ(MusicOfJukebox(kJukebox), kMusic);
    EXPECT_EQ(MusicOfJukebox(kSofa), std::nullopt);
}

TEST_F(Rules, AFiguresEntryFocusesThePlacedFigureAndPlacesNothing) {
    auto room = Room({Placed(kFigure, 1, 77)}, {{kFigure, 1}});
    // The one owned figure is already placed, yet the answer is a focus on it and not the refusal
    // that furniture gets at its owned count.
    const Outcome tap = Tap(*room, kFigure);
    EXPECT_EQ(tap.kind, Kind::FocusFigure);
    ASSERT_TRUE(tap.focus);
    EXPECT_EQ(tap.focus->guid, 77);
    EXPECT_EQ(room->layablePropList.size(), 1u);
}

TEST_F(Rules, ScaleRotationAndButtonsFollowTheClientRow) {
    // The sofa's range is 0.5 to 1.5, so values outside it land on the nearer bound; a value
    // inside a prop's range, like the jukebox's 1.1, comes back unchanged.
    EXPECT_FLOAT_EQ(ClampScale(kSofa, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(ClampScale(kSofa, 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(ClampScale(kJukebox, 1.1f), 1.1f);
    // Whole turns are dropped and the sign is kept: 725 - 2 * 360 is 5, while -400 becomes -40 and
    // not 320.
    for (const auto& [in, out] : {std::pair{370.0f, 10.0f}, {-30.0f, -30.0f}, {-400.0f, -40.0f},
                                  {725.0f, 5.0f}, {359.5f, 359.5f}}) {
        EXPECT_FLOAT_EQ(ReduceRotation(in), out) << in;
    }
    // Each flag is its own bit, so a prop's buttons add up to one number: the sofa's 1 + 2 + 4 +
    // 16 is 23.
    constexpr int D = 1, F = 2, S = 4, Set = 8, R = 16;
    EXPECT_EQ(EditToolFlags(Placed(kSofa, 1)), D | F | S | R);
    EXPECT_EQ(EditToolFlags(Placed(kLamp, 1)), D | F);
    EXPECT_EQ(EditToolFlags(Placed(kJukebox, 1)), D | F | Set | S);
    EXPECT_EQ(EditToolFlags(Placed(kFigure, 1)), F | S);
    EXPECT_EQ(EditToolFlags(Placed(kBg, 1)), 0);
    // No value is a different answer from the background's 0, so a caller has to test for it
    // before reading the flags.
    EXPECT_EQ(EditToolFlags(Placed(kMusic, 1)), std::nullopt);
}

TEST_F(Rules, ALayerMoveSwapsNeighboursAndLeavesNoGaps) {
    std::vector<MyspacePlacedPropData> props;
    for (int layer = 1; layer <= 6; ++layer) {
        props.push_back(Placed(kSofa, layer, 400 + layer));
    }
    auto room = Room(props);
    std::vector<std::pair<std::int64_t, std::int64_t>> swaps;
    // The move goes one neighbour at a time, so 5 to 2 takes three swaps and shifts 404, 403 and
    // 402 up by one each. Exchanging layers 5 and 2 directly would give 406, 402, 404, 403, 405,
    // 401 instead.
    ASSERT_TRUE(MoveLayer(*room, 5, 2, [&](auto a, auto b) { swaps.emplace_back(a, b); }));
    EXPECT_EQ(swaps.size(), 3u);
    std::vector<std::int64_t> byLayer;  // top first
    for (const auto& prop : room->layablePropList) {
        byLayer.push_back(prop.guid);
    }
    EXPECT_EQ(byLayer, (std::vector<std::int64_t>{406, 404, 403, 402, 405, 401}));
    for (size_t i = 0; i < room->layablePropList.size(); ++i) {
        EXPECT_EQ(room->layablePropList[i].layer, 6 - static_cast<int>(i));
    }
    EXPECT_FALSE(MoveLayer(*room, 6, 7)) << "above the top is refused";
    EXPECT_FALSE(MoveLayer(*room, 1, 0));

    // Prop 403 stood on layer 4, so the two above it drop by one and the layers run from 5 to 1
    // again. A second removal finds no such guid and returns false.
    EXPECT_TRUE(RemoveLayable(*room, 403));
    EXPECT_EQ(room->layablePropList.size(), 5u);
    EXPECT_EQ(room->layablePropList.back().layer, 1);
    EXPECT_EQ(room->layablePropList.front().layer, 5);
    EXPECT_FALSE(RemoveLayable(*room, 403));
}

}  // namespace
}  // namespace roomtest
