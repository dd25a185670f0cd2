// The placed-prop list's layer drag and the edits the page asks of it.
#include <algorithm>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/widgets/panel.h"
#include "room/UIMyspacePlacedPropListWidget.h"
#include "room/UIProp.h"

#include <boost/describe/enum_from_string.hpp>

namespace {

// Gives the first touch that is neither ended nor canceled. An empty result means no finger is
// down, which is how Dragging learns that the drag is over.
std::optional<engine::Vec2> HeldTouch() {
    for (size_t i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) {
            return touch.position;
        }
    }
    return std::nullopt;
}

constexpr float kEdgeZone = 100.0f;
constexpr float kSpringSeconds = 0.01f;

}  // namespace

// Nothing starts unless the guid has a row and there is a scroll view. The preview is optional:
// without a prefab the drag still runs, with nothing following the finger.
void UIMyspacePlacedPropListWidget::DragStartToMovePlacedPropLayer(std::int64_t guid) {
    const auto item = FindItem(guid);
    UICommonScrollView* view = placedPropScrollView.Get();
    if (!item || view == nullptr) {
        return;
    }
    if (engine::GameObject* made = propPreviewPrefab ? propPreviewPrefab.Instantiate(view->Owner()) : nullptr) {
        AvatarPreview* preview = made->GetComponent<AvatarPreview>();
        avtPreview = preview;
        if (preview != nullptr) {
            if (IsFigureKind(item->placedData.GetPropType())) {
                MyspaceOutfit outfit;
                for (const auto& [name, id] :
                     item->placedData.wearSetDic.value_or(tsl::ordered_map<std::string, int>{})) {
                    eWearType type = eWearType::none;
                    if (boost::describe::enum_from_string(name.c_str(), type)) {
                        outfit[type] = id;
                    }
                }
                preview->SetModel(outfit);
                if (const UICommonGrid2* grid = placedPropWidgetGrid.Get()) {
                    preview->SetSize({grid->cellWidth, grid->cellHeight});
                }
            } else {
                preview->SetIcon(ResourceManager::Instance().GetMyspacePropIcon(item->placedData.prop_id));
            }
        }
    }
    // Set before the routine starts, because the row's drag callbacks read it to stop scrolling
    // while a row is being carried. The -1 below stands for no cell, so the handler is told of an
    // empty target.
    _isDragging = true;
    FireEvt_SelectCell(-1);
    StartRoutine(Dragging(guid));
}

// Picks the row whose place the dragged one should take; y falls going down the list. A row above
// counts once p is over its centre, a row below once p is under it, so a finger between the
// neighbouring centres keeps own. With centres at -50, -150 and -250 and own = 2, p = -100 gives 1
// and p = -20 gives 0.
int UIMyspacePlacedPropListWidget::DragTarget(int own, float p) const {
    const UICommonGrid2* grid = placedPropWidgetGrid.Get();
    if (grid == nullptr) {
        return own;
    }
    const float gridY = grid->Owner()->GetTransform().localPosition.y;
    auto centre = [grid, gridY](int k) {
        const auto item = grid->GetItem<SlotData>(k);
        return item ? gridY + item->position.y - item->height * 0.5f : 0.0f;
    };
    const int last = grid->childCount() - 1;
    int target = own;
    for (int i = 0; i <= last; ++i) {
        if (i < own && p > centre(i) && (i == 0 || p < centre(i - 1))) {
            target = i;
        } else if (i > own && p < centre(i) && (i == last || p > centre(i + 1))) {
            target = i;
        }
    }
    return target;
}

// Scrolls while the finger is inside the zone and within kEdgeZone of its top or bottom edge,
// faster the closer it gets. t is 0 at the top edge and negative below it; b is the height above
// the bottom edge. At t = -30 a frame of 0.02 s moves 0.02 * 40000 / 40 = 20 units, at t = -90
// only 8. Content shorter than the zone does not scroll.
void UIMyspacePlacedPropListWidget::AutoScroll(float p) {
    UICommonScrollView* view = placedPropScrollView.Get();
    const engine::Widget* zone = dragZone.Get();
    engine::Panel* panel = view != nullptr ? view->Owner()->GetComponent<engine::Panel>() : nullptr;
    if (view == nullptr || zone == nullptr || panel == nullptr) {
        return;
    }
    const engine::Vec2 at = view->Owner()->GetTransform().localPosition;
    // Adding the view's own offset cancels the scrolling, so a still finger keeps the same t while
    // the list moves under it.
    const float t = p + at.y;
    const float height = zone->Size().y;
    const float b = t + height;
    const engine::Bounds content = view->bounds();
    const float c = content.max.y - content.min.y;
    const float g = panel->ConstrainOffset({content.min.x, content.min.y, content.max.x - content.min.x, c}).y;
    const float dt = engine::Engine::Exists() ? engine::Engine::Get().Time().deltaTime : 0.0f;
    const bool top = -kEdgeZone < t && t < 0.0f;
    const bool bottom = 0.0f < b && b < kEdgeZone;
    if (g <= 0.0f && top && c >= height) {
        view->MoveSpring({at.x, std::max(0.0f, at.y - dt * 40000.0f / (10.0f - t))}, kSpringSeconds);
    } else if (g >= 0.0f && bottom && !top && c >= height) {
        const float end = -content.min.y - panel->ClipSize().y;
        view->MoveSpring({at.x, std::min(at.y + dt * 40000.0f / (b + 10.0f), end)}, kSpringSeconds);
    } else {
        view->StopSpring();
    }
}

