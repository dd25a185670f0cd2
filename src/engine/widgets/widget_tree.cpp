#include "engine/widgets/widget_tree.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/engine.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

void LayoutBelow(GameObject& object) {
    // This runs before every draw and hit test, over the whole tree: the counts of layout groups
    // pass over the many subtrees that hold none. They are read as the walk reaches each object,
    // so a group that a layout adds or removes on the way is met just as a full walk would.
    if (object.LayoutGroupsBelow() == 0 || !object.ActiveSelf() || object.IsDestroying()) {
        return;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        LayoutBelow(*object.Child(i));
    }
    if (object.CountOf(ComponentKind::LayoutGroup) == 0) {
        return;
    }
    // Walked in place, by index: a layout may add components.
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* group = ComponentCast<LayoutGroup>(object.ComponentAt(i));
        if (group != nullptr && !group->IsDestroying() && group->IsActiveAndEnabled()) {
            group->EnsureLayout();
        }
    }
}

struct PanelKey {
    int sortingOrder = 0;
    int depth = 0;
    long sequence = -1;  // the implicit bottom panel comes before every real one of equal depth
};

// Where a widget sorts: the sorting root it lies under (or, outside every root, its own panel),
// then its own panel within that root.
struct Sorting {
    PanelKey root;
    PanelKey panel;
    bool underRoot = false;
};

struct Item {
    Widget* widget;
    Sorting sorting;
    int depth;
    long sequence;
};

struct Walk {
    std::vector<Item> items;
    long sequence = 0;
    // Set: the layers a camera sees, instead of each UI root's culling mask.
    std::optional<uint32_t> layerMask;
    // Hit-testing takes every present widget, drawn or transparent; drawing only the visible.
    bool forHits = false;
};

bool MaskHas(uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && ((mask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

constexpr int kDefaultLayer = 0;

// An object left on the default layer is drawn and touched as one of its parent's layer, as a
// child added under an interface object joins the interface: a camera that leaves out the
// interface's layer leaves out all of it, buttons and popups included, while what a scene puts
// on a layer of its own (the room, a capture) keeps that layer.
int LayerUnder(int inherited, const GameObject& object) {
    return object.Layer() != kDefaultLayer ? object.Layer() : inherited;
}

int EffectiveLayer(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (o->Layer() != kDefaultLayer) {
            return o->Layer();
        }
    }
    return kDefaultLayer;
}

bool UnderSortingRoot(const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
        if (const Panel* p = Panel::On(*o); p != nullptr && p->Enabled() && p->IsSortingRoot()) {
            return true;
        }
    }
    return false;
}

void Collect(GameObject& object, Sorting sorting, const UIRoot* root, int inherited, Walk& walk) {
    if (!object.ActiveSelf() || object.IsDestroying()) {
        return;
    }
    if (auto* own = object.GetComponent<UIRoot>()) {
        root = own;
    }
    if (Panel* p = Panel::On(object); p != nullptr && p->Enabled()) {
        if (walk.forHits && !p->TakesTouches()) {
            return;
        }
        const PanelKey key{p->SortingOrder(), p->Depth(), walk.sequence++};
        if (p->IsSortingRoot() || !sorting.underRoot) {
            sorting.root = key;
        }
        sorting.underRoot = sorting.underRoot || p->IsSortingRoot();
        sorting.panel = key;
    }
    const int layer = LayerUnder(inherited, object);
    const bool seen = walk.layerMask ? MaskHas(*walk.layerMask, layer)
                                     : root == nullptr || root->SeesLayer(layer);
    if (seen && object.CountOf(ComponentKind::Widget) != 0) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* c = object.ComponentAt(i);
            Widget* w = ComponentCast<Widget>(c);
            if (w != nullptr && !c->IsDestroying() &&
                (walk.forHits ? w->IsPresentInTree() : w->IsVisibleInTree())) {
                walk.items.push_back({w, sorting, w->Depth(), walk.sequence++});
            }
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(*object.Child(i), sorting, root, layer, walk);
    }
}

