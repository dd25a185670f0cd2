// The room view's motion: scrolling, the glide, centring, the edge slide, and the edit tool's
// gestures turned into the page's events and back into the views.
#include <algorithm>
#include <cmath>

#include "core/Vector3Extension.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/turn.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "room/UIMyspaceSpaceWidget.h"

namespace {

// Reads as zero while no engine exists, so motion code can call it without checking first.
float FrameSeconds() {
    return engine::Engine::Exists() ? engine::Engine::Get().Time().deltaTime : 0.0f;
}

// Gives the first touch still on the screen. Ended and cancelled touches can still be listed, so
// they are passed over; an empty result is how the routines below learn that the finger has
// lifted.
std::optional<engine::Vec2> HeldTouch() {
    for (size_t i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) {
            return touch.position;
        }
    }
    return std::nullopt;
}

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

// Takes diff in world units and moves the container sideways, stopping at the room's edges.
// Returns true only if the room really moved, which StartAutoSlideBg relies on to know whether the
// prop needs shifting back. std::clamp needs its low bound not above its high one, so the room
// must be at least as wide as the screen.
bool UIMyspaceSpaceWidget::ScrollSpace(float diff) {
    engine::GameObject* container = props.Get();
    if (container == nullptr || engine::UIRoot::Find() == nullptr) {
        return false;
    }
    // In the container's own (UI) units: the world limits divided by the root's scale.
    const float reach = (RoomSize().x - ScreenSize().x) * 0.5f;
    // A reference, so the write to at.x below moves the container itself. With a reach of 400, a
    // root scale of 1 and the container at 390, a diff of 30 gives next = 400 and moved = 10.
    engine::Vec2& at = container->GetTransform().localPosition;
    const float next = std::clamp(at.x + diff / RootScale(), -reach, reach);
    const float moved = (next - at.x) * RootScale();
    // Compares squares to avoid a sign test: a move under 0.00001 world units counts as none,
    // which is also the result when the room already stands at its limit.
    if (moved * moved < 1e-10f) {
        return false;
    }
    at.x = next;
    // The props have just moved on screen with their container, so the edit tool must be placed
    // again.
    if (UIMyspacePropEditTool* tool = editor.Get()) {
        tool->RefreshAnchor();
    }
    return true;
}

// Follows the finger frame by frame, then lets the room glide on from the speed of the last frame.
// After each wait the widget may be gone, so self is tested before any member is touched.
engine::Routine UIMyspaceSpaceWidget::ScrollAsyncOnDrag() {
    std::optional<engine::Vec2> point = HeldTouch();
    float movement = 0.0f;
    engine::Ref<UIMyspaceSpaceWidget> self(this);
    while (point) {
        co_await engine::NextFrame{};
        if (!self) {
            engine::Log::Info("UIMyspaceSpaceWidget", "Page changed. Stop async drag task.");
            co_return;
        }
        const std::optional<engine::Vec2> now = HeldTouch();
        if (!now) {
            break;
        }
        // Holds the move of this one frame, not the whole drag. When the finger lifts, the loop
        // breaks before this line, so the last value survives as the glide's starting speed.
        movement = now->x - point->x;
        ScrollSpace(movement);
        point = now;
    }
    engine::Log::Debug("UIMyspaceSpaceWidget", "diff: " + std::to_string(movement));
    // A finger that was nearly still when lifted leaves the room where it is.
    if (std::fabs(movement) <= kGlideStart) {
        co_return;
    }
    do {
        co_await engine::NextFrame{};
        if (!self) {
            engine::Log::Info("UIMyspaceSpaceWidget", "Page changed. Stop async drag task.");
            co_return;
        }
        // Takes off a share of the speed that grows with the frame time: at 60 frames a second the
        // share is about 0.167, so 30 falls to 25. The clamp stops a frame longer than 0.1 seconds
        // from turning the glide backwards; such a frame ends it at zero.
        movement -= movement * std::clamp(10.0f * FrameSeconds(), 0.0f, 1.0f);
        ScrollSpace(movement);
    } while (std::fabs(movement) > kGlideEnd);
}

