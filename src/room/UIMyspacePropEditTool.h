#pragma once
// The frame the room view lays over the selected prop while a room is edited: delete, flip and
// settings buttons and a combined scale-and-rotate handle around it. Dragging inside the frame
// moves the prop; dragging the handle scales and turns it. The tool decides nothing: it turns
// touches into events with world (screen) points for its owner's callbacks, and keeps its frame
// on the focused prop. Every event but the selection does nothing while no prop is focused.

#include <functional>
#include <optional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"
#include "player/state/room/MyspaceRecords.h"
#include "room/UIMusicSettingCtrl.h"

class UIProp;

class UIMyspacePropEditTool : public engine::Component {
public:
    using Placed = std::optional<MyspacePlacedPropData>;
    using SelectEvt = std::function<void(const Placed& prevTarget, const Placed& target)>;
    using DragEvt = std::function<void(const MyspacePlacedPropData& targetData,
                                       engine::Vec2 prevPropLocalPos, engine::Vec2 propLocalPos)>;
    using DragScalingRotateHandleEvt =
        std::function<void(const MyspacePlacedPropData& targetData, engine::Vec2 prevMouseWorldPos,
                           engine::Vec2 mouseWorldPos)>;
    using FlipEvt = std::function<void(const MyspacePlacedPropData& targetData)>;
    using DeleteEvt = std::function<void(const MyspacePlacedPropData& targetData)>;
    using SettingEvt = std::function<void(const MyspacePlacedPropData& targetData)>;

    SelectEvt _onClickProp;
    DragEvt _onDragProp;
    DragScalingRotateHandleEvt _onDragScalingRotateHandle;
    SettingEvt _onClickPropSetting;
    DeleteEvt _onClickPropDelete;
    FlipEvt _onClickPropFlip;
    engine::Ref<engine::Widget> _widget;
    engine::Ref<UIProp> focused;
    engine::Vec2 _prevDragPos;
    engine::Vec2 _prevScalingRotateDragPos;

    engine::Ref<engine::Widget> frame;
    engine::Ref<engine::TouchListener> frameEventListener;
    engine::Ref<engine::GameObject> scalingRotateHandle;
    engine::Ref<engine::TouchListener> scalingRotateHandleEvtListener;
    engine::Ref<engine::GameObject> deleteBtn;
    engine::Ref<engine::GameObject> flipBtn;
    engine::Ref<engine::GameObject> settingBtn;
    engine::Ref<UIMusicSettingCtrl> musicSettingCtrl;

    void Init(SelectEvt selectEvt, DragEvt moveEvt, FlipEvt flipEvt, DeleteEvt deleteEvt,
              SettingEvt settingEvt, DragScalingRotateHandleEvt dragScalingRotateHandleEvt);
    // Every prop view's tap: hides the music control and reports the selection change.
    void OnClickProp(UIProp* prop);
    void SetPropSelected(UIProp* prevProp, UIProp* prop);
    void RefreshAnchor();
    void OnClickFlipBtn();
    // Reports the deselection first, then the deletion.
    void OnClickDeleteBtn();
    void OnClickSettingBtn();
    void SetDeleteBtnActive(bool set);
    void SetFlipBtnActive(bool set);
    void SetSettingBtnActive(bool set);
    void SetScaleRotateHandleActive(bool set);

    void OnDragStart(const engine::TouchEvent& touch);
    void OnDragging(const engine::TouchEvent& touch);
    void OnDragEnd(const engine::TouchEvent& touch);
    void OnScalingRotateStart(const engine::TouchEvent& touch);
    void OnScalingRotate(const engine::TouchEvent& touch);
    void OnScalingRotateEnd(const engine::TouchEvent& touch);

private:
    // The focused prop's data; none while nothing is focused.
    const MyspacePlacedPropData* Focused() const;
    void PlaceFrame();
};
