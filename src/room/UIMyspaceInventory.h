#pragma once
// The prop inventory page: the props the player owns in the inventory widget; a tap opens the
// sell popup, a long press the detail popup. The page works on its own copy of the room's page
// data; a sale changes that copy and the stored inventory, never the room.

#include <memory>

#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "room/Snapshot.h"
#include "room/UIMyspaceInvenWidget.h"

class UIMyspaceInventory : public SnapshotableUIPage<UIMyspacePageData::InteriorData::OwnSpace> {
public:
    using OwnSpace = UIMyspacePageData::InteriorData::OwnSpace;

    class InvenWidgetEvtHandler : public BaseMyspaceInvenWidgetEvtHandler {
    public:
        explicit InvenWidgetEvtHandler(UIMyspaceInventory* page) : _page(page) {}
        UIMyspaceInventory* _page;
        void OnClickCell(const MyspaceInventoryPropData& entry) override;
        void OnLongClickCell(const MyspaceInventoryPropData& entry) override;
    };

    std::shared_ptr<OwnSpace> _pageData = std::make_shared<OwnSpace>();
    engine::Ref<UIMyspaceInvenWidget> invenWidget;
    engine::Ref<engine::Widget> invenWidgetFrame;
    engine::Ref<engine::Label> titleLabel_lb;
    std::unique_ptr<InvenWidgetEvtHandler> _invenWidgetEvtHandler;

    Snapshot<OwnSpace> snapshot() const { return Snapshot<OwnSpace>(*_pageData); }

    void SetData(const ParameterArray& param) override;
    int GetSellableCount(const MyspaceInventoryPropData& entry) const;
    void OnPropSellClicked(const MyspaceInventoryPropData& entry, int count);
    // Not supported on this page: throws.
    void ApplySnapshot(const Snapshot<OwnSpace>& snapshot) override;
};