void UIMyspaceSpaceWidget::CenterizeProp(const MyspacePlacedPropData& targetData) {
    StartRoutine(CenterizeAsync(targetData, kCenterSeconds));
}

// Takes the record by value, since a coroutine keeps its own copy of such parameters while the
// caller's object may be gone after the first wait. Does nothing if the prop has no view.
engine::Routine UIMyspaceSpaceWidget::CenterizeAsync(MyspacePlacedPropData targetData, float sec) {
    UIProp* view = FindView(targetData.guid);
    engine::GameObject* container = props.Get();
    if (view == nullptr || container == nullptr) {
        co_return;
    }
    const float centre = engine::UIRoot::ScreenSize().x * 0.5f;
    const float current = container->WorldPosition().x;
    // The container's own position cancels out, leaving centre minus the prop's x. A prop at 900
    // with the centre at 600 gives -300, so the room must move 300 to the left.
    float d = (current - (view->Owner()->WorldPosition().x - centre)) - current;
    float remaining = sec;
    engine::Ref<UIMyspaceSpaceWidget> self(this);
    while (std::fabs(d) > 1e-5f && remaining > 0.0f) {
        // Spreads what is left of the distance over what is left of the time, which keeps the
        // speed even: -300 with 0.5 seconds left and a frame of 0.1 gives -60, and then -240 over
        // 0.4 gives -60 again.
        const float step = d / remaining * std::clamp(FrameSeconds(), 0.0f, 1.0f);
        ScrollSpace(step);
        co_await engine::NextFrame{};
        if (!self) {
            co_return;
        }
        remaining -= FrameSeconds();
        // Subtracts the planned step, not what ScrollSpace managed. A prop near the room's edge
        // therefore stops short of the centre, yet the routine still finishes on time.
        d -= step;
    }
}

// Scrolls the room while a finger holding a prop rests near the left or right of the screen.
// mouseGlobalPos must already be in UI units, as StartSlide passes it. The slide ends when the
// finger lifts or moves, or when the widget or the view goes away; MoveProp begins a new one after
// each move.
engine::Routine UIMyspaceSpaceWidget::StartAutoSlideBg(MyspacePlacedPropData targetData,
                                                       float speed, Vector3 mouseGlobalPos) {
    engine::Ref<UIProp> view(FindView(targetData.guid));
    engine::Ref<UIMyspaceSpaceWidget> self(this);
    const engine::Vec2 recorded{mouseGlobalPos.x, mouseGlobalPos.y};
    const float halfScreen = ScreenSize().x * 0.5f;
    while (self && view) {
        const std::optional<engine::Vec2> now = HeldTouch();
        if (!now) {
            co_return;
        }
        // Touches arrive in world units, so they are converted before being compared with the
        // recorded point.
        const Vector3 touchUi = Vector3Extension::InapplyRootScale({now->x, now->y, 0.0f});
        const float dx = touchUi.x - recorded.x;
        const float dy = touchUi.y - recorded.y;
        const float fromCentre = recorded.x - halfScreen;
        // The first test ends the slide once the finger has left the recorded point; the second
        // never lets it start in the middle of the screen.
        if (dx * dx + dy * dy >= 1e-10f || std::fabs(fromCentre) <= kEdgeSlideZone) {
            co_return;
        }
        const float s = speed * FrameSeconds();
        // A finger on the left pushes the container right, bringing the room's left part into
        // view, and the reverse on the right.
        const float sign = fromCentre < 0.0f ? 1.0f : -1.0f;
        if (ScrollSpace(sign * s)) {
            const float ui = Vector3Extension::InapplyRootScale({s, 0.0f, 0.0f}).x;
            // The prop is a child of the container and would be carried along with it. Moving it
            // the opposite way keeps it under the finger, and this is done only when the room did
            // scroll.
            view->Owner()->GetTransform().localPosition.x -= sign * ui;
        }
        co_await engine::NextFrame{};
    }
}