std::vector<Widget*> Sorted(Walk& walk) {
    const auto key = [](const Item& item) {
        const Sorting& s = item.sorting;
        return std::tie(s.root.sortingOrder, s.root.depth, s.root.sequence, s.panel.sortingOrder,
                        s.panel.depth, s.panel.sequence, item.depth, item.sequence);
    };
    std::stable_sort(walk.items.begin(), walk.items.end(),
                     [&key](const Item& a, const Item& b) { return key(a) < key(b); });
    std::vector<Widget*> out;
    out.reserve(walk.items.size());
    for (const Item& item : walk.items) {
        out.push_back(item.widget);
    }
    return out;
}

}  // namespace

void WidgetTree::EnsureLayout(GameObject& root) {
    LayoutBelow(root);
}

void WidgetTree::EnsureLayoutAll() {
    if (!Engine::Exists()) {
        return;
    }
    Engine& engine = Engine::Get();
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        LayoutBelow(*engine.Root(i));
    }
}

namespace {

std::vector<Widget*> OrderOverRoots(Walk& walk) {
    if (!Engine::Exists()) {
        return {};
    }
    WidgetTree::EnsureLayoutAll();
    Engine& engine = Engine::Get();
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        Collect(*engine.Root(i), Sorting{}, nullptr, kDefaultLayer, walk);
    }
    return Sorted(walk);
}

std::vector<Widget*> OrderUnder(GameObject& root, Walk& walk) {
    if (!root.ActiveInHierarchy()) {
        return {};
    }
    WidgetTree::EnsureLayout(root);
    const Panel* panel = root.Parent() ? Panel::Above(*root.Parent()) : nullptr;
    // Only the order inside the subtree matters here, so whatever lies above it is one key.
    Sorting sorting;
    if (panel != nullptr) {
        sorting.root = sorting.panel = {panel->SortingOrder(), panel->Depth(), 0};
    }
    sorting.underRoot = UnderSortingRoot(root.Parent());
    Collect(root, sorting, root.Parent() ? UIRoot::Above(*root.Parent()) : nullptr,
            root.Parent() ? EffectiveLayer(*root.Parent()) : kDefaultLayer, walk);
    return Sorted(walk);
}

}  // namespace

std::vector<Widget*> WidgetTree::DrawOrder() {
    Walk walk;
    return OrderOverRoots(walk);
}

std::vector<Widget*> WidgetTree::DrawOrder(GameObject& root) {
    Walk walk;
    return OrderUnder(root, walk);
}

std::vector<Widget*> WidgetTree::DrawOrder(uint32_t layerMask) {
    Walk walk;
    walk.layerMask = layerMask;
    return OrderOverRoots(walk);
}

std::vector<Widget*> WidgetTree::DrawOrder(GameObject& root, uint32_t layerMask) {
    Walk walk;
    walk.layerMask = layerMask;
    return OrderUnder(root, walk);
}

bool WidgetTree::InsideClipping(const Widget& widget, Vec2 point) {
    for (const GameObject* o = widget.Owner(); o != nullptr; o = o->Parent()) {
        for (Panel* panel : o->GetComponents<Panel>()) {
            if (panel->Enabled() && !panel->ContainsWorldPoint(point)) {
                return false;
            }
        }
    }
    return true;
}

std::vector<Widget*> WidgetTree::HitOrder() {
    Walk walk;
    walk.forHits = true;
    return OrderOverRoots(walk);
}

std::vector<Widget*> WidgetTree::HitTest(Vec2 point) {
    std::vector<Widget*> hits;
    const std::vector<Widget*> order = HitOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Widget* w = *it;
        const HitMode mode = w->GetHitMode();
        if (mode == HitMode::Invisible || !w->WorldRect().Contains(point) ||
            !InsideClipping(*w, point)) {
            continue;
        }
        hits.push_back(w);
        if (mode == HitMode::Consume) {
            break;
        }
    }
    return hits;
}

}  // namespace engine
