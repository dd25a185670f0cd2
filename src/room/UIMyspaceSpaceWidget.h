#pragma once
// The room view: the views of all props of one room, drawn in layers over a default background,
// scrolled sideways under the finger with a glide, and centred on a prop on request. The room is
// 1.8 screen heights wide and one high; scrolling moves the `props` container, never the props.
//
// Play mode (the lobby, a visit): props answer only the touches their kind allows. Edit mode (the
// interior editor, the capture page): a touched prop is selected in the edit tool, and every
// gesture on the tool goes to the page's handler, which decides and calls back (MoveProp,
// ScaleProp, RotateProp, FlipProp...) to show the change. Views are matched to placed props by
// guid. Every operation that names a prop without a view does nothing.
//
// The parts (scroll zone, props container, edit tool) are built when the widget wakes, so any
// object carrying the widget is a room view.

#include <functional>
#include <optional>
#include <vector>

#include "core/Vector3.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"
#include "player/state/room/MyspaceRecords.h"
#include "room/InteriorRules.h"
#include "room/UIMyspacePropEditTool.h"
#include "room/UIProp.h"

// What an editing page does with the room view's gestures.
class BaseMyspaceSpaceWidgetEvtHandler {
public:
    using Placed = std::optional<MyspacePlacedPropData>;
    virtual ~BaseMyspaceSpaceWidgetEvtHandler() = default;
    virtual void OnSelectProp(const Placed& prevTarget, const Placed& target) = 0;
    virtual void OnDragProp(const MyspacePlacedPropData& targetData, Vector3 prevPropLocalPos,
                            Vector3 propLocalPos) = 0;
    virtual void OnDragScalingHandle(const MyspacePlacedPropData& targetData, float startScale,
                                     float endScale) = 0;
    virtual void OnDragRotateHandle(const MyspacePlacedPropData& targetData, float startRotate,
                                    float endRotate) = 0;
    virtual void OnClickPropFlip(const MyspacePlacedPropData& target) = 0;
    virtual void OnClickPropDelete(const MyspacePlacedPropData& target) = 0;
    virtual void OnClickPropSetting(const MyspacePlacedPropData& target) = 0;
    virtual void OnClickBg() = 0;
};

class UIMyspaceSpaceWidget : public engine::Component {
public:
    using Placed = std::optional<MyspacePlacedPropData>;
    static constexpr int kDefaultBgPropId = 101001;
    static constexpr float kGlideStart = 0.02f;
    static constexpr float kGlideEnd = 1.4e-44f;
    static constexpr float kEdgeSlideZone = 300.0f;
    static constexpr float kCenterSeconds = 0.3f;

    engine::Ref<engine::Widget> scrollzone;
    engine::Ref<UIProp> defaultBG;
    engine::Ref<UIProp> bgProp;
    engine::Ref<UIProp> wallProp;
    engine::Ref<UIProp> floorProp;
    engine::Ref<UIProp> jukeboxMusic;
    engine::Ref<engine::GameObject> props;
    engine::Template propPrefab;
    std::vector<engine::Ref<UIProp>> _placedLayablePropList;
    BaseMyspaceSpaceWidgetEvtHandler* _evtHandler = nullptr;
    engine::Ref<engine::TouchListener> _scrollzoneEventLitsener;
    engine::Ref<UIMyspacePropEditTool> editor;
    int _editToolState = 0;
    bool _isEditor = false;

    void Awake() override;

    void InitToEditMode(const std::vector<MyspacePlacedPropData>& placedPropDataList,
                        BaseMyspaceSpaceWidgetEvtHandler* evtHandler);
    void InitToPlayMode(const std::vector<MyspacePlacedPropData>& placedPropDataList,
                        std::function<void()> onInitializeFinished);
    // Next frame: the view and everything under it on the "Myspace" layer, then the callback.
    void ResetLayer(std::function<void()> onComplete);
    void CommonInit(const std::vector<MyspacePlacedPropData>& placedPropDataList);
    void CreateDefaultBgProp();
    void CreateInitialProp(ePropType type, const Placed& data, int depth);

    UIProp* DisposeProp(const Placed& newPlacedProp);
    void UndisposeProp(const Placed& targetData);

    // Moves the container by `diff` world units within the room's edges; false when it stays.
    bool ScrollSpace(float diff);
    engine::Routine ScrollAsyncOnDrag();
    void CenterizeProp(const MyspacePlacedPropData& targetData);
    engine::Routine CenterizeAsync(MyspacePlacedPropData targetData, float sec);
    engine::Routine StartAutoSlideBg(MyspacePlacedPropData targetData, float speed,
                                     Vector3 mouseGlobalPos);

    void PassDragDataToPage(const MyspacePlacedPropData& targetData, engine::Vec2 prevMouseWorldPos,
                            engine::Vec2 mouseWorldPos);
    void PassDragScalingRotateHandleDataToPage(const MyspacePlacedPropData& targetData,
                                               engine::Vec2 prevMouseWorldPos,
                                               engine::Vec2 mouseWorldPos);
    void MoveProp(const MyspacePlacedPropData& targetData, Vector3 prevPropLocalPos,
                  Vector3 propLocalPos);
    void ScaleProp(const MyspacePlacedPropData& targetData, float prevScale, float scale);
    void RotateProp(const MyspacePlacedPropData& targetData, float prevRotate, float rotate);
    void FlipProp(const MyspacePlacedPropData& targetData);
    void SelectProp(const Placed& prevTarget, const Placed& target);
    void SelectProp(const Placed& target);
    void SwapDepth(std::int64_t uid1, std::int64_t uid2);
    void ResetAllPropDepth(const UIMyspacePageData::InteriorData::OwnSpace& pageData);
    void SetDeleteBtnActive(bool set);
    void SetEditToolState(int state);
    int GetEditToolState() const { return _editToolState; }
    void InteractProp(UIProp* prop);
    static void UpdateTextureImmediately(engine::GameObject* go);

    // The view of a placed prop by guid (the layered ones, then the slots); null without one.
    UIProp* FindView(std::int64_t guid) const;
    // The room's extent in view units, and the visible screen's.
    static engine::Vec2 RoomSize();
    static engine::Vec2 ScreenSize();

private:
    void BuildParts();
    void PlaceUnderPage();
    UIProp* MakeView(const char* name, int depth);
    void ChainDragStart(UIProp& view);
    engine::Vec2 ClampToRoom(engine::Vec2 local) const;
    float RootScale() const;
    void StartSlide(const MyspacePlacedPropData& targetData);
};