// Room positions are measured from the room's centre, so each axis runs from minus half to plus
// half. In a room of 2000 by 1000, the point (1200, -700) becomes (1000, -500). Only the point is
// limited, not the prop's outline.
engine::Vec2 UIMyspaceSpaceWidget::ClampToRoom(engine::Vec2 local) const {
    const engine::Vec2 half = RoomSize() * 0.5f;
    return {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y)};
}

// Works out where the drag would put the prop and reports it to the handler without moving the
// view; MoveProp does the moving.
void UIMyspaceSpaceWidget::PassDragDataToPage(const MyspacePlacedPropData& targetData,
                                              engine::Vec2 prev, engine::Vec2 cur) {
    UIProp* view = FindView(targetData.guid);
    if (view == nullptr || _evtHandler == nullptr) {
        return;
    }
    const float scale = RootScale();
    const engine::Vec2 at = view->Owner()->GetTransform().localPosition;
    // Subtracting prev minus cur adds the finger's travel. Dividing by the root scale turns it
    // into container units: at a scale of 0.5, a travel of 10 moves the prop by 20.
    const engine::Vec2 next = ClampToRoom(at - (prev - cur) * (1.0f / scale));
    _evtHandler->OnDragProp(targetData, {at.x, at.y, 0.0f}, {next.x, next.y, 0.0f});
}

void UIMyspaceSpaceWidget::MoveProp(const MyspacePlacedPropData& targetData, Vector3 /*prev*/,
                                    Vector3 pos) {
    UIProp* view = FindView(targetData.guid);
    if (view == nullptr) {
        return;
    }
    // Clamped again here, because pos comes from the caller and need not have passed through
    // PassDragDataToPage.
    view->Owner()->GetTransform().localPosition = ClampToRoom({pos.x, pos.y});
    if (view->data) {
        // The stored point is copied from the record rather than from pos, as the two are in
        // different units.
        view->data->pos_x = targetData.pos_x;
        view->data->pos_y = targetData.pos_y;
    }
    if (UIMyspacePropEditTool* tool = editor.Get()) {
        tool->RefreshAnchor();
    }
    StartSlide(targetData);
}

// Starts nothing when no finger is down, so a prop moved by other means does not set the room
// sliding.
void UIMyspaceSpaceWidget::StartSlide(const MyspacePlacedPropData& targetData) {
    if (const std::optional<engine::Vec2> touch = HeldTouch()) {
        StartRoutine(StartAutoSlideBg(targetData, 1.0f,
                                      Vector3Extension::InapplyRootScale({touch->x, touch->y, 0.0f})));
    }
}

// One handle does two jobs: the finger's change in distance from the prop's centre becomes a
// scale, and its change in angle a rotation. Both events are sent on each call, each counted from
// the values in targetData, and the view itself is left alone until ScaleProp and RotateProp.
void UIMyspaceSpaceWidget::PassDragScalingRotateHandleDataToPage(
    const MyspacePlacedPropData& targetData, engine::Vec2 prev, engine::Vec2 cur) {
    UIProp* view = FindView(targetData.guid);
    engine::GameObject* container = props.Get();
    if (view == nullptr || container == nullptr || _evtHandler == nullptr) {
        return;
    }
    // Every point in the container's own units: the touch points through the container, and the
    // prop's centre as the view stands in it (the stored point is in room units).
    auto toLocal = [container](engine::Vec2 world) {
        const engine::Vec2 origin = container->WorldPosition();
        const engine::Vec2 scale = container->WorldScale();
        return engine::Vec2{(world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y};
    };
    const engine::Vec2 prevL = toLocal(prev);
    const engine::Vec2 curL = toLocal(cur);
    const engine::Vec2 p = view->Owner()->GetTransform().localPosition;
    const engine::Vec2 s = view->size();
    auto length = [](engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); };
    const float half = length(s * 0.5f);
    // The change in distance is measured against half the prop's diagonal. For a size of 60 by 80
    // that half is 50, so a finger going from 100 to 125 away adds 0.5 to the scale. A prop
    // without size gives no change instead of a division by zero.
    const float delta = std::fabs(s.x * RootScale()) < 1.4e-45f || half == 0.0f
                            ? 0.0f
                            : (length(curL - p) - length(prevL - p)) / half;
    _evtHandler->OnDragScalingHandle(targetData, targetData.scale, targetData.scale + delta);
    const float a0 = std::atan2(prevL.y - p.y, prevL.x - p.x);
    const float a1 = std::atan2(curL.y - p.y, curL.x - p.x);
    const float start = targetData.rotate_f;
    // Positive for a clockwise drag: from 90 degrees to 60 gives 30. With a start of 10, an
    // unflipped prop goes to -20 and a flipped one to 40, since a flipped prop is seen from behind
    // and turns the other way.
    const float turn = (a0 - a1) * kDegreesPerRadian;
    _evtHandler->OnDragRotateHandle(targetData, start,
                                    targetData.flip ? start + turn : start - turn);
}

