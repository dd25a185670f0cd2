/*
 * Binds touch listeners to the tool's drag methods and passes button taps and drags on through the
 * callbacks stored by Init. A tap travels in two steps: OnClickProp reports the old and the new
 * selection, and the focus itself changes when SetPropSelected is called, which also places the
 * frame. The drag methods share the focus and keep one previous point per gesture, so each event
 * carries the step since the last one.
 */
#include "room/UIMyspacePropEditTool.h"

#include <cmath>

#include "room/UIProp.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

// Assigning the three handlers replaces earlier ones, so running Init again doesn't double the
// events. Each handler holds a Ref and resolves it on every touch, so a touch that arrives after
// the tool is gone does nothing.
template <class Method>
void Bind(engine::TouchListener* listener, UIMyspacePropEditTool* tool, Method start, Method drag,
          Method end) {
    if (listener == nullptr) {
        return;
    }
    engine::Ref<UIMyspacePropEditTool> self(tool);
    auto call = [self](Method method) {
        return [self, method](const engine::TouchEvent& touch) {
            if (UIMyspacePropEditTool* live = self.Get()) {
                (live->*method)(touch);
            }
        };
    };
    listener->onDragStart = call(start);
    listener->onDrag = call(drag);
    listener->onDragEnd = call(end);
}

}  // namespace

// The pointer leads into the prop's own optional, so it is good only while that prop keeps its
// data. It is also null for a focused prop that has no data.
const MyspacePlacedPropData* UIMyspacePropEditTool::Focused() const {
    const UIProp* prop = focused.Get();
    return prop != nullptr && prop->data ? &*prop->data : nullptr;
}

void UIMyspacePropEditTool::Init(SelectEvt selectEvt, DragEvt moveEvt, FlipEvt flipEvt,
                                 DeleteEvt deleteEvt, SettingEvt settingEvt,
                                 DragScalingRotateHandleEvt dragScalingRotateHandleEvt) {
    _onClickProp = std::move(selectEvt);
    _onDragProp = std::move(moveEvt);
    _onClickPropFlip = std::move(flipEvt);
    _onClickPropDelete = std::move(deleteEvt);
    _onClickPropSetting = std::move(settingEvt);
    _onDragScalingRotateHandle = std::move(dragScalingRotateHandleEvt);
    _widget = engine::Widget::On(*Owner());
    // Without a widget on the owner, the frame stands in, because PlaceFrame gives up when _widget
    // is empty.
    if (!_widget) {
        _widget = frame;
    }
    using T = UIMyspacePropEditTool;
    Bind(frameEventListener.Get(), this, &T::OnDragStart, &T::OnDragging, &T::OnDragEnd);
    Bind(scalingRotateHandleEvtListener.Get(), this, &T::OnScalingRotateStart, &T::OnScalingRotate,
         &T::OnScalingRotateEnd);
    // Reports an empty selection at once, so whatever the select callback uses must be ready
    // before Init is called.
    OnClickProp(nullptr);
}

void UIMyspacePropEditTool::OnClickProp(UIProp* prop) {
    if (UIMusicSettingCtrl* music = musicSettingCtrl.Get()) {
        music->Owner()->SetActive(false);
    }
    // Both sides are copied before the call, so the callback may change the focus or the prop's
    // data without altering what it was given. The focus is not changed here.
    const MyspacePlacedPropData* before = Focused();
    const Placed prev = before != nullptr ? Placed(*before) : std::nullopt;
    const Placed next = prop != nullptr && prop->data ? Placed(*prop->data) : std::nullopt;
    if (auto call = _onClickProp) {
        call(prev, next);
    }
}

// Kinds outside the switch leave the tool shown or hidden as it was, but they still become the
// focus.
void UIMyspacePropEditTool::SetPropSelected(UIProp* /*prevProp*/, UIProp* prop) {
    if (prop == nullptr) {
        Owner()->SetActive(false);
        focused = nullptr;
        return;
    }
    if (prop->data) {
        switch (prop->data->GetPropType()) {
            case ePropType::Furniture:
            case ePropType::Jukebox:
            case ePropType::Summon:
            case ePropType::OwnerCharacter:
            case ePropType::OtherCharacter: Owner()->SetActive(true); break;
            default: break;
        }
    }
    focused = prop;
    PlaceFrame();
}