// Runs once a frame until the finger lifts, the row disappears or the widget goes. The row is
// looked up by guid each time, since a layer change moves it to another index; self is tested
// after each wait, before a member is touched.
engine::Routine UIMyspacePlacedPropListWidget::Dragging(std::int64_t guid) {
    engine::Ref<UIMyspacePlacedPropListWidget> self(this);
    while (self) {
        int own = -1;
        const auto item = FindItem(guid, &own);
        const std::optional<engine::Vec2> pointer = HeldTouch();
        if (!item || !pointer) {
            break;
        }
        UICommonScrollView* view = placedPropScrollView.Get();
        if (AvatarPreview* preview = avtPreview.Get()) {
            preview->Owner()->SetWorldPosition(*pointer);
        }
        UICommonGrid2* grid = placedPropWidgetGrid.Get();
        if (view != nullptr && grid != nullptr) {
            const engine::Vec2 origin = view->Owner()->WorldPosition();
            // World distance divided by the scale gives view units: a pointer at 300 under an
            // origin at 500 with scale 0.5 gives p = -400.
            const float p = (pointer->y - origin.y) / view->Owner()->WorldScale().y;
            const float left = grid->Owner()->WorldPosition().x;
            const engine::Widget* area = grid->widget();
            const float width = grid->Owner()->WorldScale().x * (area != nullptr ? area->Size().x : 0.0f);
            int target = own;
            if (pointer->x >= left && pointer->x <= left + width) {
                AutoScroll(p);
                target = DragTarget(own, p);
            }
            const auto onto = grid->GetItem<SlotData>(target);
            // Once the handler has swapped the rows, the next frame finds the dragged row at its
            // new index and this test turns false, so one crossing gives one event.
            if (onto && onto->placedData.layer != item->placedData.layer) {
                FireEvt_ChangeLayer(guid, item->placedData.layer, onto->placedData.layer);
                SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
            }
        }
        co_await engine::NextFrame{};
    }
    if (self) {
        DragEnd(guid);
    }
}

void UIMyspacePlacedPropListWidget::DragEnd(std::int64_t /*guid*/) {
    // Ended whether or not the item is still listed: a drag whose prop was taken away would keep
    // its preview on screen and the list deaf to its own drags.
    if (!_isDragging) {
        return;
    }
    if (UICommonScrollView* view = placedPropScrollView.Get()) {
        view->StopSpring();
    }
    _isDragging = false;
    if (AvatarPreview* preview = avtPreview.Get()) {
        engine::Destroy(preview->Owner());
    }
    avtPreview = nullptr;
}

void UIMyspacePlacedPropListWidget::AddProp(const MyspacePlacedPropData& prop) {
    UICommonGrid2* grid = placedPropWidgetGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->InsertItem(0, MakeItem(prop), true, false);
    AdjustCellToCenter(prop.guid);
}

void UIMyspacePlacedPropListWidget::DeleteProp(const MyspacePlacedPropData& prop) {
    UICommonGrid2* grid = placedPropWidgetGrid.Get();
    int index = -1;
    if (grid == nullptr || !FindItem(prop.guid, &index)) {
        return;
    }
    grid->DeleteItem(index, true, false);
    grid->ResizeGrid();
    if (UICommonScrollView* view = placedPropScrollView.Get()) {
        view->RestrictWithinBounds(true);
    }
    if (grid->panel) {
        grid->InvalidateOnScroll(grid->panel.Get(), false);
    }
}

void UIMyspacePlacedPropListWidget::SwapLayer(std::int64_t uid1, std::int64_t uid2) {
    int i1 = -1;
    int i2 = -1;
    const auto a = FindItem(uid1, &i1);
    const auto b = FindItem(uid2, &i2);
    UICommonGrid2* grid = placedPropWidgetGrid.Get();
    if (!a || !b || grid == nullptr) {
        return;
    }
    // Rows and layer numbers are exchanged together, which keeps the list in layer order. With
    // layer 5 in row 1 and layer 4 in row 2, the props trade rows and row 1 still holds layer 5.
    // The rows' own copies change, not the page data.
    grid->Swap(i1, i2);
    std::swap(a->placedData.layer, b->placedData.layer);
}

void UIMyspacePlacedPropListWidget::UpdateCell(int index, const MyspacePlacedPropData& prop,
                                               bool withAnimation) {
    UICommonGrid2* grid = placedPropWidgetGrid.Get();
    const auto item = grid != nullptr ? grid->GetItem<SlotData>(index) : nullptr;
    if (!item) {
        return;
    }
    item->placedData = prop;
    // Without this a cell already showing the item would keep its old look, because the slot
    // redraws only when the flag is down or the item is another one.
    item->initialized = false;
    grid->UpdateCell(index, withAnimation, false);
}

void UIMyspacePlacedPropListWidget::UpdateAll() {
    if (UICommonGrid2* grid = placedPropWidgetGrid.Get()) {
        grid->UpdateAndApplyAllCells(false, false);
    }
}