void UIMyspaceSpaceWidget::ScaleProp(const MyspacePlacedPropData& targetData, float, float scale) {
    UIProp* view = FindView(targetData.guid);
    if (view == nullptr) {
        return;
    }
    // The view's own fitting ratio is multiplied in for display only: a ratio of 0.8 and a scale
    // of 1.5 draw at 1.2, while the record below keeps 1.5.
    const float r = view->adjustedRatio().x * scale;
    for (engine::GameObject* root : {view->commonRoot.Get(), view->charaRoot.Get()}) {
        if (root != nullptr) {
            engine::Turn::SetUniformScale(*root, r);
        }
    }
    if (view->data) {
        view->data->scale = scale;
    }
    if (UIMyspacePropEditTool* tool = editor.Get()) {
        tool->RefreshAnchor();
    }
}

void UIMyspaceSpaceWidget::RotateProp(const MyspacePlacedPropData& targetData, float,
                                      float rotate) {
    UIProp* view = FindView(targetData.guid);
    if (view == nullptr) {
        return;
    }
    for (engine::GameObject* root : {view->commonRoot.Get(), view->charaRoot.Get()}) {
        if (root != nullptr) {
            // The flip is passed along with the angle because both are set in one call; leaving it
            // out would turn a flipped prop back to its front.
            engine::Turn::On(*root)->SetEuler(targetData.flip ? 180.0f : 0.0f, rotate);
        }
    }
    if (view->data) {
        view->data->rotate_f = rotate;
        view->data->rotate = targetData.rotate;
    }
    if (UIMyspacePropEditTool* tool = editor.Get()) {
        tool->RefreshAnchor();
    }
}

// Picks the root by prop type, and for a type not listed it returns before the view's record is
// changed.
void UIMyspaceSpaceWidget::FlipProp(const MyspacePlacedPropData& targetData) {
    UIProp* view = FindView(targetData.guid);
    if (view == nullptr) {
        return;
    }
    engine::GameObject* root = nullptr;
    switch (targetData.GetPropType()) {
        case ePropType::Furniture:
        case ePropType::Jukebox: root = view->commonRoot.Get(); break;
        case ePropType::OwnerCharacter:
        case ePropType::OtherCharacter: root = view->charaRoot.Get(); break;
        default: return;
    }
    if (root != nullptr) {
        engine::Turn::On(*root)->SetEuler(targetData.flip ? 180.0f : 0.0f,
                                           static_cast<float>(targetData.rotate));
    }
    if (view->data) {
        view->data->flip = targetData.flip;
    }
}

// The previous target is not needed, as the tool itself knows which view is focused.
void UIMyspaceSpaceWidget::SelectProp(const Placed& /*prevTarget*/, const Placed& target) {
    SelectProp(target);
}

void UIMyspaceSpaceWidget::SelectProp(const Placed& target) {
    UIMyspacePropEditTool* tool = editor.Get();
    if (tool == nullptr) {
        return;
    }
    UIProp* prev = tool->focused.Get();
    // An empty target passes null as the new view, leaving nothing selected.
    tool->SetPropSelected(prev, target ? FindView(target->guid) : nullptr);
}

