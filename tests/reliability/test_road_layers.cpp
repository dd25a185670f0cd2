// The layers of the interface over the main road and the tutorials road: whatever a screen
// shows, nothing of a lower layer (a page under the top bar, a page or the top bar under a popup,
// anything under a toast) is drawn over a part of a higher layer it overlaps, so a player never
// sees a page's menu over an open popup nor taps it there.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_tree.h"
#include "login/login_fixture.h"
#include "reliability/road_player.h"
#include "support/stand_in.h"
#include "support/temp_folder.h"
#include "ui/UIRootLayers.h"

namespace reliability {
namespace {

// Besides every change of what the layers hold, the screen is looked at this often, for what
// moves in and out without opening or closing anything.
constexpr std::uint64_t kEveryFrames = 25;

// The index of the UI root's layer whose order the object draws in, or nothing outside the layers:
// the tutorial's guide and its pointer, the letterbox bars, each placed by its own order.
std::optional<int> LayerOf(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o->Parent() != nullptr; o = o->Parent()) {
        if (o->Parent()->Name() == "UI Root") {
            const auto& names = UIRootLayers::kLayerNames;
            const auto found = std::find(std::begin(names), std::end(names), o->Name());
            if (found == std::end(names)) {
                return std::nullopt;
            }
            return static_cast<int>(found - std::begin(names));
        }
        const engine::Panel* panel = engine::Panel::On(*o);
        if (panel != nullptr && panel->Enabled() && panel->IsSortingRoot()) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Where the widget shows on screen: its rectangle cut by every clipping panel above it.
engine::Rect Shown(const engine::Widget& widget) {
    engine::Rect rect = widget.WorldRect();
    for (const engine::GameObject* o = widget.Owner(); o != nullptr; o = o->Parent()) {
        for (const engine::Panel* panel : o->GetComponents<engine::Panel>()) {
            if (!panel->Enabled() || !panel->Clips()) {
                continue;
            }
            const engine::Rect clip = panel->WorldClipRect();
            const float x0 = std::max(rect.x, clip.x);
            const float y0 = std::max(rect.y, clip.y);
            const float x1 = std::min(rect.x + rect.width, clip.x + clip.width);
            const float y1 = std::min(rect.y + rect.height, clip.y + clip.height);
            rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    }
    return rect;
}

// More than a pixel's sliver in common.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 1.0f && h > 1.0f;
}

// Each widget drawn over a widget of a higher layer that it overlaps: "lower over higher".
std::vector<std::string> LayerFaults() {
    struct Drawn {
        const engine::Widget* widget;
        int layer;
        engine::Rect rect;
    };
    std::vector<Drawn> below;
    std::vector<std::string> faults;
    for (const engine::Widget* widget : engine::WidgetTree::DrawOrder()) {
        const std::optional<int> layer = LayerOf(*widget->Owner());
        if (!layer) {
            continue;
        }
        const engine::Rect rect = Shown(*widget);
        if (rect.width <= 0.0f || rect.height <= 0.0f) {
            continue;
        }
        for (const Drawn& earlier : below) {
            if (earlier.layer > *layer && Overlap(earlier.rect, rect)) {
                faults.push_back(widget->Owner()->Path() + " over " +
                                 earlier.widget->Owner()->Path());
                break;
            }
        }
        below.push_back({widget, *layer, rect});
    }
    return faults;
}

// What the layers hold now, by name: a change is a screen worth looking at.
std::string Holdings() {
    std::string held;
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    if (root == nullptr) {
        return held;
    }
    for (const char* name : UIRootLayers::kLayerNames) {
        const engine::GameObject* layer = root->FindChild(name);
        for (size_t i = 0; layer != nullptr && i < layer->ChildCount(); ++i) {
            const engine::GameObject* child = layer->Child(i);
            if (child->ActiveSelf() && !child->IsDestroying()) {
                held += std::string(name) + "/" + child->Name() + ";";
            }
        }
    }
    return held;
}

class RoadLayers : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(logintest::StartStandIn(standIn)); }

    // Plays the road on a fresh client, looking at its screens; what was wrong on any of them.
    std::set<std::string> Faults(Road road, const std::filesystem::path& data) {
        std::set<std::string> faults;
        engine::Engine engine(std::make_unique<engine::ManualClock>());
        support::PointClientAt(standIn.server);
        engine::DataFolder::Set(data);
        engine::Log::SetEnabled(false);
        RoadPlayer player(engine, road);
        player.StartClient();
        std::string last;
        player.SetFrameHook([&] {
            const std::string held = Holdings();
            if (held == last && player.Frames() % kEveryFrames != 0) {
                return;
            }
            last = held;
            screens.insert(held);
            for (std::string& fault : LayerFaults()) {
                faults.insert(std::move(fault));
            }
        });
        EXPECT_TRUE(player.PlayToEnd(kRoadPatience)) << player.Report();
        engine.SendApplicationQuit();
        engine::Settings::Save();
        return faults;
    }

    support::TempFolder folder{"road-layers"};
    support::StandIn standIn;
    std::set<std::string> screens;
};

TEST_F(RoadLayers, NoScreenOfTheRoadsDrawsALowerLayerOverAHigherOne) {
    const struct {
        const char* name;
        Road road;
    } roads[] = {{"main", Road::Main}, {"tutorials", Road::Tutorials}};
    for (const auto& row : roads) {
        SCOPED_TRACE(row.name);
        standIn.game.SetNewAccountTutorialsDone(row.road == Road::Main);
        screens.clear();
        const std::set<std::string> faults = Faults(row.road, folder.Path() / row.name);
        EXPECT_GT(screens.size(), 10u) << "the road shows its pages and popups";
        std::string listed;
        for (const std::string& fault : faults) {
            listed += "\n  " + fault;
        }
        EXPECT_TRUE(faults.empty()) << "drawn over a higher layer:" << listed;
    }
}

}  // namespace
}  // namespace reliability
