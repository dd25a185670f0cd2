#pragma once
// The page on which the player furnishes the own room: the prop inventory, the list of placed
// props with their layers and the room view in edit mode, all over one working copy of the
// room's page data. Nothing reaches the server or the stored room until the player saves; a room
// level raise is stored at once.

#include <memory>

#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "room/InteriorRules.h"
#include "room/Snapshot.h"
#include "room/UIMyspaceInvenWidget.h"
#include "room/UIMyspacePlacedPropListWidget.h"
#include "room/UIMyspaceSpaceWidget.h"

class UIMyspaceInterior : public SnapshotableUIPage<UIMyspacePageData::InteriorData::OwnSpace> {
public:
    using OwnSpace = UIMyspacePageData::InteriorData::OwnSpace;
    using Placed = std::optional<MyspacePlacedPropData>;

    class InvenWidgetEvtHandler : public BaseMyspaceInvenWidgetEvtHandler {
    public:
        explicit InvenWidgetEvtHandler(UIMyspaceInterior* page) : _page(page) {}
        UIMyspaceInterior* _page;
        bool Dirty = false;
        void OnClickCell(const MyspaceInventoryPropData& clickedProp) override;
        void OnLongClickCell(const MyspaceInventoryPropData& target) override;
        int GetSellableCount(const MyspaceInventoryPropData& propData) const;
        bool DisposeProp_Normal(const MyspaceInventoryPropData& clickedProp);
        bool DisposeProp_Jukebox(const MyspaceInventoryPropData& clickedProp);
        bool DisposeProp_JukeboxMusic(const MyspaceInventoryPropData* clickedProp);
        bool DisposeProp_BG(const MyspaceInventoryPropData* clickedProp);
        bool DisposeProp_Wall(const MyspaceInventoryPropData* clickedProp);
        bool DisposeProp_Floor(const MyspaceInventoryPropData* clickedProp);
    };

    class PlacedPropWidgetEvtHandler : public BaseMyspacePlacedPropWidgetEvtHandler {
    public:
        explicit PlacedPropWidgetEvtHandler(UIMyspaceInterior* page) : _page(page) {}
        UIMyspaceInterior* _page;
        bool Dirty = false;
        void OnSelectCell(const Placed& prevTarget, const Placed& target) override;
        void OnDBClickCell(const MyspacePlacedPropData& target) override;
        void OnChangeLayer(std::int64_t guid, int prevLayer, int dstLayer) override;
    };

    class SpaceWidgetEvtHandler : public BaseMyspaceSpaceWidgetEvtHandler {
    public:
        explicit SpaceWidgetEvtHandler(UIMyspaceInterior* page) : _page(page) {}
        UIMyspaceInterior* _page;
        bool Dirty = false;
        void OnSelectProp(const Placed& prevTarget, const Placed& target) override;
        void OnDragProp(const MyspacePlacedPropData& targetData, Vector3 prevPropLocalPos,
                        Vector3 propLocalPos) override;
        void OnDragScalingHandle(const MyspacePlacedPropData& targetData, float startScale,
                                 float endScale) override;
        void OnDragRotateHandle(const MyspacePlacedPropData& targetData, float startRotate,
                                float endRotate) override;
        void OnClickPropFlip(const MyspacePlacedPropData& target) override;
        void OnClickPropDelete(const MyspacePlacedPropData& targetData) override;
        void OnClickPropSetting(const MyspacePlacedPropData& target) override;
        void OnClickBg() override;
    };

    std::shared_ptr<OwnSpace> _pageData = std::make_shared<OwnSpace>();
    std::unique_ptr<InvenWidgetEvtHandler> _invenWidgetEvtHandler;
    std::unique_ptr<PlacedPropWidgetEvtHandler> _placedPropWidgetEvtHandler;
    std::unique_ptr<SpaceWidgetEvtHandler> _spaceWidgetEvtHandler;
    engine::Ref<engine::Widget> invenWidgetFrame;
    engine::Ref<UIMyspaceInvenWidget> inventoryPropListWidget;
    engine::Ref<UIMyspacePlacedPropListWidget> placedPropListWidget;
    engine::Ref<UIMyspaceSpaceWidget> space;
    engine::Ref<engine::Label> saveBtnLabel;
    engine::Ref<engine::Label> capacityInfoLabel;

    void SetData(const ParameterArray& param) override;
    void Init();
    void SetCapacityState();
    void ResetInterior(const OwnSpace& backupPageData);
    void FocusPlacedWidgetCell(std::int64_t uid);
    void OnClickBackBtn();
    void OnClickResetBtn();
    void OnClickCapacityIcon();
    void LvUpCapacity();
    void OnClickSave();
    void OnClickMoveToCaptureBtn();
    void CommonHandler_SelectProp(const Placed& prevTarget, const Placed& target);
    void SetMusicActive(int musicPropId, bool state);
    void OnClose() override;
    // A reset's load still out ends cancelled with the page.
    void OnDestroying() override { _loadCancel.Cancel(); }
    void ApplySnapshot(const Snapshot<OwnSpace>&) override {}

    bool AnyDirty() const;
    // The room point under the screen's centre, where a new prop goes.
    Vector3 CentrePoint() const;
    // Shows a placement's outcome in the three widgets.
    void ApplyOutcome(const InteriorRules::Outcome& outcome);
    // The jukebox's music control set for the room's state.
    void ShowMusicControl(const MyspacePlacedPropData& jukebox, bool toggle);

private:
    CancellationTokenSource _loadCancel;
    void SaveThen(std::function<void()> done);
};