// Exchanges the drawing order of two props. Both views and both layer panels must exist, or
// nothing changes, so the pair cannot end up half swapped.
void UIMyspaceSpaceWidget::SwapDepth(std::int64_t uid1, std::int64_t uid2) {
    UIMyspacePropEditTool* tool = editor.Get();
    UIProp* focus = tool != nullptr ? tool->focused.Get() : nullptr;
    // The focus is remembered by guid, with -1 standing for none.
    const std::int64_t focusedGuid = focus != nullptr && focus->data ? focus->data->guid : -1;
    UIProp* a = FindView(uid1);
    UIProp* b = FindView(uid2);
    if (a == nullptr || b == nullptr || !a->layerPanel || !b->layerPanel) {
        return;
    }
    engine::Panel& pa = *a->layerPanel;
    engine::Panel& pb = *b->layerPanel;
    const int depth = pa.Depth();
    pa.SetDepth(pb.Depth());
    pb.SetDepth(depth);
    const int order = pa.SortingOrder();
    pa.SetSortingOrder(pb.SortingOrder());
    pb.SetSortingOrder(order);
    for (UIProp* view : {a, b}) {
        // A clipping panel has a depth of its own, so it must follow its layer panel or the
        // clipped part would stay at the old depth.
        if (engine::Panel* clip = view->clippingPanel.Get()) {
            clip->SetDepth(view->layerPanel->Depth());
            clip->SetSortingOrder(view->layerPanel->SortingOrder());
        }
    }
    // Keeps the list running from the highest depth to the lowest, which the swap has just upset.
    // Missing views or panels count as depth 0, and equal depths keep their order.
    std::stable_sort(_placedLayablePropList.begin(), _placedLayablePropList.end(),
                     [](const engine::Ref<UIProp>& x, const engine::Ref<UIProp>& y) {
                         const int dx = x && x->layerPanel ? x->layerPanel->Depth() : 0;
                         const int dy = y && y->layerPanel ? y->layerPanel->Depth() : 0;
                         return dx > dy;
                     });
    if (focusedGuid != -1 && tool != nullptr) {
        tool->SetPropSelected(focus, FindView(focusedGuid));
    }
}

// Sets views back to the layers recorded in the given page, matching them by guid. Views the page
// does not list keep their present depth.
void UIMyspaceSpaceWidget::ResetAllPropDepth(const UIMyspacePageData::InteriorData::OwnSpace& page) {
    for (const auto& ref : _placedLayablePropList) {
        UIProp* view = ref.Get();
        if (view == nullptr || !view->data || !view->layerPanel) {
            continue;
        }
        for (const MyspacePlacedPropData& placed : page.layablePropList) {
            if (placed.guid == view->data->guid) {
                view->layerPanel->SetDepth(placed.layer);
                view->layerPanel->SetSortingOrder(placed.layer);
                view->data->layer = placed.layer;
                break;
            }
        }
    }
}

void UIMyspaceSpaceWidget::SetDeleteBtnActive(bool set) {
    if (UIMyspacePropEditTool* tool = editor.Get()) {
        tool->SetDeleteBtnActive(set);
    }
}

void UIMyspaceSpaceWidget::SetEditToolState(int state) {
    // Stored before the tool is looked up, so the state is kept even when there is no tool to show
    // it.
    _editToolState = state;
    UIMyspacePropEditTool* tool = editor.Get();
    if (tool == nullptr) {
        return;
    }
    auto has = [state](eEditToolBtnState flag) { return (state & static_cast<int>(flag)) != 0; };
    tool->SetDeleteBtnActive(has(eEditToolBtnState::Delete));
    tool->SetFlipBtnActive(has(eEditToolBtnState::Flip));
    // Scaling and rotating share one handle, so either flag is enough to show it.
    tool->SetScaleRotateHandleActive(has(eEditToolBtnState::Scale) || has(eEditToolBtnState::Rotate));
    tool->SetSettingBtnActive(has(eEditToolBtnState::Setting));
}