void UIMyspacePropEditTool::PlaceFrame() {
    UIProp* prop = focused.Get();
    engine::Widget* widget = _widget.Get();
    if (prop == nullptr || widget == nullptr || !prop->data) {
        return;
    }
    Owner()->SetWorldPosition(prop->Owner()->WorldPosition());
    const engine::Vec2 s = prop->size();
    const float scale = prop->data->scale;
    // The fraction is cut off after scaling: a 101 by 50 prop at scale 1.5 gives 151.5 by 75, so
    // the box is 151 by 75. The corners then lie 75.5 and 37.5 from the centre.
    const engine::Vec2 box{std::trunc(s.x * scale), std::trunc(s.y * scale)};
    widget->SetSize(box);
    if (engine::Widget* area = frame.Get()) {
        area->SetSize(box);
    }
    // The handles sit on the frame's corners.
    const engine::Vec2 half = box * 0.5f;
    auto corner = [](const engine::Ref<engine::GameObject>& handle, engine::Vec2 at) {
        if (engine::GameObject* live = handle.Get()) {
            live->GetTransform().localPosition = at;
        }
    };
    corner(deleteBtn, {-half.x, half.y});
    corner(flipBtn, {-half.x, -half.y});
    corner(settingBtn, {half.x, half.y});
    corner(scalingRotateHandle, {half.x, -half.y});
    if (UIMusicSettingCtrl* music = musicSettingCtrl.Get()) {
        music->Owner()->GetTransform().localPosition = {0.0f, half.y + 80.0f};
    }
}

void UIMyspacePropEditTool::RefreshAnchor() {
    if (focused.Get() != nullptr) {
        PlaceFrame();
    }
}

void UIMyspacePropEditTool::OnClickFlipBtn() {
    if (const MyspacePlacedPropData* target = Focused()) {
        if (auto call = _onClickPropFlip) {
            call(*target);
        }
    }
}

void UIMyspacePropEditTool::OnClickDeleteBtn() {
    const MyspacePlacedPropData* target = Focused();
    if (target == nullptr) {
        return;
    }
    // A copy, because the deselection reported next may clear the focus or remove the data that
    // target points to, and the deletion still needs it.
    const MyspacePlacedPropData removed = *target;
    if (auto call = _onClickProp) {
        call(removed, std::nullopt);
    }
    if (auto call = _onClickPropDelete) {
        call(removed);
    }
}

void UIMyspacePropEditTool::OnClickSettingBtn() {
    if (const MyspacePlacedPropData* target = Focused()) {
        if (auto call = _onClickPropSetting) {
            call(*target);
        }
    }
}

void UIMyspacePropEditTool::SetDeleteBtnActive(bool set) {
    SetShown(deleteBtn, set);
}
void UIMyspacePropEditTool::SetFlipBtnActive(bool set) {
    SetShown(flipBtn, set);
}
void UIMyspacePropEditTool::SetSettingBtnActive(bool set) {
    SetShown(settingBtn, set);
}
void UIMyspacePropEditTool::SetScaleRotateHandleActive(bool set) {
    SetShown(scalingRotateHandle, set);
}

void UIMyspacePropEditTool::OnDragStart(const engine::TouchEvent& touch) {
    if (Focused() != nullptr) {
        _prevDragPos = touch.position;
    }
}

// Sends steps, not totals: a start at x 10 followed by drags to 14 and 19 reports 10 to 14, then
// 14 to 19. The new point is stored before the callback runs, and both points are touch positions.
void UIMyspacePropEditTool::OnDragging(const engine::TouchEvent& touch) {
    const MyspacePlacedPropData* target = Focused();
    if (target == nullptr) {
        return;
    }
    const engine::Vec2 from = _prevDragPos;
    _prevDragPos = touch.position;
    if (auto call = _onDragProp) {
        call(*target, from, touch.position);
    }
}

void UIMyspacePropEditTool::OnDragEnd(const engine::TouchEvent& touch) {
    const MyspacePlacedPropData* target = Focused();
    if (target == nullptr) {
        return;
    }
    // The last point is read before it is cleared, so the release still reports the remaining
    // step.
    const engine::Vec2 from = _prevDragPos;
    _prevDragPos = {};
    if (auto call = _onDragProp) {
        call(*target, from, touch.position);
    }
}

void UIMyspacePropEditTool::OnScalingRotateStart(const engine::TouchEvent& touch) {
    if (Focused() != nullptr) {
        _prevScalingRotateDragPos = touch.position;
    }
}

// Works like OnDragging but with its own previous point, so moving the frame and turning the
// handle don't disturb each other's steps.
void UIMyspacePropEditTool::OnScalingRotate(const engine::TouchEvent& touch) {
    const MyspacePlacedPropData* target = Focused();
    if (target == nullptr) {
        return;
    }
    const engine::Vec2 from = _prevScalingRotateDragPos;
    _prevScalingRotateDragPos = touch.position;
    if (auto call = _onDragScalingRotateHandle) {
        call(*target, from, touch.position);
    }
}

void UIMyspacePropEditTool::OnScalingRotateEnd(const engine::TouchEvent& touch) {
    const MyspacePlacedPropData* target = Focused();
    if (target == nullptr) {
        return;
    }
    const engine::Vec2 from = _prevScalingRotateDragPos;
    _prevScalingRotateDragPos = {};
    if (auto call = _onDragScalingRotateHandle) {
        call(*target, from, touch.position);
    }
}
