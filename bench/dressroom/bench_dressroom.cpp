// The dress room's frame costs: dressing a whole look on the styled character (Initialize), a
// frame of scrolling a set grid of 100 rows whose cells each dress a small character, and the
// wear menu's two list builders over a wear table of 10,000 wears, 5,000 of them owned. Each
// goal: a quarter of a 60 Hz frame (4 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_content.h"
#include "frame_allocs.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "dressroom/DressRoomCells.h"
#include "dressroom/UIDressRoom.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/WearTemplates.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollView.h"

namespace {

using engine::GameObject;

// The sample content's wear templates, one per kind of slot.
const char* TemplateFor(eWearType type) {
    // Five slot types have a template of their own; the default gives the others "wear_702", so
    // shoes and accessories in a look share one template under different wear ids.
    switch (type) {
        case eWearType::hair: return "wear_503";
        case eWearType::top: return "wear_501";
        case eWearType::bottom: return "wear_502";
        case eWearType::one_piece: return "wear_701";
        case eWearType::makeup: return "wear_703";
        default: return "wear_702";
    }
}

// Writes the two rows a wear needs, one in wearDataDic and one in wearUIDataDic, under the same
// id. An id used twice overwrites the earlier wear, so callers keep their id ranges apart. The
// rank cycles through 1 to 5 with the id: 1003 % 5 is 3, which gives rank 4.
void AddWear(int id, eWearType type, int firstCategory, int category) {
    TableManager& tables = TableManager::Instance();
    TableManager::WearData wear;
    wear.id = id;
    wear.type_id = static_cast<int>(type);
    wear.type = firstCategory;
    wear.category = category;
    wear.country_id = 10000;
    wear.rank = 1 + id % 5;
    tables.wearDataDic[id] = wear;
    TableManager::WearUIData ui;
    ui.id = id;
    ui.wear_prefab = TemplateFor(type);
    ui.wear_icon = "icon_wear_501";
    ui.effect_fg = "0";
    ui.sound_fx = "0";
    tables.wearUIDataDic[id] = ui;
}

// Shared setup, called once an Engine exists and before the caller adds its own wears. The skin
// rows 1 to 5 include skin 3, which CharacterInitialize puts on.
void Prepare() {
    WearTemplates::Register();
    TableManager& tables = TableManager::Instance();
    for (int skin = 1; skin <= 5; ++skin) {
        TableManager::SkinListData row;
        row.id = skin;
        tables.skinListDataDic[skin] = row;
    }
    DataManager::Instance().Init();
}

void CharacterInitialize(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    Prepare();
    // Held by reference, so the assignments below change DataManager's own dictionary and not a
    // copy.
    auto& look = DataManager::Instance().wearCurrentDic;
    // Starts at 1 and stops before skin, which is set apart below because its value is a key of
    // skinListDataDic and not a wear id of the form 1000 + i.
    for (int i = 1; i < static_cast<int>(eWearType::skin); ++i) {
        const auto type = static_cast<eWearType>(i);
        if (type == eWearType::one_piece) {
            continue;  // a full look wears a top and a bottom
        }
        AddWear(1000 + i, type, 1, 0);
        look[type] = 1000 + i;
    }
    look[eWearType::skin] = 3;
    GameObject* object = GameObject::Create("character");
    auto* character = object->AddComponent<UIMultiRoleCharacter>();
    // One frame before the loop keeps the new component's first-frame work out of the timing.
    engine.RunFrames(1);
    for (auto _ : state) {
        character->Initialize(eCharacterDataType::NONE);
        engine.RunFrames(1);  // the frame that frees what was taken off
    }
}
BENCHMARK(CharacterInitialize)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("CharacterInitialize", "ms", AtMost, 4);

void SetGridScroll(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    Prepare();
    bench::RegisterGameContent();
    TableManager& tables = TableManager::Instance();
    for (int set = 1; set <= 100; ++set) {
        // Each set takes two neighbouring ids: set 1 has 20002 and 20003, set 100 has 20200 and
        // 20201. Stepping by two keeps one set's bottom from overwriting the next set's top.
        const int top = 20000 + set * 2;
        AddWear(top, eWearType::top, 2, 21);
        AddWear(top + 1, eWearType::bottom, 2, 22);
        TableManager::WearSetData row;
        row.id = set;
        row.top = top;
        row.bottom = top + 1;
        tables.wearSetDataDic[set] = row;
    }
    engine::UIRoot::SetScreenSize({720.0f, 1280.0f});
    GameObject* root = engine::UIRoot::Create()->Owner();
    GameObject* scroll = GameObject::Create("List", root);
    // Kept inactive while the panel, view and grid are put together, so the grid has its scroll
    // view, cell prefab and cell size before the list is switched on.
    scroll->SetActive(false);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion({0.0f, 0.0f}, {164.0f, 1130.0f});
    auto* view = scroll->AddComponent<UIReuseScrollView>();
    GameObject* object = GameObject::Create("Grid", scroll);
    // Half the clip region's width and height: 164 / 2 = 82 and 1130 / 2 = 565.
    object->GetTransform().localPosition = {-82.0f, 565.0f};
    auto* grid = object->AddComponent<UIReuseGrid>();
    grid->m_ReuseScrollView = view;
    grid->m_ScrollViewPrefab = engine::Templates::Get("UI/Components/UIDressRoomSetSlot");
    grid->m_cellWidth = 150;
    grid->m_cellHeight = 150;
    scroll->SetActive(true);
    engine.RunFrames(1);
    for (int set = 1; set <= 100; ++set) {
        auto cell = std::make_shared<DressRoomSetCellData>();
        cell->set_id = set;
        grid->AddItem(cell, false);
    }
    // One refresh after all 100 cells are added, then a frame, so the first fill is done before
    // timing starts.
    grid->UpdateAllCellData(true);
    engine.RunFrames(1);
    // The furthest scroll: 100 rows of 150 make 15000, less the 1130 in view, which leaves 13870.
    const float end = 100.0f * 150.0f - 1130.0f;
    float step = 37.0f;
    float at = 0.0f;
    // Read after the first fill, so the counter below covers only the binds caused by scrolling.
    const uint64_t before = grid->BindCount();
    for (auto _ : state) {
        at += step;
        // Turns back at either end, so any number of iterations keeps scrolling over real rows.
        // The 375th step reaches 13875, past 13870; the step becomes -37 and at drops by 74 to
        // 13801, one step back from the previous 13838.
        if (at > end || at < 0.0f) {
            step = -step;
            at += 2.0f * step;
        }
        // The content moves by at and the clip offset by -at, so the clip window stays in place on
        // the screen while the rows pass through it. The two must change together.
        view->Owner()->GetTransform().localPosition.y = at;
        panel->SetClipOffset({0.0f, -at});
        engine.RunFrames(1);
    }
    // Averaged over the iterations. With 37 units a frame and rows of 150, a new row comes into
    // view about every four frames.
    state.counters["binds/frame"] = benchmark::Counter(
        static_cast<double>(grid->BindCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SetGridScroll)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("SetGridScroll", "ms", AtMost, 4);

// A dress room page over a wear table of `wears` wears in one category, half of them owned.
class BigWardrobe {
public:
    // The tables and owned wears are filled before the page is instantiated, and its first frame
    // runs here, outside the benchmarks' timed loops.
    explicit BigWardrobe(int wears = 10000) : engine_(std::make_unique<engine::ManualClock>()) {
        Prepare();
        bench::RegisterGameContent();
        TableManager& tables = TableManager::Instance();
        TableManager::TypeData type;
        type.id = 2;
        // Type 2 lists category 21, the same pair that AddWear gives each wear below, so the whole
        // table falls into the one category the benchmarks open.
        type.reversion_id_list = {21};
        tables.typeDataDic[2] = type;
        TableManager::CategoryData category;
        category.id = 21;
        category.type_id = 2;
        tables.categoryDataDic[21] = category;
        DataManager& data = DataManager::Instance();
        for (int i = 0; i < wears; ++i) {
            const int id = 100000 + i;
            AddWear(id, eWearType::top, 2, 21);
            // Even indexes are owned: 10,000 wears give 5,000 owned, spread evenly through the id
            // range. The server id is i + 1, so the first is 1 and not 0.
            if (i % 2 == 0) {
                ServerWearData owned;
                owned.wear_id = id;
                owned.cnt = 1;
                owned.id = static_cast<std::uint64_t>(i + 1);
                owned.favorite_yn = "N";
                data.ServerWearDataDict[id] = owned;
            }
        }
        tables.wearTypeIdDataDic[2] = {2, 2, 21, 0};
        engine::UIRoot::SetScreenSize({720.0f, 1280.0f});
        GameObject* root = engine::UIRoot::Create()->Owner();
        GameObject* copy = engine::Templates::Instantiate("UI/Page/UIDressRoom", root);
        page = copy->GetComponent<UIDressRoom>();
        engine_.RunFrames(1);
    }
    engine::Engine engine_;
    // Not owned here: it points into the object instantiated under the UI root.
    UIDressRoom* page = nullptr;
};

// The lists run at 2,500, 10,000 and 40,000 wears, so their growth is read beside their time.
void HasWearTypeCategory(benchmark::State& state) {
    BigWardrobe wardrobe(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        wardrobe.page->SetHasWearTypeCategory(false);
        benchmark::DoNotOptimize(wardrobe.page->currentHasWearType);
    }
}
BENCHMARK(HasWearTypeCategory)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
// The goal names the largest argument only; the smaller sizes are there to show the growth.
RUNWAY_GOAL("HasWearTypeCategory/40000", "ms", AtMost, 1);


// The dress room on show with its wear grid and nothing touched.
void DressRoomSteadyFrame(benchmark::State& state) {
    BigWardrobe wardrobe;
    wardrobe.page->ShowCategoryWearGrid(21);
    // Ten frames let the work of opening the grid finish before allocations are counted, since the
    // goal is zero.
    wardrobe.engine_.RunFrames(10);
    bench::CountFrameAllocations(state, wardrobe.engine_);
}
BENCHMARK(DressRoomSteadyFrame)->Iterations(600);
RUNWAY_GOAL("DressRoomSteadyFrame", "allocs_per_frame", AtMost, 0);

void CategoryWearGrid(benchmark::State& state) {
    BigWardrobe wardrobe(static_cast<int>(state.range(0)));
    // No frame runs inside the loop, so the time is that of the ShowCategoryWearGrid call alone,
    // repeated for the same category.
    for (auto _ : state) {
        wardrobe.page->ShowCategoryWearGrid(21);
        benchmark::DoNotOptimize(wardrobe.page->reuseGrid->MaxCellData());
    }
}
BENCHMARK(CategoryWearGrid)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("CategoryWearGrid/40000", "ms", AtMost, 4);

}  // namespace
