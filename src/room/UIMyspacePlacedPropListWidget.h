#pragma once
// The foldable list of the props placed in a room, one cell per layered prop, the top layer
// first. A tap selects a prop, a double tap reports it, and a long press picks the cell up so the
// player can drag it up or down to another layer, the list scrolling by itself near its edges.
// The widget only reports; the page's handler changes the layers and tells the widget how to
// redraw (SwapLayer, UpdateCell, AddProp, DeleteProp, SelectProp).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/state/room/MyspacePageData.h"
#include "room/UIMyspaceCharacterListWidget.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UICommonScrollView.h"

class BaseMyspacePlacedPropWidgetEvtHandler {
public:
    using Placed = std::optional<MyspacePlacedPropData>;
    virtual ~BaseMyspacePlacedPropWidgetEvtHandler() = default;
    virtual void OnSelectCell(const Placed& prevTarget, const Placed& target) = 0;
    virtual void OnDBClickCell(const MyspacePlacedPropData& target) = 0;
    virtual void OnChangeLayer(std::int64_t guid, int prevLayer, int dstLayer) = 0;
};

class UIMyspacePlacedPropListSlot : public UICommonGridCell2 {
public:
    class Data;
    using OnPropClicked = std::function<void(const Data&)>;
    using OnLongClickBegin = std::function<void(const Data&)>;
    using OnDoubleClicked = std::function<void(const Data&)>;

    class Data : public UICommonGridCell2::Data {
    public:
        MyspacePlacedPropData placedData;
        OnPropClicked onClick;
        OnLongClickBegin onLongClick;
        OnDoubleClicked onDoubleClick;
        std::function<void()> onDragStart;
        std::function<void()> onDragging;
        std::function<void()> onDragEnd;
        std::function<void(int index, UIMyspacePlacedPropListSlot* cell)> onUpdate;
        bool initialized = false;
    };

    engine::Ref<engine::TouchListener> eventListener;
    engine::Ref<engine::TouchListener> _eventListener;
    engine::Ref<engine::GameObject> selectedFrame;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::GameObject> normalRoot;
    engine::Ref<engine::Texture> iconImg;
    engine::Ref<engine::GameObject> avatarRoot;
    engine::Ref<UIMultiRoleCharacter> avatar;

    engine::TouchListener* EventListener() override;
    void data(std::shared_ptr<UICommonGridCell2::Data> record) override;
    const std::shared_ptr<UICommonGridCell2::Data>& data() const override { return _data; }
    void UpdateCell(const UICommonGridCell2::Data& record) override;

    void Select(bool set);
    void OnClickCell();
    void OnDoubleClickCell(const Data& item);

private:
    std::shared_ptr<Data> Bound() const { return std::dynamic_pointer_cast<Data>(_data); }
    // The item whose look the cell shows: a recycled cell draws again when it changes.
    const Data* drawnFor_ = nullptr;
};

class UIMyspacePlacedPropListWidget : public engine::Component {
public:
    using Placed = std::optional<MyspacePlacedPropData>;
    using SlotData = UIMyspacePlacedPropListSlot::Data;
    static constexpr int kLongPressMs = 700;
    static constexpr const char* kSlotTemplate = "UI/Components/UIMyspacePlacedPropListSlot";
    static constexpr const char* kPreviewTemplate = "UI/Components/UIMyspacePlacedPropPreview";

    BaseMyspacePlacedPropWidgetEvtHandler* _evtHandler = nullptr;
    std::shared_ptr<UIMyspacePageData::InteriorData> _pageDataRef;
    std::int64_t _selectedCellUid = -1;
    bool _isDragging = false;
    engine::Ref<AvatarPreview> avtPreview;

    engine::Ref<UICommonGrid2> placedPropWidgetGrid;
    engine::Ref<UICommonScrollView> placedPropScrollView;
    engine::Ref<engine::GameObject> widgetFoldBtn_opened;
    engine::Ref<engine::GameObject> widgetFoldBtn_folded;
    engine::Ref<engine::Widget> dragZone;
    engine::Ref<engine::GameObject> layerBtnRoot;
    engine::Ref<engine::TouchListener> layerUpBtn;
    engine::Ref<engine::TouchListener> layerDownBtn;
    engine::Template propPreviewPrefab;

    void Init(std::shared_ptr<UIMyspacePageData::InteriorData> pageData,
              BaseMyspacePlacedPropWidgetEvtHandler* handler);
    void SelectProp(const Placed& prevTarget, const Placed& target);
    void SelectProp(const Placed& target);
    void AdjustCellToCenter(std::int64_t uid);
    void OnClickFoldBtn();
    bool IsOpened() const;
    void ClickLayerUpBtn();
    void ClickLayerDownBtn();
    void DragStartToMovePlacedPropLayer(std::int64_t guid);
    engine::Routine Dragging(std::int64_t guid);
    void DragEnd(std::int64_t guid);
    void AddProp(const MyspacePlacedPropData& prop);
    void DeleteProp(const MyspacePlacedPropData& prop);
    void SwapLayer(std::int64_t uid1, std::int64_t uid2);
    void UpdateCell(int index, const MyspacePlacedPropData& prop, bool withAnimation);
    // Redraws every item.
    void UpdateAll();

    // After each redraw of a cell: the selection mark and the layer buttons.
    void OnGridUpdate(int index, UIMyspacePlacedPropListSlot* cell);
    // Nothing to restore: the page rebuilds the list from its own copy.
    void ApplySnapshot(const std::string&) {}
    void FireEvt_SelectCell(std::int64_t guid);
    void FireEvt_DoubleClickCell(std::int64_t guid);
    void FireEvt_ChangeLayer(std::int64_t guid, int prevLayer, int dstLayer);

    // The item of a guid; null without one.
    std::shared_ptr<SlotData> FindItem(std::int64_t guid, int* index = nullptr) const;

private:
    std::shared_ptr<SlotData> MakeItem(const MyspacePlacedPropData& prop);
    void MoveLayerBtns();
    int DragTarget(int own, float p) const;
    void AutoScroll(float p);
};
