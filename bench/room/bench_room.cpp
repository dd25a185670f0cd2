// The personal room's data costs at a large room: 300 placed props (figures among them, dressed)
// and 1,000 owned prop kinds. Measured: the working copy an editing page takes of the room
// (goal 1 ms), and the inventory's listing of a 1,000-prop category with a search word and in
// each order (goal 4 ms each, a quarter of a 60 Hz frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "goal.h"
#include "engine/engine.h"
#include "player/DataManager.h"
#include "player/state/room/MyspacePageData.h"
#include "room/PropInventoryRules.h"
#include "room/Snapshot.h"
#include "tables/TableManager.h"

namespace {

using OwnSpace = UIMyspacePageData::InteriorData::OwnSpace;

// These sizes and the first id fix the id range: owned props run from 700000 to 700999, and the
// name lookup depends on that range having no gaps.
constexpr int kPlaced = 300;
constexpr int kOwned = 1000;
constexpr int kFirstProp = 700000;

// The constructor fills the shared prop table as well as its own room, so making another BigRoom
// replaces the rows an earlier one put there.
class BigRoom {
public:
    BigRoom() : engine_(std::make_unique<engine::ManualClock>()) {
        DataManager::Instance().Init();
        TableManager& tables = TableManager::Instance();
        tables.myspacePropDic.clear();
        for (int i = 0; i < kOwned; ++i) {
            TableManager::MyspaceProp row;
            row.id = kFirstProp + i;
            // Every fiftieth kind is a figure, 20 of the 1,000.
            row.prop_type = static_cast<int>(i % 50 == 0 ? ePropType::OwnerCharacter
                                                         : ePropType::Furniture);
            row.category = 100;
            row.category_sub = 10 + i % 5;
            row.cost = (i * 37) % 90;
            // The month stays within 1 to 9 because the text already supplies its leading zero;
            // row 23 gives 2026-06-13. Dates and costs both repeat every 90 rows, so each order
            // meets many equal values.
            row.open_dt = "2026-0" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10) +
                          " 00:00:00";
            tables.myspacePropDic[row.id] = row;
            // Pushed in id order, so a name's index is its id less kFirstProp.
            names_.push_back((i % 3 == 0 ? "Red Chair " : "Blue Lamp ") + std::to_string(i));
        }
        room_ = std::make_shared<OwnSpace>();
        room_->interior_data = std::make_shared<ServerMyspaceInteriorData>();
        room_->inventory_data = std::make_shared<ServerMyspaceInventoryData>();
        for (int i = 0; i < kOwned; ++i) {
            room_->inventory_data->inventory_prop_list.push_back({kFirstProp + i, 1 + i % 3});
        }
        for (int i = 0; i < kPlaced; ++i) {
            // Steps of three reach offset 897 at most, so the 300 placed props are all of
            // different kinds, each with a row in the table filled above. Offsets divisible by 50
            // come up at every fiftieth prop, which makes six figures.
            MyspacePlacedPropData prop(0, kFirstProp + (i * 3) % kOwned, i * 7.5f, -i * 2.5f,
                                       1.0f, i % 360, i % 2 == 0, kPlaced - i, "2024030100001");
            if (prop.GetPropType() == ePropType::OwnerCharacter) {
                prop.wearSetDic = tsl::ordered_map<std::string, int>{
                    {"hair", 1001}, {"top", 2001}, {"bottom", 3001}, {"shoes", 4001},
                    {"skin", 9001}};
            }
            room_->layablePropList.push_back(std::move(prop));
        }
        room_->ApplyInteriorData();
        room_->split = true;
    }

    PropInventoryRules::Query Query(PropInventoryRules::eFilter filter, std::string search) const {
        PropInventoryRules::Query query;
        query.category = 100;
        query.filter = filter;
        query.searchText = std::move(search);
        // Later than every open date above, the last of which is 2026-09-19.
        query.now = *DateTime::FromParts(2026, 12, 29);
        // Holds a pointer to this room and indexes without a bounds check: the query must not
        // outlive the room, and may only be asked about ids the constructor made.
        query.nameOf = [this](int id) { return names_[id - kFirstProp]; };
        return query;
    }

    // Declared first, so the engine is up before the constructor's body runs and goes only after
    // the room and names are gone.
    engine::Engine engine_;
    std::shared_ptr<OwnSpace> room_;
    std::vector<std::string> names_;
};

void RoomSnapshot(benchmark::State& state) {
    BigRoom room;
    for (auto _ : state) {
        // The copy dies at the end of each pass, so releasing it is timed along with taking it.
        auto copy = SnapshotableUIPage<OwnSpace>::GenerateSnapshot(*room.room_).value;
        benchmark::DoNotOptimize(copy->layablePropList.data());
    }
    state.counters["placed"] = kPlaced;
    state.counters["owned"] = kOwned;
}
BENCHMARK(RoomSnapshot)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("RoomSnapshot", "ms", AtMost, 1);

void InventoryListing(benchmark::State& state, PropInventoryRules::eFilter filter,
                      const char* search) {
    BigRoom room;
    const PropInventoryRules::Query query = room.Query(filter, search);
    size_t listed = 0;
    for (auto _ : state) {
        const auto shown =
            PropInventoryRules::ShowList(room.room_->inventory_data->inventory_prop_list, query);
        listed = shown.size();
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK_CAPTURE(InventoryListing, release, PropInventoryRules::eFilter::ReleaseDay, "")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InventoryListing, price, PropInventoryRules::eFilter::Price, "")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InventoryListing, popular, PropInventoryRules::eFilter::Popular, "")
    ->Unit(benchmark::kMillisecond);
// Same order as the release case, so the two differ only by the search text, whose case and
// spacing don't match the stored "Red Chair" names, 334 of the 1,000.
BENCHMARK_CAPTURE(InventoryListing, search, PropInventoryRules::eFilter::ReleaseDay, " red  CHAIR")
    ->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("InventoryListing", "ms", AtMost, 4);

}  // namespace
