// The recycling grid's cost per scrolled frame: a list of 100 and one of 10,000 items, each in a
// 400 × 400 window of 100-unit lines, scrolled up and down by less than a line a frame, so each
// frame binds at most the line that enters. The two figures should be about equal: a frame costs
// the pool, not the list.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/engine.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollView.h"

namespace {

using engine::GameObject;

class BenchData : public ItemCellData {};

// A cell that writes its item into a label, as list cells do.
class BenchSlot : public UIReuseScrollViewCell {
public:
    engine::Label* label = nullptr;
    std::shared_ptr<IReuseCellData> shown;
    int Index() const override { return shown ? shown->Index() : -1; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override {
        shown = CellData;
        if (label != nullptr && shown) {
            label->SetText("item " + std::to_string(shown->Index()));
        }
    }
};

void ScrollFrames(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::Templates::Clear();
    engine::Templates::Register("UI/Components/BenchSlot", [](GameObject* parent) {
        GameObject* root = GameObject::Create("BenchSlot", parent);
        auto* widget = root->AddComponent<engine::Widget>();
        widget->SetSize({400.0f, 100.0f});
        widget->SetPivot({0.0f, 1.0f});
        auto* slot = root->AddComponent<BenchSlot>();
        GameObject* text = GameObject::Create("lbName", root);
        slot->label = text->AddComponent<engine::Label>();
        slot->label->SetSize({300.0f, 40.0f});
        return root;
    });
    engine::UIRoot::SetScreenSize({720.0f, 1280.0f});
    GameObject* root = engine::UIRoot::Create()->Owner();

    GameObject* scroll = GameObject::Create("List", root);
    scroll->SetActive(false);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion({0.0f, 0.0f}, {400.0f, 400.0f});
    auto* view = scroll->AddComponent<UIReuseScrollView>();
    GameObject* object = GameObject::Create("Grid", scroll);
    object->GetTransform().localPosition = {-200.0f, 200.0f};
    auto* grid = object->AddComponent<UIReuseGrid>();
    grid->m_ReuseScrollView = view;
    grid->m_ScrollViewPrefab = engine::Templates::Get("UI/Components/BenchSlot");
    grid->m_cellWidth = 400;
    grid->m_cellHeight = 100;
    scroll->SetActive(true);
    engine.RunFrames(1);

    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        grid->AddItem(std::make_shared<BenchData>(), false);
    }
    grid->UpdateAllCellData(true);
    engine.RunFrames(1);

    const float end = static_cast<float>(count * 100 - 400);
    float step = 37.0f;
    for (auto _ : state) {
        const float y = scroll->GetTransform().localPosition.y;
        if (y + step > end || y + step < 0.0f) {
            step = -step;
        }
        view->MoveRelative({0.0f, step});
        engine.RunFrames(1);
    }
    state.counters["binds/frame"] = benchmark::Counter(static_cast<double>(grid->BindCount()) /
                                                       static_cast<double>(state.iterations()));
    engine::Templates::Clear();
}
BENCHMARK(ScrollFrames)
    ->Name("BM_ReuseGridScrollFrame")
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
